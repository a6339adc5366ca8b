// The story subsystem's registration: the tutorial player as the battle AI's player of guide
// scripts. Start-up calls RegisterStory once, in layer order (main/Startup.h); a test that needs
// it calls ResetStoryForTests first.
#pragma once

namespace tez {

void RegisterStory();
// The library's static services back to their start, and what RegisterStory installed or
// registered taken out again.
void ResetStoryForTests();

}  // namespace tez
