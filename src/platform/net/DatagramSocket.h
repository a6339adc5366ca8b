// A UDP socket on Asio connected to one peer: it sends datagrams to that peer and receives its
// datagrams. Shared by threads as StreamSocket is: any thread may Close it, which wakes a
// blocked Receive (it answers 0; an empty datagram answers 0 as well, so ask IsClosed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/net/IpAddress.h"
#include "platform/net/SocketError.h"

namespace tez::platform {

class DatagramSocket {
  public:
    // The largest datagram a receive can hold.
    static constexpr std::size_t MAX_DATAGRAM = 65536;

    explicit DatagramSocket(AddressFamily family);
    ~DatagramSocket();
    DatagramSocket(const DatagramSocket&) = delete;
    DatagramSocket& operator=(const DatagramSocket&) = delete;

    // Once per socket: binds an ephemeral port and fixes the peer. Throws SocketException.
    void Connect(const IpAddress& address, uint16_t port);
    // One datagram of the peer, cut to the buffer's size. Throws SocketException; a refusal
    // means the peer's port had nobody listening when an earlier datagram arrived there.
    std::size_t Receive(std::span<uint8_t> buffer);
    // One datagram; throws SocketException.
    void Send(std::span<const uint8_t> data);
    void Close();
    bool IsClosed() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tez::platform
