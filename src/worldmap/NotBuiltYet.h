// The one warning for a call into a world-map widget or service whose class is not built yet:
// logged once per call name until the class lands, then the call does nothing. Main thread only.
#pragma once

#include <string_view>

namespace tez {

// "<call> is not built yet; the call does nothing", once per name.
void NotBuiltYet(std::string_view call);

}  // namespace tez
