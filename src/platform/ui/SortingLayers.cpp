/*
 * Keeps the layer names in one list where a name's index is its sorting value, so the order of Add
 * calls fixes the draw order.
 */
#include "platform/ui/SortingLayers.h"

#include <algorithm>
#include <stdexcept>

namespace tez::platform {

void SortingLayers::Add(std::string name) {
    // Checked before the append, so a duplicate leaves the list unchanged.
    if (Value(name)) throw std::invalid_argument("the sorting layer " + name + " is defined twice");
    names_.push_back(std::move(name));
}

std::optional<int> SortingLayers::Value(std::string_view name) {
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) return std::nullopt;
    return static_cast<int>(it - names_.begin());
}

}  // namespace tez::platform
