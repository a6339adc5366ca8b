// The base of the engine's two socket kinds. Its state is shared by the main thread and the
// socket's threads, so it is atomic; a failure on any thread goes through handleException,
// which hands the status and a disconnect to the main thread. Each connect starts a new
// generation: what an earlier connection queued never acts on a later one.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/SocketEnums.h"
#include "platform/net/IpAddress.h"

namespace tez::sockets {

class SocketEngine;

class ISocket {
  public:
    // Throws ArgumentException "Can't init without peer" for no engine.
    explicit ISocket(SocketEngine* engine);
    virtual ~ISocket() = default;
    ISocket(const ISocket&) = delete;
    ISocket& operator=(const ISocket&) = delete;

    // The base part: refuses unless Disconnected, then reads the engine's address into
    // serverAddress and serverPort. Main thread.
    virtual bool connect();
    virtual bool disconnect() = 0;
    virtual bool send(std::span<const uint8_t> data) = 0;
    // Disconnects and waits for the socket's threads to end. Main thread.
    virtual void shutdown() = 0;

    // Any thread. While Connecting or Connected: Disconnecting, then the status and a
    // disconnect queued for the main thread. A link already going down reports nothing more.
    void handleException(SocketCode code);
    bool isConnected() const { return state == SocketState::Connected; }
    uint64_t generation() const { return _generation; }

    // "host:port"; the host may be an IPv6 address in square brackets. False for an empty
    // text, a colon first or missing, a second colon outside brackets, or a port that is not a
    // number from 0 to 65535.
    static bool tryParseAddress(std::string_view text, std::string& address, uint16_t& port);
    // The address itself when it is an address text; else the name look-up's first IPv4
    // address, else its first IPv6 one, else none. Blocks on the look-up.
    static std::optional<platform::IpAddress> getIpAddress(const std::string& address);

    std::atomic<SocketState> state{SocketState::Disconnected};
    // Written by connect on the main thread before the socket's thread starts.
    std::string serverAddress;
    int32_t serverPort = 0;

  protected:
    SocketEngine& _engine;
    std::atomic<uint64_t> _generation{0};
};

}  // namespace tez::sockets
