#include "platform/net/StreamSocket.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "tests/support/LoopbackSocketPeer.h"

namespace tez::platform {
namespace {

using test::BytesOf;
using test::LoopbackSocketPeer;
using test::StalledTcpListener;
using namespace std::chrono_literals;

constexpr auto kLimit = 10000ms;

IpAddress Loopback() {
    return *IpAddress::TryParse("127.0.0.1");
}

TEST(StreamSocket, CarriesBytesBothWaysAndSeesTheEndOfTheStream) {
    LoopbackSocketPeer peer;
    StreamSocket socket(AddressFamily::InterNetwork);
    ASSERT_EQ(socket.Connect(Loopback(), peer.TcpPort(), kLimit), StreamSocket::ConnectResult::Connected);
    socket.Send(BytesOf("hello"));
    ASSERT_TRUE(peer.WaitForReceived(5));
    EXPECT_EQ(peer.Received(), BytesOf("hello"));

    peer.Send(BytesOf("back"));
    std::vector<uint8_t> got;
    std::array<uint8_t, 16> buffer{};
    while (got.size() < 4) {
        const std::size_t n = socket.Receive(buffer);
        ASSERT_GT(n, 0u);
        got.insert(got.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    }
    EXPECT_EQ(got, BytesOf("back"));

    peer.CloseConnection();
    EXPECT_EQ(socket.Receive(buffer), 0u);
}

TEST(StreamSocket, RefusalAndResetAreReportedAsTheirCases) {
    StreamSocket refused(AddressFamily::InterNetwork);
    // Nothing listens on port 1 of loopback.
    try {
        refused.Connect(Loopback(), 1, kLimit);
        ADD_FAILURE() << "connected to port 1";
    } catch (const SocketException& e) {
        EXPECT_EQ(e.Error(), SocketError::ConnectionRefused) << e.what();
    }

    LoopbackSocketPeer peer;
    StreamSocket reset(AddressFamily::InterNetwork);
    ASSERT_EQ(reset.Connect(Loopback(), peer.TcpPort(), kLimit), StreamSocket::ConnectResult::Connected);
    ASSERT_TRUE(peer.WaitForAccepted(1));
    peer.ResetConnection();
    std::array<uint8_t, 16> buffer{};
    try {
        reset.Receive(buffer);
        ADD_FAILURE() << "no reset seen";
    } catch (const SocketException& e) {
        EXPECT_EQ(e.Error(), SocketError::ConnectionReset) << e.what();
    }
}

TEST(StreamSocket, CloseFromAnotherThreadWakesABlockedReceiveAndFailsLaterCalls) {
    LoopbackSocketPeer peer;
    StreamSocket socket(AddressFamily::InterNetwork);
    ASSERT_EQ(socket.Connect(Loopback(), peer.TcpPort(), kLimit), StreamSocket::ConnectResult::Connected);
    auto received = std::async(std::launch::async, [&] {
        std::array<uint8_t, 16> buffer{};
        return socket.Receive(buffer);
    });
    socket.Close();
    ASSERT_EQ(received.wait_for(kLimit), std::future_status::ready);
    EXPECT_EQ(received.get(), 0u);
    EXPECT_TRUE(socket.IsClosed());
    EXPECT_THROW(socket.Send(BytesOf("x")), SocketException);
    EXPECT_TRUE(peer.WaitForPeerEnded());
}

TEST(StreamSocket, AStalledConnectEndsAtItsTimeOutOrWhenClosed) {
    StalledTcpListener stalled;
    StreamSocket timedOut(AddressFamily::InterNetwork);
    EXPECT_EQ(timedOut.Connect(Loopback(), stalled.Port(), 100ms), StreamSocket::ConnectResult::TimedOut);
    EXPECT_TRUE(timedOut.IsClosed());

    StreamSocket closed(AddressFamily::InterNetwork);
    // The attempt would wait far longer than the test's limit; Close ends it whenever it runs.
    auto result =
        std::async(std::launch::async, [&] { return closed.Connect(Loopback(), stalled.Port(), 600s); });
    closed.Close();
    ASSERT_EQ(result.wait_for(kLimit), std::future_status::ready);
    EXPECT_EQ(result.get(), StreamSocket::ConnectResult::Closed);
}

}  // namespace
}  // namespace tez::platform
