// The player's actions on the campaign map, as operations of the current-map facade: attack,
// move, chapter jump and the mission focus. Every rule is checked before anything is sent or
// opened; a deferred step looks the map window up again by name, so a window closed meanwhile
// is never touched.
#include "worldmap/RCurMapInfoActions.h"

#include <memory>
#include <string>

#include "app/ResManager.h"
#include "app/launch/RU3CommonFunc.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/GameOverMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/IndexMapListCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGRep.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/ModOpen.h"
#include "net/requests/ReqFightTeam.h"
#include "net/requests/ReqInfo.h"
#include "platform/assets/ComponentTypes.h"
#include "story/RunMissionManager.h"
#include "story/StoryPlayer.h"
#include "story/WizardPlayClass.h"
#include "story/base/StoryBattleHooks.h"
#include "teams/base/RFightCheck.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "worldmap/FightTeam.h"
#include "worldmap/SkipToChapter1Mod.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapPVPMod.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

namespace {

constexpr const char* kOpener = "RCurMapInfo";

// Callers that only probe a rule pass false and get the answer without a message.
void Say(bool msgIfNot, const std::string& key) {
    if (msgIfNot) FlyUpText::AddFlyUpText(LanguageCFG::GetText(key));
}

// The pattern must contain "{0}", or replace throws for a position past the end. Only the first
// one is filled: "a_{0}" with city "12" gives "a_12".
std::string MissId(std::string_view pattern, const std::string& cityID) {
    std::string id(pattern);
    id.replace(id.find("{0}"), 3, cityID);
    return id;
}

// Configured in the campaign area and not complete yet.
bool MissionWaits(const std::string& missID) {
    return !RCurMapInfo::GetPveMissCFG(missID).IsNull() &&
           !AreaMissions::IsMissComplete(RCurMapInfo::AREA_P_Pve, missID);
}

// The constant true lets TryAttackCity return it directly; it means the mission was handed over,
// not that it ran to its end.
bool RunStoryMission(const std::string& missID) {
    RunMissionManager::TryRunMission(kOpener, std::string(RCurMapInfo::AREA_P_Pve), missID, 0, 0, false);
    return true;
}

// The rebel king's template mission as a fresh copy for this city, stories replaced too.
void RunRebelTemplate(const std::string& cityID) {
    const std::string area(RCurMapInfo::AREA_P_Pve);
    const std::string tpl(RCurMapInfo::MISS_REBEL_TEMPLATE);
    MissionCFGRep::ClearRepMissCFG(area, tpl, true);
    const Rep* rep = Rep::GetRep("city", cityID);
    const CacheRepMissValue& copy = MissionCFGRep::CreateRepMissCFG(area, tpl, rep, true);
    auto extra = std::make_shared<RunMissExtPm>();
    extra->repObj = TezJson::JsonData(TezJson::JsonType::Object);
    extra->repObj.SetString("city", cityID);
    // If the copy came back without an id, the template itself is run; the city travels in repObj
    // either way.
    RunMissionManager::TryRunMissionNormal(kOpener, area, copy.realMissID.empty() ? tpl : copy.realMissID,
                                           extra);
}

// Null when no such window is found or it has another class, so callers test the result before
// using it.
WorldMapPVEMod* OpenPveMap() {
    return dynamic_cast<WorldMapPVEMod*>(ModManage::GetModBaseByName(WorldMapPVEMod::kModName));
}

// The one payload of the map commands, reused.
ProgramState<TezJson::JsonData> request{"RCurMapInfoActions.request", nullptr};

}  // namespace

// Tests go from the city itself to its type, the team and then ownership, and the first refusal
// ends the call. A city not held needs its feature open and its mission terms met; a held one
// needs a stage of its own.
bool RCurMapInfo::CanAttackCity(const std::string& cityID, bool checkCityType, bool msgIfNot) {
    if (GetCityCFG(cityID).IsNull()) {
        Say(msgIfNot, "fight_city_error");
        return false;
    }
    if (checkCityType && !CaseCanAtkType(cityID)) {
        Say(msgIfNot, "fight_city_type_canNotAtked");
        return false;
    }
    if (!RFightCheck::CanTeamFight(-1, cityID, FIGHT_TYPE, TezJson::JsonData(nullptr), nullptr, msgIfNot))
        return false;
    if (!CaseMyCity(cityID)) {
        return ModOpen::CanModOpenRep("", ACT_CAN_ATTACK_CITY, ModOpen::GetRep(cityID, ""), msgIfNot, true) &&
               CanAttackTargetCityChkMissTermList(cityID, msgIfNot);
    }
    // a held city with its own stage can still be fought
    if (!GetCityFightStageID(cityID).value_or(std::string()).empty()) return true;
    Say(msgIfNot, "首都不能攻打");
    return false;
}

// Works in a fixed order: rules, story mission, preview window, attack request. The first step
// that applies ends the call, so a true result may mean that a story or the preview was started
// and no attack has been sent yet.
bool RCurMapInfo::TryAttackCity(const std::string& cityID, bool playStory, bool showPreview, int friendlyUse,
                                const JsonData& extraJs) {
    if (GetCityCFG(cityID).IsNull()) {
        Say(true, "fight_city_error");
        return false;
    }
    const int type = GetCityType(cityID);
    // For type 2 the type check is left out here, since refusing now would also block the city's
    // story.
    if (!CanAttackCity(cityID, type != 2, true)) return false;
    if (playStory && !CaseMyCity(cityID)) {
        const auto rebelKing = rebelKingID0();
        const auto king = GetDictCityKingID(cityID);
        // Both ids must be present: without the two tests, a missing rebel king would equal a
        // missing city king and start the rebel story.
        if (rebelKing && king && *king == *rebelKing) {
            const std::string rebelMiss = MissId(MISS_REBEL_KING, cityID);
            // The city's own rebel mission goes first while it waits. Once it is complete or not
            // configured, the template takes its place; with no template either, control falls
            // through to the ordinary attack mission below.
            if (MissionWaits(rebelMiss)) return RunStoryMission(rebelMiss);
            if (!MissionCFG::GetMissCFGDirect(AREA_P_Pve, MISS_REBEL_TEMPLATE).IsNull()) {
                RunRebelTemplate(cityID);
                return true;
            }
        }
        const std::string atkMiss = MissId(MISS_ATK_CITY, cityID);
        if (MissionWaits(atkMiss)) return RunStoryMission(atkMiss);
    }
    // a type-2 city may play its story but is never attacked
    if (type == 2) return CanAttackCity(cityID, true, true);
    if (showPreview) {
        auto par = std::make_shared<ModPar_FightPreviewMod>();
        par->fightType = std::string(FIGHT_TYPE);
        par->city = cityID;
        par->barrierID = GetCityFightStageID(cityID).value_or(std::string());
        // Runs later, when the player confirms, so the city is captured by value and the rules are
        // checked again. Passing false for playStory and showPreview sends the call on to the
        // request; with showPreview true it would only open another preview. The friendlyUse
        // chosen there is read from extra, with 0 as the default.
        par->confirmCallFunc = [cityID](const JsonData& extra) {
            const int f = TezJson::JsonReads::IntIfNumber(extra, "friendlyUse", 0);
            return TryAttackCity(cityID, false, false, f, extra);
        };
        UIClass::OpenUIMod(FightPreviewMod::kModName, par, kOpener, true, false, -1, true, false);
        return true;
    }
    // The team index is read at the moment of sending, so a selection changed during the preview
    // is the one that counts.
    ReqFightTeam::StartAttackCity(cityID, RFightTeams::GetCurSelectFtTeamIndex(), friendlyUse, 0, extraJs);
    return true;
}

bool RCurMapInfo::CanMoveToCity(int tIndex, const std::string& cityID, bool msgIfNot) {
    if (GetCityCFG(cityID).IsNull()) {
        Say(msgIfNot, "fight_city_error");
        return false;
    }
    return RFightCheck::CanTeamMove(tIndex, msgIfNot);
}

void RCurMapInfo::TryMoveToCity(const std::string& cityID, int tIndex) {
    if (!CanMoveToCity(tIndex, cityID, true)) return;
    // The campaign map has precedence; the PVP map is used only when the former is not found, and
    // with neither nothing moves. Mind the callbacks' opposite argument order: JoinCity takes city
    // then team, MovingDone team then city.
    if (WorldMapPVEMod* pve = OpenPveMap()) {
        WorldMapSupport::StartMove(
            cityID, pve, [pve](const std::string& c, int t) { pve->JoinCity(c, t); },
            [pve](int t, const std::string& c) { pve->MovingDone(t, c); });
        return;
    }
    auto* pvp = dynamic_cast<WorldMapPVPMod*>(ModManage::GetModBaseByName(WorldMapPVPMod::kModName));
    if (pvp == nullptr) return;
    WorldMapSupport::StartMove(
        cityID, pvp, [pvp](const std::string& c, int t) { pvp->JoinCity(c, t); },
        [pvp](int t, const std::string& c) { pvp->MovingDone(t, c); });
}

bool RCurMapInfo::TryGoNextIndexMap(int jumpIndex, bool msgIfNot) {
    if (jumpIndex == GetMapIndex()) {
        Say(msgIfNot, "indexError");
        return false;
    }
    // none for an index outside the list
    const std::string mapID =
        TezJson::JsonReads::TextIfText(IndexMapListCFG::GetIndexMapCFG(jumpIndex), "mapId");
    // The list entry alone is not enough, because the map's template must also be present in this
    // installation: mapId "3" needs "RootMap/3Map.prefab". Either one missing is reported as a
    // need to update the app.
    if (mapID.empty() ||
        !ResManager::CaseResExist("RootMap/" + mapID + "Map.prefab", ResManager::AssetType::Template)) {
        if (msgIfNot) RU3CommonFunc::ReportUpdateApp();
        return false;
    }
    // The true returned after this says the command was passed on, not that the chapter has
    // changed.
    ReqInfo::Put("c2s_pve_map_to_next", request, "nextIndex", static_cast<int32_t>(jumpIndex));
    return true;
}

void RCurMapInfo::TryGoNextIndexMapJsonObj(const JsonData& json, const std::function<void(bool)>& callFunc) {
    // A missing or non-integer index is refused like one outside the list.
    bool ok = false;
    // The order matters: the key is looked up only on an object, and converted only once it is
    // known to be an integer.
    if (json && json.IsObject() && json.ContainsKey("nextIndex") && json["nextIndex"].IsInt()) {
        ok = TryGoNextIndexMap(json["nextIndex"].ToInt(), false);
    }
    // Runs once for accepted and refused input alike. The jump itself was asked to stay silent, so
    // this is how the caller learns of a refusal.
    if (callFunc) callFunc(ok);
}

void RCurMapInfo::FocusPveMapCityPlayMiss(const std::string& area, const std::string& missID) {
    const std::string city = AreaMissions::GetMissCity(area, missID).value_or(std::string());
    WorldMapPVEMod* map = OpenPveMap();
    if (map == nullptr) return;
    if (map->GetIsTopMod()) {
        FocusCityPlayMissDirect(area, missID, city);
        return;
    }
    // While another window covers the map, the focus is left with the map to run later. The ids
    // are captured by value because the arguments will be gone by then.
    map->SetWorldMapShowCallSpecial([area, missID, city] { FocusCityPlayMissDirect(area, missID, city); });
}

// Centres the map on the city first. If that cannot be done the mission is run directly, so the
// request is not lost; otherwise the city is clicked as if by the player and the mission is
// remembered for WizardMissItem.
void RCurMapInfo::FocusCityPlayMissDirect(const std::string& area, const std::string& missID,
                                          const std::string& cityID) {
    FocusPveMapCity(cityID, [area, missID, cityID](bool ok) {
        if (!ok) {
            RunMissionManager::TryRunMission(kOpener, area, missID, 0, 0, false);
            return;
        }
        WorldMapPVEMod* map = OpenPveMap();
        if (map == nullptr) return;
        map->CityClick_ClickFun(std::any(), cityID);
        SetWizardMissItem(area, missID);
    });
}

// The callback gets false at once when the city is not configured or no map mover exists, and true
// only when the mover reports completion. An empty callback is allowed.
void RCurMapInfo::FocusPveMapCity(const std::string& cityID, const std::function<void(bool)>& moveCompFunc) {
    MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get();
    if (GetCityCFG(cityID).IsNull() || mover == nullptr) {
        if (moveCompFunc) moveCompFunc(false);
        return;
    }
    // The callback is copied into the lambda, since the reference passed in may not outlive the
    // movement.
    mover->SetPosToCenter(FightTeam::GetCityPos(cityID), [moveCompFunc] {
        if (moveCompFunc) moveCompFunc(true);
    });
}

// Holds one mission at a time: a later call replaces the earlier pair.
void RCurMapInfo::SetWizardMissItem(const std::string& area, const std::string& missID) {
    areaBK = area;
    missIDBK = missID;
}

void RCurMapInfo::WizardMissItem() {
    // Both halves are needed to name the item: area "pve" and mission "m1" give "AtvItem|pve&m1".
    // The pair is not cleared afterwards, so another call points at the same item again.
    if (areaBK.empty() || missIDBK.empty()) return;
    AreaMissions::SetRefreshGroupMissStateNextFrame();
    WizardPlayClass::WizardSingleObject("AtvItem|" + areaBK + "&" + missIDBK, WorldMapPVEMod::kModName, 0, 0,
                                        0.2f);
}

// Registers the chapter-skip window and installs the hooks through which the battle, story and
// team code reach these actions. The class registrations are guarded, so calling this twice does
// not register a class twice.
void RegisterMapActions() {
    if (WindowClasses::Find(SkipToChapter1Mod::kModName) == nullptr)
        WindowClasses::Register<SkipToChapter1Mod>(SkipToChapter1Mod::kModName);
    platform::ComponentTypes::RegisterOnce<SkipToChapter1Mod>(SkipToChapter1Mod::kModName);
    if (ModPar::FindClass("ModPar_SkipToChapter1Mod") == nullptr)
        ModPar::Register<ModPar_SkipToChapter1Mod>("ModPar_SkipToChapter1Mod");
    // No story and no preview: an attack from here goes straight to the request once the rules
    // pass.
    GameOverMod::tryAttackCity.Install([](const std::string& cityId) {
        RCurMapInfo::TryAttackCity(cityId, false, false, 0, TezJson::JsonData(nullptr));
    });
    StoryPlayer::canTeamFight.Install([](int tIndex, const std::string& city, const std::string& fightType,
                                         const TezJson::JsonData& extraPm, bool msgIfNot) {
        return RFightCheck::CanTeamFight(tIndex, city, fightType, extraPm, nullptr, msgIfNot);
    });
    RFightCheck::flyUpText.Install([](const std::string& key) { Say(true, key); });
    // The move starts only from the confirmation, and TryMoveToCity then checks the rules afresh,
    // since the team's state may have changed while the question was open.
    RFightCheck::confirmMoveToCity.Install([](int tIndex, const std::string& city) {
        MessageManager::ShowConfirmMsg(kOpener, LanguageCFG::GetText(RFightCheck::kNotInCityConfirmMove),
                                       [tIndex, city] { RCurMapInfo::TryMoveToCity(city, tIndex); });
    });
}

}  // namespace tez
