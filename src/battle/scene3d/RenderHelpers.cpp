/*
 * Compares an object's projected point with the screen size, recolours a light from a list, and
 * holds a local transform in place. The three components are independent of one another. The light
 * control enters a shared list in Awake, shows its first colour in Start and leaves the list in
 * OnDestroy; the lock adds a hook on the animator to its per-frame calls.
 */
#include "battle/scene3d/RenderHelpers.h"

#include <algorithm>

#include "battle/scene3d/LiveComponent.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "platform/media/Animator.h"
#include "platform/scene/Camera.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::Vector3;

Vector3 IsRendering::ScreenPoint() const {
    const platform::Camera* main = platform::Camera::main();
    // Without a main camera the negative x fails the test in Update, so the object counts as off
    // screen.
    return main != nullptr ? main->WorldToScreenPoint(Object()->GetTransform().Position())
                           : Vector3{-1, -1, 0};
}

void IsRendering::Update() {
    const Vector3 p = ScreenPoint();
    isRending = p.x >= 0 && p.x <= static_cast<float>(TezSceneBase::screenWidth) && p.y >= 0 &&
                p.y <= static_cast<float>(TezSceneBase::screenHeight);
}

void IsRendering::ShowInfo() const {
    const Vector3 p = ScreenPoint();
    Logger::Info(Object()->Name() + " screen point " + std::to_string(p.x) + ", " + std::to_string(p.y) +
                 ", " + std::to_string(p.z));
}

void LightColorControl::Awake() {
    if (lightPtr == nullptr) lightPtr = Object()->GetComponent<platform::Light>();
    if (lightPtr == nullptr) return;
    const std::string& name = lightPtr->Object()->Name();
    // An existing entry is not replaced. The later light of that name keeps registeredName_ empty,
    // so its OnDestroy cannot erase the first one's entry.
    if (LightList.try_emplace(name, this).second) registeredName_ = name;
}

void LightColorControl::Start() {
    if (lightPtr != nullptr && nowColor >= 0 && nowColor < static_cast<int>(colors.size()))
        lightPtr->SetColor(colors[static_cast<size_t>(nowColor)]);
}

void LightColorControl::OnDestroy() {
    if (!registeredName_.empty()) LightList.erase(registeredName_);
}

void LightColorControl::SetColor(platform::Color color) {
    if (lightPtr != nullptr) lightPtr->SetColor(color);
}

void LightColorControl::SetRndColor() {
    const int count = static_cast<int>(colors.size());
    if (count <= 1) return;
    int index = nowColor;
    // Ends only because at least two colours exist here. With two colours and nowColor 0, a draw
    // of 0.3 gives index 0 and is repeated, while 0.7 gives 1. The min keeps a draw of 1.0 inside
    // the list.
    while (index == nowColor)
        index =
            std::min(count - 1, static_cast<int>(MathUtils::GetRandomFloat() * static_cast<float>(count)));
    nowColor = index;
    SetColor(colors[static_cast<size_t>(index)]);
}

void LockTransform::Awake() {
    // The bone is moved by an animator above it; pin it again once that has run.
    auto* animator = Object()->GetComponentInParent<platform::Animator>(true);
    if (animator == nullptr) return;
    LiveComponent<LockTransform> self(this);
    afterAnimation_ = animator->AddAfterAnimationHook([self] {
        // The handle is checked on each run, so a hook that finds no component does nothing.
        if (auto* me = self.Get()) me->Apply();
    });
}

void LockTransform::Apply() {
    platform::Transform& tr = Object()->GetTransform();
    tr.SetLocalPosition(positionLock);
    if (lockAngles) tr.SetLocalEulerAngles(eulerAngles);
}

}  // namespace tez
