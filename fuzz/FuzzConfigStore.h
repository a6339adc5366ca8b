// What the configuration-store targets share: the store and what it reaches back to their start
// over a temporary data folder of the process, and the folder of its tables.
#pragma once

#include <string>

#include "app/ConfigPack.h"
#include "app/CookieUtils.h"
#include "app/FileDir.h"
#include "app/TimeTaskManager.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "fuzz/FuzzTempFolder.h"
#include "login/base/AccountCls.h"
#include "net/HttpNetworkManager.h"
#include "net/ShortConnection.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "platform/scene/SceneObject.h"

namespace tez::fuzz {

inline std::string ConfigLangDir(const std::string& folder) {
    return folder + "/Cfgs_v123/simplified/";
}

// A fresh store (nothing read, no settings) over the folder; the console log silenced.
inline void ResetConfigStore(const std::string& folder) {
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
    platform::AppPaths::SetPersistentDataPath(folder);
    platform::EngineLog::SetConsoleEnabled(false);
}

}  // namespace tez::fuzz
