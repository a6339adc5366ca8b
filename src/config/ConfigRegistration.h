// The configuration subsystem's registration: nothing to install yet; its store, facade, texts
// and table caches to reset. Start-up calls RegisterConfig once, in layer order (main/Startup.h);
// a test that needs it calls ResetConfigForTests first.
#pragma once

namespace tez {

void RegisterConfig();
// The library's static services back to their start, and what RegisterConfig installed or
// registered taken out again.
void ResetConfigForTests();

}  // namespace tez
