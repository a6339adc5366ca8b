#include "story/StoryRegistration.h"

#include "battle/engine/ai/WarChessAI.h"
#include "roledata/readers/RDataSystem.h"
#include "story/MissionModRunStory.h"
#include "story/WizardPlayClass.h"

namespace tez {

void RegisterStory() {
    WarChessAI::playWizardScript.Install(&WizardPlayClass::PlayCopiedScript);
    RDataSystem::FillSlot(MissionModRunStory::NAME, RDataSystem::Step::Start, [] { MissionModRunStory::instance().Start(); });
    RDataSystem::FillSlot(MissionModRunStory::NAME, RDataSystem::Step::Dispose, [] { MissionModRunStory::instance().Dispose(); });
}

void ResetStoryForTests() {
    WizardPlayClass::ResetForTests();
    WarChessAI::playWizardScript.ResetForTests();
    MissionModRunStory::ResetForTests();
    RDataSystem::ClearSlotsForTests(MissionModRunStory::NAME);
}

}  // namespace tez
