// libFuzzer target for the SDK's answers through the native bridge. The input's first byte picks
// the launch configuration's SDK (the generic Android SDK, the same with its login before the
// account window, the publisher's, none), whose start runs as at launch; the rest is cut at
// newlines into messages that the native side sends to the scene object "SDK_Object" (which
// carries the SDK receiver and the consent dialog), each to the method its first byte picks,
// delivered at the next frame; the last part is also the manifest's meta-data answer. Beyond
// "no crash":
//  - a message reaches the receivers only through the frame, and leaves none pending;
//  - an answer changes only what its "funName" and "code" name (init, login, logout, privacy,
//    exit), and only for an SDK that takes answers; a text that is no JSON object changes nothing
//    and is logged as such, and a login answer with a value it cannot read fails whole, logged;
//  - a successful login keeps a record of the answer's user and token and sends it to the login
//    server once, whose failure completes the login once;
//  - a login token that the answer shows nowhere else never reaches the log;
//  - the start waits for the SDK's init report, at most its time-out, and always ends;
//  - the dialog calls back once with 1 for "confirm", 0 for "cancel", and not for anything else;
//  - the meta-data read is the native answer's text as it came, or "" when the native side fails.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch/DialogManager.h"
#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "fuzz/FuzzJsonInput.h"
#include "login/base/AccountCls.h"
#include "login/base/CommonSDK.h"
#include "login/base/LoginBaseRegistration.h"
#include "login/base/LoginConfig.h"
#include "login/base/LoginManager.h"
#include "login/base/PrivacyAgreement.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKManager.h"
#include "login/base/SDK_Object.h"
#include "login/base/SdkApi.h"
#include "platform/PlatformRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/Routine.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "platform/scene/SceneObject.h"

namespace {

using tez::CommonSDK;
using tez::SdkLaunchFacts;
using tez::SDKManager;
using tez::fuzz::Fail;
using tez::platform::Engine;
using tez::platform::NativeBridge;
using TezJson::JsonData;
using TezJson::JsonReads;

// The launch configurations the first byte picks from.
const SdkLaunchFacts kLaunches[] = {
    {.sdkType = "android_common", .appId = "a1", .appKey = "k1", .gameName = "g", .exists = true},
    {.sdkType = "android_common", .sdkInitPre = "1", .exists = true},
    {.sdkType = "android_tap", .exists = true},
    {.sdkType = "", .exists = true},
};

// What the outside of the SDK layer saw, counted by the hooks below.
struct Seen {
    // Requests of the answers' logins, and of the start's login with the record held before.
    int posts = 0;
    int startPosts = 0;
    int completions = 0;
    int logouts = 0;
    int messages = 0;
    int loginFailures = 0;
    int devices = 0;
    std::vector<int32_t> xieyi;
    std::string lastBody;
    std::vector<std::string> log;
};
Seen seen;

void OnLoginFailed(const std::string&, const std::any&) {
    ++seen.loginFailures;
}

struct State {
    bool isInit, isPrivace;
    std::optional<std::string> record;
    std::string openid, token, nick, userName, channelUid;
    int32_t platformId;
    int quits, posts, completions, logouts, messages, loginFailures;
    std::vector<int32_t> xieyi;
    friend bool operator==(const State&, const State&) = default;
};

State Now() {
    return {CommonSDK::isInit,
            CommonSDK::isPrivace,
            CommonSDK::sdkLoginJson ? std::optional(CommonSDK::sdkLoginJson->ToJson()) : std::nullopt,
            CommonSDK::openid,
            CommonSDK::sdkToken,
            CommonSDK::sdkNick,
            CommonSDK::sdkUserName,
            CommonSDK::channelUid,
            CommonSDK::sdk_platform,
            tez::platform::Application::QuitRequests(),
            seen.posts,
            seen.completions,
            seen.logouts,
            seen.messages,
            seen.loginFailures,
            seen.xieyi};
}

std::optional<JsonData> ObjectOf(const std::string& text) {
    try {
        JsonData json = TezJson::JsonMapper::ToObject(text);
        if (!json.IsNull() && json.IsObject()) return json;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A login answer's values read as the login keeps them: the platform, when there, a number.
bool Readable(const JsonData& answer) {
    if (!answer.ContainsKey("sdk_platform")) return true;
    const JsonData& platform = answer["sdk_platform"];
    return platform.IsNull() || JsonReads::IsNumber(platform);
}

// The state an answer must leave, from the state before it. A successful login's record is
// checked apart (CheckLogin): here it only has to be there.
State Expected(State s, const std::optional<JsonData>& answer) {
    if (!answer) return s;
    const std::string funName = JsonReads::TextIfText(*answer, "funName");
    const bool ok = JsonReads::TextForm(*answer, "code") == "0";
    if (funName == "SDKInit") {
        if (ok) s.isInit = true;
    } else if (funName == "SDKLogin") {
        if (ok && !Readable(*answer)) {
            // Fails whole, logged: the earlier login stays.
        } else if (ok) {
            s.record = "<checked apart>";
            ++s.posts;
            ++s.completions;
        } else {
            s.record.reset();
            ++s.loginFailures;
        }
    } else if (funName == "SDKLogout") {
        if (ok) {
            s.record.reset();
            s.isInit = true;
            ++s.logouts;
        } else {
            ++s.messages;
        }
    } else if (funName == "SDKShowPrivace") {
        s.isPrivace = ok;
        if (!ok) {
            s.xieyi.push_back(0);
            ++s.quits;
        }
    } else if (funName == "SDKNoUiExit" || (funName == "SDKExit" && ok)) {
        ++s.quits;
    }
    return s;
}

std::string BodyText(const JsonData& body, const char* key) {
    return body.ContainsKey(key) ? JsonReads::TextIfText(body, key) : "<none>";
}

// A successful login: the kept record and the request to the login server carry the answer's
// user and the token.
void CheckLogin(const JsonData& answer, const State& before, State& after) {
    const std::string openid = JsonReads::TextIfText(answer, "sdk_openid");
    if (after.openid != openid) Fail("the login kept another user than the answer's");
    if (answer.ContainsKey("sdk_token") ? after.token != JsonReads::TextIfText(answer, "sdk_token")
                                        : after.token != before.token) {
        Fail("the login kept another token than the answer's");
    }
    const JsonData& record = *CommonSDK::sdkLoginJson;
    if (JsonReads::TextIfText(record, "uid") != openid ||
        JsonReads::TextIfText(record, "sdk_token") != after.token) {
        Fail("the login record does not name the answer's user and token");
    }
    if (tez::AccountCls::openid != openid) Fail("the account's open id is not the login's");
    const std::optional<JsonData> body = ObjectOf(seen.lastBody);
    if (!body || BodyText(*body, "qdapi_uid") != openid || BodyText(*body, "sdk_token") != after.token) {
        Fail("the login server was sent another user or token: " + seen.lastBody);
    }
    after.record = "<checked apart>";
}

// A token the log must never show: long, of letters and digits both, so no fixed log text
// holds it by chance.
bool Secret(const std::string& token) {
    if (token.size() < 12) return false;
    bool letter = false, digit = false;
    for (unsigned char c : token) {
        if (std::isalpha(c))
            letter = true;
        else if (std::isdigit(c))
            digit = true;
        else
            return false;
    }
    return letter && digit;
}

// What the answer shows of itself apart from its own "sdk_token" members: the log may repeat
// that.
std::string Shown(const std::string& text, const std::optional<JsonData>& answer) {
    if (!answer) return text;
    std::string shown;
    for (const auto& member : answer->Members()) {
        if (member.key.View() == "sdk_token") continue;
        const JsonData& v = member.value;
        shown += std::string(member.key.View()) + "\n" +
                 (v.IsNull()     ? "null"
                  : v.IsString() ? v.ToText()
                                 : v.ToJson()) +
                 "\n";
    }
    return shown;
}

void CheckLogHides(const std::vector<std::string>& secrets, const std::string& shown, size_t from) {
    for (const std::string& secret : secrets) {
        if (shown.find(secret) != std::string::npos) continue;
        for (size_t i = from; i < seen.log.size(); ++i) {
            if (seen.log[i].find(secret) != std::string::npos)
                Fail("a login token reached the log: " + seen.log[i]);
        }
    }
}

bool Logged(size_t from, std::string_view text) {
    for (size_t i = from; i < seen.log.size(); ++i) {
        if (seen.log[i].find(text) != std::string::npos) return true;
    }
    return false;
}

// The outside of the SDK layer: the launch configuration, a login server that fails every
// request, the logout sequence and the message box, the consent store.
void InstallOutside(const SdkLaunchFacts& launch) {
    SDKManager::launchFacts.Install([launch] { return launch; });
    tez::LoginConfig::loginSrvHost.Install([] { return std::string("https://login.example.test"); });
    tez::LoginConfig::roleLoginUrl.Install([] { return std::string("/role_login"); });
    tez::SDKLoginCheck::postJson.Install(
        [](const std::string&, const std::string& body, tez::SDKLoginCheck::PostCallback done) {
            // The start's login hands the verification no completion.
            ++(tez::SDKLoginCheck::Instance().LoginResult ? seen.posts : seen.startPosts);
            seen.lastBody = body;
            if (done) done(true, "no login server here");
        });
    tez::LoginManager::loginComplete = [](bool, const JsonData&) { ++seen.completions; };
    SDKManager::logoutToUidLogin.Install([] { ++seen.logouts; });
    SDKManager::showMsg.Install([](const std::string&) { ++seen.messages; });
    SDKManager::refreshDevice.Install([] { ++seen.devices; });
    tez::PrivacyAgreement::writeXieyi.Install([](int32_t v) { seen.xieyi.push_back(v); });
    // Kept until the next input's set-up: a subscription ends its listening when it goes.
    static std::optional<tez::NoticeSubscription> loginFailed;
    loginFailed.reset();
    loginFailed.emplace(
        tez::Notice::AddListener("ACCOUNT_LOGIN_FAILED", tez::NoticeCallback::Of<&OnLoginFailed>(), 0));
    // The SDK takes every function and answers none by itself.
    NativeBridge::Script(std::string(NativeBridge::kActivity), std::string(tez::SdkApi::kActivityMethod),
                         [](const std::vector<std::string>&) { return std::string(); });
    NativeBridge::Script(std::string(tez::DialogManager::kDialogClass), "showDialog",
                         [](const std::vector<std::string>&) { return std::string(); });
}

void ResetAll() {
    // The platform, the hooks and the event bus with every other program state.
    tez::ProgramStateBase::ResetAllForTests();
}

const char* const kMethods[] = {"CallBackFromAndroid", "CallBackFromIos", "OnDialogResult",
                                "CallBackFromHarmony"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    ResetAll();
    seen = Seen{};
    tez::platform::EngineLog::SetConsoleEnabled(false);
    Engine::UseManualClock();
    auto logId = tez::platform::EngineLog::AddLogMessageReceived(
        [](const std::string& message, const std::string&, tez::platform::LogType) {
            seen.log.push_back(message);
        });

    const SdkLaunchFacts& launch = kLaunches[data[0] % 4];
    InstallOutside(launch);
    const bool takesAnswers = launch.sdkType == "android_common" || launch.sdkType == "android_tap";
    const bool waitsForInit = launch.sdkType == "android_common";

    tez::platform::SceneObject* object =
        tez::platform::SceneObject::Create(std::string(tez::SDK_Object::kObjectName));
    object->AddComponent<tez::SDK_Object>();
    auto* dialog = object->AddComponent<tez::DialogManager>();
    std::vector<int> callbacks;
    dialog->ShowAndroidDialog([&](int v) { callbacks.push_back(v); });
    Engine::Step();
    const double startedAt = Engine::Time();
    tez::platform::RoutineHandle start =
        tez::platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());

    std::vector<std::string> secrets;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string last;
    for (size_t at = 0; at <= input.size();) {
        size_t end = input.find('\n', at);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view part = input.substr(at, end - at);
        at = end + 1;
        if (part.empty()) continue;
        const uint8_t pick = static_cast<uint8_t>(part[0]) % 4;
        const std::string text(part.substr(1));
        last = std::string(part);

        const State before = Now();
        const size_t calledBack = callbacks.size();
        const size_t logFrom = seen.log.size();
        const int devicesBefore = seen.devices;
        NativeBridge::SendMessage(std::string(tez::SDK_Object::kObjectName), kMethods[pick], text);
        if (!(Now() == before) || callbacks.size() != calledBack)
            Fail("a message was taken before the frame");
        Engine::Step();
        if (NativeBridge::PendingMessages() != 0) Fail("a message was left pending");

        State after = Now();
        if (pick == 2) {
            if (!(after == before)) Fail("a dialog answer changed the SDK's state");
            const bool known = text == "confirm" || text == "cancel";
            if (callbacks.size() != calledBack + (known ? 1 : 0))
                Fail("the dialog's call-back count is wrong");
            if (known && callbacks.back() != (text == "confirm" ? 1 : 0))
                Fail("the dialog called back the wrong value");
        } else {
            if (callbacks.size() != calledBack) Fail("an SDK answer reached the dialog");
            const std::optional<JsonData> answer = pick == 3 ? std::nullopt : ObjectOf(text);
            if (pick != 3 && !answer && !Logged(logFrom, "not json format"))
                Fail("an answer that is no JSON object was not logged as such");
            if (pick == 3 && !Logged(logFrom, "no receiver takes it"))
                Fail("a message to no receiver was not logged");
            if (takesAnswers && answer && JsonReads::TextIfText(*answer, "funName") == "SDKLogin" &&
                !Readable(*answer) && JsonReads::TextForm(*answer, "code") == "0" &&
                !Logged(logFrom, "doesn't hold an int")) {
                Fail("a login answer that cannot be read was not logged");
            }
            State expected = takesAnswers ? Expected(before, answer) : before;
            if (expected.record && *expected.record == "<checked apart>") {
                if (!after.record) Fail("a login answer left no record");
                CheckLogin(*answer, before, after);
                expected.openid = after.openid;
                expected.token = after.token;
                expected.nick = after.nick;
                expected.userName = after.userName;
                expected.channelUid = after.channelUid;
                expected.platformId = after.platformId;
            }
            if (!(after == expected)) Fail("an SDK answer changed what it does not name: " + text);
            if (Secret(after.token) &&
                std::find(secrets.begin(), secrets.end(), after.token) == secrets.end()) {
                secrets.push_back(after.token);
            }
            CheckLogHides(secrets, pick == 3 ? text : Shown(text, answer), logFrom);
        }
        // The start goes on only once the SDK reported its init, or the wait timed out.
        if (waitsForInit && seen.devices > devicesBefore && !CommonSDK::isInit &&
            Engine::Time() - startedAt < 4.9) {
            Fail("the start went on before the SDK reported its init");
        }
    }

    // However the SDK answered, the start ends within its time-outs (twice five seconds).
    for (int i = 0; i < 120 && start.IsRunning(); ++i) Engine::StepSeconds(0.1);
    if (start.IsRunning()) Fail("the start did not end after its time-outs");
    if (seen.devices != 1) Fail("the start measured the device " + std::to_string(seen.devices) + " times");
    // Only a start with its login first verifies a record it holds, once.
    if (seen.startPosts > (launch.sdkInitPre == "1" ? 1 : 0))
        Fail("the start sent a login record it should not");

    // The manifest's meta-data: the native text as it came, or "" when the native side fails.
    const bool metaFails = !last.empty() && static_cast<uint8_t>(last[0]) % 2 == 1;
    const std::string metaText = last.empty() ? std::string() : last.substr(1);
    if (metaFails) {
        NativeBridge::ScriptError(std::string(tez::SDK_Object::kMetaDataClass), "GetMetaData", metaText);
    } else {
        NativeBridge::Script(std::string(tez::SDK_Object::kMetaDataClass), "GetMetaData",
                             [&](const std::vector<std::string>&) { return metaText; });
    }
    if (tez::SDK_Object::GetAndMeta("channel") != (metaFails ? std::string() : metaText)) {
        Fail("the meta-data answer changed on its way");
    }

    logId.Reset();
    start.Stop();
    tez::platform::SceneObject::Destroy(object);
    ResetAll();
    return 0;
}
