#include "story/StoryRegistration.h"

#include "app/ApplicationEvent.h"
#include "app/launch/RU3AppAccLogin.h"
#include "app/launch/RU3CommonFunc.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/ai/WarChessAI.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RWealthGetLack.h"
#include "platform/assets/ComponentTypes.h"
#include "story/GenSkeletonUIControl.h"
#include "story/MissionModRunStory.h"
#include "story/RunMissionManager.h"
#include "story/WizardPlayClass.h"
#include "story/WizardRecordClass.h"
#include "ui/framework/ModManage.h"

namespace tez {

void RegisterStory() {
    WarChessAI::playWizardScript.Install(&WizardPlayClass::PlayCopiedScript);
    RDataSystem::FillSlot(MissionModRunStory::NAME, RDataSystem::Step::Start, [] { MissionModRunStory::instance().Start(); });
    RDataSystem::FillSlot(MissionModRunStory::NAME, RDataSystem::Step::Dispose, [] { MissionModRunStory::instance().Dispose(); });
    // The click router's tutorial filter and recorder.
    ModManage::isWizarding.Install([] { return WizardPlayClass::isWizarding; });
    ApplicationEvent::isWizarding.Install([] { return WizardPlayClass::isWizarding; });
    MapLogic::isWizarding.Install([] { return WizardPlayClass::isWizarding; });
    MapLogic::focusWizardPoint.Install(&WizardPlayClass::FocusWizardPoint);
    MapLogic::startMaskAni.Install(&WizardPlayClass::StartMaskAni);
    ModManage::wizardCanGoOn.Install(&WizardPlayClass::CanGoOn);
    ModManage::isRecord.Install([] { return WizardRecordClass::isRecord; });
    ModManage::recordEvent.Install(&WizardRecordClass::RecordEvent);
    // the shell's stories
    RU3CommonFunc::tryRunMission.Install(&RunMissionManager::TryRunMission);
    RWealthGetLack::tryRunMission.Install([](const RWealthGetLack::MissionRun& run) {
        return RunMissionManager::TryRunMission(run.opener, run.area, run.missId, run.defStoryIndex, run.parIndex,
                                                run.forcePlay);
    });
    RU3AppAccLogin::tryRunMissionNormalDirect.Install(&RunMissionManager::TryRunMissionNormalDirect);
    platform::ComponentTypes::RegisterOnce<GenSkeletonUIControl>(std::string(GenSkeletonUIControl::ClassName));
}

void ResetStoryForTests() {
    WizardPlayClass::ResetForTests();
    WarChessAI::playWizardScript.ResetForTests();
    MissionModRunStory::ResetForTests();
    RDataSystem::ClearSlotsForTests(MissionModRunStory::NAME);
    WizardRecordClass::ResetForTests();
    ModManage::isWizarding.ResetForTests();
    ApplicationEvent::isWizarding.ResetForTests();
    MapLogic::isWizarding.ResetForTests();
    MapLogic::focusWizardPoint.ResetForTests();
    MapLogic::startMaskAni.ResetForTests();
    ModManage::wizardCanGoOn.ResetForTests();
    ModManage::isRecord.ResetForTests();
    ModManage::recordEvent.ResetForTests();
    // the shell's stories
    RunMissionManager::ResetForTests();
    RU3CommonFunc::tryRunMission.ResetForTests();
    RWealthGetLack::tryRunMission.ResetForTests();
    RU3AppAccLogin::tryRunMissionNormalDirect.ResetForTests();
}

}  // namespace tez
