/*
 * Turns mouse drags, finger drags, pinches and the wheel into rotation and zoom. Each OnUpdate
 * picks the input mode, lets MouseStep or TouchStep keep startPos, nowPos and the tracked finger,
 * and then has CameraStep apply the difference. Normally this changes the angles and distance of
 * the CameraFollow rig; with lockControlType on, the rig is disabled and the camera itself is
 * turned and its field of view changed. Nothing reacts until StartIE sets canUpdate shortly after
 * the start.
 */
#include "battle/scene3d/VirtualCameraControl.h"

#include <algorithm>
#include <cmath>

#include "battle/scene3d/FreeSceneInput.h"
#include "battle/scene3d/VirtualJoystickMove.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using freescene::RealTime;
using platform::Input;
using platform::RoutineHost;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Distance in screen units between the first two touches; fewer than two give 0.
float Spread(const std::vector<platform::Touch>& touches) {
    if (touches.size() < 2) return 0;
    return platform::Vector2::Distance(touches[0].position, touches[1].position);
}

// Degrees into [0, 360).
float Wrap360(float a) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330.
    const float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360 : r;
}

}  // namespace

// Tells whether a press at this point may turn the camera: anywhere while locked, otherwise beyond
// half the width (1) or half the height (2), and nowhere for other values. Screen height is
// carried in z; at a width of 1920, x has to be above 960.
bool VirtualCameraControl::CaseRotCamera(Vector3 pos, int _halfScreenRotCamera, bool _lockControlType) {
    if (_lockControlType) return true;
    if (_halfScreenRotCamera == 1) return pos.x > TezSceneBase::screenWidth / 2.0f;
    if (_halfScreenRotCamera == 2) return pos.z > TezSceneBase::screenHeight / 2.0f;
    return false;
}

void VirtualCameraControl::Awake() {
    maxMoveStartAndNowDis = UiConfig::TranslateCmToPx(maxMoveStartAndNowDisCM);
    joystickMove = Object()->GetComponent<VirtualJoystickMove>();
    // Without a living man object this component's own object is the body to hide and the point to
    // move to.
    if (AliveObject(manTr) == nullptr) manTr = Object()->Handle();
}

void VirtualCameraControl::OnStart() {
    if (!cameraFollow.Held() && UIClass::nowScene != nullptr && UIClass::nowScene->Object() != nullptr)
        cameraFollow = UIClass::nowScene->Object()->GetComponent<CameraFollow>();
    SetBodyVisible(false);
    startCor_ = RoutineHost::OnObject(Object()).Start(StartIE(this));
}

// Holds a LiveComponent because the component may be destroyed during the wait.
platform::Routine VirtualCameraControl::StartIE(LiveComponent<VirtualCameraControl> self) {
    co_await platform::WaitSeconds(0.03);
    VirtualCameraControl* me = self.Get();
    if (me == nullptr) co_return;
    me->canUpdate = true;
    me->SetBodyVisible(true);
}

void VirtualCameraControl::SetBodyVisible(bool visible) const {
    freescene::SetBodyVisible(AliveObject(manTr), visible);
}

void VirtualCameraControl::OnUpdate() {
    if (!canUpdate) return;
    mouseWheel = Input::MouseScrollDelta().y;
    // Worked out afresh each frame; 1 lets CameraStep run without the wheel, and the branches
    // below may raise it.
    controlType = lockControlType ? 1 : 0;
    if (UIBlocks && TezUIBase::isDown) return;
    if (!freescene::TouchMode(isTouch)) {
        if (isRotCamera || Input::GetMouseButton(1)) controlType = 1;
        MouseStep();
    } else {
        if (isRotCamera) controlType = 1;
        TouchStep();
    }
    CameraStep();
}

void VirtualCameraControl::MouseStep() {
    const Vector3 pos = freescene::StickPos(Input::MousePosition());
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1))
        MovingStart(pos);
    else if (Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1))
        MovingEnd();
    else if (isMoving)
        nowPos = pos;
}

Vector3 VirtualCameraControl::TouchPos() {
    const auto& touches = Input::Touches();
    if (multiTouch) {
        if (touches.size() < 2) return {};
        return freescene::StickPos((touches[0].position + touches[1].position) * 0.5f);
    }
    if (fingerID != -1) {
        for (const platform::Touch& touch : touches)
            if (touch.fingerId == fingerID) return freescene::StickPos(touch.position);
    }
    // Goes from the last listed touch to the first and remembers the finger it picks, so later
    // calls follow that finger even when it leaves the allowed half.
    for (auto it = touches.rbegin(); it != touches.rend(); ++it) {
        const Vector3 pos = freescene::StickPos(it->position);
        if (CaseRotCamera(pos, halfScreenRotCamera, lockControlType)) {
            fingerID = it->fingerId;
            return pos;
        }
    }
    return {};
}

void VirtualCameraControl::TouchStep() {
    const auto& touches = Input::Touches();
    const int n = static_cast<int>(touches.size());
    // Drags start and end only when the number of touches changes. With none down, nearTouchTime
    // is refreshed each frame, so it holds the last moment without a finger.
    if (n == nearTouchCount) {
        if (n == 0)
            nearTouchTime = RealTime();
        else
            nowPos = TouchPos();
        return;
    }
    const int before = nearTouchCount;
    nearTouchCount = n;
    bool keep = false;
    if (isRotCamera) {
        // A turning drag survives another finger coming or going as long as its own finger is
        // still down.
        const bool present = std::any_of(touches.begin(), touches.end(), [this](const platform::Touch& t) {
            return t.fingerId == fingerID && t.phase != platform::TouchPhase::Ended &&
                   t.phase != platform::TouchPhase::Canceled;
        });
        if (!present || before == 0)
            MovingEnd();
        else
            keep = true;
    } else {
        MovingEnd();
    }
    // A second finger soon after the first makes a pinch. This has to follow MovingEnd, which
    // clears multiTouch, and it drops keep so the gesture starts again from both fingers.
    if (n == 2 && before == 1 && RealTime() - nearTouchTime < kPinchTime) {
        multiTouch = true;
        controlType = 1;
        keep = false;
    }
    if (n == 0) {
        nearTouchTime = RealTime();
        return;
    }
    if (!keep || fingerID == -1) {
        // Makes TouchPos choose a finger anew; it does so before MovingStart runs, which reads
        // fingerID. For a pinch the present spread becomes the zero point of the zoom.
        fingerID = -1;
        if (multiTouch) startFingerDest = Spread(touches);
        MovingStart(TouchPos());
    }
}

void VirtualCameraControl::MovingStart(Vector3 pos) {
    startPos = pos;
    nowPos = pos;
    isRotCamera = false;
    // On touch, no finger in the allowed area means no drag begins.
    if (isTouch == 1 && fingerID == -1 && !multiTouch) return;
    // A mouse has no finger to share with the stick.
    VirtualJoystickMove* stick = joystickMove.Get();
    // The finger that holds the joystick must not turn the camera too.
    const bool stickFinger = fingerID != -1 && stick != nullptr && stick->GetFingerID() == fingerID;
    isRotCamera = multiTouch || (CaseRotCamera(pos, halfScreenRotCamera, lockControlType) && !stickFinger);
    isMoving = true;
}

// isRotCamera stays set until the next MovingStart; CameraStep stops turning because isMoving is
// false.
void VirtualCameraControl::MovingEnd() {
    isMoving = false;
    fingerID = -1;
    multiTouch = false;
}

void VirtualCameraControl::CameraStep() {
    freescene::PullToRadius(startPos, nowPos, maxMoveStartAndNowDis);
    if (controlType != 1 && mouseWheel == 0) return;
    const float dpc = UiConfig::dpc();
    float z = 0;
    if (mouseWheel != 0) {
        z = mouseWheel * 8;
    } else {
        const auto& touches = Input::Touches();
        // Outside a pinch both values are equal, so z is 0 and a plain drag does not zoom.
        const float spread = multiTouch && touches.size() >= 2 ? Spread(touches) : startFingerDest;
        z = (spread - startFingerDest) / dpc * 0.3f;
    }
    // The offset from startPos is applied on every frame, so a finger held away from its start
    // keeps the camera turning.
    const float dx = (startPos.x - nowPos.x) / dpc * 1.2f;
    const float dy = (startPos.z - nowPos.z) / dpc * 1.2f;
    CameraFollow* rig = cameraFollow.Get();
    if (lockControlType) {
        platform::Camera* camera = rig != nullptr ? rig->GameCamera() : platform::Camera::main();
        if (camera == nullptr) return;
        platform::Transform& tr = camera->Object()->GetTransform();
        if (isMoving && !multiTouch) {
            const Vector3 e = tr.EulerAngles();
            const float yaw = Wrap360(e.y - dx);
            // Looking up reads as an angle just under 360. For example 350 with dy -30 gives 680,
            // wraps to 320, and is then stopped at -30.
            float pitch = Wrap360(e.x + dy + 360);
            // Stops 30 degrees above and below the horizon.
            if (pitch > 30 && pitch < 180)
                pitch = 30;
            else if (pitch >= 180 && pitch < 330)
                pitch = -30;
            tr.SetEulerAngles({pitch, yaw, e.z});
        }
        camera->SetFieldOfView(std::clamp(camera->FieldOfView() - z, 12.0f, 100.0f));
        return;
    }
    if (rig == nullptr) return;
    if (isMoving && !multiTouch) {
        rig->rotAngle = std::fmod(rig->rotAngle - dx, 360.0f);
        rig->camAngle = std::clamp(rig->camAngle + dy, -10.0f, 80.0f);
    }
    rig->camDis = std::clamp(rig->camDis - z, min_camDis, max_camDis);
}

void VirtualCameraControl::SetLockControlType(bool val) {
    // A repeated lock would otherwise save the already changed field of view as the one to go back
    // to.
    if (val == lockControlType) return;
    lockControlType = val;
    CameraFollow* rig = cameraFollow.Get();
    if (rig != nullptr) rig->SetEnabled(!val);
    platform::Camera* camera = rig != nullptr ? rig->GameCamera() : platform::Camera::main();
    // Stopped in both directions; a move still under way would go on writing to the camera after
    // the unlock.
    lockCor_.Stop();
    if (val) {
        if (camera == nullptr) return;
        // Saved before FirstPersonIE starts to change it, and put back on unlock.
        fieldOfViewBack = camera->FieldOfView();
        camera->SetUsePhysicalProperties(true);
        lockCor_ = RoutineHost::OnObject(Object()).Start(FirstPersonIE(this));
        return;
    }
    if (camera != nullptr) camera->SetFieldOfView(fieldOfViewBack);
    SetBodyVisible(true);
    if (rig != nullptr) rig->ResetProjectionMatrix();
}

platform::Routine VirtualCameraControl::FirstPersonIE(LiveComponent<VirtualCameraControl> self) {
    VirtualCameraControl* me = self.Get();
    if (me == nullptr) co_return;
    CameraFollow* rig = me->cameraFollow.Get();
    LiveComponent<platform::Camera> camera = rig != nullptr ? rig->GameCamera() : platform::Camera::main();
    if (!camera) co_return;
    platform::Transform& tr = camera->Object()->GetTransform();
    const Vector3 fromPos = tr.Position();
    const Vector3 fromAngles = tr.EulerAngles();
    // Levels the pitch and keeps yaw and roll.
    const Vector3 toAngles{0, fromAngles.y, fromAngles.z};
    const float fromFov = camera->FieldOfView();
    const float startTime = RealTime();
    bool first = true;
    for (;;) {
        me = self.Get();
        // Checked after each wait and before tr is used, since tr refers to the camera's object
        // and is invalid once that is gone.
        if (me == nullptr || !camera) co_return;
        const float elapsed = RealTime() - startTime;
        if (elapsed > kFirstPersonMoveTime) break;
        if (first) {
            me->SetBodyVisible(false);
            first = false;
        }
        const float k = elapsed / kFirstPersonMoveTime;
        SceneObject* man = AliveObject(me->manTr);
        // Read anew each frame, so the move ends 1 unit above the man even if he walks meanwhile.
        const Vector3 toPos = (man != nullptr ? man->GetTransform().Position() : fromPos) + Vector3{0, 1, 0};
        // Blends from the saved start values by elapsed time, so the pace is even at any frame
        // rate: halfway through the time, half the way is done.
        tr.SetPosition(fromPos + (toPos - fromPos) * k);
        tr.SetEulerAngles(fromAngles + (toAngles - fromAngles) * k);
        camera->SetFieldOfView(fromFov + (kFirstPersonFieldOfView - fromFov) * k);
        co_await platform::NextFrame();
    }
}

}  // namespace tez
