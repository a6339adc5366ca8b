/*
 * Reads attribute nodes of the "playerInit" table and converts single fields to text, int or
 * float. The getters reach a node through GetStpKeysVal, most of them by way of Field, which turns
 * an absent node into null so that each getter can fall back to an empty text or zero.
 */
#include "config/tables/PlayerInitCFG.h"

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonData;

namespace {

// The field of the node; null for an absent node or a null field. A node without the field
// raises, as every node is expected to carry it.
JsonData Field(std::string_view key, std::string_view field) {
    const JsonData node = PlayerInitCFG::GetStpKeysVal(key);
    return node.IsNull() ? JsonData(nullptr) : node[field];
}

int32_t IntOrZero(std::string_view key, std::string_view field) {
    const JsonData v = Field(key, field);
    return v.IsNull() ? 0 : v.ToInt();
}

}  // namespace

JsonData PlayerInitCFG::GetCFG() {
    return GameCFG::GetConfig(ExcelCfgInfo::playerInit);
}

JsonData PlayerInitCFG::GetStpKeysVal(std::string_view key) {
    const JsonData cfg = GetCFG();
    // The key is tested before the table is indexed, so an unknown key gives null and never
    // reaches the lookup below.
    if (cfg.IsNull() || !TezJson::JsonObjectUtils::IsObjContain(cfg, key)) return nullptr;
    return cfg[key];
}

std::string PlayerInitCFG::GetName(std::string_view key) {
    return Field(key, "name").ToText();
}
std::string PlayerInitCFG::GetName1(std::string_view key) {
    return Field(key, "name1").ToText();
}

std::string PlayerInitCFG::GetUnit(std::string_view key) {
    // Goes around Field on purpose: GetString supplies "" for a node without "unit", where Field
    // would raise.
    return TezJson::JsonObjectUtils::GetString(GetStpKeysVal(key), "unit", "");
}

int32_t PlayerInitCFG::GetValueInt(std::string_view key) {
    return IntOrZero(key, "value");
}

float PlayerInitCFG::GetValueFloat(std::string_view key) {
    const JsonData v = Field(key, "value");
    // Has its own null check because IntOrZero returns an integer, which cannot hold a start value
    // such as 0.05.
    return v.IsNull() ? 0.0f : v.ToFloat();
}

int32_t PlayerInitCFG::GetNodeType(std::string_view key) {
    return IntOrZero(key, "type");
}
int32_t PlayerInitCFG::GetNodeType1(std::string_view key) {
    return IntOrZero(key, "type1");
}

}  // namespace tez
