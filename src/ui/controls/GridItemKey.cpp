/*
 * Answers lookups over one ordered table that pairs mark keys with prefab paths. Map builds the
 * table, GetItemPath searches it for a single key and GetItemPathArray copies out its paths, so a
 * mark added to the table reaches both.
 */
#include "ui/controls/GridItemKey.h"

namespace tez::grid_display {

const std::vector<std::pair<std::string, std::string>>& GridItemKey::Map() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::pair<std::string, std::string>> map = {
        {lv_style0, "Prefab/Control/CommonComp/Grid/GridItem_LvStyle0.prefab"},
        {camp_sign, "Prefab/Control/CommonComp/Grid/GridItem_campSign.prefab"},
        {adapIndexSign, "Prefab/Control/CommonComp/Grid/GridItem_adapIndexSign.prefab"},
        {disable_dark, "Prefab/Control/CommonComp/Grid/GridItem_DisableDark.prefab"},
        {tl_lack, "Prefab/Control/CommonComp/Grid/GridItem_TlLack.prefab"},
        {bond_sign, "Prefab/Control/CommonComp/Grid/GridItem_BondSign.prefab"},
        {illegal_def, "Prefab/Control/CommonComp/Grid/GridItem_IllegalDef.prefab"},
        {illegal_ft_team_gen, "Prefab/Control/CommonComp/Grid/GridItem_StateTextStyle0.prefab"},
        {state_text0, "Prefab/Control/CommonComp/Grid/GridItem_StateTextStyle0.prefab"},
        {select_light_card, "Prefab/Control/CommonComp/Grid/GridItem_select_light_card.prefab"},
        {select_light_card_tick, "Prefab/Control/CommonComp/Grid/GridItem_select_light_card_and_tick.prefab"},
        {good_sell_out, "Prefab/Control/CommonComp/Grid/GridItem_good_sell_out.prefab"},
    };
    return map;
}

// Compares keys from the front and returns a copy of the first match, so a repeated key would hide
// its later entry; "state_text0" passes eight entries and matches the ninth.
std::string GridItemKey::GetItemPath(std::string_view key) {
    for (const auto& [k, path] : Map()) {
        if (k == key) return path;
    }
    return "";
}

std::vector<std::string> GridItemKey::GetItemPathArray() {
    std::vector<std::string> paths;
    for (const auto& entry : Map()) paths.push_back(entry.second);
    return paths;
}

}  // namespace tez::grid_display
