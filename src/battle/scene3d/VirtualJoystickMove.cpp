/*
 * Walks a character from a drag held off its press point, and plays its wait, walk, run, fall and
 * dash animations. Each update samples the mouse or touches, which set startPos and nowPos;
 * StickStep turns that pair into a heading and a speed scale, and Move applies them to the
 * character. A net-controlled character skips the sampling and gets the same start, move and end
 * steps through NetControl. Falling and dashing both lock the walk through JoyEnableTmp, so they
 * must not overlap. The follow point for the camera is set last, after the character has moved.
 */
#include "battle/scene3d/VirtualJoystickMove.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "battle/scene3d/FreeSceneInput.h"
#include "battle/scene3d/VirtualCameraControl.h"
#include "core/Logger.h"
#include "core/TextFormat.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using freescene::RealTime;
using platform::Input;
using platform::RoutineHost;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Seconds from one release to the next, not from press to press.
constexpr float kDoubleClickTime = 0.2f;
// Seconds after a dash during which the stick is locked and the collider is off.
constexpr float kSlitherLockTime = 0.8f;
constexpr float kNetSnapDistance = 2;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// As the engine prints a vector: two decimals.
std::string VectorText(Vector3 v) {
    // A value that is not finite comes out as text such as "nan" or "inf", so NetControl can print
    // the input it rejects.
    auto one = [](float f) {
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::fixed, 2);
        return std::string(buffer, r.ptr);
    };
    return "(" + one(v.x) + ", " + one(v.y) + ", " + one(v.z) + ")";
}

platform::SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    return AliveObject(handle);
}

}  // namespace

// Falls back to the component's own object when manTr is unset or its object is gone, so callers
// use the result without a null check.
SceneObject* VirtualJoystickMove::Man() const {
    SceneObject* man = Alive(manTr);
    return man != nullptr ? man : Object();
}

VirtualCameraControl* VirtualJoystickMove::CameraControl() const {
    return Object()->GetComponent<VirtualCameraControl>();
}

// Fills in only the references not assigned beforehand, but overwrites dpc and the drag radius
// with this screen's values. SetNetControl therefore has to come after Awake, and before OnStart,
// which looks up the camera rig unless isNetControl is set.
void VirtualJoystickMove::Awake() {
    dpc = UiConfig::dpc();
    maxMoveStartAndNowDis = UiConfig::TranslateCmToPx(maxMoveStartAndNowDisCM);
    if (Alive(manTr) == nullptr) manTr = Object()->Handle();
    if (!manAnimatorCon.Held())
        manAnimatorCon = Object()->GetComponentInChildren<TezAnimatorControlBase>(true);
    if (!manRig.Held()) manRig = Object()->GetComponent<platform::Rigidbody>();
}

// The frame rate is engine-wide and the indicator hangs under the top canvas, so neither would be
// put back by this object's own destruction.
void VirtualJoystickMove::OnDestroy() {
    if (dynamicFps) platform::Engine::SetTargetFrameRate(defFps);
    HideIndicator();
}

// Makes the local stick report its walk: start and move with the screen position, end with the
// flick vector and whether it became a dash. Camera drags are not reported. Any of the three may
// be empty, since each is tested before its call.
void VirtualJoystickMove::SetNetInfoRequest(std::function<void(Vector3)> _movingStartCall,
                                            std::function<void(Vector3)> _movingSetCall,
                                            std::function<void(Vector3, bool)> _movingEnd) {
    movingStartCall = std::move(_movingStartCall);
    movingSetCall = std::move(_movingSetCall);
    movingEnd = std::move(_movingEnd);
    isNetInfoRequest = true;
}

// The positions that arrive are in the pixels of the screen they were made on, so that screen's
// dpc and radius are needed to get the same speed scale. Without a rig, the heading uses
// rotAngleNet and FollowStep does nothing.
void VirtualJoystickMove::SetNetControl(float _dpc, float _maxMoveStartAndNowDis) {
    isNetControl = true;
    cameraFollow = nullptr;
    dpc = _dpc;
    maxMoveStartAndNowDis = _maxMoveStartAndNowDis;
}

void VirtualJoystickMove::OnStart() {
    if (!isNetControl && !cameraFollow.Held() && UIClass::nowScene != nullptr &&
        UIClass::nowScene->Object() != nullptr)
        cameraFollow = UIClass::nowScene->Object()->GetComponent<CameraFollow>();
    // The indicator comes from the pool: its template is loaded ahead of the first press.
    if (!isNetControl && UIClass::TryGetUICompAsset(vcShowPath) == nullptr)
        UIClass::LoadPrefabAsync(vcShowPath, std::nullopt);
    PlayAnimator(waitControllerName, 1);
    controller_ = Object()->GetComponent<platform::CharacterController>();
    if (dynamicFps) platform::Engine::SetTargetFrameRate(stayFps);
    // The body stays hidden until StartIE shows it, at the moment updates begin.
    freescene::SetBodyVisible(Man(), false);
    startCor_ = RoutineHost::OnObject(Object()).Start(StartIE(this));
}

// The component may be destroyed during the wait, so the handle is read again after it. nearBodyY
// takes the current height before the first FallWatch, which would otherwise compare against a
// height the character never had.
platform::Routine VirtualJoystickMove::StartIE(LiveComponent<VirtualJoystickMove> self) {
    co_await platform::WaitSeconds(0.03);
    VirtualJoystickMove* me = self.Get();
    if (me == nullptr) co_return;
    me->canUpdate = true;
    me->nearBodyY = me->Man()->GetTransform().Position().y;
    freescene::SetBodyVisible(me->Man(), true);
}

// Calls that repeat the current name and speed do nothing, and a change of speed alone does not
// restart the animation. While either enable flag is off the call is dropped, so code that locks
// the stick must play its animation first and clear JoyEnableTmp afterwards, and code that unlocks
// must do the reverse.
void VirtualJoystickMove::PlayAnimator(const std::string& name, float speed) {
    if (!JoyEnable || !JoyEnableTmp) return;
    TezAnimatorControlBase* animator = manAnimatorCon.Get();
    if (name != nearConName) {
        nearConName = name;
        nearSpeed = speed;
        if (animator == nullptr) return;
        if (singleController)
            animator->SetAnimator(name, speed, 0, "", false, 0, false);
        else
            animator->SetAnimator("", speed, 0, name, false, 0, false);
    } else if (speed != nearSpeed) {
        nearSpeed = speed;
        if (animator != nullptr) animator->SetSpeed(speed);
    }
}

void VirtualJoystickMove::OnDoubleClick() {
    if (doubleClickCall_) doubleClickCall_();
}

void VirtualJoystickMove::OnUpdate() {
    if (!canUpdate) return;
    // A pinch or first-person view takes the input over: a walk in progress ends, and the rest of
    // the update is skipped, including the fall check and the follow point.
    if (VirtualCameraControl* camera = CameraControl(); camera != nullptr && camera->GetMultiTouch()) {
        if (isMoving) MovingEnd(0);
        return;
    }
    FallWatch();
    // StickStep does not walk in a frame with wheel movement. The local wheel must not hold up a
    // net-controlled character, hence the zero.
    mouseWheel = isNetControl ? 0 : Input::MouseScrollDelta().y;
    controlType = 0;
    if (!(UIBlocks && TezUIBase::isDown)) {
        if (!isNetControl) {
            if (freescene::TouchMode(isTouch)) {
                if (isRotCamera) controlType = 1;
                TouchStep();
            } else {
                // With a mouse isRotCamera stays false, so the held right button is what marks a
                // camera drag here and keeps StickStep from walking.
                if (isRotCamera || Input::GetMouseButton(1)) controlType = 1;
                MouseStep();
            }
        }
        StickStep();
    }
    FollowStep();
}

// Compares the height with that of the previous check, at intervals of at least
// kFallCheckInterval. It pauses while a dash lock runs, because its unlocking branch would
// otherwise set JoyEnableTmp and end that lock early.
void VirtualJoystickMove::FallWatch() {
    if (SetCanControlCor.IsRunning()) return;
    const float now = RealTime();
    if (now - caseFallingTime < kFallCheckInterval) return;
    caseFallingTime = now;
    const float y = Man()->GetTransform().Position().y;
    TezAnimatorControlBase* animator = manAnimatorCon.Get();
    // Locked while it keeps dropping; the first check that sees it stop lets go.
    if (nearBodyY - y > kFallDrop) {
        if (JoyEnableTmp) {
            if (animator != nullptr) animator->SetCrossFade(0.08f);
            PlayAnimator(fallingControllerName, 1);
            JoyEnableTmp = false;
        }
    } else if (!JoyEnableTmp) {
        // Has to precede PlayAnimator, which ignores calls while the lock is on.
        JoyEnableTmp = true;
        if (animator != nullptr) animator->SetCrossFade(0.04f);
        PlayAnimator(waitControllerName, 1);
    }
    nearBodyY = y;
}

void VirtualJoystickMove::FollowStep() {
    CameraFollow* rig = cameraFollow.Get();
    if (rig == nullptr) return;
    const float a = camFollowAdjAngle * kDegToRad;
    // The factor 0.5 applies to the whole offset, not to the character's position. With
    // camFollowAdjDis 4, angle 90 and posYCorrVal 2, the point lies 2 along x and 1 up.
    const Vector3 point =
        Man()->GetTransform().Position() +
        Vector3{camFollowAdjDis * std::sin(a), posYCorrVal, camFollowAdjDis * std::cos(a)} * 0.5f;
    if (SceneObject* follow = Alive(camFollowObj)) follow->GetTransform().SetPosition(point);
    rig->SetPosAB(point, point);
}

// Two releases less than 0.2 s apart make a double click. Clearing nearClickTime keeps a third
// from pairing with the second: releases at 5.00, 5.15 and 5.30 give one double click, and the
// last starts a new count. A single click is passed on for touches only.
void VirtualJoystickMove::PointerRelease(bool touch) {
    const float now = RealTime();
    if (now - nearClickTime < kDoubleClickTime) {
        nearClickTime = 0;
        OnDoubleClick();
    } else {
        nearClickTime = now;
        if (touch) OnClick();
    }
    OnRelease(0);
}

void VirtualJoystickMove::MouseStep() {
    const Vector3 pos = freescene::StickPos(Input::MousePosition());
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1)) {
        OnPress(pos);
    } else if (Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1)) {
        // Set before the release is handled, because MovingEnd lets only button 0 dash.
        keyIndex = Input::GetMouseButtonUp(0) ? 0 : 1;
        PointerRelease(false);
    } else if (isMoving) {
        MovingSet(pos);
    }
}

// The result points into the input's touch list, so use it at once rather than keeping it. A
// fingerID of -1 means no finger is claimed.
const platform::Touch* VirtualJoystickMove::ClaimedTouch() const {
    if (fingerID == -1) return nullptr;
    // A finger that lifted this frame still reports where it lifted.
    for (const platform::Touch& touch : Input::Touches())
        if (touch.fingerId == fingerID) return &touch;
    return nullptr;
}

// Searches from the end of the touch list for a finger outside the camera's part and records its
// id. When there is none, or no camera control exists, fingerID stays -1 and the zero position
// returned means nothing; MovingStart checks the id for this.
Vector3 VirtualJoystickMove::ClaimTouch() {
    fingerID = -1;
    VirtualCameraControl* camera = CameraControl();
    if (camera == nullptr) return {};
    const auto& touches = Input::Touches();
    for (auto it = touches.rbegin(); it != touches.rend(); ++it) {
        const Vector3 pos = freescene::StickPos(it->position);
        if (!VirtualCameraControl::CaseRotCamera(pos, camera->halfScreenRotCamera, camera->lockControlType)) {
            fingerID = it->fingerId;
            return pos;
        }
    }
    return {};
}

// Acts on changes in the number of fingers; with the count unchanged it only moves the stick. Only
// a change from 1 to 0 can count as a click, while 2 to 0 in one frame is a plain release.
void VirtualJoystickMove::TouchStep() {
    const int n = Input::TouchCount();
    if (n == nearTouchCount) {
        if (const platform::Touch* touch = ClaimedTouch(); touch != nullptr && isMoving)
            MovingSet(freescene::StickPos(touch->position));
        return;
    }
    const int before = nearTouchCount;
    nearTouchCount = n;
    keyIndex = 0;
    if (before == 1 && n == 0) {
        PointerRelease(true);
        return;
    }
    // The stick keeps its own finger when others come or go: a walk with finger 0 goes on when
    // finger 1 lands on the camera's half. Otherwise the old press is released and a new finger is
    // looked for.
    if (!isRotCamera && ClaimedTouch() != nullptr && before > 0) return;
    OnRelease(0);
    if (n > 0) {
        const Vector3 pos = ClaimTouch();
        OnPress(pos);
    }
}

// Begins a press, which may turn out to be a camera drag. Such a drag also sets isMoving, but
// shows no indicator and sends no report. A touch press without a claimed finger returns before
// isMoving is set, so no walk starts.
void VirtualJoystickMove::MovingStart(Vector3 pos) {
    startPos = pos;
    nowPos = pos;
    isRotCamera = false;
    if (isTouch == 1 && !isNetControl) {
        if (fingerID == -1) return;
        VirtualCameraControl* camera = CameraControl();
        isRotCamera = camera != nullptr && (VirtualCameraControl::CaseRotCamera(
                                                pos, camera->halfScreenRotCamera, camera->lockControlType) ||
                                            camera->GetFingerID() == fingerID);
    }
    if (!isNetControl && !isRotCamera) ShowIndicator();
    movingStartTime = RealTime();
    startManPos = Man()->GetTransform().Position();
    isMoving = true;
    // Makes the next Move call MovingRun once for this press.
    waitMoving = true;
    if (isNetInfoRequest && !isRotCamera && movingStartCall) movingStartCall(pos);
    if (dynamicFps) platform::Engine::SetTargetFrameRate(defFps);
    isRun = false;
}

// Stores and reports the raw position; the drag radius is applied later, in StickStep.
void VirtualJoystickMove::MovingSet(Vector3 pos) {
    if (isNetInfoRequest && !isRotCamera && isMoving && movingSetCall) movingSetCall(pos);
    nowPos = pos;
}

void VirtualJoystickMove::ShowIndicator() {
    if (Alive(vcShowObj) != nullptr) return;
    SceneObject* top = UIClass::topCanvas();
    // Until its template has loaded the stick works without it.
    if (top == nullptr || UIClass::TryGetUICompAsset(vcShowPath) == nullptr) return;
    SceneObject* shown = UIClass::GetUIComp_Buff(vcShowPath, top);
    if (shown == nullptr) return;
    vcShowObj = shown->Handle();
    SceneObject* knob = shown->FindChild("vcPoint");
    SceneObject* ring = shown->FindChild("vcBorder");
    vcPointTr = knob != nullptr ? knob->Handle() : std::weak_ptr<SceneObject>();
    vcBorderTr = ring != nullptr ? ring->Handle() : std::weak_ptr<SceneObject>();
}

// The handles must be dropped as well: a pooled object may still be alive, and ShowIndicator would
// then take it for one already on show.
void VirtualJoystickMove::HideIndicator() {
    if (SceneObject* shown = Alive(vcShowObj)) UIClass::DisUIComp_Buff(shown);
    vcShowObj.reset();
    vcPointTr.reset();
    vcBorderTr.reset();
}

void VirtualJoystickMove::StickStep() {
    if (!isMoving) return;
    // Measured before the pull to the radius, so in that frame it can exceed
    // maxMoveStartAndNowDis. Speed and dash length both derive from it.
    const float d = Vector3::Distance(startPos, nowPos);
    freescene::PullToRadius(startPos, nowPos, maxMoveStartAndNowDis);
    if ((!isNetControl && controlType == 1) || mouseWheel != 0) return;
    CameraFollow* rig = cameraFollow.Get();
    const float r = isNetControl ? rotAngleNet : (rig != nullptr ? rig->rotAngle : 0.0f);
    // Degrees from screen up, turned by 180: a drag straight up gives 180, one to the right gives
    // 270.
    const float alpha = std::atan2(nowPos.x - startPos.x, nowPos.z - startPos.z) * kRadToDeg + 180;
    if (SceneObject* shown = Alive(vcShowObj)) {
        // The base at the press point on the bottom-left anchored screen, the knob at the pointer.
        platform::RectTransform& base = platform::RectTransform::Of(*shown);
        base.SetAnchors({0, 0});
        base.SetAnchoredPosition({startPos.x, startPos.z});
        if (SceneObject* knob = Alive(vcPointTr))
            platform::RectTransform::Of(*knob).SetAnchoredPosition(
                {nowPos.x - startPos.x, nowPos.z - startPos.z});
        if (SceneObject* ring = Alive(vcBorderTr)) ring->GetTransform().SetLocalEulerAngles({0, 0, -alpha});
    }
    // Turns the drag by the camera angle plus 45. A drag straight up with r and camRotYAdj at 0
    // gives beta 45, so nowPosCase lies at 45 degrees from startPos. Move walks from nowPosCase
    // towards startPos, so the character faces and goes along yaw 225.
    const float beta = (alpha + r + 45 - 180 + camRotYAdj) * kDegToRad;
    nowPosCase = startPos + Vector3{std::sin(beta), 0, std::cos(beta)} * d;
    // The drag in centimetres as a share of maxMoveDis. With dpc 40, maxMoveDis 2 and
    // speedScaleAdj 1, a drag of 40 pixels gives 0.5. Drag mode passes the pixels on unscaled.
    const float s = isDragMode ? d : std::min(maxSpeedScale, d * speedScaleAdj / (dpc * maxMoveDis));
    Move(s);
}

void VirtualJoystickMove::Move(float s) {
    const float now = RealTime();
    // The first call has no earlier time to measure from, so it only sets the clock. Later the
    // step is capped at minFpsIntervalTime, so a walk begun after a long rest does not leap by the
    // whole pause.
    if (!timeStarted_) {
        timeStarted_ = true;
        nearTimeFps = now;
    } else {
        const float dt = std::min(now - nearTimeFps, minFpsIntervalTime);
        nearTimeFps = now;
        nowTimeFps = now;
        if (JoyEnable && JoyEnableTmp) {
            // Once a press has reached running, easing the drag does not drop it back to walking;
            // MovingStart clears isRun for the next press.
            if (isRun) s = std::max(s, walkControllerScale);
            SceneObject* man = Man();
            platform::Transform& tr = man->GetTransform();
            if (!(nowPosCase == startPos)) {
                const Vector3 e = tr.EulerAngles();
                const float yaw =
                    std::atan2(nowPosCase.x - startPos.x, nowPosCase.z - startPos.z) * kRadToDeg + 180;
                tr.SetEulerAngles({e.x, yaw, e.z});
            }
            if (s >= walkControllerScale) isRun = true;
            if (s > walkControllerScale)
                if (TezAnimatorControlBase* animator = manAnimatorCon.Get())
                    animator->SetCrossFade(0.1f * std::min(s, 1.0f));
            PlayAnimator(s < walkControllerScale ? walkControllerName : runControllerName, std::min(s, 1.0f));
            Vector3 u = startPos - nowPosCase;
            const float length = std::sqrt(Vector3::Dot(u, u));
            u = length < 1e-5f ? Vector3{} : u / length;
            // Scaled to 30 frames a second: a step of 1/30 s gives moveSpeed itself, one of 1/60 s
            // gives half.
            const float e = moveSpeed * dt * 30;
            if (!correctSpeedSet) {
                correctSpeedSet = true;
                correctSpeed = e;
            }
            backupSpeedScale = s;
            backupSpeed = e;
            if (isDragMode) {
                // Placed from where the press began, so the result does not depend on frame time
                // and does not build up. With s at 100 and moveSpeed 5 the character is 10 from
                // startManPos, on the side the drag points to.
                tr.SetPosition(startManPos - u * (0.02f * s * moveSpeed));
            } else {
                // Averaging with the first step's value softens changes in frame time. With
                // moveSpeed 6, a first step of 1/30 s and this one of 1/60 s, the mean of 3 and 6
                // is 4.5, and at s = 1 the vector is 3.6 long.
                Vector3 v = u * (s * 0.8f * (e + correctSpeed) / 2);
                v.y = 0;
                backupMove = v;
                if (!(v == Vector3{})) {
                    if (platform::CharacterController* controller = controller_.Get())
                        controller->SimpleMove(v);
                    // Each reported position is used once, pulling the body a quarter of the way
                    // there. It waits in manPos until a step that really moves.
                    if (isNetControl && manPosGet) {
                        if (platform::Rigidbody* body = manRig.Get())
                            body->MoveFractionTowards(manPos, 0.25f);
                        manPosGet = false;
                    }
                }
            }
        }
    }
    if (waitMoving) {
        waitMoving = false;
        MovingRun();
    }
}

void VirtualJoystickMove::MovingEnd(int p) {
    // Read before isMoving is cleared. Without a walk in progress there is neither a local dash
    // nor a report.
    const bool walking = isMoving && !isRotCamera;
    fingerID = -1;
    movingEndTime = RealTime();
    isMoving = false;
    if (TezAnimatorControlBase* animator = manAnimatorCon.Get()) animator->SetCrossFade(0.5f);
    PlayAnimator(waitControllerName, 1);
    if (dynamicFps) platform::Engine::SetTargetFrameRate(stayFps);
    bool dash = false;
    if (!isNetControl) {
        // A short, quick drag becomes a dash. With dpc 40, a drag of 80 pixels is 2 cm, which must
        // lie strictly between slitherMinDis and slitherMaxDis. The vector is kept in centimetres
        // so that it means the same on screens of other densities.
        if (walking && slither && keyIndex == 0 && movingEndTime - movingStartTime < slitherTime) {
            const Vector3 flick = startPos - nowPosCase;
            const float cm = std::sqrt(Vector3::Dot(flick, flick)) / dpc;
            if (cm > slitherMinDis && cm < slitherMaxDis) {
                movingEndPos = {flick.x / dpc, movingEndPos.y, flick.z / dpc};
                dash = true;
            }
        }
    } else if (p == 1) {
        dash = true;
    }
    if (dash) Dash(movingEndPos);
    if (isNetInfoRequest && walking && movingEnd) movingEnd(movingEndPos, dash);
    HideIndicator();
}

// Pushes the body with ten times the flick, so 2 cm give an impulse of 20, then locks the stick.
// The second cross-fade time is for the return to waiting. An earlier lock routine is stopped,
// since its end would release this dash too soon.
void VirtualJoystickMove::Dash(Vector3 vector) {
    if (platform::Rigidbody* body = manRig.Get()) body->AddForce(vector * 10, platform::ForceMode::Impulse);
    TezAnimatorControlBase* animator = manAnimatorCon.Get();
    if (animator != nullptr) animator->SetCrossFade(0.1f);
    PlayAnimator(slitherControllerName, 1);
    if (animator != nullptr) animator->SetCrossFade(0.2f);
    JoyEnableTmp = false;
    isSlither = true;
    SetCanControlCor.Stop();
    SetCanControlCor = RoutineHost::OnObject(Object()).Start(SetCanControlIE(this));
}

platform::Routine VirtualJoystickMove::SetCanControlIE(LiveComponent<VirtualJoystickMove> self) {
    // Looked up anew at each use, because the character may be gone after the wait.
    auto collider = [&self]() -> platform::Collider* {
        VirtualJoystickMove* me = self.Get();
        return me != nullptr ? me->Man()->GetComponent<platform::Collider>() : nullptr;
    };
    if (platform::Collider* c = collider()) c->SetEnabled(false);
    co_await platform::WaitSeconds(kSlitherLockTime);
    VirtualJoystickMove* me = self.Get();
    if (me == nullptr) co_return;
    me->JoyEnableTmp = true;
    me->isSlither = false;
    me->PlayAnimator(me->waitControllerName, 1);
    if (platform::Collider* c = collider()) c->SetEnabled(true);
}

// Applies one message to the character: _type 0 starts a walk, 1 moves the stick, 2 ends it. For 0
// and 1 _rotAngle stands in for the camera angle; for 2 it is the character's own yaw.
void VirtualJoystickMove::NetControl(int _type, Vector3 _pos, Vector3 _manPos, int _p, float _rotAngle) {
    // Checked before the clamping below, which a NaN would pass through because its comparisons
    // are all false.
    if (!Finite(_pos) || !Finite(_manPos) || !std::isfinite(_rotAngle)) {
        Logger::Error("NetControl收到的数值不是有限数，已忽略：" + VectorText(_pos) + " " +
                      VectorText(_manPos));
        return;
    }
    const Vector3 reported{std::clamp(_manPos.x, netPosLimitMin.x, netPosLimitMax.x),
                           std::clamp(_manPos.y, netPosLimitMin.y, netPosLimitMax.y),
                           std::clamp(_manPos.z, netPosLimitMin.z, netPosLimitMax.z)};
    platform::Transform& tr = Man()->GetTransform();
    if (_p == 1 || _type == 2) {
        const Vector3 local = tr.Position();
        // At an end or with _p 1, a gap above 2 is closed at once. Smaller gaps are left alone
        // here; type 1 messages have Move close them gradually.
        if (Vector3::Distance(local, reported) > kNetSnapDistance) {
            tr.SetPosition(reported);
            Logger::Warning("人物距离过远，校正回来：" + VectorText(local) + "，" + VectorText(_manPos));
        }
    }
    if (_type == 2) {
        const Vector3 e = tr.EulerAngles();
        tr.SetEulerAngles({e.x, _rotAngle, e.z});
        // MovingEnd passes this vector to Dash when _p is 1, so it has to be set first.
        movingEndPos = _pos;
        MovingEnd(_p);
        return;
    }
    rotAngleNet = _rotAngle;
    if (_type == 0) {
        MovingStart(_pos);
    } else if (_type == 1) {
        MovingSet(_pos);
        manPos = reported;
        manPosGet = true;
    } else {
        Logger::Error("NetControl出现未知类型：" + std::to_string(_type));
    }
}

// Shows what Move last stored; in drag mode backupMove is not updated and keeps an older step.
void VirtualJoystickMove::ShowInfo() const {
    Logger::Warning(
        "correctSpeed, backupMove, backupSpeedScale, backupSpeed: " + TextFormat::DoubleToText(correctSpeed) +
        ", " + VectorText(backupMove) + ", " + TextFormat::DoubleToText(backupSpeedScale) + ", " +
        TextFormat::DoubleToText(backupSpeed));
}

}  // namespace tez
