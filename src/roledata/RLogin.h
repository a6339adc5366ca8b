// The role's login facts (root "login"): login, logout and registration times, values by key,
// today's and all-time playing time, and the days spent offline. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"

namespace tez {

class LoginDtCls;

class RLogin {
  public:
    // Playing seconds, in "any" and "day_any".
    static constexpr std::string_view login_playing_sec = "login_playing_sec_v0";
    static constexpr std::string_view login_heart_last_t = "login_heart_last_t";

    static inline ProgramState<bool> running{"RLogin.running", false};
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    static std::shared_ptr<LoginDtCls> loginDtCls();
    static int64_t login_timestamp();
    static int64_t logout_timestamp();
    static int64_t reg_timestamp();
    static int64_t GetInt(std::string_view key, int64_t defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static int64_t GetTodayPlaySeconds();
    static int32_t GetTodayPlayMin();
    // `ts` is not used.
    static int64_t GetNormalPlaySeconds(int64_t ts = 0);
    static int32_t GetNormalPlayMin();
    // Whole days between the last logout and the reference time: the login time when the role
    // has logged in since, else ts (0 = now). Never below 0.
    static int GetOutlineDays(int64_t ts = 0);
    static bool CaseRoleGunFu();
};

}  // namespace tez
