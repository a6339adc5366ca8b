// The configuration store of the targets that run over the built pack: read from the pack of the
// asset folder as the program's start reads it, before the first input; the run ends without it.
#pragma once

#include <chrono>

#include "fuzz/FuzzFrames.h"
#include "fuzz/FuzzJsonInput.h"
#include "main/ConfigStart.h"

namespace tez::fuzz {

inline void ReadBuiltPackTables() {
    ConfigStart config;
    config.Begin();
    FramesUntil([&] { return config.state() != ConfigStart::State::Waiting; }, 60, 0.05,
                std::chrono::milliseconds(1));
    config.End();
    if (config.state() != ConfigStart::State::Ready) Fail("the built pack's tables are not in");
}

}  // namespace tez::fuzz
