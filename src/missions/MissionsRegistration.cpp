/*
 * Connects the mission code to the modules that need its answers. RegisterMissions fills role-data
 * life-cycle slots, names the functions that data listeners may call, installs callbacks into
 * hooks owned by the battle, configuration, world map, settings and interface classes, and
 * registers the mission-list window with its components. Afterwards control flows the other way:
 * those modules call their hooks, and the lambdas here forward to AreaMissions, MissionFun or
 * ModOpen. The reset object undoes the slots and the listener class, so both places must use the
 * same name.
 */
#include "missions/MissionsRegistration.h"

#include "app/audio/ZRGameSetting.h"
#include "battle/engine/BattleServices.h"
#include "config/tables/MissionCFG.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/GameCFGCalcMission.h"
#include "missions/MissInfoItemControl.h"
#include "missions/MissSltTerm.h"
#include "missions/MissTermParam.h"
#include "missions/Mission.h"
#include "missions/MissionConditionFuns.h"
#include "missions/MissionFun.h"
#include "missions/MissionListDailyRwdItemUIControl.h"
#include "missions/MissionListMod.h"
#include "missions/MissionTermReport.h"
#include "missions/ModOpen.h"
#include "missions/base/MissionCondition.h"
#include "platform/assets/ComponentTypes.h"
#include "roledata/listen/DataSyncListener.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/framework/RedPointPar.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/WindowClasses.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using Step = RDataSystem::Step;

namespace {

// What RegisterMissions filled and registered taken out again, so that the next registration
// starts afresh.
StateReset registered{"MissionsRegistration.registered", [] {
                          // Just these two registrations are undone. The window classes stay
                          // registered, which is why RegisterMissions looks them up before adding
                          // them.
                          RDataSystem::ClearSlotsForTests("AreaMissions");
                          DataSyncListener::UnregisterClass("AreaMissions");
                      }};

}  // namespace

void RegisterMissions() {
    // The three steps are filled under one slot name, so a single clear of "AreaMissions" removes
    // them together.
    RDataSystem::FillSlot("AreaMissions", Step::Init, &AreaMissions::Init);
    RDataSystem::FillSlot("AreaMissions", Step::Start, &AreaMissions::Start);
    RDataSystem::FillSlot("AreaMissions", Step::Dispose, &AreaMissions::Dispose);
    // The only names the mission timer's role-data listeners may call.
    DataSyncListener::RegisterClass(
        "AreaMissions",
        {{"AreaMissionDataChangeEvent", [](const DataValue&) { AreaMissions::AreaMissionDataChangeEvent(); }},
         {"SetChkRFMissNextTime", [](const DataValue&) { AreaMissions::SetChkRFMissNextTime(); }}});

    BattleServices::isMissComplete.Install([](const std::string& area, const std::string& id) {
        return AreaMissions::IsMissComplete(area, id);
    });
    BattleServices::getMissStartTimestamp.Install([](const std::string& area, const std::string& id) {
        return AreaMissions::GetMissStartTimestamp(area, id);
    });
    // The trailing 0 and true are fixed here; a battle caller chooses only the area and the id.
    BattleServices::canMissClose.Install([](const std::string& area, const std::string& id) {
        return MissionFun::CanMissClose(area, id, 0, true);
    });
    BattleServices::isMissRunning.Install(
        [](const std::string& area, const std::string& id) { return AreaMissions::IsMissRunning(area, id); });
    // The caller's default is passed on unchanged, unlike in the next hook, which ignores it.
    BattleServices::getMissInt.Install([](const std::string& area, const std::string& id,
                                          const std::string& key,
                                          int64_t def) { return AreaMissions::GetInt(area, id, key, def); });
    // The fight preview's look-up as its Part gives it: the record, the role dictionary, then the
    // role id mod 100, so it never answers the default (a random stage index is then never drawn
    // on the device).
    BattleServices::getMissIntChkDic.Install(
        [](const std::string& area, const std::string& id, const std::string& key, int64_t) {
            // -1 serves as the mark for not found, so a stored -1 also falls through to the role
            // id. A stored 0 is returned as 0, while role id 12345 without a stored value gives
            // 45.
            const int64_t found = AreaMissions::GetIntChkDic(area, id, key, -1);
            return found != -1 ? found : RBasic::role_id() % 100;
        });
    BattleServices::getShowGenName.Install([](const std::string& area, const std::string& id) {
        return AreaMissions::GetShowGenName(area, id);
    });
    // The configuration table gets an area's calculated missions through this hook; the
    // calculation itself stays with GameCFGCalcMission.
    MissionCFG::getMissionsCache.Install(
        [](const std::string& area) { return GameCFGCalcMission::GetMissionsCache(area); });
    // A city's attack unlock: a complete mission with a start step stays open.
    RCurMapInfo::canMissionCompleteRep.Install(
        [](const std::string& area, const std::string& mid, bool msgIfNot, bool resultIfIDNull) {
            // No replacement set exists at this point, so null is passed. It stands between the
            // two flags here but before them in CanMissionCompleteRep, so the argument lists can't
            // be copied from one to the other.
            return ModOpen::CanMissCompleteChkFinish(area, mid, msgIfNot, nullptr, resultIfIDNull);
        });
    // The feature unlock gate, asked on every window open, by the game settings and red points.
    const auto canModOpen = [](const std::string& mod, const std::string& id, bool msgIfNot,
                               bool resultIfIDNull) {
        // One lambda serves both the window framework and the game settings, so the two can't
        // drift apart. It captures nothing and therefore has no lifetime to watch.
        return ModOpen::CanModOpen(mod, id, msgIfNot, resultIfIDNull);
    };
    TezModBase::canModOpen.Install(canModOpen);
    ZRGameSetting::canModOpen.Install(canModOpen);
    // Lets a red point tell an id without configuration from a locked one, which the yes or no of
    // the completion check can't show.
    RedPointPar::caseIDLegal.Install(
        [](const std::string& area, const std::string& mid) { return ModOpen::CaseIDLegal(area, mid); });
    RedPointPar::canMissionCompleteRep.Install(
        [](const std::string& area, const std::string& mid, bool msgIfNot, bool resultIfIDNull) {
            // The last two arguments are both bool, so swapping them would still compile while
            // exchanging the notice for the answer given to unconfigured ids.
            return ModOpen::CanMissionCompleteRep(area, mid, nullptr, msgIfNot, resultIfIDNull);
        });
    // the mission-list window, its record and its rows
    if (WindowClasses::Find(MissionListMod::kModName) == nullptr)
        WindowClasses::Register<MissionListMod>(MissionListMod::kModName);
    // A second run of RegisterMissions finds the record class still registered and leaves it
    // alone.
    if (ModPar::FindClass("ModPar_MissionListMod") == nullptr)
        ModPar::Register<ModPar_MissionListMod>("ModPar_MissionListMod");
    using platform::ComponentTypes;
    // These registrations need no look-up in front, as RegisterOnce is called directly. Each type
    // is bound to the name constant of its own class, so renaming the constant carries over to
    // here.
    ComponentTypes::RegisterOnce<MissionListMod>(MissionListMod::kModName);
    ComponentTypes::RegisterOnce<MissInfoItemControl>(MissInfoItemControl::NAME);
    ComponentTypes::RegisterOnce<MissInfoItemFBControl>(MissInfoItemFBControl::NAME);
    ComponentTypes::RegisterOnce<MissionListDailyRwdItemUIControl>(MissionListDailyRwdItemUIControl::NAME);
    ComponentTypes::RegisterOnce<CommnStepUIControl>(CommnStepUIControl::NAME);
}

}  // namespace tez
