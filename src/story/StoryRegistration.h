// The story subsystem's registration: the tutorial player as the battle AI's player of guide
// scripts. Start-up calls RegisterStory once, in layer order (main/Startup.h); its state goes back
// after each test on its own.
#pragma once

namespace tez {

void RegisterStory();

}  // namespace tez
