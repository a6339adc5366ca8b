// A logo window that can stand in for scene 1's slideshow: it preloads the window templates,
// syncs the configuration, starts the UI style and the application events, then opens its first
// window once the templates are in, the settings are fetched (getSettingState 1) and at least
// 1 s has passed since it started. The back key on it means leaving, as on a root window. Nothing
// in the client sets getSettingState: without a setter the window waits. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class ModPar_GameLogo : public ModPar {
  public:
    // The window to open when the logo is done.
    std::string firstModName;
};

class GameLogoMod : public TezModBase {
  public:
    static constexpr const char* kName = "GameLogoMod";
    static constexpr double kMinSeconds = 1.0;

    GameLogoMod() : TezModBase(kName) {}
    explicit GameLogoMod(std::string name) : TezModBase(std::move(name)) {}

    // 0 waiting, 1 settings fetched, -1 the fetch failed (a message, then waiting again).
    int getSettingState = 0;
    // For OpenFirstMod: the window to open and the logo window's own name.
    static inline ProgramState<std::string> firstModName{"GameLogoMod.firstModName"};
    static inline ProgramState<std::string> modNameStr{"GameLogoMod.modNameStr"};

    // Opens firstModName with no parameter record, the logo window as opener.
    static void OpenFirstMod();
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }
    void GetSetting() {}

    static void ResetForTests() {
        firstModName.clear();
        modNameStr.clear();
    }

  protected:
    void Start() override;

  private:
    platform::Routine StartIE();
    platform::RoutineHandle start_;
    platform::RoutineHandle preload_;
};

}  // namespace tez
