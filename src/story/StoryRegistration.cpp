#include "story/StoryRegistration.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/launch/RU3AppAccLogin.h"
#include "app/launch/RU3CommonFunc.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/ai/WarChessAI.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/TrickStoryHooks.h"
#include "battle/ui/WarChessFtTeamTipControl.h"
#include "battle/ui/WarChessMod.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/MissionTermReport.h"
#include "missions/RTaskList.h"
#include "platform/assets/ComponentTypes.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RWealthGetLack.h"
#include "story/MissionModRunStory.h"
#include "story/ModPar_StoryPlayerModExtend.h"
#include "story/ModPar_StoryPlayerStyle0Mod.h"
#include "story/ModPar_StoryPlayerStyle1Mod.h"
#include "story/RoleAniAnd3DUIControl.h"
#include "story/RunMissionManager.h"
#include "story/StoryBtnListUIControl.h"
#include "story/StoryGen3DRenderControl.h"
#include "story/StoryMaskBackUIControl.h"
#include "story/StoryPlayer.h"
#include "story/StoryPlayerStyle0Mod.h"
#include "story/StoryPlayerStyle1Mod.h"
#include "story/StoryPlayerStyle2Mod.h"
#include "story/StoryPrefabExtendControl.h"
#include "story/StoryRepContext.h"
#include "story/StoryTabListUIControl.h"
#include "story/StoryVideoUIControl.h"
#include "story/WizardOverlays.h"
#include "story/WizardPlayClass.h"
#include "story/WizardRecordClass.h"
#include "story/WorldCityDialogueMod.h"
#include "story/base/StoryBattleHooks.h"
#include "story/display/GenHeadUIControl.h"
#include "story/display/GenSkeletonUIControl.h"
#include "teams/base/RFightTeams.h"
#include "ui/framework/ExtendRegistries.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/ModPar_HelpMod.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

namespace {

// A stratagem's line in the style-1 window: its choices as the tab list, whose pick the window
// reports by the tab's key a moment later, like any other element, to the stratagem's answer.
void OpenTrickDialogue(const TrickDialogue& d) {
    auto par = std::make_shared<ModPar_StoryPlayerStyle1Mod>();
    par->genID = d.genId;
    par->msg = d.msg;
    if (!d.tabs.empty()) {
        std::string texts[4];
        for (size_t i = 0; i < d.tabs.size() && i < 4; ++i) texts[i] = d.tabs[i].second;
        par->SetTabList(d.maxSelectable, d.sizeStyle, nullptr, TezJson::JsonData(nullptr), texts[0], texts[1],
                        texts[2], texts[3]);
    }
    if (!d.rwdArr.IsNull()) par->SetRwdDataArr(d.rwdArr);
    const auto onButton = d.onButton;
    par->clickCustomBtnFunc = [onButton](TezModBase*, const std::string& objName, const std::string&) {
        return !onButton || onButton(objName);
    };
    UIClass::OpenUIMod(StoryPlayerStyle1Mod::kModName, par, d.opener);
}

// A quiz question in the style-1 window: the answers as its tabs, the right one as the tab list's
// result; the tapped tab's key reaches the answer a moment later.
bool OpenQuestionWindow(const std::string& genID, const std::string& genName, const std::string& title,
                        const std::vector<std::string>& answers, int answerIndex,
                        StoryPlayer::AnswerFunc answer) {
    if (answers.size() < 2 || answers.size() > 4) return false;
    auto par = std::make_shared<ModPar_StoryPlayerStyle1Mod>();
    par->msg = title;
    par->genID = genID;
    par->name = genName;
    TezJson::JsonData result = TezJson::JsonData::NewArray();
    result.AddInt(answerIndex);
    std::string texts[4];
    for (size_t i = 0; i < answers.size(); ++i) texts[i] = answers[i];
    par->SetTabList(static_cast<int>(answers.size()), 0, nullptr, result, texts[0], texts[1], texts[2],
                    texts[3]);
    par->clickCustomBtnFuncUniqueLicense = std::move(answer);
    UIClass::OpenUIMod(StoryPlayerStyle1Mod::kModName, par, std::string(StoryPlayer::NAME), true);
    return true;
}

// What RegisterStory filled taken out again, and the story runner it made released, so that the
// next registration starts from empty slots.
StateReset registered{"StoryRegistration.registered", [] {
                          MissionModRunStory::ResetForTests();
                          RDataSystem::ClearSlotsForTests(MissionModRunStory::NAME);
                      }};

}  // namespace

void RegisterStory() {
    WarChessAI::playWizardScript.Install(&WizardPlayClass::PlayCopiedScript);
    RDataSystem::FillSlot(MissionModRunStory::NAME, RDataSystem::Step::Start,
                          [] { MissionModRunStory::instance().Start(); });
    RDataSystem::FillSlot(MissionModRunStory::NAME, RDataSystem::Step::Dispose,
                          [] { MissionModRunStory::instance().Dispose(); });
    // The mission timer's story side: the run manager's global result listener lives as long as
    // the missions' data services; the automatic runs; the guide that holds them back.
    AreaMissions::startGlobal.Install(&RunMissionManager::StartGlobal);
    AreaMissions::stopGlobal.Install(&RunMissionManager::StopGlobal);
    AreaMissions::tryRunMission.Install(&RunMissionManager::TryRunMission);
    AreaMissions::isWizarding.Install([] { return WizardPlayClass::isWizarding.Get(); });
    AreaMissions::strictWizardStepShown.Install([] {
        return WizardPlayClass::nowShowWizardInfo != nullptr &&
               WizardPlayClass::nowShowWizardInfo->canfaultTolerant == 0;
    });
    // The click router's tutorial filter and recorder.
    ModManage::isWizarding.Install([] { return WizardPlayClass::isWizarding.Get(); });
    ApplicationEvent::isWizarding.Install([] { return WizardPlayClass::isWizarding.Get(); });
    MapLogic::isWizarding.Install([] { return WizardPlayClass::isWizarding.Get(); });
    MapLogic::focusWizardPoint.Install(&WizardPlayClass::FocusWizardPoint);
    MapLogic::startMaskAni.Install(&WizardPlayClass::StartMaskAni);
    ModManage::wizardCanGoOn.Install(&WizardPlayClass::CanGoOn);
    ModManage::isRecord.Install([] { return WizardRecordClass::isRecord.Get(); });
    ModManage::recordEvent.Install(&WizardRecordClass::RecordEvent);
    // The battle window stops the guide when the player skips the tutorial's first battle.
    WarChessMod::stopWizard.Install(&WizardPlayClass::StopWizard);
    // the guide's overlay templates
    RegisterWizardOverlays();
    // Guides started by name from data.
    if (ExtendStaticFuncs::FindPlain("WizardPlayClass", "PlayWizard") == nullptr)
        ExtendStaticFuncs::Register(
            "WizardPlayClass", "PlayWizard",
            ExtendStaticFuncs::Plain([](const TezJson::JsonData& cfg) { WizardPlayClass::PlayWizard(cfg); }));
    // the shell's stories
    RU3CommonFunc::tryRunMission.Install(&RunMissionManager::TryRunMission);
    RWealthGetLack::tryRunMission.Install([](const RWealthGetLack::MissionRun& run) {
        return RunMissionManager::TryRunMission(run.opener, run.area, run.missId, run.defStoryIndex,
                                                run.parIndex, run.forcePlay);
    });
    RU3AppAccLogin::tryRunMissionNormalDirect.Install(
        [](const std::string& opener, const std::string& area, const std::string& missId) {
            return RunMissionManager::TryRunMissionNormalDirect(opener, area, missId, nullptr);
        });
    // a story battle's fight preview and its cost
    StoryPlayer::openFightPreview.Install([](const StoryPlayer::FightPreviewPm& pm) {
        auto par = std::make_shared<ModPar_FightPreviewMod>();
        par->fightType = pm.fightType;
        par->unionID = pm.unionID;
        par->city = pm.city;
        // the record empties what it holds when it goes
        par->extParJs = TezJson::JsonObjectUtils::Clone(pm.extParJs);
        par->confirmCallFunc = pm.confirmCallFunc;
        par->cancelCallFunc = pm.cancelCallFunc;
        UIClass::OpenUIMod(FightPreviewMod::kModName, par, "StoryPlayer", true, false, -1, true, false);
    });
    StoryPlayer::getCurSelectFtTeamIndex.Install(&RFightTeams::GetCurSelectFtTeamIndex);
    // the task list's extra fight: the story player's fight object and paragraph parameters
    RTaskList::setFightJs.Install(&StoryPlayer::SetFightJs);
    RTaskList::addExtraJs.Install(&StoryPlayer::AddExtraJs);
    RTaskList::getFightJs.Install([] { return StoryPlayer::fightJs.Get(); });
    RTaskList::dealNorClone.Install(&StoryPlayer::dealNorClone);
    BattleServices::getRwdObjShowCloneFromExtraJs.Install(
        &ModPar_StoryPlayerModExtend::GetRwdObjShowCloneFromExtraJs);
    // the battle board's, the battle window's and the battle plays' stories
    MapLogic::setStoryPlayerGlobalMask.Install([] { StoryPlayer::globalMask = true; });
    StoryBattleHooks::tryRunMissionNormal.Install([](const std::string& opener, const std::string& area,
                                                     const std::string& missId, const RunMissExtPm& pm) {
        return RunMissionManager::TryRunMissionNormal(opener, area, missId,
                                                      std::make_shared<RunMissExtPm>(pm));
    });
    StoryBattleHooks::tryRunMissionNormalDirect.Install([](const std::string& opener, const std::string& area,
                                                           const std::string& missId,
                                                           const RunMissExtPm& pm) {
        return RunMissionManager::TryRunMissionNormalDirect(opener, area, missId,
                                                            std::make_shared<RunMissExtPm>(pm));
    });
    StoryBattleHooks::getDebugCommonID.Install(&StoryPlayer::GetDebugCommonID);
    // the city stratagems' dialogue, video and story
    TrickStoryHooks::openDialogue.Install(&OpenTrickDialogue);
    // the quiz's question
    StoryPlayer::openQuestionWindow.Install(&OpenQuestionWindow);
    TrickStoryHooks::setVideo.Install([](platform::SceneObject* videoUI, const std::string& url, bool loop) {
        if (auto* video = videoUI != nullptr ? videoUI->GetComponent<StoryVideoUIControl>() : nullptr)
            video->SetVideo(url, loop, nullptr);
    });
    TrickStoryHooks::runAreaStoryList.Install(&RunMissionManager::RunAreaStoryList);
    WarChessMod::tryRunMissionNormal.Install([](const WarChessMod::MissionRun& run) {
        auto pm = std::make_shared<RunMissExtPm>();
        pm->parIndex = run.parIndex;
        RunMissionManager::TryRunMissionNormal(run.opener, run.area, run.missId, pm);
    });
    // The only member of the run manager that data may call by name.
    if (ExtendStaticFuncs::FindPlain(RunMissionManager::NAME, "TryRunMissionJson") == nullptr)
        ExtendStaticFuncs::Register(std::string(RunMissionManager::NAME), "TryRunMissionJson",
                                    ExtendStaticFuncs::Plain([](const TezJson::JsonData& json) {
                                        RunMissionManager::TryRunMissionJson(json);
                                    }));
    // the story text templating: help texts in the context "force", term reports in the term's
    ModPar_HelpMod::replaceStoryText.Install([](const std::string& text) {
        return StoryRepContext::GetReplacedStr(text, StoryRepContext::GetRepContext("force", {}, {}), nullptr,
                                               TezJson::JsonData(nullptr), TezJson::JsonData(nullptr));
    });
    MissionTermReport::replaceStoryText.Install([](const std::string& msg, const std::string& area,
                                                   const std::string& missId, const std::string& termKey) {
        return StoryRepContext::GetReplacedStr(msg, StoryRepContext::GetRepContext(area, missId, termKey),
                                               nullptr, TezJson::JsonData(nullptr),
                                               TezJson::JsonData(nullptr));
    });
    platform::ComponentTypes::RegisterOnce<GenSkeletonUIControl>(
        std::string(GenSkeletonUIControl::ClassName));
    // the story windows' widgets and the style-0 narration window with its record
    platform::ComponentTypes::RegisterOnce<StoryVideoUIControl>(std::string(StoryVideoUIControl::ClassName));
    platform::ComponentTypes::RegisterOnce<StoryPrefabExtendControl>(
        std::string(StoryPrefabExtendControl::ClassName));
    platform::ComponentTypes::RegisterOnce<StoryBtnListUIControl>(
        std::string(StoryBtnListUIControl::ClassName));
    platform::ComponentTypes::RegisterOnce<StoryMaskBackUIControl>(
        std::string(StoryMaskBackUIControl::ClassName));
    platform::ComponentTypes::RegisterOnce<StoryTabListUIControl>(
        std::string(StoryTabListUIControl::ClassName));
    platform::ComponentTypes::RegisterOnce<StoryTabUIControl>(std::string(StoryTabUIControl::ClassName));
    if (WindowClasses::Find(StoryPlayerStyle0Mod::kModName) == nullptr)
        WindowClasses::Register<StoryPlayerStyle0Mod>(StoryPlayerStyle0Mod::kModName);
    platform::ComponentTypes::RegisterOnce<StoryPlayerStyle0Mod>(StoryPlayerStyle0Mod::kModName);
    if (ModPar::FindClass("ModPar_StoryPlayerStyle0Mod") == nullptr)
        ModPar::Register<ModPar_StoryPlayerStyle0Mod>("ModPar_StoryPlayerStyle0Mod");
    // the style-1 dialogue window with its record and the role display's widgets
    platform::ComponentTypes::RegisterOnce<RoleAniAnd3DUIControl>(
        std::string(RoleAniAnd3DUIControl::ClassName));
    platform::ComponentTypes::RegisterOnce<StoryGen3DRenderControl>(
        std::string(StoryGen3DRenderControl::ClassName));
    platform::ComponentTypes::RegisterOnce<GenHeadUIControl>(std::string(GenHeadUIControl::ClassName));
    if (WindowClasses::Find(StoryPlayerStyle1Mod::kModName) == nullptr)
        WindowClasses::Register<StoryPlayerStyle1Mod>(StoryPlayerStyle1Mod::kModName);
    platform::ComponentTypes::RegisterOnce<StoryPlayerStyle1Mod>(StoryPlayerStyle1Mod::kModName);
    if (ModPar::FindClass("ModPar_StoryPlayerStyle1Mod") == nullptr)
        ModPar::Register<ModPar_StoryPlayerStyle1Mod>("ModPar_StoryPlayerStyle1Mod");
    // the style-2 dialogue window with its record
    if (WindowClasses::Find(StoryPlayerStyle2Mod::kModName) == nullptr)
        WindowClasses::Register<StoryPlayerStyle2Mod>(StoryPlayerStyle2Mod::kModName);
    platform::ComponentTypes::RegisterOnce<StoryPlayerStyle2Mod>(StoryPlayerStyle2Mod::kModName);
    if (ModPar::FindClass("ModPar_StoryPlayerStyle2Mod") == nullptr)
        ModPar::Register<ModPar_StoryPlayerStyle2Mod>("ModPar_StoryPlayerStyle2Mod");
    // the invisible action window of the story's client paragraphs
    if (WindowClasses::Find(WorldCityDialogueMod::kModName) == nullptr)
        WindowClasses::Register<WorldCityDialogueMod>(WorldCityDialogueMod::kModName);
    platform::ComponentTypes::RegisterOnce<WorldCityDialogueMod>(WorldCityDialogueMod::kModName);
    // The dialogue's king and doctor lines are spoken by the battle board's speech bubble.
    WorldCityDialogueMod::showKingDoctorDialogue.Install(&WarChessFtDialogueControlKingDoctor::ShowDialogue);
    if (ModPar::FindClass("ModPar_WorldCityDialogueMod") == nullptr)
        ModPar::Register<ModPar_WorldCityDialogueMod>("ModPar_WorldCityDialogueMod");
}

}  // namespace tez
