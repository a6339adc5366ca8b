// Steps engine frames while real time passes, for tests whose work finishes on another thread
// (HTTP requests): each frame follows a short real sleep, until the condition holds or the
// real-time limit is reached. Returns whether the condition held. The limit is generous because
// a loaded machine (CI, parallel builds) can hold a thread back for seconds, and a whole start-up
// under the sanitizers with every core busy has taken over 30 s; a passing test never waits for it.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/frame/Engine.h"

namespace tez::test {

inline bool PumpFramesUntil(const std::function<bool()>& condition,
                            std::chrono::milliseconds limit = std::chrono::milliseconds(120000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        platform::Engine::Step();
    }
    return true;
}

// Steps frames for a stretch of real time, whatever happens meanwhile.
inline void PumpFramesFor(std::chrono::milliseconds span) {
    PumpFramesUntil([] { return false; }, span);
}

}  // namespace tez::test
