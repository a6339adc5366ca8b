// The stage editor's component on the edited stage's map object (the first child of "Map"): the
// stage's zoom and camera-distance limits and its border rectangle, which the stage editor's pan
// and zoom copies, and the sizing of the board plane that the battle board also uses. So far only
// that much of the editor. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"

namespace tez {

class EditMap : public platform::Component {
  public:
    float minScale = 10;
    float maxScale = 16;
    float minCamDis = 36;
    float maxCamDis = 56;
    float maxDisT = 0;
    float maxDisB = 0;
    float maxDisL = 0;
    float maxDisR = 0;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("minScale", &EditMap::minScale)
            .Field("maxScale", &EditMap::maxScale)
            .Field("minCamDis", &EditMap::minCamDis)
            .Field("maxCamDis", &EditMap::maxCamDis)
            .Field("maxDisT", &EditMap::maxDisT)
            .Field("maxDisB", &EditMap::maxDisB)
            .Field("maxDisL", &EditMap::maxDisL)
            .Field("maxDisR", &EditMap::maxDisR);
    }

    // Scales the child "ChessPlane" of rootObj to (gridXNum × gridSize, 1, gridYNum × gridSize)
    // and tiles the "_MainTex" of its renderer's shared material gridXNum × gridYNum; a root
    // without the plane is left alone.
    static void SetMap(platform::SceneObject* rootObj, int gridXNum, int gridYNum, float gridSize);
};

}  // namespace tez
