// A TCP connection on Asio, shared by the threads that use it: one connects and reads, another
// writes, and any thread may Close it at any time, which wakes the others (a waiting Connect
// answers Closed, a blocked Receive answers 0, Send fails). The descriptor is released when the
// last holder drops the object, so hold it by shared_ptr across threads.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/net/IpAddress.h"
#include "platform/net/SocketError.h"

namespace tez::platform {

class StreamSocket {
  public:
    enum class ConnectResult { Connected, TimedOut, Closed };

    explicit StreamSocket(AddressFamily family);
    ~StreamSocket();
    StreamSocket(const StreamSocket&) = delete;
    StreamSocket& operator=(const StreamSocket&) = delete;

    // Once per socket. Waits up to `timeout` for the connection; on a time-out the socket is
    // closed. Throws SocketException when the attempt fails (refused, unreachable, ...).
    ConnectResult Connect(const IpAddress& address, uint16_t port, std::chrono::milliseconds timeout);
    // Up to buffer.size() bytes as they arrive; 0 once the peer ended the stream or the socket
    // was closed. Throws SocketException (a reset, for one).
    std::size_t Receive(std::span<uint8_t> buffer);
    // All the bytes, or throws SocketException.
    void Send(std::span<const uint8_t> data);
    // Any thread; a second call does nothing.
    void Close();
    bool IsClosed() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tez::platform
