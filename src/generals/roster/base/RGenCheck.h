// Checks before an action on a general: it exists, has the action power, may gain experience.
// Each reports by its result; its notice (a fly-up text) shows only with MsgIfNot.
#pragma once

#include <string_view>

namespace tez {

class RGenCheck {
  public:
    static constexpr std::string_view NAME = "RGenCheck";
    class RGenCheckIllegalState {
      public:
        static constexpr int not_exist = -1;
    };

    // A record under the id; else "gen_not_exist".
    static bool CheckExist(std::string_view GenID, bool MsgIfNot);
    // CheckExist, then action power >= TlCost; else "fight_team_power_lack".
    static bool CheckTLEnough(std::string_view GenID, int TlCost, bool MsgIfNot);
    // CheckExist, then a level below the current chapter's cap; else
    // "gen_exp_add_canNot_expFull" with the general's name.
    static bool CanAddExp(std::string_view GenID, bool MsgIfNot);
};

}  // namespace tez
