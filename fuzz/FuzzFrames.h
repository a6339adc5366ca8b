// Frames on the manual clock until a condition holds, for at most some seconds of real time: the
// loaders and the HTTP worker answer on their own threads, so each frame also sleeps a little.
#pragma once

#include <chrono>
#include <thread>

#include "platform/frame/Engine.h"

namespace tez::fuzz {

template <class F>
bool FramesUntil(F done, int seconds, double frameSeconds, std::chrono::microseconds nap) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        platform::Engine::StepSeconds(frameSeconds);
        std::this_thread::sleep_for(nap);
    }
    return true;
}

}  // namespace tez::fuzz
