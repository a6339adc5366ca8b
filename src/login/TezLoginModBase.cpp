/*
 * Turns a login request into a loggable line with its secrets masked, and ends the desktop web
 * login as failed as soon as its window starts.
 */
#include "login/TezLoginModBase.h"

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/LoginEvent.h"

namespace tez {

std::string TezLoginModBase::RequestLogLine(std::string_view request, const TezJson::JsonData& body,
                                            std::initializer_list<const char*> secrets) {
    // The round trip through text gives a separate copy, so masking leaves the caller's body
    // unchanged.
    TezJson::JsonData copy = TezJson::JsonMapper::ToObject(body.ToJson());
    // A named member that is absent stays absent.
    for (const char* key : secrets)
        if (copy.ContainsKey(key)) copy.SetString(key, "***");
    return std::string(request) + " request: " + copy.ToJson();
}

void LoginWebMod::Start() {
    TezLoginModBase::Start();
    Logger::Warning("LoginWebMod: this build has no desktop web login");
    Notice::DispatchEvent(LoginEvent::ACCOUNT_LOGIN_FAILED);
}

void LoginWebMod::BtnClose_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
}

}  // namespace tez
