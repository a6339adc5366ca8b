// How many HTTP requests the worker holds: handed to it by Send and not yet done. A caller that
// feeds a loopback server's answers (a fuzz target) waits on it to know that every answer is in;
// any thread may ask.
#pragma once

#include <cstdint>

namespace tez::platform {

int64_t UnfinishedHttpTransfers();

}  // namespace tez::platform
