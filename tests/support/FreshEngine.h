// A fresh engine for a test: on a manual clock at its start time, with default settings, no
// hooks, listeners or routines and an empty scene; the same again when it goes. The fault sink
// and the rest of program state are back after each test by themselves.
#pragma once

#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"

namespace tez::test {

struct FreshEngine {
    // `frameRate` > 0 sets the target frame rate for Engine::Step.
    explicit FreshEngine(int frameRate = 0) {
        Reset();
        if (frameRate > 0) platform::Engine::SetTargetFrameRate(frameRate);
    }
    ~FreshEngine() { Reset(); }
    FreshEngine(const FreshEngine&) = delete;
    FreshEngine& operator=(const FreshEngine&) = delete;

    static void Reset() {
        platform::Engine::ResetForTests();
        platform::SceneObject::ResetForTests();
    }
    static platform::ManualClock& Clock() {
        return static_cast<platform::ManualClock&>(platform::Engine::Clock());
    }
};

}  // namespace tez::test
