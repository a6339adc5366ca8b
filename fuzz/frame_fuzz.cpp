// Byte frames into the game link's binary path (inflated under the core's cap, then read as a
// push), with every push handler and listener installed: the link must stay usable. The first
// byte's low bit picks the frame: set, the rest is sent as it is (a raw stream, for the inflate's
// failures); clear, the rest is deflated here first, so that mutations reach the push reader.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzJsonInput.h"
#include "fuzz/LinkFuzzSetUp.h"
#include "net/LongConnectionManager.h"
#include "platform/frame/Engine.h"

namespace {

std::string Deflated(const uint8_t* data, size_t size) {
    uLongf length = compressBound(static_cast<uLong>(size));
    std::string out(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, data, static_cast<uLong>(size),
                  Z_BEST_SPEED) != Z_OK)
        tez::fuzz::Fail("compress2 failed");
    out.resize(length);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    tez::fuzz::SetUpLink();
    tez::platform::WebSocketMessage frame;
    frame.kind = tez::platform::WebSocketFrameKind::Binary;
    if ((data[0] & 1) != 0)
        frame.data.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    else
        frame.data = Deflated(data + 1, size - 1);
    tez::LongConnectionManager::OnMessage(frame);
    tez::platform::Engine::StepSeconds(3);
    tez::fuzz::CheckLinkStillRoutes();
    return 0;
}
