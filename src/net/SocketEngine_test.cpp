/*
 * Runs a SocketEngine with its own threads against loopback peers and checks what the owner sees:
 * statuses, texts, states and log lines. Make builds the engine and records its callbacks,
 * ConnectTo brings the link up, and the PumpUntil helpers play the owner's frame loop, without
 * which no queued status or text is delivered. Waiting runs on real time, while the idle limit
 * follows the engine's manual clock. Recorded statuses pile up, so a test clears the list before
 * it waits for the same status again.
 */
#include "net/SocketEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/SocketTestFrames.h"
#include "platform/frame/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackSocketPeer.h"

namespace tez::sockets {
namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::Join;
using test::Packet;
using test::RawPacket;
using test::Texts;
using tez::test::LoopbackSocketPeer;
using tez::test::StalledTcpListener;

// An engine whose statuses and texts are recorded with the thread they came on. The engine's
// clock is the manual one of a reset engine: it moves only when a test moves it, so no link
// here goes idle by itself.
class SocketEngineTest : public ::testing::Test {
  protected:
    // IOHandler has static state, such as the length cap that one test lowers, so it is reset
    // before and after each test.
    SocketEngineTest() {
        platform::Engine::ResetForTests();
        IOHandler::ResetForTests();
    }
    ~SocketEngineTest() override {
        // The engine goes first: its threads must have ended before the hook and the IOHandler
        // state are reset.
        engine.reset();
        SocketEngine::networkDisconnection.ResetForTests();
        IOHandler::ResetForTests();
    }

    SocketEngine& Make(const std::string& address, ConnectionProtocol protocol = ConnectionProtocol::Tcp) {
        engine = std::make_unique<SocketEngine>(address, protocol);
        engine->setOnConnect([this](SocketCode code) {
            statuses.push_back(code);
            // Sticky: one call from another thread makes the flag false for the rest of the test.
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        });
        engine->setOnEvent([this](const std::string& text) {
            texts.push_back(text);
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        });
        return *engine;
    }

    // The owner's frames, in real time, until the condition holds (false after the limit).
    bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
        // The steady clock, because the engine's own stands still and this waits for other
        // threads.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (true) {
            engine->processEvent();
            // Tested before the limit, so the condition gets a look after the last step even when
            // time has run out.
            if (condition()) return true;
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(1ms);
        }
    }
    bool PumpUntilStatus(SocketCode code) {
        return PumpUntil([&] { return std::find(statuses.begin(), statuses.end(), code) != statuses.end(); });
    }
    bool PumpUntilTexts(size_t count) {
        return PumpUntil([&] { return texts.size() >= count; });
    }
    // Connects to the peer and waits for both ends to see it.
    void ConnectTo(LoopbackSocketPeer& peer, int accepted = 1) {
        // The accepted count is the peer's total so far, so a second link to the same peer passes
        // 2. A failed ASSERT leaves only this helper; callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        engine->connect();
        ASSERT_TRUE(PumpUntilStatus(SocketCode::Connect));
        ASSERT_TRUE(peer.WaitForAccepted(accepted));
        ASSERT_EQ(engine->getState(), SocketState::Connected);
    }

    tez::test::LogCapture log;
    std::unique_ptr<SocketEngine> engine;
    std::vector<SocketCode> statuses;
    std::vector<std::string> texts;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = true;
};

TEST_F(SocketEngineTest, CarriesTextsBothWaysOverTcpWithTheOwnerCalledOnTheMainThread) {
    LoopbackSocketPeer peer;
    Make(peer.TcpAddress());
    EXPECT_EQ(engine->getState(), SocketState::Disconnected);
    ASSERT_NO_FATAL_FAILURE(ConnectTo(peer));
    EXPECT_EQ(statuses, (std::vector<SocketCode>{SocketCode::Connect}));
    EXPECT_TRUE(log.Contains("status : Connect"));

    const std::string login = R"({"cmd":"c2s_role_id_login","info":{"token":"s3cr3t","name":"关羽"}})";
    engine->send(login);
    engine->send("{\"cmd\":\"c2s_b\"}");
    // Waits for the byte count of both packets together, since TCP keeps no message boundaries.
    ASSERT_TRUE(peer.WaitForReceived(Packet(login).size() + Packet("{\"cmd\":\"c2s_b\"}").size()));
    // The wire carries the text as it is; the log line masks the secret.
    EXPECT_EQ(Texts(peer.Received()), (std::vector<std::string>{login, "{\"cmd\":\"c2s_b\"}"}));
    // Only the token is masked; the command and the name stay readable.
    EXPECT_TRUE(log.Contains(R"(msg : {"cmd":"c2s_role_id_login","info":{"token":"***","name":"关羽"}})"));
    EXPECT_FALSE(log.Contains("s3cr3t"));

    // Two packets in one chunk and one more behind them, delivered in order.
    peer.Send(Join({Packet("{\"n\":1}"), Packet("{\"n\":2}")}));
    peer.Send(Packet("{\"n\":3}"));
    ASSERT_TRUE(PumpUntilTexts(3));
    EXPECT_EQ(texts, (std::vector<std::string>{"{\"n\":1}", "{\"n\":2}", "{\"n\":3}"}));

    engine->disconnect();
    EXPECT_EQ(engine->getState(), SocketState::Disconnected);
    EXPECT_TRUE(peer.WaitForPeerEnded());
    EXPECT_TRUE(onMainThread);
}

TEST_F(SocketEngineTest, ABadBodyIsSkippedAndABadLengthEndsTheLink) {
    // The low cap makes 4097 the first length that is refused.
    IOHandler::maxBodyLength = 4096;
    LoopbackSocketPeer peer;
    Make(peer.TcpAddress());
    ASSERT_NO_FATAL_FAILURE(ConnectTo(peer));
    // The first frame has a correct length but three bytes that do not decompress. Its length
    // still shows where the next packet starts, so the link can go on.
    peer.Send(Join({RawPacket({1, 2, 3}), Packet("{\"ok\":1}")}));
    ASSERT_TRUE(PumpUntilTexts(1));
    EXPECT_EQ(texts, (std::vector<std::string>{"{\"ok\":1}"}));
    EXPECT_EQ(log.Count(platform::LogType::Error, "Error handling data :"), 1);
    EXPECT_EQ(engine->getState(), SocketState::Connected);

    struct Case {
        const char* name;
        int32_t length;
    };
    const Case cases[] = {{"negative", -2}, {"above the cap", 4097}};
    int accepted = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the link that is already up; its failure closes it, so the second
        // connects again and the peer has then accepted 2.
        if (engine->getState() != SocketState::Connected) {
            ASSERT_NO_FATAL_FAILURE(ConnectTo(peer, ++accepted));
        }
        statuses.clear();
        texts.clear();
        // A wrong length leaves no way to find the next packet, so the good one behind it must not
        // be delivered.
        peer.Send(Join({test::Header(c.length), Packet("{\"never\":1}")}));
        ASSERT_TRUE(PumpUntilStatus(SocketCode::ExceptionOnReceive));
        EXPECT_TRUE(log.Contains("Error handling data :invalid packet length " + std::to_string(c.length)));
        EXPECT_EQ(engine->getState(), SocketState::Disconnected);
        EXPECT_TRUE(peer.WaitForPeerEnded());
        EXPECT_TRUE(texts.empty());
        EXPECT_EQ(statuses, (std::vector<SocketCode>{SocketCode::ExceptionOnReceive}));
    }
}

TEST_F(SocketEngineTest, SendWhileConnectingIsDroppedAndTellsTheGameConnectionOnTheMainThread) {
    // As the game connection answers: its reconnect flag is set while the player is in the game.
    bool isInGame = true;
    bool needReConn = false;
    bool toldOnMainThread = false;
    SocketEngine::networkDisconnection.Install([&] {
        toldOnMainThread = std::this_thread::get_id() == mainThread;
        if (isInGame) needReConn = true;
    });
    StalledTcpListener stalled;
    Make(stalled.Address());
    // Ten minutes, far past the 10 s PumpUntil waits, so the attempt is still pending when the
    // message is dropped.
    engine->_connectTimeOut = 600000;
    engine->connect();
    EXPECT_EQ(engine->getState(), SocketState::Connecting);
    engine->send("{\"cmd\":\"c2s_early\"}");
    ASSERT_TRUE(PumpUntil([&] { return needReConn; }));
    EXPECT_TRUE(toldOnMainThread);
    // The drop reaches the hook alone: it neither ends the attempt nor gives a status.
    EXPECT_EQ(engine->getState(), SocketState::Connecting);
    EXPECT_TRUE(statuses.empty());

    // A disconnect ends the attempt at once, without a status.
    engine->disconnect();
    EXPECT_EQ(engine->getState(), SocketState::Disconnected);
    // One more step would deliver a status the ended attempt had queued.
    engine->processEvent();
    EXPECT_TRUE(statuses.empty());
}

TEST_F(SocketEngineTest, AnIdleLinkReportsTimeoutOncePerLimitAndStaysOpen) {
    platform::ManualClock& clock = platform::Engine::UseManualClock();
    LoopbackSocketPeer peer;
    Make(peer.TcpAddress());
    ASSERT_NO_FATAL_FAILURE(ConnectTo(peer));
    statuses.clear();
    auto timeouts = [&] {
        return std::count(statuses.begin(), statuses.end(), SocketCode::TimeoutDisconnect);
    };

    clock.AdvanceMilliseconds(20000);
    engine->processEvent();
    EXPECT_EQ(timeouts(), 0) << "exactly the limit is not past it";
    clock.AdvanceMilliseconds(1);
    // 20001 ms is past the limit. The first call reports and restarts the count, so the second
    // finds 0 ms idle and reports nothing.
    engine->processEvent();
    engine->processEvent();
    EXPECT_EQ(timeouts(), 1);
    clock.AdvanceMilliseconds(19999);
    engine->processEvent();
    EXPECT_EQ(timeouts(), 1);
    // 19999 + 2 = 20001 ms since the last report, past the limit again.
    clock.AdvanceMilliseconds(2);
    engine->processEvent();
    EXPECT_EQ(timeouts(), 2);
    EXPECT_EQ(engine->getState(), SocketState::Connected);
    EXPECT_FALSE(peer.PeerEnded());
    EXPECT_FALSE(log.Contains("status : TimeoutDisconnect")) << "reported directly, not as a queued status";

    // A received packet is activity: the limit counts again from its arrival.
    clock.AdvanceMilliseconds(15000);
    peer.Send(Packet("{\"ping\":1}"));
    ASSERT_TRUE(PumpUntilTexts(1));
    clock.AdvanceMilliseconds(15000);
    // 30000 ms since the last report but 15000 since the packet, so no time-out.
    engine->processEvent();
    EXPECT_EQ(timeouts(), 2);
    // So is a send.
    clock.AdvanceMilliseconds(4000);
    engine->send("{\"pong\":1}");
    clock.AdvanceMilliseconds(19000);
    // 38000 ms since the packet, but 19000 since the send.
    engine->processEvent();
    EXPECT_EQ(timeouts(), 2);
    EXPECT_TRUE(onMainThread);
}

TEST_F(SocketEngineTest, FailuresBecomeTheirStatusesAndDisconnect) {
    struct Case {
        const char* name;
        // Gives the address to connect to; the time-out case also creates its listener through the
        // pointer.
        std::function<std::string(LoopbackSocketPeer&, StalledTcpListener*&)> address;
        std::function<void(LoopbackSocketPeer&)> breakLink;  // after connecting; none: never connects
        SocketCode expected;
        const char* logged;
    };
    const Case cases[] = {
        {"peer resets", [](LoopbackSocketPeer& p, StalledTcpListener*&) { return p.TcpAddress(); },
         [](LoopbackSocketPeer& p) { p.ResetConnection(); }, SocketCode::DisconnectByServer,
         "Receiving failed. SocketException: ConnectionReset (10054)"},
        {"peer ends the stream", [](LoopbackSocketPeer& p, StalledTcpListener*&) { return p.TcpAddress(); },
         [](LoopbackSocketPeer& p) { p.CloseConnection(); }, SocketCode::DisconnectByServer,
         "Receiving failed. SocketException: ConnectionReset (10054)"},
        // Nothing listens on port 1 of loopback.
        {"connection refused",
         [](LoopbackSocketPeer&, StalledTcpListener*&) { return std::string("127.0.0.1:1"); }, nullptr,
         SocketCode::ExceptionOnConnect, "Connection error ConnectionRefused (10061)"},
        {"connect time-out",
         [](LoopbackSocketPeer&, StalledTcpListener*& stalled) {
             stalled = new StalledTcpListener();
             return stalled->Address();
         },
         nullptr, SocketCode::ExceptionOnConnect, "Connection error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackSocketPeer peer;
        StalledTcpListener* stalled = nullptr;
        Make(c.address(peer, stalled));
        // Takes over the listener the address function made with new; null in the other cases,
        // where nothing is deleted.
        std::unique_ptr<StalledTcpListener> ownStalled(stalled);
        // Keeps the time-out case well within the 10 s that PumpUntil waits.
        engine->_connectTimeOut = 200;
        statuses.clear();
        log.Clear();
        if (c.breakLink) {
            ASSERT_NO_FATAL_FAILURE(ConnectTo(peer));
            statuses.clear();
            c.breakLink(peer);
        } else {
            engine->connect();
        }
        ASSERT_TRUE(PumpUntilStatus(c.expected));
        EXPECT_EQ(statuses, (std::vector<SocketCode>{c.expected}));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("status : " + std::string(SocketCodeName(c.expected))));
        EXPECT_EQ(engine->getState(), SocketState::Disconnected);
        // Ended while the peer and the listener still exist; both go at the end of the loop body.
        engine.reset();
    }
}

TEST_F(SocketEngineTest, AddressAndStateMistakesAreLoggedAndRefused) {
    LoopbackSocketPeer peer;
    Make("a:b:80");
    engine->connect();
    EXPECT_TRUE(log.Contains("Failed parsing address: a:b:80"));
    EXPECT_EQ(engine->getState(), SocketState::Disconnected);

    // Only stores the address; the next connect uses it, on the same engine.
    engine->setServerAddress(peer.TcpAddress());
    ASSERT_NO_FATAL_FAILURE(ConnectTo(peer));
    engine->connect();
    EXPECT_TRUE(log.Contains("Calling connect when the socket is not disconnected"));
    EXPECT_EQ(engine->getState(), SocketState::Connected);
    // Still 1: the refused call opened no second connection.
    EXPECT_EQ(peer.Accepted(), 1);
}

TEST_F(SocketEngineTest, AReconnectStartsAFreshStreamAndOutlivesWhatTheOldLinkQueued) {
    LoopbackSocketPeer peer;
    Make(peer.TcpAddress());
    ASSERT_NO_FATAL_FAILURE(ConnectTo(peer));
    statuses.clear();
    // Half a packet, then the link ends: its bytes must not prefix the next link's stream.
    const Bytes half = Packet("{\"half\":1}");
    // 7 bytes are the 4-byte length and the first 3 bytes of the body.
    peer.Send(Bytes(half.begin(), half.begin() + 7));
    // The owner reconnects from inside its status callback; the disconnect the failure queued
    // behind the status belongs to the old link and must leave the new one alone.
    engine->setOnConnect([this](SocketCode code) {
        statuses.push_back(code);
        if (code == SocketCode::DisconnectByServer) engine->connect();
    });
    peer.CloseConnection();
    ASSERT_TRUE(PumpUntilStatus(SocketCode::DisconnectByServer));
    // The callback's connect has already started a new link, which the old link's queued
    // disconnect must not close.
    EXPECT_NE(engine->getState(), SocketState::Disconnected);
    ASSERT_TRUE(
        PumpUntil([&] { return std::count(statuses.begin(), statuses.end(), SocketCode::Connect) == 1; }));
    ASSERT_TRUE(peer.WaitForAccepted(2));
    peer.Send(Packet("{\"fresh\":1}"));
    // With the old 7 bytes still buffered, the new bytes would be read as the rest of the old body
    // and this text would not arrive.
    ASSERT_TRUE(PumpUntilTexts(1));
    EXPECT_EQ(texts, (std::vector<std::string>{"{\"fresh\":1}"}));
    EXPECT_EQ(engine->getState(), SocketState::Connected);
}

TEST_F(SocketEngineTest, UdpCarriesOnePacketStreamPerDatagram) {
    LoopbackSocketPeer peer;
    Make(peer.UdpAddress(), ConnectionProtocol::Udp);
    EXPECT_EQ(engine->getProtocol(), ConnectionProtocol::Udp);
    engine->connect();
    // ConnectTo is not used, as it waits for an accepted connection and UDP has none.
    ASSERT_TRUE(PumpUntilStatus(SocketCode::Connect));
    engine->send("{\"cmd\":\"c2s_u\"}");
    ASSERT_TRUE(peer.WaitForDatagrams(1));
    // One send is one datagram, length prefix included.
    EXPECT_EQ(peer.Datagrams()[0], Packet("{\"cmd\":\"c2s_u\"}"));

    // The framing runs over datagrams as over the stream: two in one, a bad body skipped.
    peer.SendDatagram(Join({Packet("{\"u\":1}"), RawPacket({9, 9}), Packet("{\"u\":2}")}));
    peer.SendDatagram(Packet("{\"u\":3}"));
    ASSERT_TRUE(PumpUntilTexts(3));
    EXPECT_EQ(texts, (std::vector<std::string>{"{\"u\":1}", "{\"u\":2}", "{\"u\":3}"}));
    EXPECT_EQ(log.Count(platform::LogType::Error, "Error handling data :"), 1);

    engine->disconnect();
    EXPECT_EQ(engine->getState(), SocketState::Disconnected);
    EXPECT_TRUE(onMainThread);
}

TEST_F(SocketEngineTest, DisposeEndsEverythingAndLaterCallsDoNothing) {
    LoopbackSocketPeer peer;
    Make(peer.TcpAddress());
    EXPECT_EQ(engine->getProtocol(), ConnectionProtocol::Tcp);
    ASSERT_NO_FATAL_FAILURE(ConnectTo(peer));
    // Dispose follows at once, so some texts may still be queued; the test does not check how many
    // arrive.
    for (int i = 0; i < 20; ++i) engine->send("{\"i\":" + std::to_string(i) + "}");
    engine->dispose();
    EXPECT_EQ(engine->getState(), SocketState::Disconnected);
    EXPECT_TRUE(peer.WaitForPeerEnded());
    // Must return before it reaches the thread manager, which dispose has destroyed.
    engine->send("{\"late\":1}");
    engine->connect();
    engine->processEvent();
    EXPECT_EQ(engine->getState(), SocketState::Disconnected);
    // A second dispose returns at once, and so does the third, from the destructor.
    engine->dispose();
}

}  // namespace
}  // namespace tez::sockets
