#include "battle/ui/BattleUiRegistration.h"

#include "app/audio/ZRGameSetting.h"
#include "battle/board/BoardWindow.h"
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
#include "platform/assets/ComponentTypes.h"
#include "platform/ui/CanvasGroup.h"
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

}  // namespace

void RegisterBattleUi() {
    // (the framework's reset forgets the window classes, not ours)
    if (WindowClasses::Find(WarChessMod::kModName) == nullptr)
        WindowClasses::Register<WarChessMod>(WarChessMod::kModName);
    platform::ComponentTypes::RegisterOnce<WarChessMod>(WarChessMod::kModName);
    // the heads-up display's widgets
    using platform::ComponentTypes;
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
        auto* popup = d.tip != nullptr ? d.tip->GetComponent<VSSkillDetailUIControl>() : nullptr;
        if (popup == nullptr) return;
        if (auto* ui = d.tip->GetComponent<TezUIBase>(); ui != nullptr && d.layoutWidthPercent > 0) {
            ui->Width.val = d.layoutWidthPercent;
            ui->Width.unit = SetType::Percent;
            ui->AdjustInfo(true);
        }
        VSSkillDetailUIControl::longPressSkillUI = popup;
        popup->updateAutoHide = false;
        popup->SetSkill(d.skillID, d.lv, d.runRound, d.addSkillID, d.addLv);
    });
    ZRGameSetting::battleWindowOpen.Install(&WarChessMod::IsInWarChess);
    RunRwdListWindow::battleRunning.Install(&WarChessMod::IsInWarChess);
    MapLogic::tipCanvasTr.Install([]() -> platform::SceneObject* {
        return WarChessMod::warChessMod != nullptr ? WarChessMod::warChessMod->tipCanvasTr : nullptr;
    });
    // the playback's window table
    BoardWindow::exists.Install(&WarChessMod::IsInWarChess);
    BoardWindow::startGame.Install([](TezJson::JsonData result) {
        WarChessMod* mod = WarChessMod::warChessMod;
        return mod != nullptr ? mod->StartGame(std::move(result)) : NoWindow(std::move(result));
    });
    BoardWindow::initGame.Install([](const TezJson::JsonData& result) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->InitGame(result);
    });
    BoardWindow::entranceDone.Install([](const TezJson::JsonData& result) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->EntranceDone(result);
    });
    BoardWindow::refUI.Install([](bool reForstRun) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->RefUI(reForstRun);
    });
    BoardWindow::lockLoading.Install([](float alpha, const std::string& text) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->LockLoading(alpha, text);
    });
    BoardWindow::unLockLoading.Install([] {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->UnLockLoading();
    });
    // the stage script's full-screen video and layer of over-board tips
    MapLogic::playFullScreenVideo.Install(
        [](const std::string& url, std::function<void()> done, float timeOut) {
            if (WarChessMod::warChessMod != nullptr)
                WarChessMod::warChessMod->PlayFullScreenVideo(url, std::move(done), timeOut);
            else if (done)
                done();
        });
    MapLogic::playCoverVideoClose.Install([] {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->PlayCoverVideoClose();
    });
    MapLogic::setTipLayerAlpha.Install([](float alpha) {
        if (WarChessMod* mod = WarChessMod::warChessMod; mod != nullptr && mod->cityClickCanvasCG != nullptr)
            mod->cityClickCanvasCG->SetAlpha(alpha);
    });
    // the board's reload reopens the window on the engine's own copy
    MapLogic::openWarChessMod.Install([](const std::string& stageID) {
        auto par = std::make_shared<ModPar_WarChessMod>();
        par->stageID = stageID;
        UIClass::OpenUIMod(WarChessMod::kModName, par, "MapLogic");
    });
    MapLogic::setDisableMouseEventVal.Install([](int delta) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->SetDisableMouseEventVal(delta);
    });
    // unit tips and speech bubbles
    ComponentTypes::RegisterOnce<WarChessFtTeamTipControl>(WarChessFtTeamTipControl::NAME);
    ComponentTypes::RegisterOnce<war_ft_team_tip_display::WarChessFtTeamTipExtraItemControl>(
        war_ft_team_tip_display::WarChessFtTeamTipExtraItemControl::NAME);
    ComponentTypes::RegisterOnce<WarChessFtDialogueControlKingDoctor>(
        WarChessFtDialogueControlKingDoctor::NAME);
    // battle plays and the presentation the playback asks for; without a window a pause ends at once
    BoardWindow::startGameCase.Install([](bool val) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->StartGameCase(val);
    });
    BoardWindow::caseStory.Install([](int type, int parInt, const std::any& par) {
        if (WarChessMod::warChessMod != nullptr)
            WarChessMod::warChessMod->CaseStory(type, parInt, par);
        else
            WarChessMod::BatPlayPauseEnd();
    });
    BoardWindow::casePlayRound.Install([](int type, int parInt, const std::any& par) {
        if (WarChessMod::warChessMod != nullptr)
            WarChessMod::warChessMod->CasePlayRound(type, parInt, par);
        else
            WarChessMod::BatPlayPauseEnd();
    });
    MapLogic::caseStory.Install([](int, int, const std::string& hash) {
        if (WarChessMod::warChessMod != nullptr)
            return WarChessMod::warChessMod->CaseStory(-1, -1, std::any(hash));
        WarChessMod::BatPlayPauseEnd();
        return false;
    });
    BoardWindow::creatShowActiveSkill.Install(
        [](const GenDataPtr& gen, const std::string& skillID, const SkillGenMap& all) {
            if (WarChessMod::warChessMod != nullptr)
                WarChessMod::warChessMod->CreatShowActiveSkill(gen, skillID, all);
        });
    BoardWindow::clearLightChange.Install(
        [](const GenDataPtr& gen, const std::string& skillID, const SkillGenMap& all) {
            if (WarChessMod::warChessMod != nullptr)
                WarChessMod::warChessMod->ClearLightChange(gen, skillID, all);
        });
    BoardWindow::lifeHighlight.Install([](const GenDataPtr& gen, const std::string& skillID) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->LifeHighlight(gen, skillID);
    });
    BoardWindow::clearLifeHighlight.Install([](const GenDataPtr& gen, const std::string& skillID) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->ClearLifeHighlight(gen, skillID);
    });
    // the battle's dialogs, the skip button, the snapshots, the end and the retreat hint
    if (WindowClasses::Find(WarChessDetailMod::kModName) == nullptr)
        WindowClasses::Register<WarChessDetailMod>(WarChessDetailMod::kModName);
    if (WindowClasses::Find(WarJudgeInfoSimpleMod::kModName) == nullptr)
        WindowClasses::Register<WarJudgeInfoSimpleMod>(WarJudgeInfoSimpleMod::kModName);
    if (WindowClasses::Find(WarChessRestraintMod::kModName) == nullptr)
        WindowClasses::Register<WarChessRestraintMod>(WarChessRestraintMod::kModName);
    ComponentTypes::RegisterOnce<WarChessDetailMod>(WarChessDetailMod::kModName);
    ComponentTypes::RegisterOnce<WarJudgeInfoSimpleMod>(WarJudgeInfoSimpleMod::kModName);
    ComponentTypes::RegisterOnce<WarChessRestraintMod>(WarChessRestraintMod::kModName);
    ComponentTypes::RegisterOnce<SkipWizardStory>(SkipWizardStory::NAME);
    BoardWindow::submitWarData.Install([] {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->SubmitWarData();
    });
    BoardWindow::gameOver.Install([](TezJson::JsonData result) {
        WarChessMod* mod = WarChessMod::warChessMod;
        return mod != nullptr ? mod->GameOver(std::move(result)) : NoWindow(std::move(result));
    });
    BoardWindow::showJudgeInfo.Install([](bool force) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->ShowJudgeInfo(force);
    });
    MapLogic::caseRetreat.Install([](const WarDataPtr& war) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->CaseRetreat(war);
    });  // the result window, its rows and side widgets, and the battle window's hand-over to it
    if (WindowClasses::Find(GameOverMod::kModName) == nullptr)
        WindowClasses::Register<GameOverMod>(GameOverMod::kModName);
    if (WindowClasses::Find(GameOverRePlayMod::kModName) == nullptr)
        WindowClasses::Register<GameOverRePlayMod>(GameOverRePlayMod::kModName);
    ComponentTypes::RegisterOnce<GameOverMod>(GameOverMod::kModName);
    ComponentTypes::RegisterOnce<GameOverRePlayMod>(GameOverRePlayMod::kModName);
    ComponentTypes::RegisterOnce<BattleResultGenControl>(BattleResultGenControl::NAME);
    ComponentTypes::RegisterOnce<NameValueExpControl>(NameValueExpControl::NAME);
    ComponentTypes::RegisterOnce<TeamPlayerLifeControl>(TeamPlayerLifeControl::NAME);
    ComponentTypes::RegisterOnce<PlayerIconNameControl>(PlayerIconNameControl::NAME);
    ComponentTypes::RegisterOnce<KingDoctorIconControl>(KingDoctorIconControl::NAME);
    // the fight preview, its record, its bottom container and its battle data preview
    if (WindowClasses::Find(FightPreviewMod::kModName) == nullptr)
        WindowClasses::Register<FightPreviewMod>(FightPreviewMod::kModName);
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
    RDataSystem::FillSlot(RTrick::NAME, RDataSystem::Step::Start, [] { RTrick::instance().Start(); });
    RDataSystem::FillSlot(RTrick::NAME, RDataSystem::Step::Dispose, [] { RTrick::instance().Dispose(); });
    BattleServices::getCityTrickObj.Install(&RTrick::GetCityTrickObj);
    WarChessMod::openGameOver.Install([](const WarChessMod::GameOverCall& call) {
        GameOverMod::OpenUI(call.result, call.endType, call.warData, call.withdraw, call.isSend, call.opener,
                            TezJson::JsonData(nullptr));
    });
    // the board's turn controls, skill bar, confirm button, skill videos and test line; without a
    // window the board goes on as it does headless
    MapLogic::setSkillButVisable.Install([](bool canRun, const GenDataPtr& gen) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->SetSkillButVisable(canRun, gen);
    });
    MapLogic::showGenInfo.Install([](const GenDataPtr& gen, int style) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->ShowGenInfo(gen, style, nullptr);
    });
    MapLogic::showOKTipButWindow.Install([](int kind, int x, int y) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->ShowOKTipBut(kind, x, y);
    });
    MapLogic::disOKTipButWindow.Install([] {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->DisOKTipBut();
    });
    MapLogic::setAttAreaBtnType.Install([] {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->SetAttAreaBtnType();
    });
    MapLogic::showSkillVideo.Install([](int x, int y, const std::string& key) {
        if (WarChessMod::warChessMod != nullptr)
            WarChessMod::warChessMod->ShowSkillVideo(x, y, key);
        else
            MapLogic::GotoGrid(x, y);
    });
    MapLogic::cancelSkillAreaBut.Install([] {
        if (WarChessMod::warChessMod != nullptr)
            WarChessMod::warChessMod->CancelSkillAreaBut_ClickFun({}, "");
        else
            MapLogic::CancelSkillArea();
    });
    // the fight watcher and the fully automatic battle
    RDataSystem::FillSlot(RFighting::NAME, RDataSystem::Step::Start, [] { RFighting::instance().Start(); });
    RDataSystem::FillSlot(RFighting::NAME, RDataSystem::Step::Dispose,
                          [] { RFighting::instance().Dispose(); });
    DataSyncListener::RegisterClass(std::string(RFighting::NAME), {{RFighting::kFightingStateChangeEvt,
                                                                    &RFighting::FightingStateChangeEvt}});
    InfoScrollViewTextControl::showBase64WarDataPreview.Install(&RFighting::ShowBase64WarDataPreview);
    if (WindowClasses::Find(WarChessFullyAutomaticMod::kModName) == nullptr)
        WindowClasses::Register<WarChessFullyAutomaticMod>(WarChessFullyAutomaticMod::kModName);
    ComponentTypes::RegisterOnce<WarChessFullyAutomaticMod>(WarChessFullyAutomaticMod::kModName);
    RFightTeams::openFightWarChessModShort.Install(
        [] { WarChessFullyAutomaticMod::StartWarChess("RFightTeams"); });
    MapLogic::setTestInfo.Install([](const std::string& text) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->SetTestInfo(text);
    });
    BoardWindow::defSelectGen.Install([] {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->DefSelectGen();
    });
    BoardWindow::rotAngle.Install([](float angle, float time) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->RotAngle(angle, time);
    });
}

void ResetBattleUiForTests() {
    ZRGameSetting::battleWindowOpen.ResetForTests();
    RunRwdListWindow::battleRunning.ResetForTests();
    MapLogic::tipCanvasTr.ResetForTests();
    MapLogic::setDisableMouseEventVal.ResetForTests();
    MapLogic::openWarChessMod.ResetForTests();
    MapLogic::showSkillDetail.ResetForTests();
    for (ServiceHookBase* hook : std::initializer_list<ServiceHookBase*>{&BoardWindow::exists,
                                                                         &BoardWindow::startGame,
                                                                         &BoardWindow::initGame,
                                                                         &BoardWindow::entranceDone,
                                                                         &BoardWindow::refUI,
                                                                         &BoardWindow::lockLoading,
                                                                         &BoardWindow::unLockLoading,
                                                                         &MapLogic::playFullScreenVideo,
                                                                         &MapLogic::playCoverVideoClose,
                                                                         &MapLogic::setTipLayerAlpha,
                                                                         &BoardWindow::startGameCase,
                                                                         &BoardWindow::caseStory,
                                                                         &BoardWindow::casePlayRound,
                                                                         &MapLogic::caseStory,
                                                                         &BoardWindow::creatShowActiveSkill,
                                                                         &BoardWindow::clearLightChange,
                                                                         &BoardWindow::lifeHighlight,
                                                                         &BoardWindow::clearLifeHighlight,
                                                                         &MapLogic::setSkillButVisable,
                                                                         &MapLogic::showGenInfo,
                                                                         &MapLogic::showOKTipButWindow,
                                                                         &MapLogic::disOKTipButWindow,
                                                                         &MapLogic::setAttAreaBtnType,
                                                                         &MapLogic::showSkillVideo,
                                                                         &MapLogic::cancelSkillAreaBut,
                                                                         &MapLogic::setTestInfo,
                                                                         &BoardWindow::defSelectGen,
                                                                         &BoardWindow::rotAngle})
        hook->ResetForTests();
    for (ServiceHookBase* hook :
         std::initializer_list<ServiceHookBase*>{&BoardWindow::submitWarData, &BoardWindow::gameOver,
                                                 &BoardWindow::showJudgeInfo, &MapLogic::caseRetreat})
        hook->ResetForTests();
    for (ServiceHookBase* hook :
         std::initializer_list<ServiceHookBase*>{&GameOverMod::tryAttackCity, &GameOverMod::rePlayFight,
                                                 &GameOverMod::recordModState, &GameOverMod::goNowMod})
        hook->ResetForTests();
    RFighting::ResetForTests();
    RTrick::ResetForTests();
    RDataSystem::ClearSlotsForTests(RTrick::NAME);
    BattleServices::getCityTrickObj.ResetForTests();
    TrickStoryHooks::ResetForTests();
    RFighting::rePlayFight.ResetForTests();
    RDataSystem::ClearSlotsForTests(RFighting::NAME);
    DataSyncListener::UnregisterClass(RFighting::NAME);
    InfoScrollViewTextControl::showBase64WarDataPreview.ResetForTests();
    RFightTeams::openFightWarChessModShort.ResetForTests();
    WarChessMod::ResetGameOverForTests();
    WarChessMod::ResetForTests();
    VSGenMainUIControl::ResetForTests();
    VSGenDetailUIControl::ResetForTests();
    VSStateListUIControl::ResetForTests();
    VSSkillDetailUIControl::ResetForTests();
    WarChessFtTeamTipControl::ResetForTests();
    WarChessFtDialogueControlKingDoctor::ResetForTests();
    FightPreviewMod::ResetForTests();
    WarChessDataPreViewUIControl::ResetForTests();
    FightPreviewDownUIBaseControl::ResetForTests();
    SocialHooks::ResetForTests();
}

}  // namespace tez
