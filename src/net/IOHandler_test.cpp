/*
 * Feeds hand-built packet streams to the handler in chosen chunk sizes and checks the texts
 * delivered, the errors logged and the state left behind. Feed is the common path: it cuts the
 * stream, calls onDataRead for each piece, then lets the engine dispatch what was decoded. The
 * cases cover good packets, bodies that do not inflate, invalid lengths and a reset in mid-packet.
 */
#include "net/IOHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GZlib.h"
#include "net/SocketEngine.h"
#include "net/SocketTestFrames.h"
#include "platform/frame/Engine.h"
#include "tests/support/LogCapture.h"

namespace tez::sockets {
namespace {

using test::Bytes;
using test::Join;
using test::Packet;
using test::RawPacket;

// An engine that is never connected: the handler reads straight from the test, and the texts
// it decodes reach the owner at processEvent, as on a link.
class IOHandlerTest : public ::testing::Test {
  protected:
    // The length cap is static and outlives a test, so it is put back both here and in the
    // destructor.
    IOHandlerTest() {
        platform::Engine::ResetForTests();
        IOHandler::ResetForTests();
        engine.setOnEvent([this](const std::string& text) { texts.push_back(text); });
    }
    ~IOHandlerTest() override { IOHandler::ResetForTests(); }

    // Feeds the stream cut at the given chunk sizes (the last chunk takes the rest) and
    // returns the texts delivered.
    std::vector<std::string> Feed(const Bytes& stream, const std::vector<size_t>& chunks) {
        size_t at = 0;
        for (size_t size : chunks) {
            // A chunk size larger than what is left is cut down to the rest of the stream.
            const size_t n = std::min(size, stream.size() - at);
            handler.onDataRead(std::span<const uint8_t>(stream.data() + at, n));
            at += n;
        }
        if (at < stream.size())
            handler.onDataRead(std::span<const uint8_t>(stream.data() + at, stream.size() - at));
        // Decoded texts wait in the engine until this call, so without it the result would be
        // empty.
        engine.processEvent();
        std::vector<std::string> got;
        // The swap also empties texts, so the next Feed returns only its own.
        got.swap(texts);
        return got;
    }

    tez::test::LogCapture log;
    SocketEngine engine{"127.0.0.1:1", ConnectionProtocol::Tcp};
    // Declared after the engine because it keeps a reference to it.
    IOHandler handler{engine};
    std::vector<std::string> texts;
};

TEST_F(IOHandlerTest, PacketsAreDecodedOnceWhateverTheChunksCutThem) {
    const std::string chinese = "{\"cmd\":\"s2c_x\",\"name\":\"诸葛亮\"}";
    const Bytes one = Packet(chinese);
    const Bytes two = Join({Packet("{\"a\":1}"), Packet("{\"b\":2}")});
    struct Case {
        const char* name;
        Bytes stream;
        std::vector<size_t> chunks;
        std::vector<std::string> expected;
    };
    // Chunks of 1, 2 and 1 bytes pass through the fragment state until the fourth byte completes
    // the header; a first chunk of 6 carries the header and two body bytes. Whatever the listed
    // sizes do not cover goes in as one last chunk.
    const Case cases[] = {
        // The four length bytes over three chunks, then the body.
        {"header in 1, 2, 1 bytes", one, {1, 2, 1}, {chinese}},
        {"header and body apart", one, {4}, {chinese}},
        {"body in pieces", one, {6, 3, 5}, {chinese}},
        {"two packets in one chunk", two, {}, {"{\"a\":1}", "{\"b\":2}"}},
        {"second header cut", two, {two.size() - 15, 2}, {"{\"a\":1}", "{\"b\":2}"}},
        {"byte by byte", two, std::vector<size_t>(two.size(), 1), {"{\"a\":1}", "{\"b\":2}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Feed(c.stream, c.chunks), c.expected);
        EXPECT_EQ(handler.readState(), PacketReadState::WAIT_NEW_PACKET);
    }
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

TEST_F(IOHandlerTest, ABodyThatDoesNotInflateIsSkippedAndTheNextIsDecoded) {
    struct Case {
        const char* name;
        Bytes bad;
    };
    // Low enough that the body of 200 letters, though tiny when compressed, exceeds it on
    // inflation, while "before" and "after" fit.
    GZlib::maxInflatedLen = 64;
    const Case cases[] = {
        {"not zlib", RawPacket({'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'})},
        {"cut zlib stream", RawPacket([] {
             // Takes off the four length bytes and the last three of the zlib stream, which cuts
             // into its four-byte checksum; RawPacket then frames the remainder.
             Bytes body = Packet("{\"cut\":true}");
             return Bytes(body.begin() + 4, body.end() - 3);
         }())},
        {"empty body", RawPacket({})},
        {"inflates above the cap", Packet(std::string(200, 'x'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = Join({Packet("before"), c.bad, Packet("after")});
        // The same outcome whether the stream comes whole, byte by byte or in any two pieces.
        std::vector<std::vector<size_t>> cuts = {{}, std::vector<size_t>(stream.size(), 1)};
        // Tries each split point once, so a boundary falls inside every header and body, including
        // the bad one.
        for (size_t first = 1; first < stream.size(); ++first) cuts.push_back({first});
        for (const auto& cut : cuts) {
            log.Clear();
            ASSERT_EQ(Feed(stream, cut), (std::vector<std::string>{"before", "after"}))
                << "first chunk " << (cut.empty() ? 0 : cut[0]) << " of " << cut.size();
            // Exactly one error per stream shows that the bad body was skipped as a whole and none
            // of its bytes were read as a new header.
            EXPECT_EQ(log.Count(platform::LogType::Error, "Error handling data :"), 1);
        }
    }
}

TEST_F(IOHandlerTest, ANegativeOrOversizedLengthIsInvalidDataAndNothingAfterItIsRead) {
    // Makes 1001 the smallest length that is refused for its size, and 1000 the largest that
    // passes.
    IOHandler::maxBodyLength = 1000;
    struct Case {
        const char* name;
        int32_t length;
        std::vector<size_t> chunks;
    };
    const Case cases[] = {
        {"negative", -5, {}},
        {"negative, header in fragments", -1, {2, 1}},
        {"above the cap", 1001, {}},
        {"largest int", 0x7fffffff, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const Bytes stream = Join({Packet("first"), test::Header(c.length), Packet("lost")});
        std::vector<size_t> chunks = c.chunks;
        // Puts the good packet in a chunk of its own, so that the listed sizes cut the bad header:
        // {2, 1} splits its four bytes into 2, 1 and 1.
        if (!chunks.empty()) chunks.insert(chunks.begin(), Packet("first").size());
        // "lost" arrives in the same chunk as the last byte of the bad header, and the early
        // return of onDataRead discards it.
        EXPECT_EQ(Feed(stream, chunks), (std::vector<std::string>{"first"}));
        EXPECT_TRUE(log.Contains("Error handling data :invalid packet length " + std::to_string(c.length)));
        // The stream starts over: the next packet is read from its own header.
        EXPECT_EQ(handler.readState(), PacketReadState::WAIT_NEW_PACKET);
        EXPECT_EQ(Feed(Packet("next"), {}), (std::vector<std::string>{"next"}));
    }
    // The largest allowed length is a packet still being waited for.
    Feed(test::Header(1000), {});
    EXPECT_EQ(handler.readState(), PacketReadState::WAIT_DATA);
}

TEST_F(IOHandlerTest, ResetDropsAPartialPacket) {
    const Bytes packet = Packet("whole");
    // Six bytes are the whole header and two bytes of the body, so the handler is left waiting for
    // the rest.
    Feed(Bytes(packet.begin(), packet.begin() + 6), {});
    EXPECT_EQ(handler.readState(), PacketReadState::WAIT_DATA);
    // Without this, the header of the packet fed next would be counted as the missing body bytes.
    handler.reset();
    EXPECT_EQ(Feed(packet, {}), (std::vector<std::string>{"whole"}));
}

}  // namespace
}  // namespace tez::sockets
