// libFuzzer target for the socket engine's framing: the input's first four bytes seed the cuts,
// the rest is a received byte stream, fed to IOHandler in chunks of 1 to 64 bytes. Nothing may
// crash or throw out of the handler, and the texts it decodes are those of a plain walk over
// the whole stream: up to the first invalid length exactly those, and after it (where the
// handler starts over with the next chunk) at least those.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "core/GZlib.h"
#include "net/IOHandler.h"
#include "net/SocketEngine.h"
#include "platform/frame/EngineLog.h"

namespace {

using tez::sockets::IOHandler;

constexpr int32_t kMaxBody = 1 << 20;

struct Walk {
    std::vector<std::string> texts;
    bool invalidLength = false;
};

// The stream read whole: packets one after another, a body that does not inflate skipped.
Walk WalkWhole(std::span<const uint8_t> stream) {
    Walk walk;
    size_t at = 0;
    while (stream.size() - at >= 4) {
        const int32_t n =
            static_cast<int32_t>((uint32_t{stream[at]} << 24) | (uint32_t{stream[at + 1]} << 16) |
                                 (uint32_t{stream[at + 2]} << 8) | uint32_t{stream[at + 3]});
        if (n < 0 || n > kMaxBody) {
            walk.invalidLength = true;
            break;
        }
        if (stream.size() - at - 4 < static_cast<size_t>(n)) break;
        try {
            const auto body = tez::GZlib::DeCompressBytes1(stream.subspan(at + 4, static_cast<size_t>(n)));
            walk.texts.emplace_back(body.begin(), body.end());
        } catch (const std::exception&) {
        }
        at += 4 + static_cast<size_t>(n);
    }
    return walk;
}

[[noreturn]] void Fail(const char* what, size_t size) {
    std::fprintf(stderr, "%s (stream of %zu bytes)\n", what, size);
    std::abort();
}

tez::sockets::SocketEngine* engine = nullptr;
std::vector<std::string>* decoded = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tez::platform::EngineLog::SetConsoleEnabled(false);
    tez::GZlib::maxInflatedLen = kMaxBody;
    IOHandler::maxBodyLength = kMaxBody;
    decoded = new std::vector<std::string>();
    // Never connected: what the handler decodes reaches the owner at processEvent.
    engine = new tez::sockets::SocketEngine("127.0.0.1:1", tez::sockets::ConnectionProtocol::Tcp);
    engine->setOnEvent([](const std::string& text) { decoded->push_back(text); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    uint32_t seed =
        (uint32_t{data[0]} << 24) | (uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3];
    const std::span<const uint8_t> stream(data + 4, size - 4);

    IOHandler handler(*engine);
    decoded->clear();
    size_t at = 0;
    while (at < stream.size()) {
        seed = seed * 1664525u + 1013904223u;
        const size_t n = std::min<size_t>(1 + (seed >> 26), stream.size() - at);
        handler.onDataRead(stream.subspan(at, n));
        at += n;
    }
    engine->processEvent();

    const Walk whole = WalkWhole(stream);
    if (decoded->size() < whole.texts.size()) Fail("a packet of the stream was not decoded", stream.size());
    for (size_t i = 0; i < whole.texts.size(); ++i)
        if ((*decoded)[i] != whole.texts[i]) Fail("a packet decoded differently in chunks", stream.size());
    if (!whole.invalidLength && decoded->size() != whole.texts.size())
        Fail("more packets decoded than the stream holds", stream.size());
    return 0;
}
