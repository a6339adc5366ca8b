// The teams' low part: nothing to install, nothing to reset yet. Start-up calls RegisterTeamsBase
// once, in layer order (main/Startup.h); a test that needs it calls ResetTeamsBaseForTests first.
#pragma once

namespace tez {

void RegisterTeamsBase();
// The library's static services back to their start, and what RegisterTeamsBase installed or
// registered taken out again.
void ResetTeamsBaseForTests();

}  // namespace tez
