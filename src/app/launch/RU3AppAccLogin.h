// The first login window of the login scene: the main buttons at once after a logout towards the
// server selection, else a pre-login story when one is configured, else the start window. The
// story player is reached through a hook. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"

namespace tez {

// The pre-login story. Nothing in this client sets it: the slot stays empty.
class RU3LoginPreConf {
  public:
    static inline ProgramState<std::string> accLoginPreMID{"RU3LoginPreConf.accLoginPreMID"};
    static void ResetForTests() { accLoginPreMID.clear(); }
};

class RU3AppAccLogin {
  public:
    static constexpr std::string_view NAME = "RU3AppAccLogin";

    // RunMissionManager.TryRunMissionNormalDirect(opener, area, missId) without extra parameters.
    // Default: no story player, false.
    static inline ServiceHook<bool(const std::string& opener, const std::string& area,
                                   const std::string& missId)>
        tryRunMissionNormalDirect{
            "RU3AppAccLogin.tryRunMissionNormalDirect",
            [](const std::string&, const std::string&, const std::string&) { return false; }};

    static void TryPreActionAndAccLogin();
    // "LoginStartMod", single, layer 1.
    static void OpenLoginStartMod();
};

}  // namespace tez
