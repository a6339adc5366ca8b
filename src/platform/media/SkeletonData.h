// The data of one skeleton of the skeletal-animation runtime, as the catalogue reads it: its
// bounds (width, height and the origin's place in them) and its animations with their
// durations in seconds. A plain record, shared read-only by the graphics that show it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tez::platform {

struct SkeletonData {
    float width = 0, height = 0, x = 0, y = 0;
    std::vector<std::string> animations;
    // In the order of `animations`; an animation without one lasts 0 s.
    std::vector<float> durations;

    bool HasAnimation(std::string_view animation) const;
    // 0 for an animation without a duration or one the skeleton does not have.
    float Duration(std::string_view animation) const;
};

}  // namespace tez::platform
