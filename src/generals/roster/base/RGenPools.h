// The player's card-pool records (root "gen_pool", keyed by map card id).
#pragma once

#include <memory>
#include <string_view>

namespace tez {

class GenPoolDicCls;

class RGenPools {
  public:
    static constexpr std::string_view NAME = "RGenPools";
    // The record of the card pool; null when the root, the id or a record of that class is missing.
    static std::shared_ptr<GenPoolDicCls> GetGenPools(std::string_view mapCardId);
    static void Dispose() {}
};

}  // namespace tez
