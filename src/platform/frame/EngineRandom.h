// The engine's own random generator, separate from the application's MathUtils::random (the
// camera's random ring positions draw from here). Seeded from the clock on the first draw
// unless InitState was called. Main thread only.
#pragma once

#include <cstdint>

namespace tez::platform {

class EngineRandom {
  public:
    static void InitState(uint64_t seed);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Back to an unseeded state.
    static void ResetForTests() { seeded_ = false; }

  private:
    static uint64_t NextBits();

    static inline uint64_t state_ = 0;
    static inline bool seeded_ = false;
};

}  // namespace tez::platform
