// The configuration store and what it reaches, back to their start: the tests' fixture and the
// fuzz targets of the store begin every case with it.
#pragma once

#include "app/ConfigPack.h"
#include "app/CookieUtils.h"
#include "app/FileDir.h"
#include "app/TimeTaskManager.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "login/base/AccountCls.h"
#include "net/HttpNetworkManager.h"
#include "net/ShortConnection.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"

namespace tez::test {

inline void ResetConfigStore() {
    platform::Engine::ResetForTests();
    platform::SceneObject::ResetForTests();
    HttpNetworkManager::ResetForTests();
    ShortConnection::ResetForTests();
    GameCFG::ResetForTests();
    Configures::ResetForTests();
    ConfigPack::ResetForTests();
    CookieUtils::ResetForTests();
    TimeTaskManager::ResetForTests();
    FileDir::ResetForTests();
    AccountCls::ResetForTests();
}

}  // namespace tez::test
