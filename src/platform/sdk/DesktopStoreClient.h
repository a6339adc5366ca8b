// The desktop store's client integration as a stand-in: the signed-in store user and the store's
// language, and whether the store client came up. Nothing fills them by itself; a test or the
// program sets them. Main thread only.
#pragma once

#include <string>

#include "core/state/ProgramState.h"

namespace tez::platform {

class DesktopStoreClient {
  public:
    static inline ProgramState<std::string> storeUserId{"DesktopStoreClient.storeUserId"};
    static inline ProgramState<std::string> storeUserName{"DesktopStoreClient.storeUserName"};
    static inline ProgramState<std::string> language{"DesktopStoreClient.language"};
    static inline ProgramState<bool> initialized{"DesktopStoreClient.initialized", false};
};

}  // namespace tez::platform
