// The bones of a humanoid model by an id of our own, numbered as the model templates and script
// data store them (the head is 10). Each id has one name; an animator binds an id to a transform
// of its model when its template names the bone (Animator.h).
#pragma once

#include <optional>
#include <string_view>

namespace tez::platform {

enum class HumanBone {
    Hips = 0,
    LeftUpperLeg = 1,
    RightUpperLeg = 2,
    LeftLowerLeg = 3,
    RightLowerLeg = 4,
    LeftFoot = 5,
    RightFoot = 6,
    Spine = 7,
    Chest = 8,
    Neck = 9,
    Head = 10,
    LeftShoulder = 11,
    RightShoulder = 12,
    LeftUpperArm = 13,
    RightUpperArm = 14,
    LeftLowerArm = 15,
    RightLowerArm = 16,
    LeftHand = 17,
    RightHand = 18,
};

inline constexpr int kHumanBoneCount = 19;

// "Hips", "Head", "LeftHand", ... as the enumerators are spelt; empty outside the table.
std::string_view HumanBoneName(HumanBone bone);
std::optional<HumanBone> HumanBoneFromName(std::string_view name);
inline bool IsHumanBone(HumanBone bone) {
    return static_cast<int>(bone) >= 0 && static_cast<int>(bone) < kHumanBoneCount;
}

}  // namespace tez::platform
