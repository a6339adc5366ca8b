/*
 * Turns the pointer into a drag of one scene object in three phases: Press picks a candidate and
 * notes the time, Hold waits out the long press and then moves the object, Release ends either
 * state. Update feeds them screen points each frame, from the mouse or from a single touch. isDown
 * means a candidate is waiting or being dragged, isMoving that the drag has begun. Hold relies on
 * the start points it stored when it set isMoving.
 */
#include "battle/scene3d/ObjectMoveControl.h"

#include <cmath>

#include "battle/scene3d/FreeSceneInput.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Physics.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using freescene::RealTime;
using platform::Input;
using platform::SceneObject;
using platform::Vector3;

void ObjectMoveControl::Start() {
    mainCamera = platform::Camera::main();
    if (SceneObject* parent = SceneObject::Find("MapParent")) mapParentObj = parent->Handle();
}

Vector3 ObjectMoveControl::GroundPoint(Vector3 pos) const {
    platform::Camera* camera = mainCamera.Get();
    if (camera == nullptr) return {};
    const platform::Ray ray = camera->ScreenPointToRay({pos.x, pos.y});
    for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(ray, kRayLength))
        if (hit.collider != nullptr && hit.collider->Object()->Name() == "ClickPlane") return hit.point;
    return {};
}

void ObjectMoveControl::Press(Vector3 pos) {
    downPos = pos;
    // Cleared first, so a press that hits nothing leaves Hold idle even while moveObj still refers
    // to an earlier object.
    isDown = false;
    platform::Camera* camera = mainCamera.Get();
    if (camera == nullptr) return;
    const platform::Ray ray = camera->ScreenPointToRay({pos.x, pos.y});
    SceneObject* candidate = nullptr;
    // The loop does not stop at a match: of several tagged hits the last in the returned list
    // wins.
    for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(ray, kRayLength))
        if (hit.collider != nullptr && hit.collider->Object()->CompareTag(kMoveTag))
            candidate = hit.collider->Object();
    if (candidate == nullptr) return;
    moveObj = candidate->Handle();
    downTime = RealTime();
    isDown = true;
}

void ObjectMoveControl::Release() {
    // The height is written only after a real drag; a press that never became one leaves the
    // object untouched.
    if (isMoving)
        if (SceneObject* obj = AliveObject(moveObj)) {
            platform::Transform& tr = obj->GetTransform();
            const Vector3 p = tr.LocalPosition();
            tr.SetLocalPosition({p.x, moveObjY, p.z});
        }
    isDown = false;
    isMoving = false;
}

void ObjectMoveControl::Hold(Vector3 pos) {
    SceneObject* obj = AliveObject(moveObj);
    if (!isDown || obj == nullptr) return;
    platform::Transform& tr = obj->GetTransform();
    if (!isMoving) {
        if (RealTime() - downTime <= kHoldTime) return;
        // The distance is tested once, when the time has run out. An offset of (20, 0) starts the
        // drag; (30, 30) is about 42.4 pixels away and drops the candidate until the next press.
        if (std::hypot(pos.x - downPos.x, pos.y - downPos.y) > kHoldRadius) {
            isDown = false;
            return;
        }
        TezUIBase::isDown = true;
        moveStartPos = GroundPoint(pos);
        moveObjStartPos = tr.LocalPosition();
        // The game remembers the height one above; the drag keeps the present one.
        moveObjY = moveObjStartPos.y + 1;
        isMoving = true;
        return;
    }
    SceneObject* parent = AliveObject(mapParentObj);
    const float scale = parent != nullptr ? parent->GetTransform().LocalScale().x : 1.0f;
    // A zero scale would turn the quotient below into infinity or NaN, so the object stays where
    // it is.
    if (scale == 0 || std::isinf(scale)) return;
    const Vector3 now = tr.LocalPosition();
    // Measured from the start points rather than added up per frame, so rounding errors do not
    // pile up. From x 1, a ground shift of 6 at scale 2 gives 1 + 6 / 2 = 4.
    tr.SetLocalPosition(Vector3{moveObjStartPos.x, now.y, moveObjStartPos.z} +
                        (GroundPoint(pos) - moveStartPos) / scale);
}

void ObjectMoveControl::Update() {
    if (!freescene::TouchMode(isTouch)) {
        const platform::Vector2 mouse = Input::MousePosition();
        const Vector3 pos{mouse.x, mouse.y, 0};
        if (Input::GetMouseButtonDown(0))
            Press(pos);
        else if (Input::GetMouseButtonUp(0))
            Release();
        else
            Hold(pos);
        return;
    }
    const int n = Input::TouchCount();
    // Every change of the touch count ends the current press, and only a change to exactly one
    // begins another: going from two fingers to one presses anew with the remaining finger.
    if (n != nearTouchCount) {
        nearTouchCount = n;
        Release();
        fingerID = -1;
        if (n == 1) {
            fingerID = Input::GetTouch(0).fingerId;
            const platform::Vector2 p = Input::GetTouch(0).position;
            Press({p.x, p.y, 0});
        }
        return;
    }
    if (n != 1 || Input::GetTouch(0).fingerId != fingerID) return;
    const platform::Vector2 p = Input::GetTouch(0).position;
    Hold({p.x, p.y, 0});
}

}  // namespace tez
