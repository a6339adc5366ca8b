// Player and general attribute nodes of the table "playerInit": names, unit, start value and
// display type ("type" 1: shown as a percentage). Stateless; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class PlayerInitCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData GetCFG();
    // The node, or null when the table lacks it.
    static JsonData GetStpKeysVal(std::string_view key);
    // Absent node or null field: the empty text or 0. Only GetUnit accepts a node without the
    // field; the others expect every node to carry it.
    static std::string GetName(std::string_view key);
    static std::string GetName1(std::string_view key);
    static std::string GetUnit(std::string_view key);
    static int32_t GetValueInt(std::string_view key);
    static float GetValueFloat(std::string_view key);
    static int32_t GetNodeType(std::string_view key);
    static int32_t GetNodeType1(std::string_view key);
};

}  // namespace tez
