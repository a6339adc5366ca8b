// The loopback HTTP server of the tests: the program's stand-in core, under the tests' names.
#pragma once

#include "main/standin/LoopbackHttpServer.h"

namespace tez::test {

using standin::HttpAnswer;
using standin::HttpExchange;
using standin::LoopbackHttpServer;

}  // namespace tez::test
