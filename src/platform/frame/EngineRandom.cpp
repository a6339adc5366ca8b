#include "platform/frame/EngineRandom.h"

#include <chrono>

namespace tez::platform {

void EngineRandom::InitState(uint64_t seed) {
    state_ = seed;
    seeded_ = true;
}

// SplitMix64 (Steele, Lea and Flood): one word of state, fast, and plenty for presentation.
uint64_t EngineRandom::NextBits() {
    if (!seeded_)
        InitState(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float EngineRandom::Range(float min, float max) {
    // 24 bits over 2^24 − 1 steps reach both ends exactly.
    const float t = static_cast<float>(NextBits() >> 40) / 16777215.0f;
    return min + (max - min) * t;
}

}  // namespace tez::platform
