// The request layer's registration: the socket engine's dropped-send report goes to the game
// connection. Start-up calls RegisterNet once, in layer order (main/Startup.h); the one reset of
// program state (ProgramStateBase::ResetAllForTests) takes it out again.
#pragma once

namespace tez {

void RegisterNet();
}  // namespace tez
