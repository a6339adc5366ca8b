// A text slot that mostly receives what it already holds (a list rebuilt each regroup, the
// recorded failing term): comparing a short text is cheaper than copying it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tez {

inline void KeepText(std::string& slot, std::string_view value) {
    const size_t n = value.size();
    if (slot.size() == n) {
        const char* held = slot.data();
        size_t i = 0;
        while (i < n && held[i] == value[i]) ++i;
        if (i == n) return;
    }
    slot.assign(value);
}

}  // namespace tez
