// Client facts, and where the servers are: the app-information request posts a form of app and
// device facts to the init addresses of the launch configuration, one at a time in shuffled
// order and round after round, until one answers; the reply sets the hosts of the
// configuration, login, notice, chat and redirect servers, three switches and the request paths.
// Every init address and every host of the reply must be https (plain http only to a loopback
// host); an attempt whose reply names another host fails. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "login/base/SDKManager.h"
#include "platform/frame/Routine.h"

namespace tez {

class ApplicationConfigure {
  public:
    using FormData = std::vector<std::pair<std::string, std::string>>;

    // ---- version facts, read at each call
    // appVersion of the launch configuration; else the installed version, with an error log.
    static std::string CLIENT_VER();
    static std::string CLIENT_VER_show() { return CLIENT_VER(); }
    static std::string GAME_TYPE();
    static std::string SOURCE();
    static inline const std::string Language = "simplified";

    // ---- values of the reply ("initInfo"), empty or false until it has been applied
    static inline ProgramState<std::string> cfg_srv_host{"ApplicationConfigure.cfg_srv_host"};
    static inline ProgramState<std::string> login_srv_host{"ApplicationConfigure.login_srv_host"};
    static inline ProgramState<std::string> notice_srv_host{"ApplicationConfigure.notice_srv_host"};
    static inline ProgramState<std::string> chat_srv_host{"ApplicationConfigure.chat_srv_host"};
    static inline ProgramState<std::string> redirect_srv_host{"ApplicationConfigure.redirect_srv_host"};
    static inline ProgramState<bool> UPDATE_RESOURCE{"ApplicationConfigure.UPDATE_RESOURCE", false};
    static inline ProgramState<bool> REPORTER{"ApplicationConfigure.REPORTER", false};
    // Crash-reporter switch; Prepare copies it to the logger and the file layer.
    static inline ProgramState<bool> BUGLY{"ApplicationConfigure.BUGLY", false};

    // ---- request paths ("phpObj" of the reply replaces those it names)
    static inline ProgramState<std::string> GET_ALL_CFG_TO_CLIENT{
        "ApplicationConfigure.GET_ALL_CFG_TO_CLIENT", "/req_get_all_cfg_to_client_v1.php"};
    static inline ProgramState<std::string> GET_NOTICE_PHP{"ApplicationConfigure.GET_NOTICE_PHP",
                                                           "/login_notice.php"};
    static inline ProgramState<std::string> ROLE_LOGIN_URL{"ApplicationConfigure.ROLE_LOGIN_URL"};
    static inline ProgramState<std::string> ROLE_CREATE_URL{"ApplicationConfigure.ROLE_CREATE_URL"};
    static inline ProgramState<std::string> ROLE_GET_TOKEN_URL{"ApplicationConfigure.ROLE_GET_TOKEN_URL"};
    static inline ProgramState<std::string> ROLE_PHONE_BIND{"ApplicationConfigure.ROLE_PHONE_BIND",
                                                            "/user?phone_bind"};
    static inline ProgramState<std::string> ROLE_PHONE_LOGIN{"ApplicationConfigure.ROLE_PHONE_LOGIN"};
    static inline ProgramState<std::string> ROLE_PHONE_REGISTER{"ApplicationConfigure.ROLE_PHONE_REGISTER"};
    static inline ProgramState<std::string> ROLE_PHONE_CODE{"ApplicationConfigure.ROLE_PHONE_CODE",
                                                            "/user?phone_code"};
    static inline ProgramState<std::string> ROLE_PHONE_CODE_REGISTER{
        "ApplicationConfigure.ROLE_PHONE_CODE_REGISTER", "/user?phone_code_register"};
    static inline ProgramState<std::string> ROLE_PHONE_LOGIN_VERIFY{
        "ApplicationConfigure.ROLE_PHONE_LOGIN_VERIFY", "/user?phone_login"};
    static inline ProgramState<std::string> ACCOUNT_ID_CHECK{"ApplicationConfigure.ACCOUNT_ID_CHECK",
                                                             "/user?id_verify"};
    static inline ProgramState<std::string> ACCOUNT_ROLE_UPLOAD{"ApplicationConfigure.ACCOUNT_ROLE_UPLOAD",
                                                                "/user?id_upload"};

    static inline ProgramState<bool> appInfoGetComplete{"ApplicationConfigure.appInfoGetComplete", false};

    // ---- host getters: the reply's host, or where allowed a device-scope setting that is set
    // Debug builds only: the settings "gmCfgServerPath", "gmNoticegServerPath", "gmServerPath"
    // (login and redirect) and "gmChatServerPath" replace the hosts (logged when they do).
    static constexpr bool kHostOverrideAllowed =
#ifdef NDEBUG
        false;
#else
        true;
#endif
    static std::string CFG_SRV_HOST();
    static std::string NOTICE_SRV_HOST();
    static std::string LOGIN_SRV_HOST();
    static std::string CHAT_SRV_HOST();
    static std::string REDIRECT_SRV_HOST();

    // ---- the request
    // A routine: runs GetAppInfo to its end, then copies BUGLY to the crash-report switches and
    // calls callBackResult(true); false when no reply was applied. Without any usable init
    // address it reports false at once, with one error.
    static platform::Routine Prepare(std::function<void(bool)> callBackResult);
    // The request with failover; ends once a reply has been applied, or at once without any
    // usable init address.
    static platform::Routine GetAppInfo();
    // The form, built on first use and kept.
    static const FormData& GetAppInfoPm();
    // The base address, "?" (or "&" when it holds one) and a random fraction against caches.
    static std::string GetInitPhpUrl(const std::string& address);
    static void PushUrl_0(std::vector<std::string>& list, const std::string& address);
    // The parsed reply with an integer "result" of 0 or more; none otherwise (logged, with the
    // text cut, or only its length when showText is false because the caller showed it).
    static TezJson::JsonData HandleAppInfo(const std::string& text, bool showText = true);
    // True when the reply carries every field the client applies, with https hosts.
    static bool IsCompleteReply(const TezJson::JsonData& reply);
    static void SetGameLowFrameRate(bool isLow);

    // How much of an accepted reply its log line shows.
    static constexpr size_t kShownReplyBytes = 4096;
    // Time an attempt waits for its reply, the pause before the next address and between rounds.
    static constexpr double kAttemptSeconds = 5;
    static constexpr double kNextAddressSeconds = 1;
    static constexpr double kRoundPauseSeconds = 3;

    static void ResetForTests();

  private:
    static void ApplyReply(const TezJson::JsonData& reply);
    static std::string HostOr(std::string_view settingKey, const std::string& host);

    static inline ProgramState<std::optional<FormData>> initInfoPm{"ApplicationConfigure.initInfoPm"};
};

}  // namespace tez
