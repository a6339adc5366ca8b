// The reconnection's routine and dialog, and its two requests. The state and the entries are
// in login/base/LoginManager.cpp; RegisterLogin installs the routine and the dialog there.
#include "login/LoginReConnect.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/launch/ApplicationLogout.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "login/base/SDKLoginCheck.h"
#include "net/Launch.h"
#include "platform/frame/Clock.h"
#include "platform/frame/Engine.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModPar_CommonWindow.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

namespace {

using Run = LoginManager::ReConnectRun;

// In the background every failed try counts as the first, so the attempt never runs out there.
bool InBackground() {
    // A null scene counts as foreground, so failed tries then add up towards the limit.
    const TezSceneBase* scene = UIClass::nowScene;
    return scene != nullptr && (scene->pauseStatus || !scene->focusStatus);
}

// Runs as a coroutine in fixed stages: long connection, account token, role token, role login,
// role data. Each stage starts a request and then yields a frame at a time until its flag changes.
// Apart from being stopped from outside, it ends through ReConnFail or ReConnFinish.
platform::Routine ReConnectIE() {
    // Shared because the reply callbacks below keep their own copy: a reply that comes after the
    // routine was stopped still writes to live memory.
    auto run = std::make_shared<Run>();
    LoginManager::lastReConnectRun = run;
    run->maxTryLongNetTimes = LoginManager::kMaxTryLongNetTimes;
    run->i = 0;
    while (true) {
        Logger::Info("ReConnectIE 第" + std::to_string(run->i) + "次尝试建立长链接");
        LoginManager::InitLongNet();
        while (LoginManager::InitLongNetComplete == 0) co_await platform::NextFrame();
        if (LoginManager::InitLongNetComplete == 1) break;
        // The pause follows the last failed try as well. With a limit of 3 in the foreground, i
        // goes 0, 1, 2 with a try and a wait each, then reaches 3 and the loop ends.
        if (run->i < run->maxTryLongNetTimes) {
            Logger::Info("ReConnectIE 第" + std::to_string(run->i) + "次建立长链接失败，3秒后再次尝试");
            co_await platform::WaitRealSeconds(LoginManager::kTryWaitSeconds);
        }
        // Tested after the wait, so a logout during those seconds ends the attempt before another
        // connection is opened.
        if (!LoginManager::needReConnect) {
            Logger::Info("ReConnectIE 已经注销出去了，不进行重连了。");
            LoginManager::ReConnFail();
            co_return;
        }
        // With a limit of 3, a failure at i = 2 in the background goes back to 1, which leaves two
        // more tries once the game is in front again.
        run->i = InBackground() ? 1 : run->i + 1;
        if (run->i >= run->maxTryLongNetTimes) break;
    }
    // The loop ends on success or when the tries run out; only the second leaves -1 here.
    if (LoginManager::InitLongNetComplete == -1) {
        Logger::Warning("ReConnectIE 多次尝试建立长链接失败");
        LoginManager::ReConnFail();
        co_return;
    }

    // Both values are kept across the account login and put back before the role token is asked
    // for, so the same role on the same server is resumed whatever that login does to them.
    run->curRID = AccountCls::current_role_id;
    run->curSrvIndex = AccountCls::current_srv_index;
    run->accReLogined = false;
    Logger::Info("ReConnectIE 长链接已建立，刷新账号token");
    // The error flag is ignored: a failed refresh also lets the routine go on.
    SDKLoginCheck::Instance().ReClientLoginAccGetToken(
        [run](bool /*isError*/, const std::string& /*reply*/) { run->accReLogined = true; });
    while (!run->accReLogined) co_await platform::NextFrame();

    AccountCls::current_role_id = run->curRID;
    AccountCls::current_srv_index = run->curSrvIndex;
    // Cleared before the request, so a callback that runs at once is not overwritten.
    run->roleTokenGet = false;
    Logger::Info("ReConnectIE 账号token已刷新，获取角色token");
    // An error still goes on to the role login, with the token the role had.
    LoginManager::Instance().GetRoleToken([run] { run->roleTokenGet = true; });
    while (!run->roleTokenGet) co_await platform::NextFrame();

    LoginManager::DoRIDLogin();
    while (LoginManager::DoRIDLoginComplete == 0) co_await platform::NextFrame();
    if (LoginManager::DoRIDLoginComplete == -1) {
        Logger::Warning("ReConnectIE 角色重新登录失败");
        LoginManager::ReConnFail();
        co_return;
    }
    Logger::Info("ReConnectIE 角色重新登录成功，获取全部角色数据");
    RDataSystem::PrepareRIDInitDataTotal();
    LoginManager::ReConnFinish();
}

// The running attempt is stopped before the player is asked, so it cannot go on behind the dialog.
// One answer logs out to server selection, the other starts a new attempt.
void ShowDialog() {
    UIClass::CloseAllUIMod(1);
    LoginManager::StopReConnect();
    const std::string text = LanguageCFG::GetText("net_long_relink") + LoginReConnect::DeviceDateTime();
    MessageManager::ShowConfirmMsg(
        "LoginManager", text,
        [] {
            UIClass::PositiveCloseAllPendingUIMode();
            LoginManager::reConnStart = false;
            ApplicationLogout::LogoutToSelectServer(false);
        },
        [] {
            LoginManager::StartReConnectWait();
            LoginManager::ReConnect(true);
        },
        "", "返回登录", "重新链接", {}, ModPar_CommonWindow::WindowType::Strong, {},
        ModPar_CommonWindow::kAlignCenter);
}

}  // namespace

std::string LoginReConnect::DeviceDateTime() {
    const platform::IClock& clock = platform::Engine::Clock();
    const int64_t utcSeconds = clock.UtcMilliseconds() / 1000;
    // The offset is looked up for this very moment, so daylight saving is followed where the clock
    // reports it. For example, 1700000000 with an offset of 28800 gives "2023-11-15 06:13:20".
    const int64_t local = utcSeconds + clock.LocalOffsetSeconds(utcSeconds);
    const std::chrono::sys_seconds at{std::chrono::seconds(local)};
    const auto day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{at - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buffer;
}

void LoginReConnect::Register() {
    LoginManager::startReConnectIE.Install([] { return UIClass::StartRoutine(ReConnectIE()); });
    LoginManager::showReConnMsgbox.Install(&ShowDialog);
}

void LoginManager::InitLongNet() {
    // Reset before the start: the routine waits while this is 0, and a result left from the try
    // before would end that wait at once.
    InitLongNetComplete = 0;
    Launch::Instance().NetStart();
}

void LoginManager::DoRIDLogin() {
    DoRIDLoginComplete = 0;
    Instance().ReqRoleIDLoginLongNetSrv(1);
}

}  // namespace tez
