// The core library's registration: nothing to install. Start-up calls RegisterCore once, in layer
// order (main/Startup.h). Its state is program state (core/state/ProgramState.h), back to its start
// after each test; the JSON path pool and the string interning are not, as paths and texts made
// before are still in use.
#pragma once

namespace tez {

void RegisterCore();

}  // namespace tez
