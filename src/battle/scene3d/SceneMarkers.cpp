/*
 * Each update writes only its own object's transform and leaves it alone when its source is
 * absent: no main camera, no rig, or a sink not yet started.
 */
#include "battle/scene3d/SceneMarkers.h"

#include "battle/scene3d/CameraFollow.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"

namespace tez {

void ByCam::Update() {
    if (platform::Camera* main = platform::Camera::main())
        Object()->GetTransform().SetPosition(main->Object()->GetTransform().Position());
}

void ByParentRoot::Update() {
    platform::Camera* main = platform::Camera::main();
    CameraFollow* rig = main != nullptr ? main->Object()->GetComponent<CameraFollow>() : nullptr;
    if (rig != nullptr) Object()->GetTransform().SetPosition(rig->GetPosCenter());
}

void SlowDis::DisStart() {
    if (needDis) return;
    needDis = true;
    disStartTime = platform::Engine::RealtimeSinceStartup();
    startPos = Object()->GetTransform().LocalPosition();
}

void SlowDis::Update() {
    if (!needDis) return;
    const double elapsed = platform::Engine::RealtimeSinceStartup() - disStartTime;
    // Computed from the start and the elapsed real time, not summed per frame, so frame rate
    // cannot bend the path: speed 2 after 0.2 s is startPos.y - 0.4.
    nowPos = {startPos.x, startPos.y - static_cast<float>(elapsed) * speed, startPos.z};
    Object()->GetTransform().SetLocalPosition(nowPos);
    // minY is a local height, like nowPos, and an object exactly at it stays.
    if (nowPos.y < minY) platform::SceneObject::Destroy(Object());
}

}  // namespace tez
