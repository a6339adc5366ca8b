// Shared set-up of the request tests: a game link open to the loopback game-server peer, fresh
// request classes, and a runner for golden tables of (operation, envelopes the peer received).
// The runner sends a marker command after each row, so a row that sends too much, too little or
// out of place is named by itself.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/CookieUtils.h"
#include "net/LinkTestFixture.h"
#include "net/requests/NetRequestsRegistration.h"
#include "net/requests/ReqFightTeam.h"
#include "net/requests/ReqGen.h"
#include "net/requests/ReqRIDMainDt.h"
#include "tests/support/FramePump.h"
#include "tests/support/LoopbackGamePeer.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez::test {

// The envelope of a command with its info object, for a role-less link.
inline std::string Env(std::string_view cmd, std::string_view info) {
    return R"({"cmd":")" + std::string(cmd) + R"(","info":)" + std::string(info) + "}";
}

// One row of a golden table: what the test calls and every envelope it must send, in order
// (none for an operation that sends nothing).
struct Sent {
    const char* operation;
    std::function<void()> call;
    std::vector<std::string> envelopes;
};

class RequestLink : public LinkTest {
  protected:
    static constexpr std::string_view kMarker = "test_row_end";

    void SetUp() override {
        ResetRequests();
        LongConnectionManager::ConnectServer(peer.Url());
        ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    }
    void TearDown() override { ResetRequests(); }

    static void ResetRequests() {
        ReqFightTeam::isLose.ResetForTests();
        ReqGen::chkNetOkReConnect.ResetForTests();
        ReqRIDMainDt::getMainDtTimeChangeVal.ResetForTests();
        CookieUtils::ResetForTests();
    }

    // Runs the rows in order and compares, row by row, what the peer received.
    void ExpectSent(std::span<const Sent> rows) {
        const size_t before = peer.Received().size();
        for (const Sent& row : rows) {
            row.call();
            LongConnection::PutCommand(kMarker);
        }
        size_t expected = before;
        for (const Sent& row : rows) expected += row.envelopes.size() + 1;
        ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return Markers(before) == rows.size(); }))
            << "the peer saw " << Markers(before) << " of " << rows.size() << " rows";
        const std::vector<std::string> got = peer.Received();
        EXPECT_EQ(got.size(), expected);
        size_t at = before;
        for (const Sent& row : rows) {
            SCOPED_TRACE(row.operation);
            std::vector<std::string> sent;
            for (; at < got.size() && !IsMarker(got[at]); ++at) sent.push_back(got[at]);
            ++at;
            EXPECT_EQ(sent, row.envelopes);
        }
    }

    LoopbackGamePeer peer;

  private:
    static bool IsMarker(const std::string& text) {
        return text.starts_with(R"({"cmd":")" + std::string(kMarker) + "\"");
    }
    size_t Markers(size_t from) const {
        const std::vector<std::string> got = peer.Received();
        size_t n = 0;
        for (size_t i = from; i < got.size(); ++i) n += IsMarker(got[i]) ? 1 : 0;
        return n;
    }
};

}  // namespace tez::test
