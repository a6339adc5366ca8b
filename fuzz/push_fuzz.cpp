// Push texts into the game link's receiving entry, with every push handler and a listener of
// every unhandled push installed: whatever arrives, the link must stay usable (no crash, no
// escaping exception, no undefined behaviour), and a well-formed push after it still runs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/json/JsonData.h"
#include "fuzz/LinkFuzzSetUp.h"
#include "net/LongConnection.h"
#include "platform/frame/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tez::fuzz::SetUpLink();
    tez::LongConnection::busy = size > 0 && (data[0] & 1) != 0;
    tez::LongConnection::ReceiveCommand(std::string(reinterpret_cast<const char*>(data), size));
    tez::LongConnection::busy = false;
    // Replays what was held and runs the handlers' routines.
    tez::platform::Engine::StepSeconds(3);
    tez::fuzz::CheckLinkStillRoutes();
    return 0;
}
