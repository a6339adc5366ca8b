// Client facts and, once the app information has arrived, the server hosts and request paths.
// So far only what the configuration store and the battle records read; the app-information request fills
// cfg_srv_host and GET_ALL_CFG_TO_CLIENT. Main thread only.
#pragma once

#include <string>

namespace tez {

class ApplicationConfigure {
  public:
    // Crash-reporter switch of the app information.
    static inline bool BUGLY = false;
    // Configuration-server host of the app information ("cfg_srv_host").
    static inline std::string cfg_srv_host;
    // Request path of the configuration sync.
    static inline std::string GET_ALL_CFG_TO_CLIENT = "/req_get_all_cfg_to_client_v1.php";

    // Debug builds only: a settings-store value "gmCfgServerPath" replaces the host (logged).
    static constexpr bool kHostOverrideAllowed =
#ifdef NDEBUG
        false;
#else
        true;
#endif
    // The configuration-server host: cfg_srv_host, or the override where allowed and set.
    static std::string CFG_SRV_HOST();
    // The client version: appVersion of the launch configuration; "" while none has been read
    // (the installed application's version, with its error log, comes with the launch scene).
    static std::string CLIENT_VER();

    static void ResetForTests();
};

}  // namespace tez
