/*
 * Takes the client back to the login screen. Both logouts set STATE_CHANGING and start a routine
 * that waits for running scene loads, then calls DoLogoutActionList; a kick-out goes through the
 * account logout and adds a message. The action list closes the link and asks for the Login scene.
 * Cached windows and role data are dropped later, by a listener that runs when that load
 * completes.
 */
#include "app/launch/ApplicationLogout.h"

#include <algorithm>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "app/audio/AudioManager.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "login/base/LoginManager.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKManager.h"
#include "net/Launch.h"
#include "roledata/SrvGameDtSystem.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// Adding and removing each build their own callback; they match because both name the same static
// function.
NoticeCallback SceneLeaveListener() {
    return NoticeCallback::Of<&ApplicationLogout::WorldMapSceneOnLeave>();
}

}  // namespace

void ApplicationLogout::LogoutToUIDLogin() {
    if (ApplicationState::state == ApplicationState::READY) return;
    ApplicationState::state = ApplicationState::STATE_CHANGING;
    AutoLogin = false;
    CookieUtils::SetShortVal(kAutoOpenServerList, TezJson::JsonData(0));
    // Detached, so the caller gets control back while the logout may still be waiting for a load.
    UIClass::StartRoutine(LogoutWhenNoSceneLoads()).Detach();
}

void ApplicationLogout::LogoutToSelectServer(bool autoOpenServerList) {
    if (ApplicationState::state == ApplicationState::READY) return;
    ApplicationState::state = ApplicationState::STATE_CHANGING;
    // False leaves the stored value alone; it does not write 0.
    if (autoOpenServerList) CookieUtils::SetShortVal(kAutoOpenServerList, TezJson::JsonData(1));
    AutoLogin = true;
    // The logout does not wait for the new token, and the callback only logs.
    SDKLoginCheck::Instance().ReClientLoginAccGetToken(
        [](bool, const std::string&) { Logger::Info("LogoutToSelectServer 切换服务器重新获取token"); });
    Logger::Error("LogoutToSelectServer 这里过来");
    // Waits for a load under way as the account logout does: the login load asked for during
    // it would be ignored, and the client would stay unlinked in STATE_CHANGING.
    UIClass::StartRoutine(LogoutWhenNoSceneLoads()).Detach();
}

platform::Routine ApplicationLogout::LogoutWhenNoSceneLoads() {
    while (isSceneLoading()) co_await platform::NextFrame();
    DoLogoutActionList();
}

void ApplicationLogout::DoLogoutActionList() {
    // Reconnecting stops before the link is closed, so the closing is not answered with a new
    // connection.
    LoginManager::StopReConnect();
    // A static handler, taken away by identity once the scene left.
    Notice::AddListener(internal::kSceneLoadCompleted, SceneLeaveListener(), 0).Keep();
    AudioManager::instance()->PauseBG(1.0f);
    if (Launch::isInGame) {
        SDKManager::LogoutClear();
        // With the flag down, another pass through this list skips LogoutClear.
        Launch::isInGame = false;
    }
    Launch::Instance().Close();
    // The listener above is already in place, so the completion of this load cannot be missed.
    loadScene("Login", "GameLoadingMod");
    Notice::DispatchEvent(ApplicationEvent::LOGOUT);
    clearChatRoom();
}

void ApplicationLogout::WorldMapSceneOnLeave(const std::string&, const std::any&) {
    // Removes itself first: left in place, it would wipe the role data again at the next scene
    // load.
    Notice::RemoveListener(internal::kSceneLoadCompleted, SceneLeaveListener());
    UIClass::ClearCacheMod();
    GameTime::Dispose();
    RDataSystem::Dispose();
    SrvGameDtSystem::Dispose();
}

// An unknown code gives an empty key, which KickOut takes as "no message".
std::string_view ApplicationLogout::KickOutTextKey(int32_t code) {
    switch (code) {
        case 0:
            return "logout_force_info";
        case 1:
            return "login_banned_ask_kf";
        case 2:
            return "login_lianfu_comp_reLogin";
        default:
            return {};
    }
}

// Every code is recorded and leads to the logout call, but only 0, 1 and 2 bring a message. In
// READY the logout does nothing, yet the message is still queued.
void ApplicationLogout::KickOut(int32_t code) {
    kickOutCalls.push_back(code);
    LogoutToUIDLogin();
    const std::string_view key = KickOutTextKey(code);
    if (key.empty()) return;
    LoginManager::StopReConnect();
    UIClass::StartRoutine(ShowWhenLoginModOpen(LanguageCFG::GetText(key))).Detach();
}

// Takes the text by value: the routine outlives the call in KickOut, and a reference to that
// temporary would dangle after the first wait.
platform::Routine ApplicationLogout::ShowWhenLoginModOpen(std::string text) {
    // No time-out: the message waits for the login screen however long the load takes.
    while (std::none_of(std::begin(kLoginMods), std::end(kLoginMods),
                        [](std::string_view name) { return UIClass::CaseModOpen(std::string(name)); })) {
        co_await platform::NextFrame();
    }
    MessageManager::ShowMsg(NAME, text, {}, "", "", MessageManager::WindowType::Strong);
}

void ApplicationLogout::ResetForTests() {
    AutoLogin = false;
    kickOutCalls.clear();
    // Covers a test that started a logout whose scene load never completed.
    Notice::RemoveListener(internal::kSceneLoadCompleted, SceneLeaveListener());
}

}  // namespace tez
