// The kinds of the reward and cost entries {"type", "id", "num"}.
#pragma once

#include <cstdint>

namespace tez {

class RwdType {
  public:
    static constexpr int32_t RWD_TYPE_PROP = 3;
    static constexpr int32_t RWD_TYPE_GENERAL_PIECE = 6;
    static constexpr int32_t RWD_TYPE_MATERIAL = 9;
    static constexpr int32_t RWD_TYPE_EQUIP = 11;
};

}  // namespace tez
