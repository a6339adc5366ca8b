#include "app/ApplicationConfigure.h"

#include <exception>

#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "core/Logger.h"

namespace tez {

std::string ApplicationConfigure::CFG_SRV_HOST() {
    // A stored override sends every table request elsewhere: never honoured by a release build.
    if constexpr (kHostOverrideAllowed) {
        std::string path;
        try {
            path = CookieUtils::GetBaseString("gmCfgServerPath", "");
        } catch (const std::exception&) {
            path.clear();
        }
        if (!path.empty()) {
            Logger::Warning(
                "[ApplicationConfigure] configuration server taken from the settings (gmCfgServerPath): " +
                path);
            return path;
        }
    }
    return cfg_srv_host;
}

std::string ApplicationConfigure::CLIENT_VER() {
    return LaunchManager::config ? LaunchManager::config->appVersion : std::string();
}

void ApplicationConfigure::ResetForTests() {
    BUGLY = false;
    cfg_srv_host.clear();
    GET_ALL_CFG_TO_CLIENT = "/req_get_all_cfg_to_client_v1.php";
}

}  // namespace tez
