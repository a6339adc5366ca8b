// libFuzzer target for the login server's verification reply, read into the account model: any
// text that parses as JSON is given to AccountCls::ResetData with a clear, then again over what
// it left (the update of a later verification). A record that does not read ends the call with
// the library's error; nothing else may escape, and after either outcome:
//  - each server is filed under its own id;
//  - the account's questions (recommended server and role, the default server and role, each
//    server's roles, the current server and role) answer without a crash, and name what the
//    maps hold.
#include <cstdint>
#include <string>

#include "core/LogLevel.h"
#include "core/Logger.h"
#include "fuzz/FuzzJsonInput.h"
#include "login/base/AccountCls.h"

namespace {

using tez::AccountCls;
using tez::SrvCls;
using tez::fuzz::Fail;
using tez::fuzz::NeverThrows;
using tez::fuzz::Refusable;

void CheckModel() {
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

void Read(const TezJson::JsonData& json, bool doClear) {
    NeverThrows("AccountCls::ResetData", [&] { Refusable([&] { AccountCls::ResetData(json, doClear); }); });
    CheckModel();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        // The record's line is masked and built all the same; only its output is off.
        tez::Logger::currentLogLevels = tez::LogLevel::NONE;
        return true;
    }();
    (void)quiet;
    TezJson::JsonData json;
    if (!tez::fuzz::ParseInput(data, size, json)) return 0;
    AccountCls::ResetForTests();
    Read(json, true);
    Read(json, false);
    AccountCls::ResetForTests();
    return 0;
}
