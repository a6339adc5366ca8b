// The player's consent to the user agreement and the privacy policy, kept in the device scope of
// the settings store ("xieyi"), which sits above this library: read and written through the hooks
// below. The agreement line and its gate (UserPrivacyControl, login/) answer from here, and so do
// the SDK layer and the start-up consent dialog. Main thread only.
#pragma once

#include <cstdint>

#include "core/ServiceHook.h"

namespace tez {

class PrivacyAgreement {
  public:
    // The stored "xieyi"; default 0 (no settings store: never accepted).
    static inline ServiceHook<int32_t()> readXieyi{"PrivacyAgreement.readXieyi", [] { return 0; }};
    // Stores "xieyi" and writes the store at once; default: nothing kept.
    static inline ServiceHook<void(int32_t)> writeXieyi{"PrivacyAgreement.writeXieyi", [](int32_t) {}};

    // True when the agreement needs no acceptance (hasXieyi false; then nothing is read) or
    // "xieyi" is 1.
    static bool GetXieyi();
    static void SetXieyi(int32_t value);
};

}  // namespace tez
