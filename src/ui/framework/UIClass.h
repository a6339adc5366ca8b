// The window manager. So far only its routine host: routines that run on the framework's host
// object for the whole run, across window and scene changes. The window framework completes it.
// Main thread only.
#pragma once

#include "platform/frame/Routine.h"

namespace tez {

class UIClass {
  public:
    static platform::RoutineHandle StartRoutine(platform::Routine routine);
    // Ends the routine; nothing when it has ended.
    static void StopRoutine(platform::RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace tez
