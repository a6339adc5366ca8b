// The audio and game settings' registration: nothing of the libraries below waits on them yet;
// their static services to reset. Start-up calls RegisterAppAudio once, in layer order
// (main/Startup.h); a test that needs it calls ResetAppAudioForTests first.
#pragma once

namespace tez {

void RegisterAppAudio();
// The library's static services back to their start.
void ResetAppAudioForTests();

}  // namespace tez
