// What the configuration-store targets share: the store and what it reaches back to their start
// over a temporary data folder of the process, and the folder of its tables.
#pragma once

#include <string>

#include "config/Configures.h"
#include "fuzz/FuzzTempFolder.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "tests/support/ConfigStoreReset.h"

namespace tez::fuzz {

inline std::string ConfigLangDir(const std::string& folder) {
    return folder + "/Cfgs_v123/simplified/";
}

// A fresh store (nothing read, no settings) over the folder; the console log silenced.
inline void ResetConfigStore(const std::string& folder) {
    test::ResetConfigStore();
    platform::AppPaths::SetPersistentDataPath(folder);
    platform::EngineLog::SetConsoleEnabled(false);
}

}  // namespace tez::fuzz
