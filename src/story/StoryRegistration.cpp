#include "story/StoryRegistration.h"

#include "battle/engine/ai/WarChessAI.h"
#include "story/WizardPlayClass.h"

namespace tez {

void RegisterStory() {
    WarChessAI::playWizardScript.Install(&WizardPlayClass::PlayCopiedScript);
}

void ResetStoryForTests() {
    WizardPlayClass::ResetForTests();
    WarChessAI::playWizardScript.ResetForTests();
}

}  // namespace tez
