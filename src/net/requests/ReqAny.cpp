#include "net/requests/ReqAny.h"

#include <string>

#include "app/CookieUtils.h"
#include "login/base/AccountCls.h"
#include "net/requests/ReqInfo.h"

namespace tez {

void ReqAny::ReqAnyClientAction(std::string_view actionKey, bool duplicate) {
    if (!duplicate) {
        const std::string sentKey = "actionKey" + std::string(actionKey);
        if (CookieUtils::GetRoleInt(sentKey, 0) > 0) return;
        CookieUtils::SetRoleVal(sentKey, 1);
    }
    const SrvCls* srv = AccountCls::current_srv();
    ReqInfo::Put("c2s_any_client_action", anyCActJs, "actionKey", actionKey, "block",
                 srv != nullptr ? srv->block : -1);
}

void ReqAny::ReqAnyGuideMod(std::string_view) {}

}  // namespace tez
