// The engine's TCP socket: connect starts one background thread that resolves the address,
// connects within the engine's connect time-out and then reads until the link ends.
#pragma once

#include "net/SocketOver.h"
#include "platform/net/StreamSocket.h"

namespace tez::sockets {

class SocketTcp final : public SocketOver<platform::StreamSocket> {
  public:
    static constexpr int READ_BUFFER_SIZE = 4096;

    explicit SocketTcp(SocketEngine* engine) : SocketOver(engine) {}
    ~SocketTcp() override { shutdown(); }

  private:
    bool open(platform::StreamSocket& connection, const platform::IpAddress& address) override;
    void openFailed(const std::exception& failure) override;
    void readLoop(platform::StreamSocket& connection) override;
};

}  // namespace tez::sockets
