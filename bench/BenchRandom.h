// The small seeded generator of the generated benchmark inputs: the same seed gives the same
// sequence on every machine, unlike the standard distributions.
#pragma once

#include <cstdint>

namespace tez::bench {

class Gen {
  public:
    explicit Gen(uint64_t seed) : s_(seed) {}
    uint32_t Next() {
        s_ = s_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(s_ >> 33);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // In [lo, hi].
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    const char* Pick(const char* const* items, int n) { return items[Below(n)]; }

  private:
    uint64_t s_;
};

}  // namespace tez::bench
