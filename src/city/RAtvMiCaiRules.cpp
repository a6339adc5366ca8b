/*
 * Decides whether a search may start now, works out the search and visit cooldowns, and opens the
 * visit list. Settings come from the table's "search" section, past searches from the role data
 * and the present from GameTime, so nothing is kept here between calls. CanSearch uses GetSearchCD
 * as its third check, and GetVisitShowingCD walks the mission ids that MaxVisitNum counts.
 */
#include "city/RAtvMiCaiRules.h"

#include <memory>

#include "app/GameTime.h"
#include "city/base/RAtvMiCai.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/AtvCFGMiCai.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/json/JsonData.h"
#include "missions/AreaMissions.h"
#include "missions/MissionFun.h"
#include "roledata/RAny.h"
#include "roledata/RDicValues.h"
#include "roledata/readers/RBasic.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// The table's "search" section, or null while the table or the section is missing.
TezJson::JsonData SearchCfg() {
    const TezJson::JsonData table = AtvCFGMiCai::micai();
    if (table.IsNull() || !table.IsObject() || !table.ContainsKey("search"))
        return TezJson::JsonData(nullptr);
    return table["search"];
}

void Notify(bool msgIfNot, const std::string& text) {
    if (msgIfNot) FlyUpText::AddFlyUpText(text);
}

std::string VisitMID(int i) {
    return "mc_visit" + std::to_string(i);
}

}  // namespace

int RAtvMiCaiRules::MaxVisitNum() {
    // Counting stops at the first missing id: with mc_visit0, mc_visit1 and mc_visit3 the result
    // is 2, and mc_visit3 is not looked at.
    int n = 0;
    while (!MissionCFG::GetMissCFG(kVisitArea, VisitMID(n)).IsNull()) ++n;
    return n;
}

int64_t RAtvMiCaiRules::GetSearchCD() {
    const TezJson::JsonData search = SearchCfg();
    const int64_t cd =
        search.IsNull() || !search.ContainsKey("cd_minutes") ? 0 : AtvCFGMiCai::GetSearchCDSec_Show();
    // With a 1800 second cooldown and a search 60 seconds ago this gives 1740. A player who never
    // searched has stamp 0, so the result is far below zero.
    return RDicValues::GetInt(RAtvMiCai::mc_search_ts, 0) + cd - GameTime::GetTimestamp();
}

bool RAtvMiCaiRules::CanSearch(const std::string& /*genId*/, bool goldSearch, bool msgIfNot) {
    const TezJson::JsonData search = SearchCfg();
    // 1. the search hours, seconds after midnight, both ends included
    const int64_t s = GameTime::GetTimestamp() - GameTime::GetMidNightTimestamp();
    const TezJson::JsonData hours = search.IsNull() || !search.ContainsKey("availableTime")
                                        ? TezJson::JsonData(nullptr)
                                        : search["availableTime"];
    // Missing or incomplete hours refuse the search instead of leaving it open all day.
    if (hours.IsNull() || !hours.IsArray() || hours.Count() < 2 || s < hours[0].ToInt() ||
        s > hours[1].ToInt()) {
        // Each failed check returns at once, so a refusal shows one notice at most, that of the
        // first failed check.
        Notify(msgIfNot, LanguageCFG::GetText("atv_micai_search_notAvailableTime"));
        return false;
    }
    // 2. the daily limit of the VIP level
    const int maxTimes = AtvCFGMiCai::GetSearchDayMaxTimes(RBasic::GetVip());
    if (RAny::GetDayAny(RAtvMiCai::mc_search_times) >= maxTimes) {
        Notify(msgIfNot,
               LanguageCFG::GetText("atv_micai_search_times_limit", Rep::GetRep("times", maxTimes)));
        return false;
    }
    // 3. the cooldown
    if (const int64_t cd = GetSearchCD(); cd >= 1) {
        Notify(msgIfNot, LanguageCFG::GetText(
                             "atv_micai_search_cd",
                             Rep::GetRep("cd", TimeFormatUtils::GetDurFormat(cd, "time_dur_cchar_auto"))));
        return false;
    }
    // 4. the guaranteed search's cost check comes with the search itself; until then it is refused
    return !goldSearch;
}

int64_t RAtvMiCaiRules::GetVisitShowingCD() {
    const int n = MaxVisitNum();
    int64_t showTs = 0;
    for (int i = 0; i < n; ++i) {
        const std::string mid = VisitMID(i);
        if (!AreaMissions::IsMissRunning(kVisitArea, mid)) continue;
        // One visit that can show now settles the answer, whatever the others wait for.
        if (MissionFun::CanMissShow(kVisitArea, mid, 0, true)) return 0;
        const int64_t ts = AreaMissions::GetShowStartTS(kVisitArea, mid);
        // Keeps the earliest start among the waiting visits; 0 stands for no start time and must
        // not win the minimum. Starts of 500 and 300 leave 300.
        if (ts != 0 && (showTs == 0 || ts < showTs)) showTs = ts;
    }
    return showTs != 0 ? showTs - GameTime::GetTimestamp() : 0;
}

bool RAtvMiCaiRules::TryOpenMiCaiList() {
    UIClass::OpenUIMod(std::string(kMiCaiListMod), std::make_shared<ModPar>(), std::string(RAtvMiCai::NAME));
    // Reports that the call was made; the outcome of OpenUIMod is not looked at.
    return true;
}

}  // namespace tez
