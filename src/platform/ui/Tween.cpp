/*
 * Fades a canvas group as a routine that works out its progress from the elapsed real time on each
 * pass, so uneven frames do not stretch the duration.
 */
#include "platform/ui/Tween.h"

#include <algorithm>

#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace tez::platform {

namespace {

CanvasGroup* GroupOf(const std::weak_ptr<SceneObject>& object) {
    const std::shared_ptr<SceneObject> obj = object.lock();
    if (obj == nullptr || obj->IsDestroyed()) return nullptr;
    auto* group = obj->GetComponent<CanvasGroup>();
    return group != nullptr ? group : obj->AddComponent<CanvasGroup>();
}

}  // namespace

Routine Tween::FadeCanvasGroup(std::weak_ptr<SceneObject> object, float from, float to, double seconds) {
    const double start = Engine::RealtimeSinceStartup();
    for (;;) {
        // Looked up again after each wait, since the weak handle does not keep the object alive
        // between frames.
        CanvasGroup* group = GroupOf(object);
        if (group == nullptr) co_return;
        const double t =
            seconds > 0 ? std::clamp((Engine::RealtimeSinceStartup() - start) / seconds, 0.0, 1.0) : 1.0;
        // Assigning the end value directly avoids a rounding error in the float sum.
        group->SetAlpha(t >= 1 ? to : from + (to - from) * static_cast<float>(t));
        if (t >= 1) co_return;
        co_await NextFrame();
    }
}

}  // namespace tez::platform
