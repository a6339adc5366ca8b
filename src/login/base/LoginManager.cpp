#include "login/base/LoginManager.h"

#include "core/Logger.h"

namespace tez {

void LoginManager::ReConnect(bool force) {
    reConnectCalls.push_back(force);
    Logger::Info(force ? "LoginManager.ReConnect force" : "LoginManager.ReConnect");
    if (!needReConnect) return;
    if (force) reConnectStarted = false;
    if (reConnectStarted) {
        Logger::Info("LoginManager.ReConnect: a reconnect is started already");
        return;
    }
    reConnectStarted = true;
    ++reConnectRuns;
    Logger::Warning("LoginManager.ReConnect: no reconnect routine in this client yet");
}

void LoginManager::StopReConnect() {
    reConnectStarted = false;
}

void LoginManager::StartReConnectWait() {
    needReConnect = true;
}

void LoginManager::ShowReConnMsgbox() {
    Logger::Error("执行：ShowReConnMsgbox()");
    if (!needReConnect) return;
    StopReConnect();
    reConnMsgboxes.push_back({"net_long_relink", {"返回登录", "重新链接"}});
}

void LoginManager::ResetForTests() {
    needReConnect = false;
    reConnectStarted = false;
    reConnectCalls.clear();
    reConnectRuns = 0;
    reConnMsgboxes.clear();
    loginComplete = nullptr;
    isTest = false;
    lastLv = 0;
    ctNewRIDJs_ = TezJson::JsonData(nullptr);
    instance_.reset();
}

TezJson::JsonData& LoginManager::CtNewRIDJs() {
    if (ctNewRIDJs_.IsNull()) {
        ctNewRIDJs_ = TezJson::JsonData::NewObject();
        ctNewRIDJs_.SetJsonData("role_list", TezJson::JsonData::NewObject());
    }
    return ctNewRIDJs_;
}

}  // namespace tez
