// Turns and zooms the camera rig of a free 3D scene from the screen's camera part (a finger or a
// mouse drag held off its press point keeps turning), a quick second finger (pinch) or the wheel,
// and switches to a first-person view from the character's eyes. Screen positions are (x, 0, y) in
// pixels. Sits beside the character's VirtualJoystickMove, which asks it which part of the screen a
// touch belongs to. Main thread only.
#pragma once

#include <memory>

#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/LiveComponent.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class VirtualJoystickMove;

class VirtualCameraControl : public platform::Component {
  public:
    using Vector3 = platform::Vector3;

    // Pinch mode needs the second finger this soon after the last frame without touches.
    static constexpr float kPinchTime = 0.3f;
    static constexpr float kFirstPersonMoveTime = 0.25f;
    static constexpr float kFirstPersonFieldOfView = 60;

    std::weak_ptr<platform::SceneObject> manTr;
    LiveComponent<CameraFollow> cameraFollow;
    float maxMoveStartAndNowDisCM = 1.5f;
    float maxMoveStartAndNowDis = 0;
    bool UIBlocks = true;
    int halfScreenRotCamera = 1;
    float min_camDis = 10;
    float max_camDis = 60;
    LiveComponent<VirtualJoystickMove> joystickMove;
    bool canUpdate = false;
    float fieldOfViewBack = 0;
    bool lockControlType = false;
    int isTouch = -1;
    float mouseWheel = 0;
    int controlType = 0;
    int nearTouchCount = 0;
    float startFingerDest = 1;
    float nearTouchTime = 0;
    bool multiTouch = false;
    int fingerID = -1;
    bool isMoving = false;
    Vector3 startPos;
    Vector3 nowPos;
    bool isRotCamera = false;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("maxMoveStartAndNowDisCM", &VirtualCameraControl::maxMoveStartAndNowDisCM)
            .Field("UIBlocks", &VirtualCameraControl::UIBlocks)
            .Field("halfScreenRotCamera", &VirtualCameraControl::halfScreenRotCamera)
            .Field("min_camDis", &VirtualCameraControl::min_camDis)
            .Field("max_camDis", &VirtualCameraControl::max_camDis);
    }

    // The camera's part of the screen: all of it in first-person mode; else 1 the right half,
    // 2 the upper half, other values nowhere.
    static bool CaseRotCamera(Vector3 pos, int _halfScreenRotCamera, bool _lockControlType);

    void SetLockControlType(bool val);
    bool CaseLockControlType() {
        SetLockControlType(!lockControlType);
        return lockControlType;
    }
    bool GetLockControlType() const { return lockControlType; }
    bool GetMultiTouch() const { return multiTouch || lockControlType; }
    int GetFingerID() const { return fingerID; }

    // --- virtual operations, in slot order
    virtual void OnStart();
    virtual void OnUpdate();
    virtual void MovingStart(Vector3 pos);
    virtual void MovingEnd();

    void Update() final { OnUpdate(); }

  protected:
    void Awake() override;
    void Start() final { OnStart(); }

  private:
    static platform::Routine StartIE(LiveComponent<VirtualCameraControl> self);
    static platform::Routine FirstPersonIE(LiveComponent<VirtualCameraControl> self);
    void MouseStep();
    void TouchStep();
    void CameraStep();
    Vector3 TouchPos();
    void SetBodyVisible(bool visible) const;

    platform::RoutineHandle startCor_;
    platform::RoutineHandle lockCor_;
};

}  // namespace tez
