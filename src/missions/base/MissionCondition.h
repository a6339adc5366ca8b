// Mission conditions, so far the version value that update checks compare. Main thread only
// (the caches are not locked).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tez {

class MissionCondition {
  public:
    // "a.b.c" (or more parts) -> a x 10000000 + b x 10000 + c, "a.b" -> a x 10000 + b, "a" -> a.
    // Three parts are summed in 32-bit signed arithmetic and wrap as the game server's does.
    // Throws FormatException for a part that is not a decimal integer (an empty one too).
    // The value is cached per text.
    static int64_t GetVersionValue(std::string_view ver);

    static void ResetForTests();
};

}  // namespace tez
