/*
 * Reads login facts by key from the login root and playing time from the any maps, holding no copy
 * of either. While the login root is none, each keyed read falls back to its default, so the three
 * timestamps read as 0.
 */
#include "roledata/RLogin.h"

#include <algorithm>

#include "app/GameTime.h"
#include "roledata/LoginDtCls.h"
#include "roledata/RAny.h"
#include "roledata/RDicValues.h"
#include "roledata/RoleDataClass.h"

namespace tez {

std::shared_ptr<LoginDtCls> RLogin::loginDtCls() {
    return RoleDataClass::Instance().login;
}

int64_t RLogin::GetInt(std::string_view key, int64_t defaultValue) {
    auto login = loginDtCls();
    return login ? RDicValues::GetDictInt(login->ints, key, defaultValue) : defaultValue;
}

std::string RLogin::GetString(std::string_view key, std::string_view defaultValue) {
    auto login = loginDtCls();
    return login ? RDicValues::GetDictString(login->strings, key, defaultValue) : std::string(defaultValue);
}

int64_t RLogin::login_timestamp() {
    return GetInt("login_timestamp", 0);
}
int64_t RLogin::logout_timestamp() {
    return GetInt("logout_timestamp", 0);
}
int64_t RLogin::reg_timestamp() {
    return GetInt("reg_timestamp", 0);
}

int64_t RLogin::GetTodayPlaySeconds() {
    return RAny::GetDayAny(login_playing_sec);
}
int32_t RLogin::GetTodayPlayMin() {
    // Divides before narrowing and drops the rest: 119 seconds give 1 minute.
    return static_cast<int32_t>(GetTodayPlaySeconds() / 60);
}
int64_t RLogin::GetNormalPlaySeconds(int64_t) {
    return RAny::GetNormalAny(login_playing_sec);
}
int32_t RLogin::GetNormalPlayMin() {
    return static_cast<int32_t>(GetNormalPlaySeconds() / 60);
}

int RLogin::GetOutlineDays(int64_t ts) {
    if (ts == 0) ts = GameTime::GetTimestamp();
    const int64_t login = login_timestamp();
    const int64_t logout = logout_timestamp();
    // A login later than the logout has ended the absence, so it is measured up to that login;
    // otherwise it still runs, up to ts.
    const int64_t reference = login > logout ? login : ts;
    // The start is moved one day past the logout, so the first day away does not count; a shorter
    // absence is held at 0.
    return std::max(GameTime::GetDaysBetweenTms(reference, logout + GameTime::DAY_SECONDS), 0);
}

bool RLogin::CaseRoleGunFu() {
    return GetInt("gunfu", 0) == 1;
}

}  // namespace tez
