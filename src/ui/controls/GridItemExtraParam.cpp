/*
 * Holds the tables and rules that decide which marks a cell shows. One table ties int keys to
 * members, so merge and GetVal walk the same list; another gives the stacking layers. KeValLegal
 * then turns a stored value into shown or not shown.
 */
#include "ui/controls/GridItemExtraParam.h"

#include "ui/controls/GridItemKey.h"

namespace tez::grid_display {

using P = GridItemExtraParam;

// An int flag left out of this table would be neither merged nor found by GetVal. adapIndexSign is
// absent because its value is the general's id, a string.
const std::vector<std::pair<const char*, int P::*>>& P::Flags() {
    static const std::vector<std::pair<const char*, int P::*>> flags = {
        {GridItemKey::tl_lack, &P::tl_lack},
        {GridItemKey::bond_sign, &P::bond_sign},
        {GridItemKey::illegal_def, &P::illegal_def},
        {GridItemKey::illegal_ft_team_gen, &P::illegal_ft_team_gen},
        {GridItemKey::disable_dark, &P::disable_dark},
        {GridItemKey::select_light_card, &P::select_light_card},
        {GridItemKey::select_light_card_tick, &P::select_light_card_tick},
        {GridItemKey::state_text0, &P::state_text0},
        {GridItemKey::camp_sign, &P::camp_sign},
        {GridItemKey::lv_style0, &P::lv_style0},
        {GridItemKey::good_sell_out, &P::good_sell_out},
    };
    return flags;
}

const std::vector<std::pair<int, std::vector<std::string>>>& P::powDict() {
    static const std::vector<std::pair<int, std::vector<std::string>>> layers = {
        {0, {GridItemKey::lv_style0}},
        {1, {GridItemKey::camp_sign, GridItemKey::adapIndexSign}},
        {2, {GridItemKey::disable_dark}},
        {3,
         {GridItemKey::tl_lack, GridItemKey::bond_sign, GridItemKey::illegal_def,
          GridItemKey::illegal_ft_team_gen, GridItemKey::state_text0}},
        {4, {GridItemKey::select_light_card, GridItemKey::select_light_card_tick}},
        {5, {GridItemKey::good_sell_out}},
    };
    return layers;
}

void P::merge(const GridItemExtraParam& p) {
    for (const auto& [key, flag] : Flags()) {
        // With tl_lack at 1, a later 0 overwrites it and switches the mark off, while a later -1
        // leaves the 1 in place.
        if (p.*flag != -1) this->*flag = p.*flag;
    }
    // The text follows its flag even when the flag is 0 or the text is empty.
    if (p.state_text0 != -1) state_text0_str = p.state_text0_str;
    if (!p.kingDocAffairAdpGenID.empty()) kingDocAffairAdpGenID = p.kingDocAffairAdpGenID;
}

int P::GetVal(std::string_view key) const {
    for (const auto& [k, flag] : Flags()) {
        if (k == key) return this->*flag;
    }
    return -1;
}

bool P::KeValLegal(std::string_view key, int value) {
    if (value == -1) return false;
    // Zero is a real level or camp index, so lv_style0 shows at 0 whereas tl_lack does not;
    // camp_sign at -2 stays hidden.
    if (key == GridItemKey::adapIndexSign || key == GridItemKey::camp_sign || key == GridItemKey::lv_style0) {
        return value >= 0;
    }
    return value == 1;
}

}  // namespace tez::grid_display
