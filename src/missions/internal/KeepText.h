// A text slot that mostly receives what it already holds (a list rebuilt each regroup, the
// recorded failing term): comparing a short text is cheaper than copying it.
#pragma once

#include <string>
#include <string_view>

namespace tez {

inline void KeepText(std::string& slot, std::string_view value) {
    if (std::string_view(slot) != value) slot.assign(value);
}

}  // namespace tez
