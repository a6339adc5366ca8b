// An animator controller as the catalogue reads it: named states, each with a length in seconds,
// a loop flag and keyframe curves on what an animator writes (a rect's anchored position and size
// delta, a graphic's alpha, a transform's local position and Euler angles; on the animator's
// object or, by a path of names, on an object below it such as a bone). Each state plays one
// clip of its name and length. Curves are linear between keys and hold their first and last values
// outside them; their keys are in ascending time. A plain record, shared read-only by animators.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tez::platform {

enum class AnimatedProperty {
    AnchoredPositionX,
    AnchoredPositionY,
    SizeDeltaX,
    SizeDeltaY,
    Alpha,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
};

// "anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x", "sizeDelta.y", "alpha",
// "localPosition.x" (.y, .z), "localEulerAngles.x" (.y, .z).
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name);

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationCurve {
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<Keyframe> keys;
    // The object written, below the animator's ("Bip001/Bip001 Head"); empty for its own.
    std::string path;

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

struct AnimationClip {
    std::string name;
    float length = 0;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;

    // The clips of the states, in state order: each state's name and length (0 or more).
    std::vector<AnimationClip> animationClips() const;

    // Null for a name the controller does not have.
    const AnimatorState* FindState(std::string_view name) const;
};

}  // namespace tez::platform
