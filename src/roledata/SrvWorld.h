// The game server's (the world's) opening times and which day and week of the world it is, for
// the mission conditions. The times come with every role login's extra push and stay after a
// logout until the next login. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"

namespace tez {

class SrvWorld {
  public:
    static constexpr std::string_view NAME = "SrvWorld";
    static constexpr std::string_view LOGIN_EXTRA_EVENT = "s2c_role_id_login_extra";

    // Unix seconds; 0 until known. openTime drives the day and week counts, openTimeReal their
    // real twins.
    static inline ProgramState<int64_t> openTime{"SrvWorld.openTime", 0};
    static inline ProgramState<int64_t> openTimeReal{"SrvWorld.openTimeReal", 0};

    // Listens to the login extra push under the owner key NAME.
    static void Init();
    static void Dispose();
    // The event data is the push value record (LongCmdDispatchValue) that the game link raises;
    // its JSON value gives "open_time" and "open_timeReal", each the present time when absent.
    // Data of another kind is ignored with a warning.
    static void LoginExtraInfoComplete(const std::string& evt, const std::any& value);

    static int64_t GetOpenTime() { return openTime; }
    static int64_t GetOpenTimeReal() { return openTimeReal; }
    // 0 on the opening day (server-local days), 1 the day after.
    static int GetDayIndex();
    static int GetDayIndex(int64_t ts);
    static int GetDayIndexReal();
    static int GetDayIndexReal(int64_t ts);
    // 0 in the opening week.
    static int GetWeakIndex();
    static int GetWeakIndex(int64_t ts);
    static int GetWeakIndexReal();
    static int GetWeakIndexReal(int64_t ts);

    // Stops listening, and forgets the times (the reset after each test does this too).
    static void ResetForTests();
    static inline StateReset resetForTests{"SrvWorld.ResetForTests", &ResetForTests};
};

}  // namespace tez
