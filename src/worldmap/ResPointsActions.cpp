// The resource-point services' operations that need the world map's reach: the attack with its
// checks and preview, the release, the garrison and its cancellation, and the count texts. A
// confirmation's answer looks the service up again and reads the selected team anew.
#include "worldmap/ResPointsActions.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/NumTextUtils.h"
#include "config/tables/ResPointCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "net/LongConnection.h"
#include "platform/assets/ComponentTypes.h"
#include "roledata/RwdPm.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RPlayerGain.h"
#include "teams/base/RFightCheck.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "worldmap/CityResPointListMod.h"
#include "worldmap/ResPointItemControls.h"
#include "worldmap/ResPointListMod.h"
#include "worldmap/ResPointSltFilterMod.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/RResPoints.h"

namespace tez {

using TezJson::JsonData;

namespace {

// The count texts both services share: 0 the number, 1 coloured at the cap, 11 "n/cap".
std::string CountText(int style, bool knowsListStyle) {
    const int n = RResPoints::instance().GetResPointNum();
    const int cap = RPlayerGain::GetResPointNumTop();
    // The cap counts as reached at equality: with a cap of 20, a count of 20 is coloured and 19 is
    // not. A cap of 0 turns the colouring off.
    const auto styleOne = [&] {
        std::string text = NumTextUtils::GetResortedNum(n);
        return cap > 0 && n >= cap ? LanguageCFG::AddIndexColor(text, 0) : text;
    };
    switch (style) {
        case 0:
            return NumTextUtils::GetResortedNum(n);
        case 1:
            return styleOne();
        case 11:
            return styleOne() + "/" + std::to_string(cap);
        case 12:
            // Only RResPoints knows style 12: 3 of 20 gives the count through Green0 and then
            // "/20". For RCityResPoints it leaves the switch and returns the bare "3", as an
            // unlisted style does.
            if (knowsListStyle) return LanguageCFG::Green0(std::to_string(n)) + "/" + std::to_string(cap);
            break;
        default:
            break;
    }
    return std::to_string(n);
}

// These four fields name the point in the attack, release, garrison and cancel commands alike.
// They must be set after Reuse, which would wipe them.
void PointFields(JsonData& js, const std::string& city, const std::string& id, int lv, int i) {
    js.SetString("city", city);
    js.SetString("id", id);
    js.SetInt("lv", lv);
    js.SetInt("i", i);
}

// A fresh payload in the service's one object.
void Reuse(JsonData& js) {
    // Clearing matters because commands share an object: a release sent after an attack would
    // otherwise still carry the attack's "t_index".
    if (!js) js = JsonData(TezJson::JsonType::Object);
    js.Clear();
}

}  // namespace

// Gathers the point's fight data from the service's record and opens the preview window. The
// attack itself is left to the confirmation, which comes back through RCityResPoints::Atk.
void OpenResPointFightPreview(const std::string& opener, const std::string& city, const std::string& id,
                              int lv, int index, bool forceOnConfirm) {
    RCityResPoints& service = RCityResPoints::instance();
    const JsonData record = service.GetRpObj(RCityResPoints::GetRpK(city, id, lv, index));
    auto par = std::make_shared<ModPar_FightPreviewMod>();
    par->fightType = RCityResPoints::GetFightType(record);
    par->barrierID = ResPointCFG::GetRpBarrierID(RCurMapInfo::GetMapID(), city, id, lv, index).value_or("");
    par->city = city;
    par->id = id;
    par->lv = lv;
    par->index = index;
    par->rpObj = record;
    // The owner is taken when the preview opens and captured by value, so an unforced confirmation
    // is checked against that owner even if the service's record has changed since.
    const int64_t owner = RCityResPoints::GetOwnerID(record);
    par->confirmCallFunc = [city, id, lv, index, owner, forceOnConfirm](const JsonData&) {
        // The last argument keeps the confirmation from opening another preview. With
        // forceOnConfirm true CanAtk is skipped, which suits Atk, as it has already run the
        // checks; with false they run here.
        RCityResPoints::instance().Atk(city, id, lv, index, owner, forceOnConfirm, false);
        return true;
    };
    UIClass::OpenUIMod(FightPreviewMod::kModName, par, opener, true, false, -1, true, false);
}

// ---- RCityResPoints

bool RCityResPoints::CanAtk(const std::string& city, int64_t ownerID, bool msgIfNot) {
    // The checks go from the city's limit to the overall limit to the team, and the first that
    // fails ends the call, so a refusal gives one reason. Of the two counts only myNum is used.
    int num = 0;
    int myNum = 0;
    const int perCity = ResPointCFG::GetResPLmt_perCity(RBasic::GetVip());
    CalcRpNumCityIDLv(num, myNum, city, "", -1);
    if (myNum >= perCity) {
        if (msgIfNot)
            MessageManager::ShowMsg(NAME,
                                    LanguageCFG::GetText("resPoint_cityNumLmt", Rep::GetRep("num", perCity)));
        return false;
    }
    // The cache holds only the open city's points: the role data counts the others.
    CalcRpNumCityIDLv(num, myNum, "", "", -1);
    // The larger count decides: 4 in the cache and 9 in the role data give 9, which a cap of 9
    // refuses. Unlike in CountText, a cap of 0 is a real limit here and refuses the attack.
    const int held = std::max(myNum, RResPoints::instance().GetResPointNum());
    if (held >= RPlayerGain::GetResPointNumTop()) {
        if (msgIfNot) FlyUpText::AddFlyUpText(LanguageCFG::GetText("resPoint_topNumLmt"));
        return false;
    }
    return RFightCheck::CanTeamFight(-1, city, ownerID != 0 ? "res2" : "res1", JsonData(nullptr), nullptr,
                                     msgIfNot);
}

void RCityResPoints::Atk(const std::string& city, const std::string& id, int lv, int index, int64_t ownerID,
                         bool force, bool showPreview) {
    // With a preview the attack passes here twice: first unforced, ending in the preview window,
    // then forced from its confirmation, going straight to the command. With neither force nor
    // preview it is checked and sent in one pass.
    if (!force) {
        if (!CanAtk(city, ownerID, true)) return;
        if (showPreview) {
            OpenResPointFightPreview(std::string(NAME), city, id, lv, index, true);
            return;
        }
    }
    Reuse(atkJs);
    PointFields(atkJs, city, id, lv, index);
    // Read at sending, so a team chosen while the preview was open is the one that attacks.
    atkJs.SetInt("t_index", RFightTeams::GetCurSelectFtTeamIndex());
    // The city window's next free list still shows the attacked point, owned or not.
    if (auto* mod =
            dynamic_cast<CityResPointListMod*>(ModManage::GetModBaseByName(CityResPointListMod::kModName));
        mod != nullptr && mod->curPar != nullptr)
        mod->curPar->SetFightingRP(city, id, lv, index);
    // Sent whether or not the city window is open: without the window or its curPar, just the mark
    // above is skipped.
    LongConnection::PutCommand("c2s_resPoint_atk", atkJs);
}

void RCityResPoints::Del(const std::string& city, const std::string& id, int lv, int i, bool askMsg) {
    // Reached from the confirmation or from a caller that wants no question; the command goes out
    // without the team lookup below.
    if (!askMsg) {
        Reuse(atkJs);
        PointFields(atkJs, city, id, lv, i);
        LongConnection::PutCommand("c2s_resPoint_del", atkJs);
        return;
    }
    // A point with a garrison under way is not offered for release; the team doing it is reported
    // instead.
    if (const FtTeamStateVal* team =
            RFightTeams::GetTeamStateVal(GetRpK(city, id, lv, i), FightTeamState::state_resPointTt)) {
        RFightCheck::ReportFightTeamStateDoing(team->tIndex);
        return;
    }
    const std::string cityName = RCurMapInfo::GetCityName(city);
    const std::string rpLvName = ResPointCFG::GetRpLvName(id, lv);
    // The answer can arrive after this call has returned, so the lambda holds copies of the
    // point's values and finds the service through instance().
    MessageManager::ShowConfirmMsg(
        NAME,
        LanguageCFG::GetText("ResPoint_delAskMsg", Rep::GetRep("cityName", cityName, "rpLvName", rpLvName)),
        [city, id, lv, i] { instance().Del(city, id, lv, i, false); });
}

std::string RCityResPoints::GetResPointNumStr(int style) const {
    return CountText(style, false);
}

// ---- RResPoints

std::string RResPoints::GetResPointNumStr(int style) const {
    return CountText(style, true);
}

bool RResPoints::CaseTting(const std::string& city, const std::string& id, int lv, int index) const {
    // GetRpK builds the key that ties a team's state to a point. Del and TryTtCancel look up with
    // the same four parts, so all three agree on which point is meant.
    return RFightTeams::GetTeamStateVal(RCityResPoints::GetRpK(city, id, lv, index),
                                        FightTeamState::state_resPointTt) != nullptr;
}

bool RResPoints::CanTt(int ftIndex, const std::string& city, const std::string& id, int lv, int index,
                       bool msgIfNot) const {
    // Ownership is tested first, so a point that is not the player's gets its own message and the
    // team is not looked at.
    if (!CaseMyResPoint(city, id, lv, index)) {
        if (msgIfNot) FlyUpText::AddFlyUpText(LanguageCFG::GetText("resPoint_canNotDo_notMyRp"));
        return false;
    }
    return RFightCheck::CanTeamToNextState(ftIndex, FightTeamState::state_resPointTt, city, msgIfNot);
}

void RResPoints::TryTt(const std::string& city, const std::string& id, int lv, int index, bool force) {
    // Read on both passes, so the command carries the team selected when the question is answered.
    const int ft = RFightTeams::GetCurSelectFtTeamIndex();
    if (force) {
        Reuse(ttJs);
        ttJs.SetInt("t_index", ft);
        PointFields(ttJs, city, id, lv, index);
        LongConnection::PutCommand("c2s_resPoint_tT", ttJs);
        return;
    }
    // The checks come before the question, so a refused garrison asks for no confirmation.
    if (!CanTt(ft, city, id, lv, index, true)) return;
    JsonData cost = ResPointCFG::GetTtCostArr(id);
    const std::string costNames = RwdPm::GetRwdStringFromDataArr(cost, 2);
    // The names are already in a string of their own, so emptying the array does not touch the
    // question's text.
    if (cost) cost.Clear();
    const std::string costSec =
        TimeFormatUtils::GetDurFormat(ResPointCFG::GetTtCostTimeSec(id), "time_dur_cchar_full_d1");
    const std::string cityName = RCurMapInfo::GetCityName(city);
    const std::string rpLvName = ResPointCFG::GetRpLvName(id, lv);
    const std::string actName = ResPointCFG::GetIDActName(id);
    MessageManager::ShowConfirmMsg(
        NAME,
        LanguageCFG::GetText("ResPoint_ttAskMsg",
                             Rep::GetRep("cityName", cityName, "rpLvName", rpLvName, "rpIDActName", actName,
                                         "costNames", costNames, "costSec", costSec)),
        [city, id, lv, index] { instance().TryTt(city, id, lv, index, true); });
}

void RResPoints::TryTtCancel(const std::string& city, const std::string& id, int lv, int index, bool askMsg) {
    const FtTeamStateVal* team = RFightTeams::GetTeamStateVal(RCityResPoints::GetRpK(city, id, lv, index),
                                                              FightTeamState::state_resPointTt);
    // Also covers the confirmed pass, which looks the team up again: if the garrison ended while
    // the question was open, nothing is sent.
    if (team == nullptr) return;
    if (!askMsg) {
        Reuse(ttJs);
        // The team found at the point, not the one currently selected.
        ttJs.SetInt("t_index", team->tIndex);
        PointFields(ttJs, city, id, lv, index);
        LongConnection::PutCommand("c2s_resPoint_tT_cancel", ttJs);
        return;
    }
    const std::string actName = ResPointCFG::GetIDActName(id);
    MessageManager::ShowConfirmMsg(
        NAME, LanguageCFG::GetText("ResPoint_ttCancelAskMsg", Rep::GetRep("rpIDActName", actName)),
        [city, id, lv, index] { instance().TryTtCancel(city, id, lv, index, false); });
}

// ---- the hooks

void RegisterResPoints() {
    // The lambda runs when the ids are asked for, not at registration. A null or non-array list
    // gives an empty vector.
    RResPoints::cfgRpIDs.Install([] {
        std::vector<std::string> ids;
        const JsonData list = ResPointCFG::GetRpIDs();
        if (list.IsNull() || !list.IsArray()) return ids;
        for (const JsonData& id : list.Elements()) ids.push_back(id.ToText());
        return ids;
    });
    RResPoints::cfgRpOutputNum.Install(
        [](const std::string& id, int lv) { return ResPointCFG::GetRpOutputNum(id, lv); });
    RFightCheck::flyUpShownText.Install([](const std::string& text) { FlyUpText::AddFlyUpText(text); });
    // the city's resource-point window and its two items
    if (WindowClasses::Find(CityResPointListMod::kModName) == nullptr)
        WindowClasses::Register<CityResPointListMod>(CityResPointListMod::kModName);
    platform::ComponentTypes::RegisterOnce<CityResPointListMod>(CityResPointListMod::kModName);
    platform::ComponentTypes::RegisterOnce<ResTabItemLeftControl>(ResTabItemLeftControl::NAME);
    platform::ComponentTypes::RegisterOnce<ResInfoItemRightControl>(ResInfoItemRightControl::NAME);
    // Looked up before registering, as the windows are, so a repeated call leaves the first
    // registration in place.
    if (ModPar::FindClass("ModPar_CityResPointListMod") == nullptr)
        ModPar::Register<ModPar_CityResPointListMod>("ModPar_CityResPointListMod");
    // the player's point list, its rows and its filter window
    if (WindowClasses::Find(ResPointListMod::kModName) == nullptr)
        WindowClasses::Register<ResPointListMod>(ResPointListMod::kModName);
    platform::ComponentTypes::RegisterOnce<ResPointListMod>(ResPointListMod::kModName);
    if (ModPar::FindClass("ModPar_ResPointListMod") == nullptr)
        ModPar::Register<ModPar_ResPointListMod>("ModPar_ResPointListMod");
    platform::ComponentTypes::RegisterOnce<RoleResInfoItemControl>(RoleResInfoItemControl::NAME);
    if (WindowClasses::Find(ResPointSltFilterMod::kModName) == nullptr)
        WindowClasses::Register<ResPointSltFilterMod>(ResPointSltFilterMod::kModName);
    platform::ComponentTypes::RegisterOnce<ResPointSltFilterMod>(ResPointSltFilterMod::kModName);
    if (ModPar::FindClass("ModPar_ResPointSltFilterMod") == nullptr)
        ModPar::Register<ModPar_ResPointSltFilterMod>("ModPar_ResPointSltFilterMod");
}

}  // namespace tez
