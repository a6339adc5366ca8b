// Pre-fight checks on the player's teams and generals. So far the check of one general that the
// battle set-up stores as each general's "chk_result"; the team checks come with the teams
// subsystem. Checks only read. Main thread only.
#pragma once

#include <string_view>

#include "roledata/FightTeamGenDicCls.h"
#include "roledata/GenDicCls.h"

namespace tez {

class RFightCheck {
  public:
    // The check-state word of one general, 0 = may fight. type 0: a team member with his slot
    // ftGen; type 1: a king-sign general or doctor (no slot). Bits: 1 no general (or a member
    // without slot), 4 action power below the fight type's "decActionPower" (default 1) x the
    // battle cost of his level, 2 a member whose slot has no soldiers.
    static int CanGenFight(const GenDicCls* gen, int type, const FightTeamGenDicCls* ftGen,
                           std::string_view fightType);
};

}  // namespace tez
