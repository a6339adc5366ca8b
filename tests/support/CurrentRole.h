// Makes a role of the account the current one, as the login screens do: the role entered into
// the account's roles and its id chosen.
#pragma once

#include <cstdint>
#include <string>

#include "login/base/AccountCls.h"

namespace tez::test {

inline RoleCls& SetCurrentRole(int32_t serverId, const std::string& roleId, const std::string& token) {
    RoleCls& role = AccountCls::roles[roleId];
    role.role_id = roleId;
    role.server_id = serverId;
    role.token = token;
    AccountCls::current_role_id = roleId;
    return role;
}

}  // namespace tez::test
