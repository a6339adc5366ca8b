// What the free scene's stick, camera control and object mover share: the input mode, the stick
// radius that drags the press point along, and the character's body shown or hidden.
#pragma once

#include <cmath>

#include "app/BangsInfo.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SkinnedMeshRenderer.h"

namespace tez::freescene {

// -1 undecided becomes touch (1) unless on a desktop (0); a desktop that sees a touch takes touch
// for good. Whether this frame reads touches.
inline bool TouchMode(int& isTouch) {
    if (isTouch == -1) isTouch = BangsInfo::caseDesktop ? 0 : 1;
    if (isTouch == 0 && platform::Input::TouchCount() > 0) isTouch = 1;
    return isTouch == 1;
}

// Their timings run on real time.
inline float RealTime() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

// A screen point as the stick keeps it: (x, 0, y).
inline platform::Vector3 StickPos(platform::Vector2 screen) {
    return {screen.x, 0, screen.y};
}

// The press point pulled along the line to the pointer to at most `radius` from it.
inline void PullToRadius(platform::Vector3& start, platform::Vector3 now, float radius) {
    const platform::Vector3 d = start - now;
    const float length = std::sqrt(platform::Vector3::Dot(d, d));
    if (length > radius && length > 0) start = now + d * (radius / length);
}

// Every skinned renderer under the character.
inline void SetBodyVisible(platform::SceneObject* man, bool visible) {
    if (man == nullptr) return;
    for (auto* renderer : man->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
        renderer->SetEnabled(visible);
}

}  // namespace tez::freescene
