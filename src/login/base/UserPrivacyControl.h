// The player's consent to the user agreement, kept in the device scope of the settings store
// ("xieyi"), which sits above this library: read and written through the hooks below.
// Main thread only.
#pragma once

#include <cstdint>

#include "core/ServiceHook.h"

namespace tez {

class UserPrivacyControl {
  public:
    // The stored "xieyi"; default 0 (no settings store: never accepted).
    static inline ServiceHook<int32_t()> readXieyi{"UserPrivacyControl.readXieyi", [] { return 0; }};
    // Stores "xieyi" and writes the store at once; default: nothing kept.
    static inline ServiceHook<void(int32_t)> writeXieyi{"UserPrivacyControl.writeXieyi", [](int32_t) {}};

    // True when the agreement needs no acceptance (hasXieyi false) or "xieyi" is 1.
    static bool GetXieyi();
    static void SetXieyi(int32_t value);
};

}  // namespace tez
