// The teams' low part: nothing to install, nothing to reset yet. Start-up calls RegisterTeamsBase
// once, in layer order (main/Startup.h); its state goes back after each test on its own.
#pragma once

namespace tez {

void RegisterTeamsBase();

}  // namespace tez
