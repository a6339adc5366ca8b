// Two player-start queries by actor kind; the actor is not looked at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tez {

class InitCfgManager {
  public:
    static constexpr int32_t ACTOR_PLAYER = 0;
    static constexpr int32_t ACTOR_GEN = 1;
    static constexpr int32_t ACTOR_SHIP = 2;
    static constexpr int32_t NODETYPE_INT = 0;
    static constexpr int32_t NODETYPE_PERCENT = 1;

    static std::string GetInitNodeName(int32_t actor, std::string_view node);
    static int32_t GetInitNodeType(int32_t actor, std::string_view node);
};

}  // namespace tez
