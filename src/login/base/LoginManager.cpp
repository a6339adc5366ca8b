#include "login/base/LoginManager.h"

#include "core/Logger.h"

namespace tez {

void LoginManager::ReConnect(bool force) {
    reConnectCalls.push_back(force);
    Logger::Info(force ? "LoginManager.ReConnect force" : "LoginManager.ReConnect");
    if (!needReConnect) return;
    Logger::Warning("LoginManager.ReConnect: no reconnect routine in this client yet");
}

void LoginManager::ResetForTests() {
    needReConnect = false;
    reConnectCalls.clear();
}

}  // namespace tez
