/*
 * Splits the role login answer on ResultIsZero. A failure raises the error event and hands over no
 * data; a success passes on each listed key that the answer carries and then raises its event.
 */
#include "net/handlers/CmdRIDLogin.h"

#include <any>

#include "core/Logger.h"
#include "core/Notice.h"
#include "net/handlers/CmdResult.h"

namespace tez {

using TezJson::JsonData;

CmdRIDLogin& CmdRIDLogin::Instance() {
    static CmdRIDLogin instance;  // kept: no state of its own
    return instance;
}

bool CmdRIDLogin::ExeCom(const std::string& /*cmd*/, const std::string& area, const std::string& key,
                         const JsonData& value) {
    const std::string line = "area = " + area + " key = " + key + " js = " + JsonText(value);
    Logger::Info("login ============ " + line);
    if (!ResultIsZero(value)) {
        Logger::Error("[login_check] s2c_role_id_login ============ " + line);
        // A null value fails ResultIsZero too, so it can arrive here and has to be tested before
        // err_text is looked up.
        const bool isObject = value && value.IsObject();
        Notice::DispatchEvent(
            RID_LOGIN_ANSWER_ERROR,
            std::any(isObject && value.ContainsKey("err_text") ? value["err_text"] : JsonData(nullptr)));
        return true;
    }
    for (const std::string& name : srvGameDataList()) {
        if (value.ContainsKey(name)) overrideSrvMainDt({name}, value[name]);
    }
    // Raised after the loop, so listeners run once the server data has been handed over.
    Notice::DispatchEvent(RID_LOGIN_ANSWER);
    return true;
}

}  // namespace tez
