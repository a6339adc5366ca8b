// The shell commands besides the link check: notices, quitting, the login notice, the group chat
// and the device information.
#include <exception>
#include <string>
#include <type_traits>

#include "app/ApplicationConfigure.h"
#include "app/ApplicationEvent.h"
#include "app/BangsInfo.h"
#include "app/launch/RU3CommonFunc.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "login/base/SDKManager.h"
#include "net/HttpNetworkManager.h"
#include "platform/device/Device.h"
#include "platform/native/Application.h"
#include "platform/scene/Screen.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The debug build stands for the engine's editor.
#ifdef NDEBUG
constexpr bool kEditor = false;
#else
constexpr bool kEditor = true;
#endif

// The text at "qqgroup"/channelKey of "basic", else at "qqgroup"/plainKey.
std::string QqGroupText(const std::string& channelKey, const std::string& plainKey) {
    std::string text = JsonReads::TextIfText(BasicCFG::GetCfgJson("qqgroup", channelKey));
    if (text.empty()) text = JsonReads::TextIfText(BasicCFG::GetCfgJson("qqgroup", plainKey));
    return text;
}

// A member that is missing reads ""; one of another kind than text fails the reply.
bool TextMember(const JsonData& reply, std::string_view key, std::string& out) {
    // `out` is left untouched here, so a missing member reads "" only because the caller passes in
    // an empty string.
    if (!reply.ContainsKey(key)) return true;
    const JsonData& v = reply[key];
    // The kind is checked before the conversion, so a "msg" of 5 rejects the reply instead of
    // being shown as text.
    if (!v.IsString()) return false;
    out = v.ToString();
    return true;
}

// Builds one "name = value" line with its line break: an integer 44 under "now BangsInfo.LEFT"
// becomes "now BangsInfo.LEFT = 44\n".
template <class T>
std::string Line(std::string_view name, const T& value) {
    // Text is told from numbers at compile time because std::to_string takes numbers only. A
    // string literal deduces T as a char array, matches none of these types and would not compile
    // in the other branch.
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, const char*> ||
                  std::is_same_v<T, std::string_view>) {
        return std::string(name) + " = " + std::string(value) + "\n";
    } else {
        return std::string(name) + " = " + std::to_string(value) + "\n";
    }
}

}  // namespace

void RU3CommonFunc::ReportUpdateApp() {
    FlyUpText::AddFlyUpText(LanguageCFG::GetText("game_clientOldPleaseUpdate"));
}

void RU3CommonFunc::ReportModNotOpenPleaseWait(const std::string& msgKey) {
    FlyUpText::AddFlyUpText(LanguageCFG::GetText(msgKey));
}

void RU3CommonFunc::ReportModNotOpenPleaseWaitStory(const std::string& mid) {
    // Without an installed player the hook's default answers false and no story plays; the answer
    // is not passed on to the caller.
    tryRunMission(std::string(NAME), "P_Nor_Miss", mid, 0, 0, false);
}

void RU3CommonFunc::TryQuitToMini() {
    SDKManager::OnExit(false);
}

void RU3CommonFunc::TryQuit(bool askConfirm) {
    // Stands before both paths, so the tutorial also blocks a quit without confirmation.
    // ConfirmQuit has no such check and quits whenever it is called.
    if (ApplicationEvent::isWizarding()) return;
    if (!askConfirm) {
        ConfirmQuit();
        return;
    }
    // Only hands ConfirmQuit over as the window's callback; the application keeps running until
    // the window calls it.
    MessageManager::ShowConfirmMsg(NAME, LanguageCFG::GetText("tip_quit"), &RU3CommonFunc::ConfirmQuit);
}

void RU3CommonFunc::ConfirmQuit() {
    platform::Application::Quit();
}

// Replies and transport errors both arrive at OnNoticeReply, which tells them apart by its first
// argument.
void RU3CommonFunc::GetNoticeMsg() {
    HttpNetworkManager::Instance()->Post(
        ApplicationConfigure::NOTICE_SRV_HOST() + ApplicationConfigure::GET_NOTICE_PHP,
        ApplicationConfigure::GetAppInfoPm(), &RU3CommonFunc::OnNoticeReply);
}

// The checks run from coarse to fine, and each failure returns before the counter and the window
// are touched, so a reply is either shown whole or not at all.
void RU3CommonFunc::OnNoticeReply(bool isError, const std::string& text) {
    if (isError) {
        Logger::Error("get notice msg err" + text);
        return;
    }
    // Declared outside the try block because the checks below still need it; it holds null until
    // the parse succeeds.
    JsonData reply{nullptr};
    try {
        // A server may answer with an HTML error page; catching the parse error here keeps it from
        // escaping into the network callback.
        reply = TezJson::JsonMapper::ToObject(text);
    } catch (const std::exception& e) {
        Logger::Warning(std::string("get notice msg: the reply is no JSON: ") + e.what());
        return;
    }
    // The object test comes first so that the member lookup is made on an object only; an array
    // such as [{"result":0}] stops here.
    if (!reply.IsObject() || !reply.ContainsKey("result")) {
        Logger::Warning("get notice msg: the reply is no object with a result");
        return;
    }
    const JsonData& result = reply["result"];
    // The kind is tested before the value, so the text "0" does not pass as zero. This exit is
    // silent, unlike those for malformed replies.
    if (!JsonReads::IsNumber(result) || JsonReads::ToNumber(result) != 0) return;  // no notice today
    std::string msg;
    std::string title;
    // Both texts are read before anything is shown. A reply without "title" still passes and opens
    // a window with an empty title.
    if (!TextMember(reply, "msg", msg) || !TextMember(reply, "title", title)) {
        Logger::Warning("get notice msg: msg or title is no text");
        return;
    }
    // Reached only after every check, so refused replies and a nonzero result do not count.
    ++noticeCount;
    MessageManager::ShowMsg(NAME, msg, {}, title);
}

void RU3CommonFunc::OpenQqGroup() {
    const platform::OsKind os = platform::Device::Os();
    // DesktopWindow() makes the system count as desktop whatever Os() reports.
    const bool desktop = os == platform::OsKind::Windows || os == platform::OsKind::MacOS ||
                         os == platform::OsKind::Linux || platform::Device::DesktopWindow();
    // kEditor is true in debug builds, so the SDK path below is reached only with NDEBUG defined,
    // on a system that is neither desktop nor iOS.
    if (desktop || kEditor || os == platform::OsKind::IOS) {
        const std::string url = GetPCQKey();
        // The address comes from configuration: nothing but https reaches the browser.
        if (!url.starts_with("https://")) {
            Logger::Warning("OpenQqGroup: not an https address: " + url);
            return;
        }
        platform::Application::OpenURL(url);
        return;
    }
    // The key goes to the SDK unchecked for content: with nothing configured it is the empty
    // string.
    SDKManager::OnJoinQQ(GetQKey());
}

std::string RU3CommonFunc::GetPCQKey() {
    return QqGroupText("qUrl_" + ApplicationConfigure::SOURCE(), "qUrl");
}

std::string RU3CommonFunc::GetQKey() {
    // The prefix follows BangsInfo::systemOSType, while OpenQqGroup chooses its path by
    // Device::Os(). Channel "hw" on iOS tries "ioskey_hw", then "ioskey".
    const std::string prefix = BangsInfo::systemOSType == SystemOSType::iOS ? "ioskey" : "andkey";
    return QqGroupText(prefix + "_" + ApplicationConfigure::SOURCE(), prefix);
}

void RU3CommonFunc::ShowAppInfo() {
    // Called before the text is built, because AppInfoText reads the BangsInfo fields as they
    // stand.
    BangsInfo::GetBangsInfo();
    MessageManager::ShowMsg(NAME, AppInfoText());
}

// Line ends each entry with a line break, so only the headings carry their own and the closing "
// end" has none. The order of the entries is part of the result: the tests search for them in
// sequence.
std::string RU3CommonFunc::AppInfoText() {
    using platform::Device;
    using platform::Screen;
    const platform::Vector2 canvasPos = UiConfig::GetStandardCanvasPosition();
    const platform::Vector2 canvasSize = UiConfig::GetStandardCanvasSizeDelta();
    const platform::Rect safe = Screen::SafeArea();
    std::string s = " 设备信息:\n";
    s += Line("CLIENT_VER", ApplicationConfigure::CLIENT_VER());
    s += Line("Screen.dpi", Screen::Dpi());
    s += Line("UiConfig.GetDPI", UiConfig::GetDPI());
    s += Line("UiConfig.dpc", UiConfig::dpc());
    s += Line("UiConfig.ScreenWidth", UiConfig::ScreenWidth());
    s += Line("UiConfig.ScreenHeight", UiConfig::ScreenHeight());
    s += Line("Screen.width", Screen::width());
    s += Line("Screen.height", Screen::height());
    s += Line("StandardCanvasPosition.x", canvasPos.x);
    s += Line("StandardCanvasPosition.y", canvasPos.y);
    s += Line("StandardCanvasSizeDelta.x", canvasSize.x);
    s += Line("StandardCanvasSizeDelta.y", canvasSize.y);
    s += Line("batteryLevel", Device::BatteryLevel());
    // Enumerations are cast to int, so the window shows their numbers rather than names.
    s += Line("batteryStatus", static_cast<int>(Device::Battery()));
    s += Line("deviceModel", Device::Model());
    s += Line("deviceName", Device::Name());
    s += Line("deviceType", static_cast<int>(Device::Kind()));
    s += Line("deviceUniqueIdentifier", Device::UniqueId());
    s += Line("operatingSystem", Device::OperatingSystem());
    s += Line("operatingSystemFamily", std::string(Device::PlatformName()));
    s += Line("currentResolution.width", Screen::SystemWidth());
    s += Line("currentResolution.height", Screen::SystemHeight());
    s += Line("safeArea.xMin", safe.x);
    s += Line("safeArea.yMin", safe.y);
    s += Line("safeArea.xMax", safe.xMax());
    s += Line("safeArea.yMax", safe.yMax());
    s += " 初始Info \n";
    s += Line("LOGIN_SRV_HOST", ApplicationConfigure::LOGIN_SRV_HOST());
    s += Line("NOTICE_SRV_HOST", ApplicationConfigure::NOTICE_SRV_HOST());
    s += Line("CFG_SRV_HOST", ApplicationConfigure::CFG_SRV_HOST());
    s += Line("CHAT_SRV_HOST", ApplicationConfigure::CHAT_SRV_HOST());
    s += Line("REDIRECT_SRV_HOST", ApplicationConfigure::REDIRECT_SRV_HOST());
    s += Line("UPDATE_RESOURCE", ApplicationConfigure::UPDATE_RESOURCE ? 1 : 0);
    s += Line("now BangsInfo.LEFT", BangsInfo::LEFT);
    s += Line("now BangsInfo.RIGHT", BangsInfo::RIGHT);
    s += Line("now BangsInfo.TOP", BangsInfo::TOP);
    s += Line("now BangsInfo.BOTTOM", BangsInfo::BOTTOM);
    s += Line("now BangsInfo.SCREEN_WIDTH", BangsInfo::SCREEN_WIDTH);
    s += Line("now BangsInfo.SCREEN_HEIGHT", BangsInfo::SCREEN_HEIGHT);
    s += " end";
    return s;
}

}  // namespace tez
