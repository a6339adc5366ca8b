// Picks up an object tagged "MoveObj" with a long press (more than 0.5 s, the pointer within 36
// pixels of where it went down) and drags it over the ground "ClickPlane" under the pointer,
// scaled by the map object "MapParent". Screen positions are (x, y, 0) in pixels; exactly one
// touch drives it. Sets TezUIBase::isDown while dragging, so the map controls leave the press
// alone. Main thread only.
#pragma once

#include <memory>

#include "battle/scene3d/LiveComponent.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class ObjectMoveControl : public platform::Component {
  public:
    using Vector3 = platform::Vector3;

    static constexpr const char* kMoveTag = "MoveObj";
    static constexpr float kRayLength = 2000;
    static constexpr float kHoldTime = 0.5f;
    static constexpr float kHoldRadius = 36;

    std::weak_ptr<platform::SceneObject> mapParentObj;
    LiveComponent<platform::Camera> mainCamera;
    float downTime = 0;
    bool isDown = false;
    bool isMoving = false;
    Vector3 moveStartPos;
    Vector3 moveObjStartPos;
    std::weak_ptr<platform::SceneObject> moveObj;
    float moveObjY = 0;
    Vector3 downPos;
    int isTouch = -1;
    int nearTouchCount = 0;
    int fingerID = -1;

    template <class Table>
    static void BindJsonFields(Table& /*t*/) {}

    void Press(Vector3 pos);
    void Release();
    // The first hit named "ClickPlane" under the screen point, or (0, 0, 0).
    Vector3 GroundPoint(Vector3 pos) const;

    void Update() override;

  protected:
    void Start() override;

  private:
    void Hold(Vector3 pos);
};

}  // namespace tez
