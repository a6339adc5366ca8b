// The flags of the state marks over one item cell: -1 not set, and for each key the value that
// shows its mark (KeValLegal). A record merges later records into itself; a flag can be switched
// off but never back to "not set". Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tez::grid_display {

class GridItemExtraParam {
  public:
    int tl_lack = -1;
    int bond_sign = -1;
    int illegal_def = -1;
    int illegal_ft_team_gen = -1;
    int disable_dark = -1;
    int select_light_card = -1;
    int select_light_card_tick = -1;
    int state_text0 = -1;
    int camp_sign = -1;
    int lv_style0 = -1;
    int good_sell_out = -1;
    std::string state_text0_str;
    // The general of the "adapIndexSign" mark.
    std::string kingDocAffairAdpGenID;

    // Layer group -> keys, lowest group first; inside a group the first key lies on top.
    static const std::vector<std::pair<int, std::vector<std::string>>>& powDict();

    // Every flag of p that is set (a copied state_text0 with its text), and p's general when given.
    void merge(const GridItemExtraParam& p);
    // The flag of an int key; -1 for another key.
    int GetVal(std::string_view key) const;

    // -1 never; the level, camp and badge keys from 0 on; every other key at 1 only.
    static bool KeValLegal(std::string_view key, int value);
    static bool KeValLegal(std::string_view /*key*/, const std::string& value) { return !value.empty(); }

  private:
    // The int flags by key, for merge and GetVal.
    static const std::vector<std::pair<const char*, int GridItemExtraParam::*>>& Flags();
};

}  // namespace tez::grid_display
