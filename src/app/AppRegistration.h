// The shell's registration: the SDK layer's launch facts, consent store and device facts, the
// game information's orientation answers, the launch records' JSON fields; its static services (and the game
// clock's heartbeat hook) to reset. Start-up calls RegisterApp once, in layer order (main/Startup.h); a test
// that needs it calls ResetAppForTests first.
#pragma once

namespace tez {

void RegisterApp();
// The library's static services back to their start, and what RegisterApp installed or
// registered taken out again.
void ResetAppForTests();

}  // namespace tez
