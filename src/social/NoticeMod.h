// The announcement window's automatic run, as the login main screen starts it; the window
// itself comes with the notices. Main thread only.
#pragma once

#include "core/state/ProgramState.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_NoticeMod : public ModPar {};

class NoticeMod {
  public:
    static constexpr const char* kModName = "NoticeMod";
    // Opens "NoticeMod" once per run of the application, when the notice server has sent any
    // notice and the window has a template; otherwise nothing.
    static void AutoRun();

  private:
    static inline ProgramState<bool> autoRunDone_{"NoticeMod.autoRunDone_", false};
};

}  // namespace tez
