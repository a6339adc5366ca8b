/*
 * Connects the battle interface to the framework at start-up. RegisterBattleUi enters window
 * classes, parameter records and widget types under their string names, and installs functions
 * into hooks of the board, the engine, the settings and the team data, through which those parts
 * reach the battle windows. It also fills the start and dispose slots of two role-data services
 * and registers one listener class. The static reset undoes that service part after each test,
 * while the class registrations check for an earlier entry, so a second run does not enter them
 * twice.
 */
#include "battle/ui/BattleUiRegistration.h"

#include "app/audio/ZRGameSetting.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/ui/BattleResultGenControl.h"
#include "battle/ui/FightPreviewDownUI0Control.h"
#include "battle/ui/FightPreviewDownUI1Control.h"
#include "battle/ui/FightPreviewDownUI2Control.h"
#include "battle/ui/FightPreviewDownUIContainerControl.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/FightPreviewTrickGenItemUIControl.h"
#include "battle/ui/FightPreviewTrickItemUIControl.h"
#include "battle/ui/FightPreviewTrickMod.h"
#include "battle/ui/FightPreviewTrickResultMod.h"
#include "battle/ui/GameOverMod.h"
#include "battle/ui/ModPar_FightPreviewTrickMod.h"
#include "battle/ui/RFighting.h"
#include "battle/ui/RTrick.h"
#include "battle/ui/RankWarControl.h"
#include "battle/ui/ShowActiveSkill.h"
#include "battle/ui/SkipWizardStory.h"
#include "battle/ui/SocialHooks.h"
#include "battle/ui/TeamPlayerLifeControl.h"
#include "battle/ui/TrickStoryHooks.h"
#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/VSGenDetailUIControl.h"
#include "battle/ui/VSGenInfoUIControl.h"
#include "battle/ui/VSGenMainUIControl.h"
#include "battle/ui/VSGenSignUIControl.h"
#include "battle/ui/VSInfoControl.h"
#include "battle/ui/VSRoundPlayUIControl.h"
#include "battle/ui/VSRoundUIControl.h"
#include "battle/ui/VSSkillAreaUIControl.h"
#include "battle/ui/VSSkillBtnControl.h"
#include "battle/ui/VSSkillDetailChildItemControl.h"
#include "battle/ui/VSSkillDetailUIControl.h"
#include "battle/ui/VSSkillInfoUIControl.h"
#include "battle/ui/VSStateListUIControl.h"
#include "battle/ui/VSTeamInfoUIControl.h"
#include "battle/ui/VSViceIconListUIControl.h"
#include "battle/ui/WarChessDataPreViewGenItemUIControl.h"
#include "battle/ui/WarChessDataPreViewTeamScrollUIControl.h"
#include "battle/ui/WarChessDataPreViewUIControl.h"
#include "battle/ui/WarChessDialogs.h"
#include "battle/ui/WarChessFtTeamTipControl.h"
#include "battle/ui/WarChessFullyAutomaticMod.h"
#include "battle/ui/WarChessMod.h"
#include "battle/ui/WarJudgeInfoUIControl.h"
#include "battle/ui/WizardSelGridAni.h"
#include "core/state/ProgramState.h"
#include "platform/assets/ComponentTypes.h"
#include "roledata/listen/DataSyncListener.h"
#include "roledata/readers/RDataSystem.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/InfoScrollViewTextControl.h"
#include "ui/controls/RunRwdListWindow.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

namespace {

platform::Routine NoWindow(TezJson::JsonData) {
    co_return;
}

// The role-data services this library registers: disposed, and their slots and listener class
// given back, after each test (the services themselves are made on first use).
StateReset roleDataServices{"BattleUiRegistration.roleDataServices", [] {
                                // Both services are reset before their slots are cleared. Only
                                // RFighting registers a listener class below, so only that one is
                                // unregistered. A service added to RegisterBattleUi needs its
                                // reset and its slot clearing here as well, or its state would
                                // carry over into the next test.
                                RFighting::ResetForTests();
                                RTrick::ResetForTests();
                                RDataSystem::ClearSlotsForTests(RTrick::NAME);
                                RDataSystem::ClearSlotsForTests(RFighting::NAME);
                                DataSyncListener::UnregisterClass(RFighting::NAME);
                            }};

}  // namespace

// The class registrations are guarded against a second run, while hooks, slots and the listener
// class are passed in on each call. No window or service is created here; that happens when the
// installed functions are called.
void RegisterBattleUi() {
    // (the framework's reset forgets the window classes, not ours)
    if (WindowClasses::Find(WarChessMod::kModName) == nullptr)
        WindowClasses::Register<WarChessMod>(WarChessMod::kModName);
    // A window is entered twice under the same kModName: as a window class, which
    // UIClass::OpenUIMod is given by name, and as a component type. Each window in this function
    // has both entries, and a new one should follow suit.
    platform::ComponentTypes::RegisterOnce<WarChessMod>(WarChessMod::kModName);
    // the heads-up display's widgets
    using platform::ComponentTypes;
    // Widgets go in under their own NAME constant, so type and name are tied together in one
    // place. Changing a NAME changes the key under which the widget is registered.
    ComponentTypes::RegisterOnce<VSGenMainUIControl>(VSGenMainUIControl::NAME);
    ComponentTypes::RegisterOnce<VSGenInfoUIControl>(VSGenInfoUIControl::NAME);
    ComponentTypes::RegisterOnce<VSGenDetailUIControl>(VSGenDetailUIControl::NAME);
    ComponentTypes::RegisterOnce<VSBloodBarControl>(VSBloodBarControl::NAME);
    ComponentTypes::RegisterOnce<VSViceIconListUIControl>(VSViceIconListUIControl::NAME);
    ComponentTypes::RegisterOnce<VSInfoControl>(VSInfoControl::NAME);
    ComponentTypes::RegisterOnce<VSTeamInfoUIControl>(VSTeamInfoUIControl::NAME);
    ComponentTypes::RegisterOnce<VSGenSignUIControl>(VSGenSignUIControl::NAME);
    ComponentTypes::RegisterOnce<VSRoundUIControl>(VSRoundUIControl::NAME);
    ComponentTypes::RegisterOnce<VSSkillInfoUIControl>(VSSkillInfoUIControl::NAME);
    // round banner, state list, end rules, tutorial cell pulse
    ComponentTypes::RegisterOnce<VSRoundPlayUIStyle0Control>(VSRoundPlayUIStyle0Control::NAME);
    ComponentTypes::RegisterOnce<VSRoundPlayUIStyle1Control>(VSRoundPlayUIStyle1Control::NAME);
    ComponentTypes::RegisterOnce<VSStateListUIControl>(VSStateListUIControl::NAME);
    ComponentTypes::RegisterOnce<VSStateUIChildItemControl>(VSStateUIChildItemControl::NAME);
    ComponentTypes::RegisterOnce<WarJudgeInfoItemListUIControl>(WarJudgeInfoItemListUIControl::NAME);
    ComponentTypes::RegisterOnce<WarJudgeInfoUIControl>(WarJudgeInfoUIControl::NAME);
    ComponentTypes::RegisterOnce<WizardSelGridAni>(WizardSelGridAni::NAME);
    // the skill widgets
    ComponentTypes::RegisterOnce<VSSkillBtnControl>(VSSkillBtnControl::NAME);
    ComponentTypes::RegisterOnce<VSSkillAreaUIControl>(VSSkillAreaUIControl::NAME);
    ComponentTypes::RegisterOnce<VSSkillDetailUIControl>(VSSkillDetailUIControl::NAME);
    ComponentTypes::RegisterOnce<VSSkillDetailChildItemControl>(VSSkillDetailChildItemControl::NAME);
    ComponentTypes::RegisterOnce<ShowActiveSkill>(ShowActiveSkill::NAME);
    // the board's long-press tip over a skill button
    MapLogic::showSkillDetail.Install([](const MapLogic::SkillDetail& d) {
        // The tip object comes from the board. Without one, or without the detail widget on it,
        // nothing is shown and longPressSkillUI keeps its earlier value.
        auto* popup = d.tip != nullptr ? d.tip->GetComponent<VSSkillDetailUIControl>() : nullptr;
        if (popup == nullptr) return;
        // A width of 0 or less leaves the tip at the width it already has. A positive one is
        // applied as a percentage and laid out before SetSkill, so the skill is filled in at the
        // final width.
        if (auto* ui = d.tip->GetComponent<TezUIBase>(); ui != nullptr && d.layoutWidthPercent > 0) {
            ui->Width.val = d.layoutWidthPercent;
            ui->Width.unit = SetType::Percent;
            ui->AdjustInfo(true);
        }
        // The popup is published in the class's static pointer before it is filled, and its
        // auto-hide flag is off by the time SetSkill runs.
        VSSkillDetailUIControl::longPressSkillUI = popup;
        popup->updateAutoHide = false;
        popup->SetSkill(d.skillID, d.lv, d.runRound, d.addSkillID, d.addLv);
    });
    // The settings and the reward list ask the same function. It is installed as a function, not
    // as a value, so each query gets the state of that moment.
    ZRGameSetting::battleWindowOpen.Install(&WarChessMod::IsInWarChess);
    RunRwdListWindow::battleRunning.Install(&WarChessMod::IsInWarChess);
    // the board's reload reopens the window on the engine's own copy
    MapLogic::openWarChessMod.Install([](const std::string& stageID) {
        // Only the stage id is set; the other fields of the record keep their defaults. The last
        // argument of OpenUIMod names the board as the opener.
        auto par = std::make_shared<ModPar_WarChessMod>();
        par->stageID = stageID;
        UIClass::OpenUIMod(WarChessMod::kModName, par, "MapLogic");
    });
    // unit tips and speech bubbles
    ComponentTypes::RegisterOnce<WarChessFtTeamTipControl>(WarChessFtTeamTipControl::NAME);
    ComponentTypes::RegisterOnce<war_ft_team_tip_display::WarChessFtTeamTipExtraItemControl>(
        war_ft_team_tip_display::WarChessFtTeamTipExtraItemControl::NAME);
    ComponentTypes::RegisterOnce<WarChessFtDialogueControlKingDoctor>(
        WarChessFtDialogueControlKingDoctor::NAME);
    // the battle's dialogs and the skip button
    if (WindowClasses::Find(WarChessDetailMod::kModName) == nullptr)
        WindowClasses::Register<WarChessDetailMod>(WarChessDetailMod::kModName);
    // Window classes are not entered through a once-only call here, so each Register stands behind
    // its own Find, and both must use the same name.
    if (WindowClasses::Find(WarJudgeInfoSimpleMod::kModName) == nullptr)
        WindowClasses::Register<WarJudgeInfoSimpleMod>(WarJudgeInfoSimpleMod::kModName);
    if (WindowClasses::Find(WarChessRestraintMod::kModName) == nullptr)
        WindowClasses::Register<WarChessRestraintMod>(WarChessRestraintMod::kModName);
    ComponentTypes::RegisterOnce<WarChessDetailMod>(WarChessDetailMod::kModName);
    ComponentTypes::RegisterOnce<WarJudgeInfoSimpleMod>(WarJudgeInfoSimpleMod::kModName);
    ComponentTypes::RegisterOnce<WarChessRestraintMod>(WarChessRestraintMod::kModName);
    ComponentTypes::RegisterOnce<SkipWizardStory>(SkipWizardStory::NAME);
    // the result window, its rows and side widgets, and the battle window's hand-over to it
    if (WindowClasses::Find(GameOverMod::kModName) == nullptr)
        WindowClasses::Register<GameOverMod>(GameOverMod::kModName);
    if (WindowClasses::Find(GameOverRePlayMod::kModName) == nullptr)
        WindowClasses::Register<GameOverRePlayMod>(GameOverRePlayMod::kModName);
    ComponentTypes::RegisterOnce<GameOverMod>(GameOverMod::kModName);
    ComponentTypes::RegisterOnce<GameOverRePlayMod>(GameOverRePlayMod::kModName);
    // The list records of the result window look for these two rows by type on their element and
    // leave it unfilled when the component is absent, so both types must be known before a result
    // opens.
    ComponentTypes::RegisterOnce<BattleResultGenControl>(BattleResultGenControl::NAME);
    ComponentTypes::RegisterOnce<NameValueExpControl>(NameValueExpControl::NAME);
    ComponentTypes::RegisterOnce<TeamPlayerLifeControl>(TeamPlayerLifeControl::NAME);
    ComponentTypes::RegisterOnce<PlayerIconNameControl>(PlayerIconNameControl::NAME);
    ComponentTypes::RegisterOnce<KingDoctorIconControl>(KingDoctorIconControl::NAME);
    // the fight preview, its record, its bottom container and its battle data preview
    if (WindowClasses::Find(FightPreviewMod::kModName) == nullptr)
        WindowClasses::Register<FightPreviewMod>(FightPreviewMod::kModName);
    // Parameter records are registered under a literal, written once in the check and once in the
    // registration. The two must stay equal: if they differed, the check would miss the entry and
    // each call would register it again.
    if (ModPar::FindClass("ModPar_FightPreviewMod") == nullptr)
        ModPar::Register<ModPar_FightPreviewMod>("ModPar_FightPreviewMod");
    ComponentTypes::RegisterOnce<FightPreviewMod>(FightPreviewMod::kModName);
    ComponentTypes::RegisterOnce<FightPreviewDownUIContainerControl>(
        FightPreviewDownUIContainerControl::NAME);
    ComponentTypes::RegisterOnce<WarChessDataPreViewUIControl>(WarChessDataPreViewUIControl::NAME);
    // the bottom panels, the rank-war tip, the data preview's columns and rows, the stratagem record
    ComponentTypes::RegisterOnce<FightPreviewDownUI0Control>(FightPreviewDownUI0Control::NAME);
    ComponentTypes::RegisterOnce<FightPreviewDownUI1Control>(FightPreviewDownUI1Control::NAME);
    ComponentTypes::RegisterOnce<FightPreviewDownUI2Control>(FightPreviewDownUI2Control::NAME);
    ComponentTypes::RegisterOnce<RankWarControl>(RankWarControl::NAME);
    ComponentTypes::RegisterOnce<WarChessDataPreViewTeamScrollUIControl>(
        WarChessDataPreViewTeamScrollUIControl::NAME);
    ComponentTypes::RegisterOnce<WarChessDataPreViewGenItemUIControl>(
        WarChessDataPreViewGenItemUIControl::NAME);
    if (ModPar::FindClass("ModPar_FightPreviewTrickMod") == nullptr)
        ModPar::Register<ModPar_FightPreviewTrickMod>("ModPar_FightPreviewTrickMod");
    // the city stratagems: their data service, its windows and widgets, the battle builder's reading
    if (WindowClasses::Find(FightPreviewTrickMod::kModName) == nullptr)
        WindowClasses::Register<FightPreviewTrickMod>(FightPreviewTrickMod::kModName);
    if (WindowClasses::Find(FightPreviewTrickResultMod::kModName) == nullptr)
        WindowClasses::Register<FightPreviewTrickResultMod>(FightPreviewTrickResultMod::kModName);
    if (ModPar::FindClass("ModPar_FightPreviewTrickResultMod") == nullptr)
        ModPar::Register<ModPar_FightPreviewTrickResultMod>("ModPar_FightPreviewTrickResultMod");
    ComponentTypes::RegisterOnce<FightPreviewTrickMod>(FightPreviewTrickMod::kModName);
    ComponentTypes::RegisterOnce<FightPreviewTrickResultMod>(FightPreviewTrickResultMod::kModName);
    ComponentTypes::RegisterOnce<FightPreviewTrickItemUIControl>(FightPreviewTrickItemUIControl::NAME);
    ComponentTypes::RegisterOnce<FightPreviewTrickGenItemUIControl>(FightPreviewTrickGenItemUIControl::NAME);
    // The service is fetched inside the lambda, so filling the slot does not create it. Capturing
    // a reference here instead would build the service during registration.
    RDataSystem::FillSlot(RTrick::NAME, RDataSystem::Step::Start, [] { RTrick::instance().Start(); });
    RDataSystem::FillSlot(RTrick::NAME, RDataSystem::Step::Dispose, [] { RTrick::instance().Dispose(); });
    // The engine side gets a city's stratagem object through this hook instead of asking RTrick by
    // name.
    BattleServices::getCityTrickObj.Install(&RTrick::GetCityTrickObj);
    WarChessMod::openGameOver.Install([](const WarChessMod::GameOverCall& call) {
        // The fields of the call are passed on one by one, in the order OpenUI takes them. This
        // path has no extra data to give, so the last argument is an explicit JSON null.
        GameOverMod::OpenUI(call.result, call.endType, call.warData, call.withdraw, call.isSend, call.opener,
                            TezJson::JsonData(nullptr));
    });
    // the fight watcher and the fully automatic battle
    RDataSystem::FillSlot(RFighting::NAME, RDataSystem::Step::Start, [] { RFighting::instance().Start(); });
    // Like Start, this asks for the instance at the moment of the call, so a Dispose without an
    // earlier use would first make the service.
    RDataSystem::FillSlot(RFighting::NAME, RDataSystem::Step::Dispose,
                          [] { RFighting::instance().Dispose(); });
    // The listener class is entered under RFighting::NAME, the same string the test reset
    // unregisters. The table maps the event name to its handler, which lets a listener refer to
    // both as text.
    DataSyncListener::RegisterClass(std::string(RFighting::NAME), {{RFighting::kFightingStateChangeEvt,
                                                                    &RFighting::FightingStateChangeEvt}});
    InfoScrollViewTextControl::showBase64WarDataPreview.Install(&RFighting::ShowBase64WarDataPreview);
    if (WindowClasses::Find(WarChessFullyAutomaticMod::kModName) == nullptr)
        WindowClasses::Register<WarChessFullyAutomaticMod>(WarChessFullyAutomaticMod::kModName);
    ComponentTypes::RegisterOnce<WarChessFullyAutomaticMod>(WarChessFullyAutomaticMod::kModName);
    // The hook passes no arguments, so the lambda supplies the string StartWarChess takes, here
    // the name of the hook's owner.
    RFightTeams::openFightWarChessModShort.Install(
        [] { WarChessFullyAutomaticMod::StartWarChess("RFightTeams"); });
}

}  // namespace tez
