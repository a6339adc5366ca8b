/*
 * Fetches the app information from the configured start addresses and turns the reply into hosts,
 * switches and paths for the rest of the program. Prepare runs GetAppInfo, which posts the
 * GetAppInfoPm form to one address after another; OnAttemptReply checks each answer through
 * HandleAppInfo and IsCompleteReply, and ApplyReply writes the accepted one into the static
 * fields. The key tables drive both the check and the writing, so the two stay in step. The host
 * getters pass through HostOr, which can put a stored setting first.
 */
#include "app/ApplicationConfigure.h"

#include <charconv>
#include <exception>

#include "app/AppDevice.h"
#include "app/CookieUtils.h"
#include "app/FileManager.h"
#include "app/LaunchManager.h"
#include "core/ListUtils.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "net/HttpNetworkManager.h"
#include "platform/frame/Engine.h"
#include "platform/native/Application.h"
#include "platform/net/UrlPolicy.h"

namespace tez {

using TezJson::JsonData;

namespace {

// The reply's hosts, switches and paths, each with its field.
struct TextKey {
    const char* key;
    std::string* field;
};
// Each row is required: a reply lacking one of these keys is refused whole. The same rows are used
// for checking, applying and resetting.
const TextKey kHostKeys[] = {
    {"cfg_srv_host", &ApplicationConfigure::cfg_srv_host},
    {"login_srv_host", &ApplicationConfigure::login_srv_host},
    {"notice_srv_host", &ApplicationConfigure::notice_srv_host},
    {"chat_srv_host", &ApplicationConfigure::chat_srv_host},
    {"redirect_srv_host", &ApplicationConfigure::redirect_srv_host},
};
struct SwitchKey {
    const char* key;
    bool* field;
};
// The pointers lead to the values held inside the program states, so writing through a row changes
// the switch itself.
const SwitchKey kSwitchKeys[] = {
    {"update_resource", &ApplicationConfigure::UPDATE_RESOURCE.Get()},
    {"reporter", &ApplicationConfigure::REPORTER.Get()},
    {"bugly", &ApplicationConfigure::BUGLY.Get()},
};
// Unlike the hosts and switches, a missing key here is accepted and leaves the field's present
// value in force.
const TextKey kPathKeys[] = {
    {"get_cfg_php", &ApplicationConfigure::GET_ALL_CFG_TO_CLIENT},
    {"get_notice_php", &ApplicationConfigure::GET_NOTICE_PHP},
    {"role_login_url", &ApplicationConfigure::ROLE_LOGIN_URL},
    {"role_create_url", &ApplicationConfigure::ROLE_CREATE_URL},
    {"role_get_token_url", &ApplicationConfigure::ROLE_GET_TOKEN_URL},
    {"role_phone_bind", &ApplicationConfigure::ROLE_PHONE_BIND},
    {"role_phone_login", &ApplicationConfigure::ROLE_PHONE_LOGIN},
    {"role_phone_register", &ApplicationConfigure::ROLE_PHONE_REGISTER},
    {"phone_code", &ApplicationConfigure::ROLE_PHONE_CODE},
    {"phone_code_register", &ApplicationConfigure::ROLE_PHONE_CODE_REGISTER},
};

// Accepts both integer widths, since a number may be held as either; text such as "1" and null are
// refused.
bool IsInteger(const JsonData& v) {
    return !v.IsNull() && (v.IsInt() || v.IsLong());
}

// The key is looked up before it is indexed, and a member that is present but null counts as
// absent.
bool HasMember(const JsonData& obj, const char* key) {
    return obj.ContainsKey(key) && !obj[key].IsNull();
}

enum class AttemptStatus { Pending, Succeeded, Failed };

// The request's state, shared with the replies of its attempts.
struct AppInfoRequest {
    AttemptStatus status = AttemptStatus::Pending;
    // Number of the attempt under way, from 1. Each callback carries the number it was sent with,
    // which is how a late answer is told from a current one.
    int attempt = 0;
    JsonData reply;
    std::string replyText;
    // The address that gave the accepted reply; it can belong to an earlier attempt than the
    // current one.
    std::string replyUrl;
};

// Runs for each answer, including those of attempts already given up. The shared pointer keeps the
// request alive for them after GetAppInfo has ended.
void OnAttemptReply(const std::shared_ptr<AppInfoRequest>& request, int attempt, int index,
                    const std::string& url, bool isError, const std::string& text) {
    // The answer is shown once, cut: the lines below name it by its length only.
    Logger::Info("get_init_web_js：" + url + ",index = " + std::to_string(index) +
                 " err = " + (isError ? "True" : "False") + " rtnJson = " + Logger::Excerpt(text));
    const std::string seen = "(" + std::to_string(text.size()) + " bytes, above)";
    // The first accepted reply wins; later ones are logged and dropped, so reply, text and address
    // stay from the same answer.
    if (request->status == AttemptStatus::Succeeded) return;
    JsonData reply;
    if (!isError) {
        reply = ApplicationConfigure::HandleAppInfo(text, false);
        // Null covers a text that cannot be parsed, a missing integer result and a negative result
        // alike.
        if (reply.IsNull()) {
            Logger::Error("result err,index = " + std::to_string(index) + " 解析返回数据出错 url = " + url +
                          " rtnJson = " + seen);
        }
    }
    if (!reply.IsNull() && ApplicationConfigure::IsCompleteReply(reply)) {
        // A late reply of an attempt given up still ends the request.
        request->status = AttemptStatus::Succeeded;
        request->reply = reply;
        request->replyText = text;
        request->replyUrl = url;
        return;
    }
    Logger::Error("index = " + std::to_string(index) + " url = " + url + " rtnJson = " + seen);
    // Only the attempt under way fails: a late failure of an earlier one must not cut it short.
    if (attempt == request->attempt) request->status = AttemptStatus::Failed;
}

std::vector<std::string> InitAddresses() {
    std::vector<std::string> urls;
    const std::shared_ptr<LaunchBaseConfig> config = LaunchManager::config;
    if (!config) return urls;
    for (const std::string* address : {&config->initPhp0, &config->initPhp1, &config->initPhp2}) {
        // An empty address is let through this test without an error line, because PushUrl_0 drops
        // it anyway.
        if (!address->empty() && !platform::UrlPolicy::IsSecureOrLoopback(*address)) {
            Logger::Error("[ApplicationConfigure] init address skipped, not https: " + *address);
            continue;
        }
        ApplicationConfigure::PushUrl_0(urls, *address);
    }
    return urls;
}

}  // namespace

// An absent configuration and an empty version in it both lead to the engine's own version, with
// an error in the log.
std::string ApplicationConfigure::CLIENT_VER() {
    const std::shared_ptr<LaunchBaseConfig> config = LaunchManager::config;
    if (config && !config->appVersion.empty()) return config->appVersion;
    Logger::Error("没有找到 configok.json 文件，返回真实系统版本号");
    return platform::Application::version;
}

std::string ApplicationConfigure::GAME_TYPE() {
    return LaunchManager::config ? LaunchManager::config->gameType : std::string();
}

std::string ApplicationConfigure::SOURCE() {
    return LaunchManager::config ? LaunchManager::config->source : std::string();
}

std::string ApplicationConfigure::HostOr(std::string_view settingKey, const std::string& host) {
    // A stored override sends requests elsewhere: never honoured by a release build.
    if constexpr (kHostOverrideAllowed) {
        std::string path;
        try {
            path = CookieUtils::GetBaseString(settingKey, "");
        } catch (const std::exception&) {
            // A setting that cannot be read as text counts as no override, so the given host is
            // used.
            path.clear();
        }
        if (!path.empty()) {
            Logger::Warning("[ApplicationConfigure] host taken from the settings (" +
                            std::string(settingKey) + "): " + path);
            return path;
        }
    }
    return host;
}

std::string ApplicationConfigure::CFG_SRV_HOST() {
    return HostOr("gmCfgServerPath", cfg_srv_host);
}
std::string ApplicationConfigure::NOTICE_SRV_HOST() {
    return HostOr("gmNoticegServerPath", notice_srv_host);
}
std::string ApplicationConfigure::LOGIN_SRV_HOST() {
    return HostOr("gmServerPath", login_srv_host);
}
std::string ApplicationConfigure::CHAT_SRV_HOST() {
    return HostOr("gmChatServerPath", chat_srv_host);
}
// Shares its setting key with LOGIN_SRV_HOST, so where overrides are allowed one stored value
// moves both hosts.
std::string ApplicationConfigure::REDIRECT_SRV_HOST() {
    return HostOr("gmServerPath", redirect_srv_host);
}

// Builds the form on the first call and returns the same one afterwards, so each attempt sends
// equal fields. A later change of language or device facts does not enter a form already built.
const ApplicationConfigure::FormData& ApplicationConfigure::GetAppInfoPm() {
    if (!initInfoPm) {
        const DeviceInfo device = AppDevice::Instance().Facts();
        initInfoPm = FormData{
            {"clientVersion", CLIENT_VER()},
            {"gameType", GAME_TYPE()},
            {"source", SOURCE()},
            {"language", Language},
            {"deviceId", device.deviceId},
            {"deviceName", device.deviceName},
            {"deviceType", device.deviceType},
            {"appVersion", device.appVersion},
            {"osVersion", device.osVersion},
            {"networkName", device.networkName},
            {"operatorName", device.operatorName},
            {"packageName", device.packageName},
            // The device layer's os, always empty.
            {"os", ""},
        };
    }
    return *initInfoPm;
}

// Appends a random number so that repeated requests differ in their address and a cache keyed by
// address cannot answer them. With 0.25, "init.php" becomes "init.php?0.25" and "init.php?a=1"
// becomes "init.php?a=1&0.25".
std::string ApplicationConfigure::GetInitPhpUrl(const std::string& address) {
    const float fraction = MathUtils::GetRandomFloat() * 0.9999f;
    char text[32];
    // Fixed notation keeps an exponent out of the address. If the digits did not fit the buffer,
    // "0" would be sent instead.
    auto [end, ec] = std::to_chars(text, text + sizeof text, fraction, std::chars_format::fixed);
    const std::string number = ec == std::errc() ? std::string(text, end) : std::string("0");
    return address + (address.find('?') == std::string::npos ? "?" : "&") + number;
}

// Keeps the first occurrence and its place: pushing a, b, a gives a, b. Without this a repeated
// address would be tried twice in a round.
void ApplicationConfigure::PushUrl_0(std::vector<std::string>& list, const std::string& address) {
    if (address.empty()) return;
    for (const std::string& known : list) {
        if (known == address) return;
    }
    list.push_back(address);
}

// Returns the parsed object, or null when it is unusable. With showText false the log gets only
// the length, because the caller has already shown an excerpt.
JsonData ApplicationConfigure::HandleAppInfo(const std::string& text, bool showText) {
    try {
        JsonData reply = TezJson::JsonMapper::ToObject(text);
        if (reply.IsNull() || !reply.IsObject() || !reply.ContainsKey("result") ||
            !IsInteger(reply["result"])) {
            // Caught by the handler below, so a malformed reply and a text that is no JSON end in
            // the same log line and result.
            throw std::invalid_argument("no integer \"result\"");
        }
        // A negative result is the server's refusal, not a parsing error, so it returns null
        // without that log line. 0 and above go on.
        if (reply["result"].ToLong() < 0) return nullptr;
        return reply;
    } catch (const std::exception& e) {
        const std::string shown =
            showText ? Logger::Excerpt(text) : "(" + std::to_string(text.size()) + " bytes)";
        Logger::Error("解析返回数据出错 rtnJson = " + shown + " " + e.what());
        return nullptr;
    }
}

// Checks everything ApplyReply will read, before anything is written, so a faulty reply cannot
// leave some fields new and others old.
bool ApplicationConfigure::IsCompleteReply(const JsonData& reply) {
    if (reply.IsNull() || !reply.IsObject() || !HasMember(reply, "initInfo")) return false;
    const JsonData info = reply["initInfo"];
    if (!info.IsObject()) return false;
    for (const TextKey& host : kHostKeys) {
        if (!HasMember(info, host.key) || !info[host.key].IsString()) return false;
        const std::string address = info[host.key].ToString();
        // One host that is neither https nor loopback refuses the whole reply, and the next
        // address gets its turn.
        if (!platform::UrlPolicy::IsSecureOrLoopback(address)) {
            Logger::Error("[ApplicationConfigure] reply refused, " + std::string(host.key) +
                          " is not https: " + address);
            return false;
        }
    }
    for (const SwitchKey& flag : kSwitchKeys) {
        if (!info.ContainsKey(flag.key) || !IsInteger(info[flag.key])) return false;
    }
    if (!HasMember(info, "phpObj") || !info["phpObj"].IsObject()) return false;
    const JsonData paths = info["phpObj"];
    for (const TextKey& path : kPathKeys) {
        // A path may be left out, but one that is present must be text; null is refused here
        // rather than read as missing.
        if (paths.ContainsKey(path.key) && (paths[path.key].IsNull() || !paths[path.key].IsString()))
            return false;
    }
    return true;
}

// Expects a reply that IsCompleteReply has accepted: hosts and switches are read without a further
// check.
void ApplicationConfigure::ApplyReply(const JsonData& reply) {
    const JsonData info = reply["initInfo"];
    for (const TextKey& host : kHostKeys) *host.field = info[host.key].ToString();
    // Only 1 switches on; 0, 2 or -1 all mean off.
    for (const SwitchKey& flag : kSwitchKeys) *flag.field = info[flag.key].ToLong() == 1;
    const JsonData paths = info["phpObj"];
    for (const TextKey& path : kPathKeys) {
        // The slash is added here, so "login.php" is stored as "/login.php".
        if (paths.ContainsKey(path.key)) *path.field = "/" + paths[path.key].ToString();
    }
    // Set last, once all fields are written: Prepare reads it to tell success from an early
    // return.
    appInfoGetComplete = true;
}

// Ends at once without addresses; otherwise it goes round them until a reply is accepted, with no
// limit on the rounds.
platform::Routine ApplicationConfigure::GetAppInfo() {
    std::vector<std::string> urls = InitAddresses();
    if (urls.empty()) co_return;
    // Done once before the loop, so clients start at different addresses while the order within
    // this run stays the same in each round.
    ListUtils::Shuffle(urls);
    auto request = std::make_shared<AppInfoRequest>();
    size_t index = 0;
    while (true) {
        // Keeps counting across rounds while index wraps: with three addresses the fourth attempt
        // has number 4 but index 0.
        ++request->attempt;
        // Overwrites whatever status was there, so the loop must not get back here with an
        // accepted reply. The checks after the waits below see to that.
        request->status = AttemptStatus::Pending;
        const double sentAt = platform::Engine::UnscaledTime();
        const std::string url = GetInitPhpUrl(urls[index]);
        Logger::Info("url = " + url);
        // Copied for the callback, which can run after the loop has moved on to another address.
        const int attempt = request->attempt;
        const int shownIndex = static_cast<int>(index);
        HttpNetworkManager::Instance()->Post(
            url, GetAppInfoPm(), [request, attempt, shownIndex, url](bool isError, const std::string& text) {
                OnAttemptReply(request, attempt, shownIndex, url, isError, text);
            });
        co_await platform::NextFrame();
        while (request->status == AttemptStatus::Pending) {
            // Looked at once per wait, so an attempt can last slightly longer than
            // kAttemptSeconds. The wait that follows still runs after a timeout, and a reply
            // accepted during it ends the request.
            if (platform::Engine::UnscaledTime() - sentAt > kAttemptSeconds) {
                request->status = AttemptStatus::Failed;
            }
            co_await platform::WaitRealSeconds(kNextAddressSeconds);
        }
        if (request->status == AttemptStatus::Succeeded) break;
        ++index;
        co_await platform::WaitRealSeconds(kNextAddressSeconds);
        co_await platform::NextFrame();
        // A late reply may have come in meanwhile.
        if (request->status == AttemptStatus::Succeeded) break;
        if (index >= urls.size()) {
            co_await platform::WaitRealSeconds(kRoundPauseSeconds);
            Logger::Error("加载尝试一轮了，还是没能获得信息，继续尝试。。。");
            index = 0;
        }
        // Covers the pause between rounds. Without it a reply accepted during that pause would be
        // set back to Pending and lost.
        if (request->status == AttemptStatus::Succeeded) break;
    }
    // An accepted reply is shown as it came, up to a bound of its own.
    Logger::Info("rtnInfo = " + Logger::Excerpt(request->replyText, kShownReplyBytes));
    Logger::Info("url = " + request->replyUrl);
    ApplyReply(request->reply);
}

// The callback is taken by value so that it lives in the coroutine across its waits. If set, it is
// called once when the routine finishes: false without addresses, true after an applied reply.
// While servers keep failing, the routine goes on waiting.
platform::Routine ApplicationConfigure::Prepare(std::function<void(bool)> callBackResult) {
    appInfoGetComplete = false;
    if (InitAddresses().empty()) {
        Logger::Error(
            "[ApplicationConfigure] no init address in the launch configuration: the app information "
            "cannot be requested");
        if (callBackResult) callBackResult(false);
        co_return;
    }
    co_await GetAppInfo();
    if (appInfoGetComplete) {
        // Logger and FileManager hold copies of the switch, so they are updated here, after the
        // reply has set it.
        Logger::bugly = BUGLY;
        FileManager::bugly = BUGLY;
        if (callBackResult) callBackResult(true);
    } else if (callBackResult) {
        callBackResult(false);
    }
}

// Works through the vertical sync count: on a 60 Hz display a count of 2 shows every second
// refresh, 60 / 2 = 30 frames a second. The logged 30 or 60 follows from the flag and is not
// measured.
void ApplicationConfigure::SetGameLowFrameRate(bool isLow) {
    const int count = isLow ? 2 : 1;
    // Makes a repeated call with the same flag harmless: no second setting and no second log line.
    if (platform::Engine::VSyncCount() == count) return;
    platform::Engine::SetVSyncCount(count);
    Logger::Warning("设置游戏的帧率：" + std::to_string(isLow ? 30 : 60));
}

void ApplicationConfigure::ResetForTests() {
    for (const TextKey& host : kHostKeys) host.field->clear();
    for (const SwitchKey& flag : kSwitchKeys) *flag.field = false;
    // The paths are reset by name instead of through kPathKeys, because some return to a default
    // text and others to empty.
    GET_ALL_CFG_TO_CLIENT = "/req_get_all_cfg_to_client_v1.php";
    GET_NOTICE_PHP = "/login_notice.php";
    ROLE_LOGIN_URL.clear();
    ROLE_CREATE_URL.clear();
    ROLE_GET_TOKEN_URL.clear();
    ROLE_PHONE_BIND = "/user?phone_bind";
    ROLE_PHONE_LOGIN.clear();
    ROLE_PHONE_REGISTER.clear();
    ROLE_PHONE_CODE = "/user?phone_code";
    ROLE_PHONE_CODE_REGISTER = "/user?phone_code_register";
    // This path and the two after it have no row in kPathKeys, so a server reply does not change
    // them.
    ROLE_PHONE_LOGIN_VERIFY = "/user?phone_login";
    ACCOUNT_ID_CHECK = "/user?id_verify";
    ACCOUNT_ROLE_UPLOAD = "/user?id_upload";
    appInfoGetComplete = false;
    // Drops the kept form as well; otherwise the next request would still send the device facts of
    // the previous test.
    initInfoPm.reset();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"ApplicationConfigure.ResetForTests", [] { ApplicationConfigure::ResetForTests(); }};
}  // namespace

}  // namespace tez
