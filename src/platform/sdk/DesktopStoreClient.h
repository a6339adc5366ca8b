// The desktop store's client integration as a stand-in: the signed-in store user and the store's
// language, and whether the store client came up. Nothing fills them by itself; a test or the
// program sets them. Main thread only.
#pragma once

#include <string>

namespace tez::platform {

class DesktopStoreClient {
  public:
    static inline std::string storeUserId;
    static inline std::string storeUserName;
    static inline std::string language;
    static inline bool initialized = false;

    static void ResetForTests() {
        storeUserId.clear();
        storeUserName.clear();
        language.clear();
        initialized = false;
    }
};

}  // namespace tez::platform
