// The configuration subsystem's registration: the facade as the reward tables' reader, the
// building cache's drop on a map change, and the JSON fields of the table records. Start-up calls
// RegisterConfig once, in layer order (main/Startup.h); a test that needs it calls
// ResetConfigForTests first.
#pragma once

namespace tez {

void RegisterConfig();
// The library's static services back to their start, and what RegisterConfig installed or
// registered taken out again.
void ResetConfigForTests();

}  // namespace tez
