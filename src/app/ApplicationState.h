// Where the client stands: ready, at the login screen, logged in to a game server, changing.
// Set by the start-up and login flows. Main thread only.
#pragma once

#include <cstdint>

#include "core/state/ProgramState.h"

namespace tez {

class ApplicationState {
  public:
    static constexpr int32_t READY = 0;
    static constexpr int32_t READY_TO_LOGIN = 1;
    static constexpr int32_t LOGINED_GAME_SRV = 2;
    static constexpr int32_t STATE_CHANGING = 3;

    static inline ProgramState<int32_t> state{"ApplicationState.state", READY};

    static bool CaseLoginedGameSrv() { return state == LOGINED_GAME_SRV; }
    static void ResetForTests() { state = READY; }
};

}  // namespace tez
