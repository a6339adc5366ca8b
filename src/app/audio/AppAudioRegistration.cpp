#include "app/audio/AppAudioRegistration.h"

#include "app/audio/AudioManager.h"
// The library's hooks, answered by the window framework, the board, the battle window and the
// missions: included here so that every program with this library lists them.
#include "app/audio/RU3BG.h"
#include "app/audio/ZRGameSetting.h"

namespace tez {

void RegisterAppAudio() {}

}  // namespace tez
