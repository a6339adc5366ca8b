// An animator controller as the catalogue reads it: named states, each with a length in seconds,
// a loop flag and keyframe curves on what an animator writes (a rect's anchored position and size
// delta, a graphic's alpha). Curves are linear between keys and hold their first and last values
// outside them; their keys are in ascending time. A plain record, shared read-only by animators.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tez::platform {

enum class AnimatedProperty { AnchoredPositionX, AnchoredPositionY, SizeDeltaX, SizeDeltaY, Alpha };

// "anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x", "sizeDelta.y", "alpha".
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name);

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationCurve {
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<Keyframe> keys;

    // 0 without keys.
    float Evaluate(float time) const;
};

struct AnimatorState {
    std::string name;
    // Seconds; 0 or less is a state that is done at once.
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;

    // Null for a name the controller does not have.
    const AnimatorState* FindState(std::string_view name) const;
};

}  // namespace tez::platform
