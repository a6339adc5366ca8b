/*
 * Turns the followed points, distance, height or angle, and azimuth into a camera position, moves
 * the camera toward it and turns it to the target. Place does all of this, run by LateUpdate each
 * frame and by ForceRefresh on demand; the setters, the jitter routine and the temporary values
 * only change fields that the next placement reads. The steps of Place feed one another through
 * camHeight and camPos, so their order matters. The lens shift is separate: it goes to the main
 * camera at start, on the resolution event and when camDis changes.
 */
#include "battle/scene3d/CameraFollow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Logger.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineRandom.h"
#include "platform/scene/Matrix4x4.h"

namespace tez {

using platform::Camera;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Tells a handle that was never set from one whose object has died: expired() is true for both,
// but only the former shares ownership order with a fresh weak_ptr. Place relies on this to warn
// about a lost object instead of falling back to fixed points.
bool IsEmpty(const std::weak_ptr<SceneObject>& handle) {
    const std::weak_ptr<SceneObject> none;
    return !handle.owner_before(none) && !none.owner_before(handle);
}

Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max) {
    // The lower corner first, then the upper: with the corners crossed the upper one wins.
    v = {std::max(v.x, min.x), std::max(v.y, min.y), std::max(v.z, min.z)};
    return {std::min(v.x, max.x), std::min(v.y, max.y), std::min(v.z, max.z)};
}

}  // namespace

CameraFollowPar CameraFollowPar::GetVal(const CameraFollow& rig) {
    // Positional initialisation: the values must stay in the order in which CameraFollowPar
    // declares its fields.
    return CameraFollowPar{rig.followType, rig.camDis,   rig.followMode,    rig.camHeight,
                           rig.camAngle,   rig.rotAngle, rig.followSpeedVal};
}

void CameraFollowPar::SetVal(CameraFollow& rig, const CameraFollowPar& par) {
    rig.followType = par.followType;
    rig.camDis = par.camDis;
    rig.followMode = par.followMode;
    rig.camHeight = par.camHeight;
    rig.camAngle = par.camAngle;
    rig.rotAngle = par.rotAngle;
    rig.followSpeedVal = par.followSpeedVal;
}

void CameraFollowPar::AdjVal(CameraFollow& rig, const CameraFollowPar& par) {
    rig.followType = par.followType;
    rig.followMode = par.followMode;
    rig.camDis += par.camDis;
    rig.camHeight += par.camHeight;
    rig.camAngle += par.camAngle;
    rig.rotAngle += par.rotAngle;
    // The speed is added as well. A par left at its default of 0.03 takes a rig at 0.03 to 0.06,
    // so a par that should keep the speed must hold 0 here.
    rig.followSpeedVal += par.followSpeedVal;
}

void CameraFollow::SetPosAB(Vector3 a, Vector3 b) {
    // A followed object that has died still counts as set, so the call stays ignored until the
    // handle itself is cleared.
    if (!IsEmpty(followTransformA)) return;
    if (posLimit) {
        a = Clamp(a, posLimitMin, posLimitMax);
        b = Clamp(b, posLimitMin, posLimitMax);
    }
    posA = a;
    posB = b;
}

void CameraFollow::LockPosY() {
    isLockPosY = true;
    // Heights 2 and 6 lock at 4. Place writes this value over both points after reading the
    // followed objects, so their climbing no longer moves the target.
    lockPosYVal = (posA.y + posB.y) / 2.0f;
}

void CameraFollow::ForceRefresh() {
    const float speed = followSpeedVal;
    // Exactly 1 selects the jump branch of Place; the caller's speed is put back right after.
    followSpeedVal = 1;
    Place();
    followSpeedVal = speed;
}

void CameraFollow::ForceRefreshDelay() {
    if (Object() == nullptr) return;
    // The lambda captures nothing and takes its handles by value, so they live in the coroutine's
    // own frame after this function has returned. Both are checked after the wait, since either
    // may be gone by then.
    auto refresh = [](std::weak_ptr<SceneObject> object,
                      LiveComponent<CameraFollow> rig) -> platform::Routine {
        co_await platform::NextFrame();
        if (AliveObject(object) != nullptr)
            if (CameraFollow* live = rig.Get()) live->ForceRefresh();
    };
    platform::RoutineHost::OnObject(Object())
        .Start(refresh(Object()->Handle(), LiveComponent<CameraFollow>(this)))
        .Detach();
}

void CameraFollow::LensJitter(float keepTime, float amplitude) {
    if (lensJitterCor.IsRunning() || Object() == nullptr) return;
    auto jitter = [](LiveComponent<CameraFollow> rig, float keep, float amp) -> platform::Routine {
        const double start = platform::Engine::RealtimeSinceStartup();
        while (true) {
            CameraFollow* live = rig.Get();
            if (live == nullptr) co_return;
            const double elapsed = platform::Engine::RealtimeSinceStartup() - start;
            if (elapsed > keep) {
                // Clears the last random offset, which would otherwise stay in the target after
                // the shake.
                live->lensJitterPos = {};
                co_return;
            }
            // The reach shrinks linearly to 0. With keep 2, amp 1 and a rate of 0.32, half a
            // second in gives 0.75 * 0.32 = 0.24 either way.
            const float reach = static_cast<float>(1.0 - elapsed / keep) * amp * live->lensJitterRate;
            live->lensJitterPos = {0, platform::EngineRandom::Range(-reach, reach), 0};
            co_await platform::NextFrame();
        }
    };
    lensJitterCor = platform::RoutineHost::OnObject(Object()).Start(
        jitter(LiveComponent<CameraFollow>(this), keepTime, amplitude));
}

void CameraFollow::ResetProjectionMatrix(const std::string&, const std::any&) {
    if (focusMove.x == 0 && focusMove.y == 0) return;
    Camera* main = Camera::main();
    if (main == nullptr) return;
    // Start from the plain projection each time; otherwise every call would add its shift to the
    // one before.
    main->ResetProjectionMatrix();
    // The shift grows with the distance, so that under a perspective projection the target keeps
    // its place in the picture: at camDis 35, a focusMove.x of 0.2 shifts by 0.7.
    const float k = camDis * 0.1f;
    main->SetProjectionMatrix(main->projectionMatrix() *
                              platform::Matrix4x4::Translate({focusMove.x * k, focusMove.y * k, 0}));
}

void CameraFollow::SetCameraFollowLimit(CameraFollowLimit* limit) {
    cameraFollowLimit = limit;
    if (limit == nullptr) return;
    // The distance bounds are copied here, while Place reads the angle bounds from the limit
    // itself. A later change to the limit's distances needs another call.
    min_camDis = limit->camDisMin;
    max_camDis = limit->camDisMax;
}

void CameraFollow::SetTmpFollowVal(const CameraFollowPar& par, int type) {
    if (isTmpVal) {
        // Restoring first keeps additions from piling up: camDis 35 with +5 and then +3 ends at
        // 38, not 43. The restore clears isTmpVal, so it is set again below.
        RecoveryTmpFollowVal();
        cameraFollowPar_BK = CameraFollowPar::GetVal(*this);
        isTmpVal = true;
        CameraFollowPar::AdjVal(*this, par);
        return;
    }
    cameraFollowPar_BK = CameraFollowPar::GetVal(*this);
    isTmpVal = true;
    if (type == 1)
        CameraFollowPar::SetVal(*this, par);
    else if (type == 0)
        CameraFollowPar::AdjVal(*this, par);
}

void CameraFollow::RecoveryTmpFollowVal() {
    if (!isTmpVal) return;
    if (cameraFollowPar_BK) CameraFollowPar::SetVal(*this, *cameraFollowPar_BK);
    isTmpVal = false;
}

Camera* CameraFollow::GameCamera() {
    if (Camera* camera = gameCamera.Get()) return camera;
    // An assigned camera that is gone gives none, rather than letting the rig take hold of another
    // camera.
    if (gameCamera.Held()) return nullptr;
    if (Object() != nullptr)
        if (auto* own = Object()->GetComponent<Camera>()) return own;
    return Camera::main();
}

void CameraFollow::Start() {
    ResetProjectionMatrix();
    if (Camera* camera = GameCamera()) {
        camTr = camera->Object()->Handle();
        // Seeds camPos with the camera's present place, since the azimuth step of the first
        // placement takes camPos as input.
        camPos = camera->Object()->GetTransform().Position();
    }
    // Guards against a second subscription if Start runs again before OnDestroy.
    if (!listening_) {
        resolutionSub_ = Notice::AddListener(
            kResolutionChangeEvent, NoticeCallback::Of<&CameraFollow::ResetProjectionMatrix>(this), 0);
        listening_ = true;
    }
    if (auto* limit = Object()->GetComponent<CameraFollowLimit>()) SetCameraFollowLimit(limit);
}

void CameraFollow::OnDisable() {
    // A jitter cut short (its object going inactive) must not leave the picture offset.
    lensJitterCor.Stop();
    lensJitterPos = {};
}

void CameraFollow::OnDestroy() {
    // The callback is bound to this rig, so the subscription must end before the rig does.
    if (listening_) resolutionSub_.Reset();
    listening_ = false;
}

void CameraFollow::LateUpdate() {
    Place();
}

void CameraFollow::WarnOnce(bool& warned, const std::string& message) {
    if (warned) return;
    warned = true;
    Logger::Warning(message);
}

void CameraFollow::Place() {
    // 1. the lens shift follows the distance
    if (camDis != nearCamDis) {
        nearCamDis = camDis;
        ResetProjectionMatrix();
    }
    // 2. real time
    const double now = platform::Engine::RealtimeSinceStartup();
    const double previous = nearTime;
    // Stored before the early returns below, so a spell without a target or camera does not count
    // as elapsed time in the next move.
    nearTime = now;
    // 3. the followed objects
    if (!IsEmpty(followTransformA)) {
        SceneObject* a = AliveObject(followTransformA);
        // With only A set, both points are A and the target is A itself.
        SceneObject* b = IsEmpty(followTransformB) ? a : AliveObject(followTransformB);
        if (a == nullptr || b == nullptr) {
            WarnOnce(followWarned_, "CameraFollow: the followed object is gone, the camera stays: " +
                                        (Object() != nullptr ? Object()->Name() : std::string()));
            return;
        }
        followWarned_ = false;
        posA = a->GetTransform().Position();
        posB = b->GetTransform().Position();
    }
    Camera* camera = GameCamera();
    SceneObject* cameraObject = camera != nullptr ? AliveObject(camTr) : nullptr;
    // Takes the handle afresh when the object noted at start has died, or when there was no camera
    // at that time.
    if (cameraObject == nullptr && camera != nullptr) {
        camTr = camera->Object()->Handle();
        cameraObject = camera->Object();
    }
    if (cameraObject == nullptr) {
        WarnOnce(cameraWarned_, "CameraFollow: no camera to move: " +
                                    (Object() != nullptr ? Object()->Name() : std::string()));
        return;
    }
    cameraWarned_ = false;
    // 4. the height lock
    if (isLockPosY) posA.y = posB.y = lockPosYVal;
    // 5. height or angle; a height beyond the distance gives the steepest angle, not NaN
    if (followMode == CameraFollowMode::ByAngle) {
        // At camAngle 30 and camDis 20 the height is 11.5 for Distance2D, where camDis is the
        // horizontal leg, and 10 otherwise, where it is the straight line to the target.
        camHeight = followType == CameraFollowType::Distance2D ? std::tan(camAngle * kDegToRad) * camDis
                                                               : std::sin(camAngle * kDegToRad) * camDis;
    } else if (followType == CameraFollowType::Distance2D) {
        camAngle = std::atan(camHeight / camDis) * kRadToDeg;
    } else {
        // The default height 12 at distance 35 gives about 20 degrees.
        camAngle = CameraUtils::Asin(camHeight / camDis) * kRadToDeg;
    }
    // 6. the target
    const Vector3 target = (posA + posB) / 2.0f + lensJitterPos + dragOffsetV3d;
    camPos.y = target.y + camHeight;
    // 7. the azimuth
    camPos = CameraUtils::CasePointByTwoPoint(posA + dragOffsetV3d, posB + dragOffsetV3d, camPos, rotAngle);
    // 8. the distance
    camPos = CameraUtils::KeepDistanceAndY(target, camPos, camDis, followType);
    // 9. the move
    platform::Transform& tr = cameraObject->GetTransform();
    const Vector3 position = tr.Position();
    if (followSpeedVal == 1) {
        tr.SetPosition(camPos);
    } else if (followSpeedVal < 1) {
        // A fixed share of the remaining gap per placement: at 0.03, a gap of 100 closes by 3,
        // then by 2.91. The pace therefore depends on the frame rate.
        tr.SetPosition(position + (camPos - position) * followSpeedVal);
    } else {
        // No time has passed on the first placement, so the camera stays put. Later, speed 10 over
        // 0.02 s gives a step of 0.2; a step that reaches the gap lands exactly on camPos instead
        // of overshooting.
        const double dt = previous == 0 ? 0 : now - previous;
        const float gap = Vector3::Distance(position, camPos);
        const float step = static_cast<float>(dt) * followSpeedVal;
        if (dt > 0 && gap > 0)
            tr.SetPosition(step >= gap ? camPos : position + (camPos - position) * (step / gap));
    }
    // 10. look at the target, each angle the short way round
    const Vector3 current = tr.EulerAngles();
    // Uses the position just set, so the view is aimed from where the camera now stands, not from
    // where it is heading.
    const Vector3 wanted = CameraUtils::CaseAngle(target, tr.Position(), tr.Rotation(), true).EulerAngles();
    auto turn = [](float from, float to) {
        // From 350 to 10 the difference is -340, which becomes 20: the camera turns on through 360
        // instead of swinging back.
        float diff = to - from;
        if (diff > 180)
            diff -= 360;
        else if (diff < -180)
            diff += 360;
        return from + CameraUtils::ControlAngleVal(diff);
    };
    tr.SetEulerAngles({turn(current.x, wanted.x), turn(current.y, wanted.y), turn(current.z, wanted.z)});
    // 11. the limits, for the next placement
    if (CameraFollowLimit* limit = cameraFollowLimit.Get()) {
        // std::clamp needs its lower bound not above the upper one, hence the std::min; with
        // crossed bounds the maximum wins. A changed camDis also makes the next placement renew
        // the lens shift.
        camDis = std::clamp(camDis, std::min(min_camDis, max_camDis), max_camDis);
        camAngle = std::clamp(camAngle, std::min(limit->camAngleMin, limit->camAngleMax), limit->camAngleMax);
    }
}

}  // namespace tez
