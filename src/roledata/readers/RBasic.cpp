/*
 * Answers questions about the current player by reading the account state and the role-data tree
 * at each call, so nothing is cached here and a role change shows at the next call.
 */
#include "roledata/readers/RBasic.h"

#include <charconv>

#include "config/tables/BasicCFG.h"
#include "login/base/AccountCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/URLManager.h"

namespace tez {

std::string RBasic::role_id_str() {
    return AccountCls::current_role_id;
}

int64_t RBasic::role_id() {
    const std::string& text = AccountCls::current_role_id;
    int64_t id = 0;
    // The whole text must be consumed: "12a" stops at the a and gives 0, as do an empty text and a
    // number too large for int64_t.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc() && end == text.data() + text.size() ? id : 0;
}

std::string RBasic::GetNick() {
    const auto& basic = RoleDataClass::Instance().basic;
    return basic ? basic->nick : std::string();
}

std::string RBasic::GetIcon() {
    const auto& basic = RoleDataClass::Instance().basic;
    return basic ? basic->iconId : std::string();
}

std::string RBasic::GetIconURL() {
    return URLManager::GetPlayerIconURL(GetIcon());
}

bool RBasic::CaseSelf(int64_t roleID) {
    // The ids are compared as text, so a current id of "007" does not match 7. The test for 0
    // keeps a current id of "0" from matching.
    return roleID != 0 && AccountCls::current_role_id == std::to_string(roleID);
}

std::string RBasic::token() {
    const RoleCls* role = AccountCls::current_role();
    return role != nullptr ? role->token : std::string();
}

// 0 without a current role.
int32_t RBasic::GetServerID() {
    const RoleCls* role = AccountCls::current_role();
    return role != nullptr ? role->server_id : 0;
}

bool RBasic::CaseGameMaster() {
    const auto& authority = RoleDataClass::Instance().authority;
    return authority && authority->gm == 1;
}

int RBasic::GetVip() {
    return BasicCFG::GetRoleVip();
}

}  // namespace tez
