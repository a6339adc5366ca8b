// The account model's questions, as the login screens ask them after an answer has filled it:
// each must answer without a crash and name what the model's maps hold.
#pragma once

#include <cstdint>
#include <string>

#include "fuzz/FuzzJsonInput.h"
#include "login/base/AccountCls.h"

namespace tez::fuzz {

// Each server is filed under its own id; the recommended and default server and role, each
// server's roles and the current server and role answer, and name what the maps hold.
inline void CheckModel() {
    for (auto& entry : AccountCls::servers) {
        if (entry.key != entry.value.id) Fail("a server filed under another id");
        for (const std::string& roleId : entry.value.GetRoleIDList())
            if (AccountCls::GetRoleCls(roleId) == nullptr) Fail("a server lists a role the account lacks");
    }
    if (SrvCls* srv = AccountCls::GetRecommendSrvCls(false);
        srv != nullptr && !AccountCls::IsSrvIDLegal(srv->id))
        Fail("the recommended server is not in the list");
    AccountCls::GetRecommendSrvCls(true);
    AccountCls::GetRecommendRoleCls();
    const int32_t srvIndex = AccountCls::GetDefaultSrvIndex();
    if (srvIndex != -1 && !AccountCls::IsSrvIDLegal(srvIndex)) Fail("the default server is not in the list");
    const std::string roleId = AccountCls::GetDefaultLastRID();
    if (!roleId.empty() && AccountCls::GetRoleCls(roleId) == nullptr)
        Fail("the default role is not in the list");
    // The login main screen's preselection, as it asks.
    AccountCls::current_srv_index = srvIndex;
    AccountCls::current_role_id = roleId;
    if (AccountCls::current_srv() != AccountCls::GetSrvCls(srvIndex)) Fail("the current server is another");
    if (AccountCls::current_role() != AccountCls::GetRoleCls(roleId)) Fail("the current role is another");
    AccountCls::GetRoleClsFromSrvID(srvIndex);
    AccountCls::GetRoleClsListFromSrvID(srvIndex);
    AccountCls::qd_content_uid();
    AccountCls::qd_content_name();
}

}  // namespace tez::fuzz
