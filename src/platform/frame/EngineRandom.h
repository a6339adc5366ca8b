// The engine's own random generator, separate from the application's MathUtils::random (the
// camera's random ring positions draw from here). Seeded from the clock on the first draw
// unless InitState was called. Main thread only.
#pragma once

#include <cstdint>

#include "core/state/ProgramState.h"

namespace tez::platform {

class EngineRandom {
  public:
    static void InitState(uint64_t seed);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);

  private:
    static uint64_t NextBits();

    static inline ProgramState<uint64_t> state_{"EngineRandom.state_", 0};
    static inline ProgramState<bool> seeded_{"EngineRandom.seeded_", false};
};

}  // namespace tez::platform
