// The engine's UDP socket: datagrams to and from one peer, each one going through the same
// framing as the TCP stream. connect starts one background thread that resolves the address,
// fixes the peer and then reads datagrams until the link ends.
#pragma once

#include <vector>

#include "net/SocketOver.h"
#include "platform/net/DatagramSocket.h"

namespace tez::sockets {

class SocketUdp final : public SocketOver<platform::DatagramSocket> {
  public:
    static constexpr int READ_BUFFER_SIZE = 4096;

    explicit SocketUdp(SocketEngine* engine) : SocketOver(engine) {}
    ~SocketUdp() override { shutdown(); }

  private:
    bool open(platform::DatagramSocket& connection, const platform::IpAddress& address) override;
    void openFailed(const std::exception& failure) override;
    void readLoop(platform::DatagramSocket& connection) override;

    // The last datagram; read thread only. Sized for the largest datagram, so none is cut.
    std::vector<uint8_t> _byteBuffer;
};

}  // namespace tez::sockets
