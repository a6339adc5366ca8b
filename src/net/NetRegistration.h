// The request layer's registration: the socket engine's dropped-send report goes to the game
// connection; its static services to reset. Start-up calls RegisterNet once, in layer order
// (main/Startup.h); a test that needs it calls ResetNetForTests first.
#pragma once

namespace tez {

void RegisterNet();
// The library's static services back to their start, and what RegisterNet installed or
// registered taken out again.
void ResetNetForTests();

}  // namespace tez
