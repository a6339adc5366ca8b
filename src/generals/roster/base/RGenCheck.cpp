/*
 * Tests a general before an action and, when asked, shows why the test failed. The power and level
 * checks run the existence check first and stop if it fails, so a call shows at most one notice.
 */
#include "generals/roster/base/RGenCheck.h"

#include <string>

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "generals/roster/base/RGenerals.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

namespace {

void Notice(bool msgIfNot, const std::string& text) {
    if (msgIfNot) RGenerals::addFlyUpText(text);
}

}  // namespace

bool RGenCheck::CheckExist(std::string_view GenID, bool MsgIfNot) {
    if (RGenerals::HasGen(GenID)) return true;
    Notice(MsgIfNot, LanguageCFG::GetText("gen_not_exist"));
    return false;
}

bool RGenCheck::CheckTLEnough(std::string_view GenID, int TlCost, bool MsgIfNot) {
    // Needed before the power test: GetGenPower gives 0 for a missing general, which would satisfy
    // a cost of 0.
    if (!CheckExist(GenID, MsgIfNot)) return false;
    if (RGenerals::GetGenPower(GenID) >= TlCost) return true;
    Notice(MsgIfNot, LanguageCFG::GetText("fight_team_power_lack"));
    return false;
}

bool RGenCheck::CanAddExp(std::string_view GenID, bool MsgIfNot) {
    if (!CheckExist(GenID, MsgIfNot)) return false;
    // Strictly below the cap: with a cap of 30, level 29 passes and level 30 does not.
    if (RGenerals::GetGenLv(GenID) < RCurMapInfo::GetMapTopGenLv(-1)) return true;
    Notice(MsgIfNot, LanguageCFG::GetText("gen_exp_add_canNot_expFull",
                                          Rep::GetRep("genName", GenCFG::GetGenName(GenID, 0, 0))));
    return false;
}

}  // namespace tez
