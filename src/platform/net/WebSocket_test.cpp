/*
 * Drives the WebSocket client against peers on the loopback interface and checks which events its
 * listeners see, in which order, on which frame and thread. A typical test builds a peer, scripts
 * its steps, creates the socket, attaches a Seen recorder before Connect, and then pumps frames
 * until a condition holds. Pumping matters because events are delivered by frames; where a test
 * must see events still queued, it waits with WaitUntil and steps no frame. The wait conditions
 * usually include the end of the link, so a link that fails early shows its error text instead of
 * using up the wait.
 */
#include "platform/net/WebSocket.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <thread>

#include "platform/frame/Engine.h"
#include "platform/frame/FaultReport.h"
#include "tests/support/FramePump.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/HostileWebSocketPeer.h"
#include "tests/support/Localhost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackGamePeer.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tez::platform {
namespace {

using test::LoopbackGamePeer;
using test::PeerClose;
using test::PeerOptions;
using test::PeerStep;
using test::PumpFramesUntil;

// What the listeners of one socket saw, in order, and where.
struct Seen {
    // The listeners capture this, so a Seen must stay where it was built for as long as they can
    // be called. The message, close and error listeners store their data before they call Note.
    explicit Seen(WebSocket& ws) {
        hooks.push_back(ws.AddOpenListener([this] { Note("open"); }));
        hooks.push_back(ws.AddMessageListener([this](const WebSocketMessage& m) {
            messages.push_back(m);
            Note(m.kind == WebSocketFrameKind::Text ? "text" : "binary");
        }));
        hooks.push_back(ws.AddCloseListener([this](uint16_t code, const std::string& reason) {
            closeCode = code;
            closeReason = reason;
            Note("close");
        }));
        hooks.push_back(ws.AddErrorListener([this](const std::string& message) {
            error = message;
            Note("error");
        }));
    }
    // Adds to events and frames together, so the same index in both belongs to one event.
    void Note(const std::string& what) {
        events.push_back(what);
        frames.push_back(Engine::FrameCount());
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
    }
    // Looks at the last event, since a terminal event must be the last of its link. Ended and
    // Opened cannot tell two links of one socket apart: after a reconnect the front is still the
    // old "open" and the back still the old "close". ConnectsAgainOnceClosed therefore waits on
    // State().
    bool Ended() const { return !events.empty() && (events.back() == "close" || events.back() == "error"); }
    bool Opened() const { return !events.empty() && events.front() == "open"; }

    // Set when the recorder is built, so the thread that builds it is the one the listeners are
    // expected on.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<Hook> hooks;
    std::vector<std::string> events;
    std::vector<int64_t> frames;
    std::vector<WebSocketMessage> messages;
    uint16_t closeCode = 0;
    std::string closeReason;
    std::string error;
    bool offMainThread = false;
};

WebSocketOptions PlainLoopback() {
    WebSocketOptions o;
    o.allowPlainLoopback = true;
    return o;
}

WebSocketOptions Trusting(const LoopbackGamePeer& peer) {
    WebSocketOptions o;
    o.caFile = peer.CaFile();
    return o;
}

// The default name is the IP address the tests connect to; a test of name mismatches passes
// others.
PeerOptions Secure(std::vector<std::string> names = {"127.0.0.1"}) {
    PeerOptions o;
    o.secure = true;
    o.certificateNames = std::move(names);
    return o;
}

// uncompress must be given a buffer large enough for the whole result. This one holds 1,048,576
// bytes, and size goes in as that capacity and comes back as the real length. A failure returns a
// marker text, which then shows up in the failed comparison.
std::string Inflate(const std::string& bytes) {
    std::string out(1 << 20, '\0');
    uLongf size = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK)
        return "<not a zlib stream>";
    out.resize(size);
    return out;
}

// Connects and steps frames until the link opens or ends. With an empty `errorPart` it must
// open; else end with one error holding that text and not the address's token.
void ExpectFirstOutcome(WebSocket& ws, const char* errorPart) {
    // Attached before Connect, so the first event cannot be missed.
    Seen seen(ws);
    ASSERT_TRUE(ws.Connect());
    // Also a refusal made inside Connect waits for a frame.
    EXPECT_TRUE(seen.events.empty());
    ASSERT_TRUE(PumpFramesUntil([&] { return seen.Opened() || seen.Ended(); }));
    if (*errorPart == '\0') {
        EXPECT_EQ(seen.events, (std::vector<std::string>{"open"})) << seen.error;
        return;
    }
    EXPECT_EQ(seen.events, (std::vector<std::string>{"error"}));
    EXPECT_NE(seen.error.find(errorPart), std::string::npos) << seen.error;
    // The addresses that carry a token spell it "token=secret", so finding "secret" would mean the
    // target had leaked into the error text.
    EXPECT_EQ(seen.error.find("secret"), std::string::npos) << seen.error;
}

class WebSocketTest : public ::testing::Test {
  protected:
    // A member of the fixture, so it exists before the test body runs and goes only after the
    // sockets and peers local to the body are destroyed.
    test::FreshEngine engine;
};

TEST_F(WebSocketTest, ExchangesTextAndBinaryWithThePeer) {
    for (bool secure : {false, true}) {
        SCOPED_TRACE(secure ? "wss" : "ws");
        LoopbackGamePeer peer(secure ? Secure() : PeerOptions{});
        // The peer speaks first, so the client must deliver a message that can arrive right behind
        // the handshake.
        peer.OnOpen({PeerStep::Text(R"({"cmd":"s2c_hello"})")});
        // Each text comes back as a compressed push, and a raw binary frame follows the second.
        peer.OnText([](const std::string& text) {
            std::vector<PeerStep> steps{PeerStep::Compressed(text)};
            // The heart text has 44 bytes and the big one over 200,000, so the length alone picks
            // the second reply. With the hello that makes four messages: text, two compressed, one
            // raw.
            if (text.size() > 100) steps.push_back(PeerStep::Binary(std::string("\0\xff\x01 end", 6)));
            return steps;
        });
        auto ws = WebSocket::Create(peer.Url("/game?role=1001"), secure ? Trusting(peer) : PlainLoopback());
        Seen seen(*ws);
        ASSERT_TRUE(ws->Connect());
        ASSERT_TRUE(PumpFramesUntil([&] { return seen.events.size() >= 2 || seen.Ended(); })) << seen.error;
        ASSERT_EQ(seen.events, (std::vector<std::string>{"open", "text"})) << seen.error;
        EXPECT_EQ(ws->State(), WebSocketState::Open);
        EXPECT_EQ(seen.messages[0].data, R"({"cmd":"s2c_hello"})");

        const std::string heart = R"({"cmd":"c2s_heart","role_id":1001,"info":{}})";
        // Mixes characters of several UTF-8 bytes with a long run of x: 8 + 200,000 + 6 + 2 =
        // 200,016 bytes. That stays under the buffer of Inflate.
        const std::string big = "{\"名\":\"" + std::string(200000, 'x') + "关羽\"}";
        // Both texts are queued without waiting in between, so the comparison with Received below
        // also checks that the order of sending is kept.
        EXPECT_TRUE(ws->SendText(heart));
        EXPECT_TRUE(ws->SendText(big));
        ASSERT_TRUE(PumpFramesUntil([&] { return seen.messages.size() >= 4 || seen.Ended(); })) << seen.error;

        EXPECT_EQ(peer.Received(), (std::vector<std::string>{heart, big}));
        ASSERT_EQ(seen.messages.size(), 4u);
        EXPECT_EQ(seen.messages[1].kind, WebSocketFrameKind::Binary);
        EXPECT_EQ(Inflate(seen.messages[1].data), heart);
        EXPECT_EQ(Inflate(seen.messages[2].data), big);
        EXPECT_EQ(seen.messages[3].kind, WebSocketFrameKind::Binary);
        EXPECT_EQ(seen.messages[3].data, std::string("\0\xff\x01 end", 6));
        ASSERT_EQ(peer.Upgrades().size(), 1u);
        // The target must reach the server with its query intact, although error texts leave it
        // out.
        EXPECT_EQ(peer.Upgrades()[0].target, "/game?role=1001");
        EXPECT_EQ(peer.Upgrades()[0].headers["host"], "127.0.0.1:" + std::to_string(peer.Port()));
        EXPECT_FALSE(seen.offMainThread);
    }
}

// Follows State() and PendingEvents() through one link, step by step. The state changes at once
// for calls of this side (Connect, Close), but for what the I/O thread reports it waits until the
// frame that delivers the event.
TEST_F(WebSocketTest, EventsOnlyOnTheMainThreadOnALaterFrame) {
    LoopbackGamePeer peer;
    peer.OnOpen({PeerStep::Text("first"), PeerStep::Text("second")});
    auto ws = WebSocket::Create(peer.Url(), PlainLoopback());
    Seen seen(*ws);
    EXPECT_EQ(ws->State(), WebSocketState::Closed);
    ASSERT_TRUE(ws->Connect());
    EXPECT_EQ(ws->State(), WebSocketState::Connecting);
    // Refused because a link is already being made; the text after it is refused because the link
    // is not open yet. Neither call may disturb the link in progress.
    EXPECT_FALSE(ws->Connect());
    EXPECT_FALSE(ws->SendText("too early"));

    // The I/O thread has everything queued, and without a frame nothing is delivered.
    ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return ws->PendingEvents() == 3; }));
    EXPECT_TRUE(seen.events.empty());
    // The link is up by now on the I/O thread, yet the state still says Connecting, because it
    // follows the delivered events and not the queued ones.
    EXPECT_EQ(ws->State(), WebSocketState::Connecting);

    // Read before the step, since the step raises the count before the listeners run. The three
    // equal values below show that one frame delivers the whole queue rather than one event a
    // frame.
    const int64_t frame = Engine::FrameCount();
    Engine::Step();
    EXPECT_EQ(seen.events, (std::vector<std::string>{"open", "text", "text"}));
    EXPECT_EQ(seen.frames, (std::vector<int64_t>{frame + 1, frame + 1, frame + 1}));
    EXPECT_EQ(ws->PendingEvents(), 0u);
    EXPECT_EQ(ws->State(), WebSocketState::Open);

    // Closing answers at once; the close event comes with a frame.
    ASSERT_TRUE(ws->Close());
    EXPECT_EQ(ws->State(), WebSocketState::Closing);
    EXPECT_FALSE(ws->SendText("after close"));
    // The one pending event is the close; the step after it delivers it and turns Closing into
    // Closed.
    ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return ws->PendingEvents() == 1; }));
    EXPECT_EQ(seen.events.size(), 3u);
    Engine::Step();
    EXPECT_EQ(seen.events.back(), "close");
    EXPECT_EQ(ws->State(), WebSocketState::Closed);
    EXPECT_FALSE(seen.offMainThread);
    // The two refused texts were dropped, not kept for later: the peer got neither.
    EXPECT_TRUE(peer.Received().empty());
}

TEST_F(WebSocketTest, CloseStatusAndReasonFromEitherSide) {
    // Code 0 makes the peer send a close frame without a status, which the client reports as 1005.
    // In the rows where the client closes, seenReason is empty because the event carries the
    // peer's answer, not the reason given to Close.
    struct Case {
        const char* name;
        bool clientCloses;
        uint16_t code;
        const char* reason;
        uint16_t seenCode;  // by the client's close listener
        const char* seenReason;
    } cases[] = {
        {"peer, game status", false, 4001, "kicked: another login", 4001, "kicked: another login"},
        {"peer, normal", false, 1000, "", 1000, ""},
        {"peer, empty close frame", false, 0, "", 1005, ""},
        {"peer, going away", false, 1001, "restart", 1001, "restart"},
        // The peer answers with the client's code, without a reason.
        {"client, normal", true, 1000, "bye", 1000, ""},
        {"client, application code", true, 3000, "logout", 3000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackGamePeer peer;
        auto ws = WebSocket::Create(peer.Url(), PlainLoopback());
        Seen seen(*ws);
        ASSERT_TRUE(ws->Connect());
        ASSERT_TRUE(PumpFramesUntil([&] { return seen.Opened() || seen.Ended(); }));
        // An unbraced ASSERT_TRUE before an else is fine here: the gtest macros are written so
        // that the else binds to this if.
        if (c.clientCloses)
            ASSERT_TRUE(ws->Close(c.code, c.reason));
        else
            peer.Play({PeerStep::Close(c.code, c.reason)});
        ASSERT_TRUE(PumpFramesUntil([&] { return seen.Ended(); }));
        EXPECT_EQ(seen.events, (std::vector<std::string>{"open", "close"})) << seen.error;
        EXPECT_EQ(seen.closeCode, c.seenCode);
        EXPECT_EQ(seen.closeReason, c.seenReason);
        EXPECT_EQ(ws->State(), WebSocketState::Closed);
        if (c.clientCloses) {
            // Polled because the peer keeps its own record of the close frame, apart from the
            // client's event. The code and reason given to Close must arrive there unchanged.
            ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return !peer.ClosesReceived().empty(); }));
            EXPECT_EQ(peer.ClosesReceived()[0].code, c.code);
            EXPECT_EQ(peer.ClosesReceived()[0].reason, c.reason);
        }
    }
}

TEST_F(WebSocketTest, CloseRefusesWhatMayNotBeSent) {
    LoopbackGamePeer peer;
    auto ws = WebSocket::Create(peer.Url(), PlainLoopback());
    Seen seen(*ws);
    ASSERT_TRUE(ws->Connect());
    ASSERT_TRUE(PumpFramesUntil([&] { return seen.Opened() || seen.Ended(); }));
    // The codes sit at the edges of the permitted ranges: 999 is just below 1000, 1004 to 1006
    // fall between 1003 and 1007, 1015 is just above 1014, and 2999 and 5000 enclose 3000 to 4999.
    // A refused call must leave the link Open, or the valid Close below could not succeed.
    for (uint16_t code : {0, 999, 1004, 1005, 1006, 1015, 2999, 5000}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(ws->Close(code));
        EXPECT_EQ(ws->State(), WebSocketState::Open);
    }
    // A control frame holds at most 125 bytes of payload and the status takes two, which leaves
    // 123 for the reason. So 124 is refused and 123 goes out whole.
    EXPECT_FALSE(ws->Close(1000, std::string(124, 'r')));
    EXPECT_TRUE(ws->Close(1000, std::string(123, 'r')));
    // Refused because the socket is Closing; the same call after the close event is refused
    // because it is Closed.
    EXPECT_FALSE(ws->Close(1000));
    ASSERT_TRUE(PumpFramesUntil([&] { return seen.Ended(); }));
    ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return !peer.ClosesReceived().empty(); }));
    EXPECT_EQ(peer.ClosesReceived()[0].reason, std::string(123, 'r'));
    EXPECT_FALSE(ws->Close(1000));
    EXPECT_STREQ(WebSocketStateName(ws->State()), "Closed");
}

TEST_F(WebSocketTest, CloseStatusNames) {
    // 4001 and 0 have no enumerator, so their names are the decimal digits.
    struct Case {
        uint16_t code;
        const char* name;
    } cases[] = {{1000, "NormalClosure"},
                 {1001, "GoingAway"},
                 {1005, "NoStatusReceived"},
                 {1006, "AbnormalClosure"},
                 {1009, "MessageTooBig"},
                 {1011, "InternalServerError"},
                 {4001, "4001"},
                 {0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(WebSocketCloseStatusName(c.code), c.name);
    }
}

TEST_F(WebSocketTest, DroppedLinkEndsWithOneError) {
    // Between messages, or with a frame cut short: only the latter is lost mid-message.
    for (bool midFrame : {false, true}) {
        // Runs over both transports, since the end of a TCP stream and the end of a TLS stream
        // reach the client in different ways but must give the same events.
        for (bool secure : {false, true}) {
            SCOPED_TRACE(std::string(secure ? "wss" : "ws") + (midFrame ? ", mid-frame" : ""));
            LoopbackGamePeer peer(secure ? Secure() : PeerOptions{});
            // The drop is an answer to the client's text, so it cannot come before the link is
            // open. The text "last" goes out just ahead of it and must still be delivered before
            // the error.
            peer.OnText([midFrame](const std::string&) {
                return std::vector<PeerStep>{PeerStep::Text("last"),
                                             midFrame ? PeerStep::DropMidFrame() : PeerStep::Drop()};
            });
            auto ws = WebSocket::Create(peer.Url(), secure ? Trusting(peer) : PlainLoopback());
            Seen seen(*ws);
            ASSERT_TRUE(ws->Connect());
            ASSERT_TRUE(PumpFramesUntil([&] { return seen.Opened() || seen.Ended(); }));
            ASSERT_TRUE(ws->SendText("c2s_heart"));
            ASSERT_TRUE(PumpFramesUntil([&] { return seen.Ended(); }));
            // Some frames more: nothing follows the error.
            test::PumpFramesFor(std::chrono::milliseconds(50));
            EXPECT_EQ(seen.events, (std::vector<std::string>{"open", "text", "error"}));
            EXPECT_NE(seen.error.find("lost"), std::string::npos) << seen.error;
            // The flag must separate the two kinds of loss, as the events are the same for both.
            EXPECT_EQ(ws->LostMidMessage(), midFrame) << seen.error;
            EXPECT_EQ(ws->State(), WebSocketState::Closed);
            EXPECT_FALSE(ws->SendText("after the drop"));
        }
    }
}

TEST_F(WebSocketTest, MessageOverTheLimitClosesTheLink) {
    struct Case {
        const char* name;
        // With a limit of 1024, the text of 1025 bytes is over by one. The 4096 zero bytes show
        // that binary messages are held to the same limit.
        PeerStep over;
    } cases[] = {
        {"text", PeerStep::Text(std::string(1025, 't'))},
        {"binary", PeerStep::Binary(std::string(4096, '\0'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackGamePeer peer;
        // The first message is exactly at the limit and must pass; the second ends the link, so
        // "never" must not be delivered.
        peer.OnOpen({PeerStep::Text(std::string(1024, 'a')), c.over, PeerStep::Text("never")});
        WebSocketOptions options = PlainLoopback();
        options.maxMessageBytes = 1024;
        auto ws = WebSocket::Create(peer.Url(), options);
        Seen seen(*ws);
        ASSERT_TRUE(ws->Connect());
        ASSERT_TRUE(PumpFramesUntil([&] { return seen.Ended(); }));
        EXPECT_EQ(seen.events, (std::vector<std::string>{"open", "text", "close"})) << seen.error;
        EXPECT_EQ(seen.messages[0].data.size(), 1024u);
        EXPECT_EQ(seen.closeCode, 1009);
        // The reason in the close event names the limit that was exceeded.
        EXPECT_NE(seen.closeReason.find("1024"), std::string::npos) << seen.closeReason;
        ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return !peer.ClosesReceived().empty(); }));
        EXPECT_EQ(peer.ClosesReceived()[0].code, 1009);
    }
}

// A server that breaks the protocol and then holds the link: the close this side sends goes
// unanswered, and the link still ends within the close time-out with one close event.
TEST_F(WebSocketTest, AHeldLinkAfterAProtocolFaultEndsWithinTheCloseTimeOut) {
    // In the first row 0xC3 opens a two-byte UTF-8 sequence and 0x28 is no continuation byte. In
    // the second, 2048 bytes go over the limit of 1024 set below.
    struct Case {
        const char* name;
        std::string frame;  // a text payload
        uint16_t code;
        const char* reason;
        bool waitsForTheTimeOut;
    } cases[] = {
        {"text that is not UTF-8", std::string("\xC3\x28", 2), 1006, "within 300 ms", true},
        // Refused at its header: this side ends the link at once.
        {"a message over the limit", std::string(2048, 'a'), 1009, "1024", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::HostileWebSocketPeer peer;
        WebSocketOptions options = PlainLoopback();
        options.maxMessageBytes = 1024;
        options.closeTimeoutMs = 300;
        auto ws = WebSocket::Create(peer.Url(), options);
        Seen seen(*ws);
        ASSERT_TRUE(ws->Connect());
        // This peer answers the handshake only when told to, so the call has to come between
        // Connect and the wait for the open event.
        ASSERT_TRUE(peer.AnswerUpgrade());
        ASSERT_TRUE(PumpFramesUntil([&] { return seen.Opened() || seen.Ended(); }));
        ASSERT_EQ(seen.events, (std::vector<std::string>{"open"})) << seen.error;
        // Taken before the frame is sent. Started any later, the measured time could come out
        // shorter than the 300 ms the client really waited.
        const auto sent = std::chrono::steady_clock::now();
        peer.SendText(c.frame);
        // Five seconds is far above the 300 ms time-out, so a slow machine still passes while a
        // link held for good fails.
        ASSERT_TRUE(PumpFramesUntil([&] { return seen.Ended(); }, std::chrono::seconds(5)));
        const auto took = std::chrono::steady_clock::now() - sent;
        EXPECT_EQ(seen.events, (std::vector<std::string>{"open", "close"})) << seen.error;
        EXPECT_EQ(seen.closeCode, c.code);
        EXPECT_NE(seen.closeReason.find(c.reason), std::string::npos) << seen.closeReason;
        // Ended by this side, after its close frame went out: the peer's thread has read it by
        // the time it sees the link end.
        if (c.waitsForTheTimeOut) EXPECT_GE(took, std::chrono::milliseconds(300));
        EXPECT_EQ(ws->State(), WebSocketState::Closed);
        ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return peer.ClientEnded(); }));
        EXPECT_GT(peer.FrameBytesReceived(), 0u);
    }
}

TEST_F(WebSocketTest, TlsRefusesWhatItCannotTrust) {
    // Some rows connect to "localhost" by name, which works only where that name leads to the
    // loopback interface.
    if (!tez::test::LocalhostIsLoopback()) GTEST_SKIP() << tez::test::kLocalhostNotLoopback;
    test::TempDir folder;
    struct Case {
        const char* name;
        std::vector<std::string> certificateNames;
        const char* host;       // in the address
        bool trustPeer;         // the peer's authority as the CA file
        std::string caFile;     // else this one (empty: the system's)
        const char* errorPart;  // empty: the link opens
    } cases[] = {
        {"trusted, IP name", {"127.0.0.1"}, "127.0.0.1", true, "", ""},
        {"trusted, DNS name", {"localhost"}, "localhost", true, "", ""},
        {"system authorities only", {"127.0.0.1"}, "127.0.0.1", false, "", "certificate verify failed"},
        {"another IP", {"127.0.0.2", "peer.invalid"}, "127.0.0.1", true, "", "mismatch"},
        {"another DNS name", {"peer.invalid", "127.0.0.1"}, "localhost", true, "", "mismatch"},
        {"no such CA file",
         {"127.0.0.1"},
         "127.0.0.1",
         false,
         folder / "missing.pem",
         "cannot read the certificate authorities"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackGamePeer peer(Secure(c.certificateNames));
        WebSocketOptions options;
        // An empty caFile leaves the system's authorities in charge, and they do not know the
        // peer's.
        options.caFile = c.trustPeer ? peer.CaFile() : c.caFile;
        auto ws = WebSocket::Create(peer.Url("/?token=secret", c.host), options);
        ExpectFirstOutcome(*ws, c.errorPart);
        if (*c.errorPart != '\0') {
            // The refusal has to come before the WebSocket handshake, so the peer counts no link.
            EXPECT_EQ(peer.Links(), 0);
        }
    }
}

TEST_F(WebSocketTest, PlainWsOnlyToLoopbackWhenAllowed) {
    if (!tez::test::LocalhostIsLoopback()) GTEST_SKIP() << tez::test::kLocalhostNotLoopback;
    LoopbackGamePeer peer;
    // The rows use the port of a live peer, so a loopback link let through by mistake would open
    // and be noticed instead of failing for some other reason.
    const std::string port = std::to_string(peer.Port());
    struct Case {
        std::string url;
        bool allowPlainLoopback;
        const char* errorPart;  // empty: the link opens
    } cases[] = {
        {"ws://127.0.0.1:" + port + "/", true, ""},
        {"ws://localhost:" + port + "/", true, ""},
        {"ws://127.0.0.1:" + port + "/?token=secret", false, "plain ws:// refused for 127.0.0.1"},
        {"ws://game.example.com:" + port + "/?token=secret", true,
         "plain ws:// refused for game.example.com"},
        {"ws://10.0.0.1:" + port + "/?token=secret", true, "plain ws:// refused for 10.0.0.1"},
        {"http://127.0.0.1:" + port + "/?token=secret", true, "not a ws:// or wss:// address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebSocketOptions options;
        options.allowPlainLoopback = c.allowPlainLoopback;
        auto ws = WebSocket::Create(c.url, options);
        ExpectFirstOutcome(*ws, c.errorPart);
    }
    EXPECT_TRUE(LoopbackGamePeer::WaitUntil([&] { return peer.Links() == 2; }));
}

TEST_F(WebSocketTest, SubProtocolsOfferedAndChecked) {
    struct Case {
        const char* chosen;
        const char* errorPart;  // empty: the link opens
    } cases[] = {{"", ""}, {"Tls12", ""}, {"Bogus", "sub-protocol \"Bogus\", which was not offered"}};
    // An empty choice means the server names no sub-protocol, which is accepted and leaves
    // Protocol() empty. "Tls12" is the last one offered, so the server need not take the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        PeerOptions peerOptions;
        peerOptions.chooseProtocol = c.chosen;
        LoopbackGamePeer peer(peerOptions);
        WebSocketOptions options = PlainLoopback();
        options.subProtocols = {"Tls", "Tls11", "Tls12"};
        auto ws = WebSocket::Create(peer.Url(), options);
        ExpectFirstOutcome(*ws, c.errorPart);
        // Holds for the "Bogus" row too: the request did go out, and the link fails on the
        // server's answer to it.
        ASSERT_EQ(peer.Upgrades().size(), 1u);
        EXPECT_EQ(peer.Upgrades()[0].headers["sec-websocket-protocol"], "Tls, Tls11, Tls12");
        if (*c.errorPart == '\0') {
            EXPECT_EQ(ws->Protocol(), c.chosen);
        }
    }
}

TEST_F(WebSocketTest, LinksThatNeverOpen) {
    // An HTTP server that answers the upgrade with a plain page, or not in time.
    test::LoopbackHttpServer http([](const test::HttpExchange& ex) {
        // Answers after 3000 ms, ten times the connect time-out of 300 ms set below, so the
        // time-out comes first.
        if (ex.target == "/slow")
            return test::HttpAnswer{200, "late", "text/plain", std::chrono::milliseconds(3000)};
        return test::HttpAnswer{200, "a page", "text/html", {}};
    });
    const std::string base = "ws://127.0.0.1:" + std::to_string(http.Port());
    struct Case {
        std::string url;
        bool closeWhileConnecting;
        const char* outcome;  // "error: <part>" or "close: <code>"
    } cases[] = {
        // Nothing listens on port 1 of loopback.
        {"ws://127.0.0.1:1/", false, "error: cannot connect to ws://127.0.0.1:1"},
        {base + "/page", false, "error: WebSocket handshake with"},
        {base + "/slow", false, "error: timed out connecting to"},
        {base + "/slow", true, "close: 1006"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + (c.closeWhileConnecting ? " closed" : ""));
        WebSocketOptions options = PlainLoopback();
        options.connectTimeoutMs = 300;
        auto ws = WebSocket::Create(c.url, options);
        Seen seen(*ws);
        ASSERT_TRUE(ws->Connect());
        if (c.closeWhileConnecting) {
            // Waits until the request has reached the server, so Close falls in the middle of the
            // handshake. No frame is stepped meanwhile, which keeps the state at Connecting.
            ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return !http.Received().empty(); }));
            ASSERT_TRUE(ws->Close());
            EXPECT_EQ(ws->State(), WebSocketState::Closing);
        }
        ASSERT_TRUE(PumpFramesUntil([&] { return seen.Ended(); }));
        // The single event is the terminal one: a link that never opened must not report an open.
        ASSERT_EQ(seen.events.size(), 1u);
        const std::string got =
            seen.events[0] == "error" ? "error: " + seen.error : "close: " + std::to_string(seen.closeCode);
        // rfind with position 0 matches only at the start, so this is a prefix test and the host
        // and port that follow need not be spelled out.
        EXPECT_EQ(got.rfind(c.outcome, 0), 0u) << got;
        EXPECT_EQ(ws->State(), WebSocketState::Closed);
    }
}

TEST_F(WebSocketTest, ConnectsAgainOnceClosed) {
    LoopbackGamePeer peer;
    peer.OnText([](const std::string& text) { return std::vector<PeerStep>{PeerStep::Text("re:" + text)}; });
    auto ws = WebSocket::Create(peer.Url(), PlainLoopback());
    Seen seen(*ws);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ws->Connect());
        // Waits on the state because Opened() would already be true in the second round, from the
        // events of the first.
        ASSERT_TRUE(PumpFramesUntil([&] { return ws->State() == WebSocketState::Open; }));
        ASSERT_TRUE(ws->SendText("ping" + std::to_string(round)));
        // messages keeps growing over both links, so the expected count equals the round.
        ASSERT_TRUE(PumpFramesUntil([&] { return seen.messages.size() == static_cast<size_t>(round); }));
        EXPECT_EQ(seen.messages.back().data, "re:ping" + std::to_string(round));
        peer.Play({PeerStep::Close(4000, "again")});
        ASSERT_TRUE(PumpFramesUntil([&] { return ws->State() == WebSocketState::Closed; }));
    }
    // The listeners were added once and still serve the second link; they belong to the socket,
    // not to a link.
    EXPECT_EQ(seen.events, (std::vector<std::string>{"open", "text", "close", "open", "text", "close"}));
    EXPECT_EQ(peer.Links(), 2);
}

TEST_F(WebSocketTest, ListenersMayThrowOrDropTheSocket) {
    test::LogCapture quiet;
    LoopbackGamePeer peer;
    peer.OnOpen({PeerStep::Text("one"), PeerStep::Text("two"), PeerStep::Text("three")});
    auto ws = WebSocket::Create(peer.Url(), PlainLoopback());
    // The only way left to watch the socket once the listener below has reset ws.
    std::weak_ptr<WebSocket> weak = ws;
    std::vector<std::string> got;
    // Added before the other listener. As got still holds "one", a throw here must not keep the
    // next listener from its message.
    Hook throwing = ws->AddMessageListener([](const WebSocketMessage& m) {
        if (m.data == "one") throw std::runtime_error("listener fault");
    });
    // The last owner goes inside a listener: the rest of the frame is skipped, nothing crashes.
    Hook dropping = ws->AddMessageListener([&](const WebSocketMessage& m) {
        got.push_back(m.data);
        if (m.data == "two") ws.reset();
    });
    const uint64_t faults = FaultReport::Count();
    ASSERT_TRUE(ws->Connect());
    // Expiry is the condition because after the reset there is no socket left to ask for its
    // state.
    ASSERT_TRUE(PumpFramesUntil([&] { return weak.expired(); }));
    test::PumpFramesFor(std::chrono::milliseconds(30));
    // "three" is missing because the socket was gone before its turn, even if it was queued for
    // the same frame.
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two"}));
    // One throw gives one report; dropping the socket inside a listener adds none.
    EXPECT_EQ(FaultReport::Count(), faults + 1);
    EXPECT_NE(FaultReport::LastText().find("listener fault"), std::string::npos);
    // Destroyed without a close handshake: the peer sees the link end.
    EXPECT_TRUE(LoopbackGamePeer::WaitUntil([&] { return peer.OpenLinks() == 0; }));
    EXPECT_TRUE(peer.ClosesReceived().empty());
}

}  // namespace
}  // namespace tez::platform
