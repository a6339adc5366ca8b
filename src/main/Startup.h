// The program's start-up registration: each library installs its answers to the hooks of the
// libraries below it and registers its names, lowest layer first (the order of
// src/CMakeLists.txt), so that a library's answers are in place before anything above it runs.
// Call it once, first thing in main: a second call throws (a hook installed twice).
#pragma once

namespace tez {

void RegisterSubsystems();
// Every library's static services back to their start and its registration taken out, highest
// layer first, so that a test can call RegisterSubsystems again.
void ResetSubsystemsForTests();

}  // namespace tez
