// Small followers of the 3D scenes: ByCam stays on the main camera, ByParentRoot on the focus of
// the main camera's rig, and SlowDis sinks a cleared battle special object into the ground and
// destroys it below minY. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"

namespace tez {

class ByCam : public platform::Component {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
    void Update() override;
};

class ByParentRoot : public platform::Component {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
    void Update() override;
};

class SlowDis : public platform::Component {
  public:
    using Vector3 = platform::Vector3;

    bool needDis = false;
    // Real time of DisStart.
    double disStartTime = 0;
    Vector3 startPos;
    Vector3 nowPos;
    // The height below which the object is removed.
    float minY = 0;
    // Units per second of real time.
    float speed = 1;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("minY", &SlowDis::minY).Field("speed", &SlowDis::speed);
    }

    // Starts the sinking once; later calls keep the first start.
    void DisStart();
    void Update() override;
};

}  // namespace tez
