/*
 * Scales an element that holds particle effects to its designed size, and plays or stops the
 * systems collected when it awakes. In a layout pass, AdjustOtherInfo first brings the designed
 * size into its current units, and AdjustOtherInfoLast then divides it by the measured size to get
 * the local scale. The recorded units link the two steps, as they tell which unit a value was last
 * written in.
 */
#include "ui/controls/ParticleContainerControl.h"

#include <algorithm>

#include "platform/media/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace tez {

using platform::Vector3;

// Inactive objects are left out, and systems added after this point are not picked up.
void ParticleContainerControl::Awake() {
    TezUIBase::Awake();
    _particleArr.clear();
    for (platform::ParticleSystem* ps : Object()->GetComponentsInChildren<platform::ParticleSystem>(false))
        _particleArr.push_back({ps->Object()->Handle(), ps});
}

void ParticleContainerControl::OnDestroy() {
    TezUIBase::OnDestroy();
    _particleArr.clear();
}

void ParticleContainerControl::PlayAllParticle(float timeScale) {
    for (const Entry& e : _particleArr) {
        // The handle is tested first, as the raw system pointer may be read only while its object
        // lives.
        if (e.object.expired() || e.system->Object() == nullptr) continue;
        e.system->SetSimulationSpeed(timeScale);
        // Simulating zero seconds with a restart rewinds the system, so Play begins at time 0.
        e.system->Simulate(0, true, true);
        e.system->Play();
    }
}

void ParticleContainerControl::StopAllParticle() {
    for (const Entry& e : _particleArr) {
        if (e.object.expired() || e.system->Object() == nullptr) continue;
        e.system->Stop();
    }
}

// Recording the current units here means the first pass has no unit change to convert.
void ParticleContainerControl::InitOtherVal() {
    const Vector3 scale = Object()->GetTransform().LocalScale();
    mScaleX = scale.x;
    mScaleY = scale.y;
    _componentWidthUint = componentWidth.unit;
    _componentHeightUint = componentHeight.unit;
}

void ParticleContainerControl::AdjustOtherInfo() {
    // A changed unit keeps the size: through pixels from the old unit into the new one.
    auto keep = [this](ValType& value, SetType& recorded, int axis, float reference) {
        if (value.unit == recorded) return;
        const float px = Val2Pix(value.val, recorded, axis, reference, nullptr);
        value.val = Pix2Val(px, value.unit, axis, reference);
        recorded = value.unit;
    };
    // The pass has not measured the element yet at this hook.
    keep(componentWidth, _componentWidthUint, 0, Val2Pix(Width.val, Width.unit, 0, 1, nullptr));
    // Its reference is the element's height in pixels, computed from Height in the same way as the
    // width above.
    keep(componentHeight, _componentHeightUint, 1, Val2Pix(Height.val, Height.unit, 1, 1, nullptr));
}

void ParticleContainerControl::AdjustOtherInfoLast() {
    const float W = mW;
    const float H = mH;
    // An element of no size has no ratio to scale by, so its scale and position stay as they are.
    if (W == 0 || H == 0) return;
    const float w = Val2Pix(componentWidth.val, componentWidth.unit, 0, W, nullptr);
    const float h = Val2Pix(componentHeight.val, componentHeight.unit, 1, H, nullptr);
    platform::Transform& t = Object()->GetTransform();
    const Vector3 now = t.LocalScale();
    float sx = w / W;
    float sy = h / H;
    // Locks compare sizes; each axis keeps its own sign, so a mirrored axis stays mirrored and
    // the other does not become mirrored.
    switch (sizeLockType) {
        case LockType::free:
            break;
        case LockType::byWidth:
            sy = sx;
            break;
        case LockType::byHeight:
            sx = sy;
            break;
        case LockType::byMax:
            sx = sy = std::max(sx, sy);
            break;
        default:
            // Takes in byMin and byMid alike.
            sx = sy = std::min(sx, sy);
            break;
    }
    // The ratios come from sizes and carry no mirror, so the sign is read from the present scale.
    // With ratios 0.5 and 1.5 under byMax and a mirrored x, the result is (-1.5, 1.5).
    if (now.x < 0) sx = -sx;
    if (now.y < 0) sy = -sy;
    mScaleX = sx;
    mScaleY = sy;
    if (sx != now.x || sy != now.y) t.SetLocalScale({sx, sy, 0});
    // The walk starts at the element itself and goes up to the root; the first group with no alpha
    // decides. Only x and y move, depth is kept.
    for (platform::SceneObject* o = Object(); o != nullptr; o = o->Parent()) {
        for (platform::CanvasGroup* group : o->GetComponents<platform::CanvasGroup>()) {
            if (group->Alpha() <= 0) {
                const Vector3 p = t.Position();
                t.SetPosition({kOffScreen, kOffScreen, p.z});
                return;
            }
        }
    }
}

}  // namespace tez
