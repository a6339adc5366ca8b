#include "platform/net/DatagramSocket.h"

#include <gtest/gtest.h>

#include <future>
#include <string>

#include "tests/support/LoopbackSocketPeer.h"

namespace tez::platform {
namespace {

using test::BytesOf;
using test::LoopbackSocketPeer;
using namespace std::chrono_literals;

IpAddress Loopback() {
    return *IpAddress::TryParse("127.0.0.1");
}

TEST(DatagramSocket, SendsAndReceivesWholeDatagrams) {
    LoopbackSocketPeer peer;
    DatagramSocket socket(AddressFamily::InterNetwork);
    socket.Connect(Loopback(), peer.UdpPort());
    socket.Send(BytesOf("one"));
    socket.Send(BytesOf("two"));
    ASSERT_TRUE(peer.WaitForDatagrams(2));
    EXPECT_EQ(peer.Datagrams(), (std::vector<std::vector<uint8_t>>{BytesOf("one"), BytesOf("two")}));

    peer.SendDatagram(BytesOf("answer"));
    std::array<uint8_t, DatagramSocket::MAX_DATAGRAM> buffer{};
    const std::size_t n = socket.Receive(buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n)), "answer");
}

TEST(DatagramSocket, ANoOneListeningReportsRefusalAndCloseWakesAReceive) {
    // Port 1 of loopback has nobody: the system's answer to the datagram fails the next receive.
    DatagramSocket refused(AddressFamily::InterNetwork);
    refused.Connect(Loopback(), 1);
    refused.Send(BytesOf("anyone?"));
    std::array<uint8_t, 64> buffer{};
    try {
        refused.Receive(buffer);
        ADD_FAILURE() << "no refusal seen";
    } catch (const SocketException& e) {
        EXPECT_EQ(e.Error(), SocketError::ConnectionRefused) << e.what();
    }

    LoopbackSocketPeer peer;
    DatagramSocket socket(AddressFamily::InterNetwork);
    socket.Connect(Loopback(), peer.UdpPort());
    auto received = std::async(std::launch::async, [&] {
        std::array<uint8_t, 64> b{};
        return socket.Receive(b);
    });
    socket.Close();
    ASSERT_EQ(received.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(received.get(), 0u);
    EXPECT_TRUE(socket.IsClosed());
    EXPECT_THROW(socket.Send(BytesOf("x")), SocketException);
}

}  // namespace
}  // namespace tez::platform
