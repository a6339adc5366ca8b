// A node read as text where the accessors answer "none" for an absent node.
#pragma once

#include <optional>
#include <string>

#include "core/json/JsonData.h"

namespace tez::config::internal {

inline std::optional<std::string> OptionalText(const TezJson::JsonData& node) {
    if (node.IsNull()) return std::nullopt;
    return node.ToText();
}

}  // namespace tez::config::internal
