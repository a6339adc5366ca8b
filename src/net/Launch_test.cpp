/*
 * Drives Launch in TCP mode against loopback sockets and checks the link events, log lines and
 * reconnect requests that come out. The fixture switches the transport, records the three link
 * events and plays the owner by calling Update until a condition holds or time runs out. The
 * connection tests make a server current, call NetStart and then act from the peer's side. Two
 * table tests need no connection and cover the status mapping and the address format.
 */
#include "net/Launch.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "net/LinkTestFixture.h"
#include "net/NetRegistration.h"
#include "net/SocketEngine.h"
#include "net/SocketTestFrames.h"
#include "tests/support/LoopbackSocketPeer.h"
#include "tests/support/ReConnectLog.h"

namespace tez {
namespace {

using namespace std::chrono_literals;
using platform::LogType;
using sockets::SocketCode;
using sockets::SocketState;
using sockets::test::Packet;
using sockets::test::Texts;
using test::LinkCall;
using test::LoopbackSocketPeer;
using test::StalledTcpListener;

// The game link in TCP mode, with the request layer registered (the engine's dropped-send
// report reaches Launch). The engine's clock is the fixture's manual one: no link goes idle.
class LaunchTcp : public test::LinkTest {
  public:
    // Drops the engine from within a link event. It is public because a test class derived from
    // the fixture could not name a protected member as &LaunchTcp::DisposeOnEvent.
    void DisposeOnEvent(const std::string&, const std::any&) { Launch::Instance().Dispose(); }

  protected:
    // The base constructor has just reset Launch, which sets isWsScoket back to true, so TCP mode
    // has to be chosen here.
    LaunchTcp() {
        sockets::SocketEngine::networkDisconnection.ResetForTests();
        RegisterNet();
        Launch::isWsScoket = false;
        Listen(std::string(Launch::LONG_NET_LINK_OK));
        Listen(std::string(Launch::LONG_NET_LINK_ERROR));
        Listen(std::string(Launch::LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE));
    }
    ~LaunchTcp() override {
        Launch::ResetForTests();
        sockets::SocketEngine::networkDisconnection.ResetForTests();
    }

    // Fills the server record at the index and makes it current. NetStart reads the current record
    // on each call, so a second UseServer followed by NetStart is a change of server.
    static void UseServer(int32_t index, const std::string& host, uint16_t port) {
        SrvCls& srv = AccountCls::servers[index];
        srv.host = host;
        srv.port = port;
        AccountCls::current_srv_index = index;
    }
    // The owner's frames, in real time, until the condition holds (false after the limit).
    static bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (true) {
            // The step comes before the check, so at least one Update runs even when the condition
            // already holds, and the condition gets a last look before the time limit ends the
            // wait.
            Launch::Instance().Update();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(1ms);
        }
    }
    int Seen(std::string_view event) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const LinkCall& e) { return e.name == event; }));
    }
    // The count is a running total, not new arrivals: waiting for the second link-up needs times =
    // 2, or the first one would satisfy it at once.
    bool StepUntilSeen(std::string_view event, int times = 1) {
        return StepUntil([&] { return Seen(event) >= times; });
    }
};

TEST_F(LaunchTcp, CarriesTheGameLinkAndAsksForAReconnectWhenTheServerDropsItInTheGame) {
    LoopbackSocketPeer peer;
    UseServer(2, "127.0.0.1", peer.TcpPort());
    // Without a handler the push would go out as a Notice event and calls would stay empty.
    Handle("s2c_rid_main_dt_update");
    Launch& launch = Launch::Instance();
    launch.NetStart();
    ASSERT_NE(launch.appNet, nullptr);
    EXPECT_EQ(launch.appNet->getServerAddress(), peer.TcpAddress());
    EXPECT_EQ(LongConnectionManager::socket, nullptr) << "the WebSocket stays unused";
    ASSERT_TRUE(StepUntilSeen(Launch::LONG_NET_LINK_OK));
    ASSERT_TRUE(peer.WaitForAccepted(1));

    // Commands go out framed; pushes come in through the one push path.
    AccountCls::current_role_id = "1001";
    LongConnection::PutCommand("c2s_heart", TezJson::JsonData(TezJson::JsonType::Object));
    // The role id is held as the text "1001" but goes out as a number.
    const std::string heart = R"({"cmd":"c2s_heart","role_id":1001,"info":{}})";
    // TCP may deliver the packet in pieces, so the test waits for its full byte count before
    // unpacking it.
    ASSERT_TRUE(peer.WaitForReceived(Packet(heart).size()));
    EXPECT_EQ(Texts(peer.Received()), std::vector<std::string>{heart});
    peer.Send(Packet(test::PushText("s2c_rid_main_dt_update", R"([{"area":3,"key":"gens","value":7}])")));
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    // The area was sent as the number 3 and reaches the handler as text.
    EXPECT_EQ(calls[0], (LinkCall{"s2c_rid_main_dt_update", "3", "gens", "7"}));
    ASSERT_EQ(clock.size(), 1u);

    // Needed before the reset below, as a failure sets needReConn only while isInGame holds.
    Launch::isInGame = true;
    peer.ResetConnection();
    ASSERT_TRUE(StepUntilSeen(Launch::LONG_NET_LINK_ERROR));
    EXPECT_EQ(log.Count(LogType::Log, "服务器连接失败 DisconnectByServer ......"), 1);
    EXPECT_TRUE(launch.needReConn);
    // The step that raised the event had already passed its needReConn check, so the flag is set
    // but nothing has been asked for yet.
    EXPECT_TRUE(test::ReConnectCalls(log).empty()) << "asked for on the next step";
    launch.Update();
    EXPECT_EQ(test::ReConnectCalls(log), std::vector<bool>{false});
    EXPECT_FALSE(launch.needReConn);

    // The reconnect opens the same engine again.
    sockets::SocketEngine* engine = launch.appNet.get();
    launch.NetStart();
    EXPECT_EQ(launch.appNet.get(), engine);
    ASSERT_TRUE(StepUntilSeen(Launch::LONG_NET_LINK_OK, 2));
    ASSERT_TRUE(peer.WaitForAccepted(2));

    // A close by the client raises nothing and asks for no reconnect.
    launch.Close();
    EXPECT_TRUE(peer.WaitForPeerEnded());
    // Extra steps give an unwanted event time to show up. The totals checked next, one error and
    // one reconnect, both belong to the reset above.
    for (int i = 0; i < 20; ++i) launch.Update();
    EXPECT_EQ(Seen(Launch::LONG_NET_LINK_ERROR), 1);
    EXPECT_EQ(test::ReConnectCalls(log).size(), 1u);
}

TEST_F(LaunchTcp, NetStartMovesTheEngineToTheCurrentServerAndDisposeLetsTheNextOneStartAfresh) {
    LoopbackSocketPeer first;
    LoopbackSocketPeer second;
    Launch& launch = Launch::Instance();
    UseServer(1, "127.0.0.1", first.TcpPort());
    launch.NetStart();
    ASSERT_TRUE(StepUntilSeen(Launch::LONG_NET_LINK_OK));

    UseServer(2, "127.0.0.1", second.TcpPort());
    launch.NetStart();
    EXPECT_TRUE(first.WaitForPeerEnded());
    ASSERT_TRUE(StepUntilSeen(Launch::LONG_NET_LINK_OK, 2));
    EXPECT_TRUE(second.WaitForAccepted(1));
    // Still one connection on the first peer, so the second link-up was not a return to the old
    // address.
    EXPECT_EQ(first.Accepted(), 1);

    launch.Dispose();
    EXPECT_EQ(launch.appNet, nullptr);
    EXPECT_TRUE(second.WaitForPeerEnded());
    launch.SendReq("{\"cmd\":\"c2s_lost\"}");  // no engine: dropped
    // Frees the engine that Dispose put aside.
    launch.Update();

    // A disposed engine would connect no more: the next start makes a new one.
    launch.NetStart();
    ASSERT_NE(launch.appNet, nullptr);
    ASSERT_TRUE(StepUntilSeen(Launch::LONG_NET_LINK_OK, 3));
    EXPECT_TRUE(second.WaitForAccepted(2));
    EXPECT_EQ(Seen(Launch::LONG_NET_LINK_ERROR), 0);

    // Disposed by a listener of the link events, inside the engine's own step.
    NoticeSubscription disposeSub = Notice::AddListener(
        std::string(Launch::LONG_NET_LINK_ERROR), NoticeCallback::Of<&LaunchTcp::DisposeOnEvent>(this), 1);
    // The failure is reported from processEvent, so the listener's Dispose runs while the engine
    // is still on the call stack; destroying it at that point would pull the object from under its
    // own method.
    second.ResetConnection();
    ASSERT_TRUE(StepUntilSeen(Launch::LONG_NET_LINK_ERROR));
    EXPECT_EQ(launch.appNet, nullptr);
    launch.Update();
    launch.NetStart();
    ASSERT_TRUE(StepUntilSeen(Launch::LONG_NET_LINK_OK, 4));
    EXPECT_TRUE(second.WaitForAccepted(3));
}

TEST_F(LaunchTcp, ASendWhileConnectingIsDroppedAndAsksForAReconnectInTheGame) {
    StalledTcpListener stalled;
    UseServer(1, "127.0.0.1", stalled.Port());
    Launch::isInGame = true;
    Launch& launch = Launch::Instance();
    launch.NetStart();
    // Keeps the attempt from timing out during the test, which would raise a link event and break
    // the last expectation.
    launch.appNet->_connectTimeOut = 600000;
    ASSERT_EQ(launch.appNet->getState(), SocketState::Connecting);
    // The peer never completes the link, so this text has nowhere to go. The drop is reported
    // through the networkDisconnection hook and not as a status, which is why a reconnect is due
    // although no event is seen.
    launch.SendReq("{\"cmd\":\"c2s_early\"}");
    ASSERT_TRUE(StepUntil([&] { return !test::ReConnectCalls(log).empty(); }));
    EXPECT_EQ(test::ReConnectCalls(log), std::vector<bool>{false});
    EXPECT_EQ(launch.appNet->getState(), SocketState::Connecting);
    EXPECT_TRUE(events.empty());
}

TEST_F(LaunchTcp, EachStatusRaisesItsLinkEvent) {
    struct Case {
        int32_t code;
        const char* event;  // none: nothing raised
        LogType logType;
        const char* logged;  // none: no line
        // Outside the game needReConn must stay false on every row, whatever stands here.
        bool reconnect;      // while in the game
    };
    const char* error = "LONG_NET_LINK_ERROR";
    const Case cases[] = {
        {0, "LONG_NET_LINK_OK", LogType::Log, nullptr, false},
        {1, nullptr, LogType::Log, nullptr, false},
        {2, error, LogType::Log, "服务器连接失败......", true},
        {3, error, LogType::Log, "服务器连接失败......", true},
        {4, error, LogType::Log, "服务器连接失败......", true},
        {5, "LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE", LogType::Error,
         "Receiving Exception: SocketCode.ExceptionOnReceive", true},
        {6, error, LogType::Log, "服务器连接失败......", true},
        {7, error, LogType::Log, "服务器连接失败 DisconnectByServer ......", true},
        {8, error, LogType::Log, "服务器连接失败......", true},
        {9, error, LogType::Log, "服务器连接失败......", true},
        {10, nullptr, LogType::Log, nullptr, false},
    };
    Launch& launch = Launch::Instance();
    for (const Case& c : cases) {
        // The event and the log line must be the same in both rounds; isInGame may change
        // needReConn and nothing else.
        for (bool inGame : {false, true}) {
            SCOPED_TRACE(std::to_string(c.code) + (inGame ? " in the game" : " before the game"));
            events.clear();
            log.Clear();
            // receiveNetStatus can set this flag but does not clear it, and no Update runs here,
            // so a row would otherwise inherit the result of the one before.
            launch.needReConn = false;
            Launch::isInGame = inGame;
            launch.receiveNetStatus(static_cast<SocketCode>(c.code));
            if (c.event) {
                ASSERT_EQ(events.size(), 1u);
                EXPECT_EQ(events[0].name, c.event);
            } else {
                EXPECT_TRUE(events.empty());
            }
            if (c.logged) {
                EXPECT_EQ(log.Count(c.logType, c.logged), 1);
                // The total also rules out a second line of another type or text.
                EXPECT_EQ(log.Messages().size(), 1u);
            } else {
                EXPECT_TRUE(log.Messages().empty());
            }
            EXPECT_EQ(launch.needReConn, c.reconnect && inGame);
        }
    }
}

// A plain TEST, as TcpAddress depends on its arguments alone. The last two rows must give the same
// address: brackets are added to "::1" and not doubled on "[::1]".
TEST(LaunchAddress, TheEngineAddressBracketsAnIpv6Host) {
    struct Case {
        std::string host;
        int32_t port;
        std::string address;
    };
    const Case cases[] = {
        {"127.0.0.1", 9000, "127.0.0.1:9000"},
        {"game.example.com", 80, "game.example.com:80"},
        {"::1", 9000, "[::1]:9000"},
        {"[::1]", 9000, "[::1]:9000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(Launch::TcpAddress(c.host, c.port), c.address);
    }
}

}  // namespace
}  // namespace tez
