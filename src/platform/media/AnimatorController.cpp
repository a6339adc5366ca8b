/*
 * Maps property names to enum values, evaluates keyframe curves and looks up a controller's states
 * and clips. The functions keep no state and change nothing they read, so one controller can serve
 * many animators. Evaluate relies on keys in ascending time and does not check it.
 */
#include "platform/media/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace tez::platform {

// The match is exact, case included. A new property needs a row here, or its name yields nullopt.
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name) {
    struct Entry {
        std::string_view name;
        AnimatedProperty property;
    };
    static constexpr Entry kNames[] = {
        {"anchoredPosition.x", AnimatedProperty::AnchoredPositionX},
        {"anchoredPosition.y", AnimatedProperty::AnchoredPositionY},
        {"sizeDelta.x", AnimatedProperty::SizeDeltaX},
        {"sizeDelta.y", AnimatedProperty::SizeDeltaY},
        {"alpha", AnimatedProperty::Alpha},
        {"localPosition.x", AnimatedProperty::LocalPositionX},
        {"localPosition.y", AnimatedProperty::LocalPositionY},
        {"localPosition.z", AnimatedProperty::LocalPositionZ},
        {"localEulerAngles.x", AnimatedProperty::LocalEulerAnglesX},
        {"localEulerAngles.y", AnimatedProperty::LocalEulerAnglesY},
        {"localEulerAngles.z", AnimatedProperty::LocalEulerAnglesZ},
    };
    for (const Entry& e : kNames)
        if (e.name == name) return e.property;
    return std::nullopt;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // NaN must be caught here: it fails every comparison below and would come out as the result.
    if (std::isnan(time) || time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Takes the first key at or after the time and blends from the one before: keys (0, 0) and
    // (1.2, 90) at 0.6 give 45.
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& b = keys[i];
        if (time > b.time) continue;
        const Keyframe& a = keys[i - 1];
        // Keys at one time make a step: the later key holds from there.
        const float span = b.time - a.time;
        return span <= 0 ? b.value : a.value + (b.value - a.value) * ((time - a.time) / span);
    }
    return keys.back().value;
}

// The first of several equal names wins. The pointer leads into `states` and dangles once that
// vector reallocates.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<AnimationClip> AnimatorController::animationClips() const {
    std::vector<AnimationClip> clips;
    clips.reserve(states.size());
    // A length of -1 is reported as 0.
    for (const AnimatorState& state : states) clips.push_back({state.name, std::max(state.length, 0.0f)});
    return clips;
}

}  // namespace tez::platform
