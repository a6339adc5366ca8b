// The project's sorting layers, in draw order: a canvas on a later layer draws over every canvas
// of an earlier one, whatever their orders. "Default" (value 0) and "TopCanvasLayer" (value 1,
// the top canvas's layer) until more are added. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez::platform {

class SortingLayers {
  public:
    static constexpr std::string_view kDefault = "Default";

    // Appends a layer, drawn over all before it. A name that is there already raises
    // std::invalid_argument naming it.
    static void Add(std::string name);
    // The layer's place in draw order; none for a name that is not a layer.
    static std::optional<int> Value(std::string_view name);
    static const std::vector<std::string>& Names() { return names_; }

  private:
    static std::vector<std::string> DefaultNames() { return {std::string(kDefault), "TopCanvasLayer"}; }
    static inline ProgramState<std::vector<std::string>> names_{"SortingLayers.names_", DefaultNames()};
};

}  // namespace tez::platform
