// A frame that runs game time faster than real time (a clock stepped without waiting) also runs
// the three seconds the game gives a heartbeat's answer before the loopback server's thread has
// sent it, on a busy machine above all: such a frame waits for the answer first.
#pragma once

namespace tez {

// While a heartbeat is out, waits at most maxMs of real time for anything from the game link.
void AwaitHeartbeatAnswer(int maxMs = 100);

}  // namespace tez
