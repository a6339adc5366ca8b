#include "story/StoryRegistration.h"

#include "app/launch/RU3AppAccLogin.h"
#include "app/launch/RU3CommonFunc.h"
#include "battle/engine/ai/WarChessAI.h"
#include "roledata/readers/RDataSystem.h"
#include "story/MissionModRunStory.h"
#include "story/RunMissionManager.h"
#include "story/WizardPlayClass.h"

namespace tez {

void RegisterStory() {
    WarChessAI::playWizardScript.Install(&WizardPlayClass::PlayCopiedScript);
    RDataSystem::FillSlot(MissionModRunStory::NAME, RDataSystem::Step::Start, [] { MissionModRunStory::instance().Start(); });
    RDataSystem::FillSlot(MissionModRunStory::NAME, RDataSystem::Step::Dispose, [] { MissionModRunStory::instance().Dispose(); });
    // the shell's stories
    RU3CommonFunc::tryRunMission.Install(&RunMissionManager::TryRunMission);
    RU3AppAccLogin::tryRunMissionNormalDirect.Install(&RunMissionManager::TryRunMissionNormalDirect);
}

void ResetStoryForTests() {
    WizardPlayClass::ResetForTests();
    WarChessAI::playWizardScript.ResetForTests();
    MissionModRunStory::ResetForTests();
    RDataSystem::ClearSlotsForTests(MissionModRunStory::NAME);
    // the shell's stories
    RunMissionManager::ResetForTests();
    RU3CommonFunc::tryRunMission.ResetForTests();
    RU3AppAccLogin::tryRunMissionNormalDirect.ResetForTests();
}

}  // namespace tez
