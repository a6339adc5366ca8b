// The loopback game-server peer of the tests: the program's stand-in core, under the tests' names.
#pragma once

#include "main/standin/LoopbackGamePeer.h"
#include "tests/support/TempDir.h"

namespace tez::test {

using standin::LoopbackGamePeer;
using standin::PeerClose;
using standin::PeerOptions;
using standin::PeerStep;
using standin::PeerUpgrade;

}  // namespace tez::test
