/*
 * Maps bone ids to names and back through one table whose index is the id, so its order must match
 * the enumerators.
 */
#include "platform/media/HumanBone.h"

namespace tez::platform {

namespace {
// In id order.
constexpr std::string_view kNames[kHumanBoneCount] = {
    "Hips",         "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
    "LeftFoot",     "RightFoot",     "Spine",         "Chest",        "Neck",
    "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm", "RightUpperArm",
    "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand",
};
}  // namespace

std::string_view HumanBoneName(HumanBone bone) {
    // The range check keeps an id cast from outside data from indexing past the table.
    return IsHumanBone(bone) ? kNames[static_cast<int>(bone)] : std::string_view{};
}

std::optional<HumanBone> HumanBoneFromName(std::string_view name) {
    for (int id = 0; id < kHumanBoneCount; ++id)
        if (kNames[id] == name) return static_cast<HumanBone>(id);
    return std::nullopt;
}

}  // namespace tez::platform
