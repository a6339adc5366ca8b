// The studio of a speaking general's live 3D view: a camera and a container holding the
// general's battle model on a render layer of its own (6, 7 and 8 in turn), placed by fixed
// values per placement variant; it renders into a raw image. Studios come from the widget pool
// and are destroyed, never given back. Main thread only.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {
class Camera;
}

namespace tez {

class CameraFollow;
class RawImageControlBase;

class StoryGen3DRenderControl : public platform::Component {
  public:
    static constexpr std::string_view ClassName = "StoryGen3DRenderControl";

    platform::Camera* camera = nullptr;
    CameraFollow* cameraFollow = nullptr;
    platform::SceneObject* itemObj = nullptr;
    platform::SceneObject* GenContainer = nullptr;
    float Val_X = 0;
    float Val_Y = 0;
    float Val_Z = 0;
    float Val_RotY = 0;
    float Val_Scale = 3.8f;
    std::string genID;
    int adapt = 0;
    // The layer this studio draws on.
    int layer = 0;

    static const std::map<int, std::map<std::string, float>> cacheAdaptValueDict;
    static constexpr std::array<int, 3> layers = {6, 7, 8};
    static inline ProgramState<int> layerIndex{"StoryGen3DRenderControl.layerIndex", 0};

    // A studio from the pool under the 3D root, set up for that general; null when the template
    // does not load.
    static StoryGen3DRenderControl* GetGen3D(const std::string& genID, int adapt);
    void SetGenID(const std::string& genID, int adapt);
    void SetRanderRawImage(RawImageControlBase* rawImg);
    void SetAdaptValues();
    void RefreshCameraPosAB();
    void EditorSetPosAB() { RefreshCameraPosAB(); }
    // Destroys the studio object (never back to the pool).
    void ClearUI();

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
