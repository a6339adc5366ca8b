/*
 * Keeps a scene object turned to the camera and, as options, sized by distance, attached to a
 * model's bone and bobbing. Enabling binds the rig and camera as handles, and FrameStep then
 * applies angle, size, bone position and bobbing in that order, doing nothing once the object or
 * camera is gone. RefBoneTransform has to find the bone before FrameStep can follow it. FlyUpDis
 * and the text bubble's SetText start routines that outlive the call and look their object up
 * again after each wait.
 */
#include "battle/scene3d/FaceToCamera.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "platform/frame/Engine.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::SceneObject;
using platform::Vector3;

namespace {

// The rig of the current scene root, else the one on the root object "MainCamera".
CameraFollow* FindRig() {
    // The search among the roots is for the case without a scene object only: a scene root that
    // carries no rig gives null at once.
    if (UIClass::nowScene != nullptr && UIClass::nowScene->Object() != nullptr)
        return UIClass::nowScene->Object()->GetComponent<CameraFollow>();
    for (const auto& root : SceneObject::LoadedRoots())
        if (!root->IsDestroyed() && root->Name() == "MainCamera") return root->GetComponent<CameraFollow>();
    return nullptr;
}

}  // namespace

// Bound anew at each enabling, so an object switched off during a change of scene picks up the new
// rig.
void FaceToCamera::OnEnable() {
    BindRig();
}

// Runs without a rig too: the camera handle is then empty and FrameStep leaves the object as it
// is. The flag limits the warning to one until a rig has been found again.
void FaceToCamera::BindRig() {
    CameraFollow* rig = FindRig();
    cameraFollow = rig;
    gameCamera = rig != nullptr ? rig->GameCamera() : nullptr;
    tr = Object()->Handle();
    // The bobbing is measured from this height and not from the current one, so its offsets do not
    // add up over the frames.
    startY = Object()->GetTransform().LocalPosition().y;
    if (rig == nullptr || !gameCamera) {
        if (!rigWarned_)
            Logger::Warning(std::string(TypeName()) +
                            ": no camera rig to face, the object stays: " + Object()->Name());
        rigWarned_ = true;
    } else {
        rigWarned_ = false;
    }
}

// A missing model is logged with the parent's name, which may be empty for a root object; a model
// without the wanted bone is passed over silently.
void FaceToCamera::RefBoneTransform() {
    if (!bindingCoordinates) return;
    platform::Animator* model = animator.Get();
    platform::Transform* bone = model != nullptr ? model->GetBoneTransform(humanBodyBones) : nullptr;
    if (model == nullptr) {
        SceneObject* parent = Object()->Parent();
        Logger::Error(std::string(TypeName()) + " Binding Coordinates开启，但没有设置Animator，请检查物体：" +
                      (parent != nullptr ? parent->Name() : std::string()) + " - " + Object()->Name());
        return;
    }
    if (bone == nullptr) return;
    boneTr = bone->Object()->Handle();
    // Sets the starting point for the jump check, so the first frame does not measure from an
    // outdated position.
    nearBonePos = bone->Position();
}

void FaceToCamera::FrameStep() {
    SceneObject* self = AliveObject(tr);
    platform::Camera* camera = gameCamera.Get();
    if (self == nullptr || camera == nullptr) return;
    platform::Transform& own = self->GetTransform();
    // 1. angles
    if (CameraFollow* rig = cameraFollow.Get(); angleByCameraFollow && rig != nullptr) {
        // The camera stands at azimuth 45 + rotAngle and looks back, at 45 + rotAngle + 180, which
        // is rotAngle - 135 round the circle. With rotAngle 90 both give -45, so the object shares
        // the camera's view direction.
        eulerAngles = {rig->camAngle, rig->rotAngle - 135, 0};
    } else {
        const Vector3 raw =
            CameraUtils::CaseAngle(own.Position(), camera->Object()->GetTransform().Position(),
                                   own.Rotation(), true)
                .EulerAngles();
        const Vector3 adjusted{onlyY ? 0 : raw.x, raw.y + rotAngle, onlyY ? 0 : raw.z};
        eulerAngles = (adjusted + raw) / 2.0f;
    }
    own.SetEulerAngles(eulerAngles);
    // 2. size
    if (lockSize) {
        float d = Vector3::Distance(own.Position(), camera->Object()->GetTransform().Position());
        // std::clamp needs its lower bound not above the upper. If the minimum is set to 50 and
        // the maximum to 20, both bounds become 20 and the distance is 20.
        if (clampSize) d = std::clamp(d, std::min(clampMinDis, clampMaxDis), clampMaxDis);
        // Growing the scale with the distance evens out the perspective: with both factors at 1, a
        // distance of 10 gives scale 1 and 20 gives 2.
        const float s = adjScale * d * sizeScale * 0.1f;
        own.SetLocalScale({s, s, s});
    }
    // 3. the bone; a jump (a model put elsewhere) is not followed that frame
    if (SceneObject* bone = AliveObject(boneTr); bindingCoordinates && animator && bone != nullptr) {
        const Vector3 p = bone->GetTransform().Position();
        const Vector3 moved = p - nearBonePos;
        // Checked per axis against 0.2 units since the last frame.
        if (std::abs(moved.x) < 0.2f && std::abs(moved.y) < 0.2f && std::abs(moved.z) < 0.2f)
            own.SetPosition(p + bindingPos);
        // Stored even when the jump was not followed, so the next frame measures from the new
        // place and following resumes. Otherwise the object would stay behind for good.
        nearBonePos = p;
    }
    // 4. bobbing
    if (moveYValue != 0) {
        // Comes last because it sets the local height outright, over whatever the bone step gave.
        // One swing takes 2π / 4, about 1.57 s.
        Vector3 local = own.LocalPosition();
        local.y =
            startY + moveYValue * static_cast<float>(std::sin(4 * platform::Engine::RealtimeSinceStartup()));
        own.SetLocalPosition(local);
    }
}

// The routine gets everything as parameters, which are copied into its frame; captures would be
// lost with the local lambda when this method returns. It holds a weak handle and stops if the
// object is gone.
void FaceToCamera::FlyUpDis(float _startY, float _endY, float _time, float _keepTime) {
    auto fly = [](std::weak_ptr<SceneObject> handle, float from, float to, float time,
                  float keep) -> platform::Routine {
        const double start = platform::Engine::RealtimeSinceStartup();
        while (true) {
            SceneObject* object = AliveObject(handle);
            if (object == nullptr) co_return;
            const double elapsed = platform::Engine::RealtimeSinceStartup() - start;
            Vector3 local = object->GetTransform().LocalPosition();
            // The flight ends on the end height, whatever the last frame's time.
            local.y = elapsed < time ? from + (to - from) * static_cast<float>(elapsed / time) : to;
            object->GetTransform().SetLocalPosition(local);
            if (elapsed >= time) break;
            co_await platform::NextFrame();
        }
        co_await platform::WaitSeconds(keep);
        // Looked up again, since the object may have been destroyed during the wait.
        if (SceneObject* object = AliveObject(handle)) UIClass::DisUIComp_Buff(object);
    };
    flyUp_ = platform::RoutineHost::OnObject(Object()).Start(
        fly(Object()->Handle(), _startY, _endY, _time, _keepTime));
}

// The new text is set at once, but the background is fitted 1.1 s later from the text's bounds at
// that time. The routine holds a live handle to the bubble and skips the fitting if it is gone.
void BubbleTips::SetText(const std::string& _text) {
    if (platform::RichText* text = txt.Get()) text->SetText(_text);
    auto later = [](LiveComponent<BubbleTips> self) -> platform::Routine {
        co_await platform::WaitSeconds(1.1);
        if (BubbleTips* live = self.Get()) live->RefSize();
    };
    refSize_ = platform::RoutineHost::OnObject(Object()).Start(later(LiveComponent<BubbleTips>(this)));
}

void BubbleTips::RefSize() {
    platform::RichText* text = txt.Get();
    SceneObject* quad = AliveObject(quadTr);
    if (text == nullptr || quad == nullptr) return;
    const platform::Rect bounds = text->bounds();
    const float h = bounds.height + ySpace;
    quad->GetTransform().SetLocalScale({bounds.width + xSpace, h, 0});
    text->Object()->GetTransform().SetLocalPosition({0, h / 2, 0});
    // The small z offset keeps the background out of the text's own plane.
    quad->GetTransform().SetLocalPosition({0, h / 2, 0.01f});
}

}  // namespace tez
