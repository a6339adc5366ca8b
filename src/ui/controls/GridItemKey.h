// The state marks that selection windows lay over item cells, by key, with their templates.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tez::grid_display {

class GridItemKey {
  public:
    static constexpr const char* lv_style0 = "lv_style0";
    static constexpr const char* camp_sign = "camp_sign";
    static constexpr const char* adapIndexSign = "adapIndexSign";
    static constexpr const char* disable_dark = "disable_dark";
    static constexpr const char* tl_lack = "tl_lack";
    static constexpr const char* bond_sign = "bond_sign";
    static constexpr const char* illegal_def = "illegal_def";
    static constexpr const char* illegal_ft_team_gen = "illegal_ft_team_gen";
    static constexpr const char* state_text0 = "state_text0";
    static constexpr const char* select_light_card = "select_light_card";
    static constexpr const char* select_light_card_tick = "select_light_card_tick";
    static constexpr const char* good_sell_out = "good_sell_out";

    // Key and template, in the map's order.
    static const std::vector<std::pair<std::string, std::string>>& Map();
    // "" for an unknown key.
    static std::string GetItemPath(std::string_view key);
    // Every template of the map in its order; the shared state-text template twice.
    static std::vector<std::string> GetItemPathArray();
};

}  // namespace tez::grid_display
