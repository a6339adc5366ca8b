/*
 * Keeps the state of reconnecting after a lost link and decides when a new attempt may start.
 * ReConnect needs needReConnect set, registers the network listeners and starts the routine whose
 * handle is prepareCor. The listeners turn events into result numbers, and ReConnFinish or
 * ReConnFail closes the attempt through ReConnDone.
 */
#include "login/base/LoginManager.h"

#include "core/Logger.h"
#include "core/Notice.h"

namespace tez {

namespace {

// Shared by adding and removing, so the two loops cannot drift apart.
constexpr const char* kReConnEvents[] = {"LONG_NET_LINK_OK", "LONG_NET_LINK_ERROR", "RID_LOGIN_ANSWER",
                                         "RID_LOGIN_ANSWER_ERROR"};

NoticeCallback ReConnHandler() {
    return NoticeCallback::Of<&LoginManager::OnReConnEvent>();
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

}  // namespace

void LoginManager::ReConnect(bool force) {
    Logger::Info(std::string("LoginManager.ReConnect force=") + Bool(force) +
                 " needReConnect=" + Bool(needReConnect));
    if (!needReConnect) return;
    // A failed attempt leaves reConnStart true, and force is the way past it. It does not start a
    // second routine: a running prepareCor still ends the call below.
    if (force) reConnStart = false;
    if (reConnStart) {
        Logger::Info("LoginManager.ReConnect: reConnStart 已设置（重连中或上次重连失败），不再重连");
        return;
    }
    reConnStart = true;
    // Registered before the routine starts, so an event raised during its first steps is not
    // missed.
    AddReConnEvt();
    if (prepareCor.IsRunning()) {
        Logger::Info("prepareCor 不为空，正在重连中");
        return;
    }
    // The routine may end before Start returns (its ReConnDone then clears the handle first).
    platform::RoutineHandle started = startReConnectIE();
    if (started.IsRunning()) prepareCor = std::move(started);
}

// Releasing the handle stops the routine. reConnStart is left alone, so if it was set, a later
// ReConnect needs force.
void LoginManager::StopReConnect() {
    needReConnect = false;
    prepareCor = platform::RoutineHandle();
}

void LoginManager::StartReConnectWait() {
    needReConnect = true;
}

void LoginManager::ShowReConnMsgbox() {
    Logger::Info(std::string("执行：ShowReConnMsgbox() needReConnect=") + Bool(needReConnect));
    if (!needReConnect) return;
    showReConnMsgbox();
}

platform::RoutineHandle LoginManager::NoReConnectIE() {
    Logger::Warning("LoginManager.ReConnect: no reconnection routine in this build");
    return {};
}

void LoginManager::NoReConnMsgbox() {
    // Clears needReConnect, so further ShowReConnMsgbox and ReConnect calls return early until
    // StartReConnectWait sets it again.
    StopReConnect();
    Logger::Warning("LoginManager.ShowReConnMsgbox: no reconnection dialog in this build");
}

void LoginManager::AddReConnEvt() {
    // Repeated attempts would otherwise register the handler twice for each event.
    if (corEvtExist) return;
    corEvtExist = true;
    InitLongNetComplete = 0;
    // A static handler, taken away by identity in RemoveReConnEvt.
    for (const char* event : kReConnEvents) Notice::AddListener(event, ReConnHandler(), 0).Keep();
}

void LoginManager::RemoveReConnEvt() {
    if (!corEvtExist) return;
    corEvtExist = false;
    for (const char* event : kReConnEvents) Notice::RemoveListener(event, ReConnHandler());
}

// Results are 1 for success and -1 for failure; 0 means no answer yet.
void LoginManager::OnReConnEvent(const std::string& eventName, const std::any& /*body*/) {
    if (eventName == "LONG_NET_LINK_OK") {
        InitLongNetComplete = 1;
    } else if (eventName == "LONG_NET_LINK_ERROR") {
        InitLongNetComplete = -1;
    } else if (eventName == "RID_LOGIN_ANSWER") {
        DoRIDLoginComplete = 1;
    } else if (eventName == "RID_LOGIN_ANSWER_ERROR") {
        DoRIDLoginComplete = -1;
    }
}

void LoginManager::ReConnDone() {
    RemoveReConnEvt();
    // Called from the routine itself: the handle's stop then ends it at its next wait, and the
    // routine returns right after.
    prepareCor = platform::RoutineHandle();
    reConnStart = false;
}

void LoginManager::ReConnFinish() {
    ReConnDone();
    Logger::Info("LoginManager.ReConnect: 重连成功");
}

void LoginManager::ReConnFail() {
    ReConnDone();
    Logger::Warning("LoginManager.ReConnect: 重连失败");
    // Must follow ReConnDone, which sets the flag to false. Being true again, it makes
    // ReConnect(false) refuse while ReConnect(true) still tries.
    reConnStart = true;
}

void LoginManager::ResetForTests() {
    needReConnect = false;
    reConnStart = false;
    prepareCor = platform::RoutineHandle();
    // Has to run before corEvtExist is cleared, since it does nothing once that flag is false and
    // the listeners would stay registered.
    RemoveReConnEvt();
    corEvtExist = false;
    InitLongNetComplete = 0;
    DoRIDLoginComplete = 0;
    lastReConnectRun.reset();
    loginComplete = nullptr;
    isTest = false;
    lastLv = 0;
    ctNewRIDJs_ = TezJson::JsonData(nullptr);
    instance_.reset();
}

// Built on first use and again after a reset to null, with an empty role_list in place. The
// reference is to the shared record, so changes made through it persist.
TezJson::JsonData& LoginManager::CtNewRIDJs() {
    if (ctNewRIDJs_.IsNull()) {
        ctNewRIDJs_ = TezJson::JsonData::NewObject();
        ctNewRIDJs_.SetJsonData("role_list", TezJson::JsonData::NewObject());
    }
    return ctNewRIDJs_;
}

}  // namespace tez
