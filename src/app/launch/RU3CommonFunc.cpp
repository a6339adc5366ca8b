/*
 * Gates requests to the game server on one flag; the failing branch begins a reconnection and
 * answers without waiting for it.
 */
#include "app/launch/RU3CommonFunc.h"

#include "app/GameTime.h"
#include "core/Logger.h"
#include "login/base/LoginManager.h"
#include "net/LongConnectionManager.h"

namespace tez {

bool RU3CommonFunc::ChkNetOkReConnect() {
    if (LongConnectionManager::isConnecting) return true;
    Logger::Error("点击任务按钮，发现断线了，立刻重连哟");
    GameTime::stopHeartIE();
    LoginManager::ReConnect(true);
    return false;
}

}  // namespace tez
