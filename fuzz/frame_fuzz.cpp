// Byte frames into the game link's binary path (inflated under the core's cap, then read as a
// push), with every push handler and listener installed: the link must stay usable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/LinkFuzzSetUp.h"
#include "net/LongConnectionManager.h"
#include "platform/frame/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tez::fuzz::SetUpLink();
    tez::platform::WebSocketMessage frame;
    frame.kind = tez::platform::WebSocketFrameKind::Binary;
    frame.data.assign(reinterpret_cast<const char*>(data), size);
    tez::LongConnectionManager::OnMessage(frame);
    tez::platform::Engine::StepSeconds(3);
    tez::fuzz::CheckLinkStillRoutes();
    return 0;
}
