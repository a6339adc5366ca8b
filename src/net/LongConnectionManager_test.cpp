/*
 * Drives the link manager end to end against a loopback peer, with the parameterized tests run
 * once over ws and once over wss. A test sets its socket options and listeners, opens the link,
 * lets the peer play scripted steps, and then compares what the fixture recorded: handler calls,
 * events, clock stamps and log lines. Socket events arrive on frames, so the tests pump frames
 * until the expected effect shows instead of checking straight after a step. Options have to be
 * set before the link is opened, because ConnectServer copies them into the socket it creates.
 */
#include "net/LongConnectionManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/json/JsonReads.h"
#include "net/LinkTestFixture.h"
#include "platform/frame/Engine.h"
#include "tests/support/FramePump.h"
#include "tests/support/HostileWebSocketPeer.h"
#include "tests/support/LoopbackGamePeer.h"
#include "tests/support/ReConnectLog.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using test::LinkCall;
using test::LinkTest;
using test::LoopbackGamePeer;
using test::PeerOptions;
using test::PeerStep;
using test::PumpFramesUntil;

PeerOptions Options(bool secure) {
    PeerOptions o;
    o.secure = secure;
    return o;
}

// Over ws and wss alike: the peer's authority is trusted for wss.
class LinkOverPeer : public LinkTest, public ::testing::WithParamInterface<bool> {
  protected:
    LinkOverPeer() : peer(Options(GetParam())) {
        LongConnectionManager::socketOptions.caFile = peer.CaFile();
        Listen(std::string(Launch::LONG_NET_LINK_OK));
        Listen(std::string(Launch::LONG_NET_LINK_ERROR));
    }
    // OnOpen raises LONG_NET_LINK_OK before it sets isConnecting, so waiting for the flag means
    // the event is already recorded when this returns. A failed ASSERT leaves this helper but not
    // the calling test.
    void Open() {
        LongConnectionManager::ConnectServer(peer.Url());
        ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    }
    bool Saw(std::string_view event) const {
        for (const auto& e : events) {
            if (e.name == event) return true;
        }
        return false;
    }

    LoopbackGamePeer peer;
};

INSTANTIATE_TEST_SUITE_P(WsAndWss, LinkOverPeer, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "wss" : "ws"; });

TEST_P(LinkOverPeer, TheEnvelopeByteForByte) {
    Open();
    EXPECT_TRUE(Saw(Launch::LONG_NET_LINK_OK));
    // Three shapes of one command: the role id is kept as text but sent as the number 1001, an
    // empty role id leaves out "role_id", and the default null parameter leaves out "info" too.
    AccountCls::current_role_id = "1001";
    LongConnection::PutCommand("c2s_heart", TezJson::JsonData(TezJson::JsonType::Object));
    AccountCls::current_role_id.clear();
    LongConnection::PutCommand("c2s_heart", TezJson::JsonData(TezJson::JsonType::Object));
    LongConnection::PutCommand("c2s_heart");
    ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return peer.Received().size() == 3; }));
    EXPECT_EQ(peer.Received(),
              (std::vector<std::string>{R"({"cmd":"c2s_heart","role_id":1001,"info":{}})",
                                        R"({"cmd":"c2s_heart","info":{}})", R"({"cmd":"c2s_heart"})"}));
    // Offered in this order.
    ASSERT_EQ(peer.Upgrades().size(), 1u);
    EXPECT_EQ(peer.Upgrades()[0].headers["sec-websocket-protocol"], "Tls, Tls11, Tls12");
}

TEST_P(LinkOverPeer, TheSentTokenIsMaskedInTheLogOnly) {
    Open();
    TezJson::JsonData info(TezJson::JsonType::Object);
    info.SetString("token", "s3cr3t-role-token");
    LongConnection::PutCommand("c2s_role_id_login", info);
    ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return peer.Received().size() == 1; }));
    EXPECT_EQ(peer.Received()[0], R"({"cmd":"c2s_role_id_login","info":{"token":"s3cr3t-role-token"}})");
    // The line must be present, or the check for the missing token below would also pass if
    // nothing had been logged.
    EXPECT_EQ(log.Count(LogType::Warning, "----SendMsg---start:"), 1);
    EXPECT_FALSE(log.Contains("s3cr3t-role-token"));
}

TEST_P(LinkOverPeer, BinaryPushesAsTextOnesAndABadFrameCostsOnlyItself) {
    Handle("s2c_rid_main_dt_update");
    Open();
    const std::string push =
        test::PushText("s2c_rid_main_dt_update", R"([{"area":1,"key":"gens","value":{"g1":{"lv":3}}}])");
    // The same push goes as text and compressed, with an undecodable frame between them. The last
    // one arriving shows that the link outlived the bad frame.
    peer.Play({PeerStep::Text(push), PeerStep::Binary("not a zlib stream"), PeerStep::Compressed(push)});
    ASSERT_TRUE(PumpFramesUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[0], calls[1]);
    EXPECT_EQ(calls[0], (LinkCall{"s2c_rid_main_dt_update", "1", "gens", R"({"g1":{"lv":3}})"}));
    EXPECT_EQ(log.Count(LogType::Error, "二进制推送解压失败"), 1);
    EXPECT_TRUE(LongConnectionManager::isConnecting);
    // Two stamps for three frames: the bad one returns from OnMessage before ReceiveCommand, so it
    // never touches the clock.
    ASSERT_EQ(clock.size(), 2u);
}

TEST_P(LinkOverPeer, AHeldPushReplaysWithItsWaitWhileTheLoginAnswerPasses) {
    AccountCls::current_role_id = "1001";
    Handle("s2c_role_id_login");
    Handle("s2c_rid_main_dt_override");
    Open();
    LongConnection::busy = true;
    // The held push carries two values, but the one for role "1002" is not for the current role
    // "1001", so its replay adds one call, not two.
    peer.Play({PeerStep::Text(
                   test::PushText("s2c_rid_main_dt_override",
                                  R"([{"roleId":1001,"area":7,"key":"basic","value":1},{"roleId":"1002"}])")),
               PeerStep::Text(test::PushText("s2c_role_id_login", R"([{"value":{"result":0}}])"))});
    ASSERT_TRUE(PumpFramesUntil([&] { return calls.size() == 1; }));
    EXPECT_EQ(calls[0].name, "s2c_role_id_login");
    ASSERT_EQ(LongConnection::busyListLen, 1);
    // The two pushes may arrive in one frame or in two: the wait counts from the hold.
    const float heldAt = TezJson::JsonReads::FloatIfNumber(LongConnection::busyList[0]["delay_t"], -1.0f);
    // Time passes while busy is still set, so the call count must stay at the login answer's one.
    Engine::StepSeconds(2.5);
    EXPECT_EQ(calls.size(), 1u);
    // Drops the login answer's stamp, so that the one counted below belongs to the replay.
    clock.clear();
    LongConnection::busy = false;
    Engine::Step();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], (LinkCall{"s2c_rid_main_dt_override", "7", "basic", "1"}));
    const float waited = static_cast<float>(Engine::RealtimeSinceStartup()) - heldAt;
    EXPECT_GE(waited, 2.5f);
    ASSERT_EQ(clock.size(), 1u);
    // The wait is added to both stamps and truncated in each unit. A wait of 2.53125 s, for
    // example, adds 2 to the seconds and 2531 to the milliseconds, giving 1700000002 and
    // 1700000002654.
    EXPECT_EQ(clock[0],
              std::make_pair(int64_t{1700000000} + static_cast<int64_t>(std::trunc(waited)),
                             int64_t{1700000000123} + static_cast<int64_t>(std::trunc(waited * 1000.0f))));
}

TEST_P(LinkOverPeer, ALostLinkAsksForAReconnectOnlyInTheGame) {
    // A connection dropped without a close and a proper close with a code must lead to the same
    // event and the same request. The drop falls between messages, so it raises the plain error
    // event and not the receive one.
    const PeerStep ends[] = {PeerStep::Drop(), PeerStep::Close(1001, "going")};
    for (const PeerStep& end : ends) {
        SCOPED_TRACE(end.kind == PeerStep::Kind::Drop ? "dropped" : "closed");
        Launch::isInGame = false;
        log.Clear();
        // Without this the second pass would find the first pass's error event and stop waiting at
        // once.
        events.clear();
        Open();
        peer.Play({end});
        ASSERT_TRUE(PumpFramesUntil([&] { return Saw(Launch::LONG_NET_LINK_ERROR); }));
        EXPECT_FALSE(LongConnectionManager::isConnecting);
        // Out of the game, Update leaves the request pending however many frames pass.
        Engine::Step(3);
        EXPECT_TRUE(test::ReConnectCalls(log).empty());
        Launch::isInGame = true;
        Engine::Step();
        EXPECT_EQ(test::ReConnectCalls(log), std::vector<bool>{false});
        // The request was used up by the frame before, so further frames must not repeat it.
        Engine::Step(3);
        EXPECT_EQ(test::ReConnectCalls(log).size(), 1u);
    }
}

TEST_P(LinkOverPeer, AMessageOverTheLimitClosesTheLinkLogged) {
    // The 200 filler characters alone exceed 64 bytes, so the push is too big whatever the
    // envelope adds.
    LongConnectionManager::socketOptions.maxMessageBytes = 64;
    Handle("s2c_big");
    Open();
    peer.Play({PeerStep::Text(test::PushText("s2c_big", "[{\"value\":\"" + std::string(200, 'x') + "\"}]"))});
    ASSERT_TRUE(PumpFramesUntil([&] { return Saw(Launch::LONG_NET_LINK_ERROR); }));
    EXPECT_TRUE(calls.empty());
    // Over TLS the socket reports the end as a lost link rather than the close it sent.
    EXPECT_EQ(
        log.Count(LogType::Log, "Closed: StatusCode: MessageTooBig") + log.Count(LogType::Error, "Error: "),
        1);
}

TEST_F(LinkTest, AnUntrustedCertificateIsRefused) {
    // The peer's authority is not put into socketOptions here, so the TLS handshake has to fail.
    // The peer then counts no link, and the client sees an ordinary link error.
    LoopbackGamePeer peer(Options(true));
    Listen(std::string(Launch::LONG_NET_LINK_ERROR));
    LongConnectionManager::ConnectServer(peer.Url());
    ASSERT_TRUE(PumpFramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].name, Launch::LONG_NET_LINK_ERROR);
    EXPECT_EQ(log.Count(LogType::Error, "Error: "), 1);
    EXPECT_EQ(peer.Links(), 0);
}

TEST_F(LinkTest, NetStartOpensTheCurrentServerWithTlsBeyondLoopback) {
    struct Case {
        std::string host;
        int32_t port;
        std::string url;
    };
    const Case cases[] = {
        {"game.example.com", 8443, "wss://game.example.com:8443"},
        {"10.0.0.7", 80, "wss://10.0.0.7:80"},
        {"127.0.0.1", 9000, "ws://127.0.0.1:9000"},
        {"localhost", 9000, "ws://localhost:9000"},
        {"::1", 9000, "ws://[::1]:9000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(Launch::GameServerUrl(c.host, c.port), c.url);
    }

    LoopbackGamePeer peer;
    Listen(std::string(Launch::LONG_NET_LINK_OK));
    Launch::Instance().NetStart();  // no current server
    EXPECT_EQ(LongConnectionManager::socket, nullptr);
    // The same index 3 is made current below, which is how NetStart finds this host and port.
    SrvCls& srv = AccountCls::servers[3];
    srv.host = "127.0.0.1";
    srv.port = peer.Port();
    AccountCls::current_srv_index = 3;
    Launch::Instance().NetStart();
    EXPECT_EQ(LongConnectionManager::_host, "ws://127.0.0.1:" + std::to_string(peer.Port()));
    ASSERT_TRUE(PumpFramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].name, Launch::LONG_NET_LINK_OK);
    Launch::Instance().SendReq("{}");
    ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return peer.Received().size() == 1; }));
    Launch::Instance().Close();
    // LinkError is what lowers isConnecting on a live link, so this waits for the socket's end to
    // be reported back on a frame.
    ASSERT_TRUE(PumpFramesUntil([] { return !LongConnectionManager::isConnecting; }));
}

// A server that sends text that is not UTF-8 and then holds the link: the link still ends within
// the close time-out, the error event follows and the reconnect rule takes over.
TEST_F(LinkTest, AHeldLinkAfterAProtocolFaultEndsAndAsksForAReconnect) {
    Listen(std::string(Launch::LONG_NET_LINK_ERROR));
    test::HostileWebSocketPeer peer;
    // Short, so that the forced end comes well within the five seconds allowed for the error
    // event.
    LongConnectionManager::socketOptions.closeTimeoutMs = 300;
    LongConnectionManager::ConnectServer(peer.Url());
    ASSERT_TRUE(peer.AnswerUpgrade());
    ASSERT_TRUE(
        PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); }, std::chrono::seconds(10)));
    // The length is given explicitly; neither 0xFF nor 0xFE can occur in UTF-8, so the text frame
    // is invalid from its first byte.
    peer.SendText(std::string("\xFF\xFE", 2));
    ASSERT_TRUE(PumpFramesUntil([&] { return !events.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(events[0].name, Launch::LONG_NET_LINK_ERROR);
    EXPECT_FALSE(LongConnectionManager::isConnecting);
    // Still pending, because Update clears it only in the game.
    EXPECT_TRUE(LongConnectionManager::needReConn);
    // The peer never answers with a close frame, which WebSocket reports as an abnormal closure
    // rather than with a code from the peer.
    EXPECT_EQ(log.Count(LogType::Log, "Closed: StatusCode: AbnormalClosure"), 1);
}

}  // namespace
}  // namespace tez
