// The player's accumulated gain values (root "player_gain") as other subsystems read them. This
// reader does not read the role-data tree yet (that comes with the gain readers), so every gain
// reads as absent.
#pragma once

#include <cstdint>
#include <string_view>

namespace tez {

class RPlayerGain {
  public:
    // The gain of the key as a whole number; 0 when absent.
    static int32_t GetAllValueInt(std::string_view key);
    // The gain "wenfangAdd".
    static int32_t GetWenfangOpenLv();
};

}  // namespace tez
