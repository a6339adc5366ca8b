/*
 * Looks animations up by name with a linear search; the first match counts if a name occurs twice.
 */
#include "platform/media/SkeletonData.h"

#include <algorithm>

namespace tez::platform {

bool SkeletonData::HasAnimation(std::string_view animation) const {
    return std::find(animations.begin(), animations.end(), animation) != animations.end();
}

float SkeletonData::Duration(std::string_view animation) const {
    const auto it = std::find(animations.begin(), animations.end(), animation);
    const auto index = static_cast<size_t>(it - animations.begin());
    // The index is checked too, as durations may be the shorter list.
    return it != animations.end() && index < durations.size() ? durations[index] : 0.0f;
}

}  // namespace tez::platform
