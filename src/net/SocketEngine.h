// The length-prefixed socket engine: one plain TCP (or UDP) connection carrying JSON texts,
// each zlib-compressed and framed by a 4-byte big-endian length (IOHandler). Connecting,
// sending and receiving run on background threads; everything they produce for the owner
// (statuses, received texts, their log lines) is queued and handed over on the main thread
// when the owner calls processEvent once per frame. Every public call is for the main thread,
// and the owner's callbacks run only there.
//
//     SocketEngine net("127.0.0.1:9000", ConnectionProtocol::Tcp);
//     net.setOnConnect([](SocketCode code) { ... });
//     net.setOnEvent([](const std::string& text) { ... });
//     net.connect();
//     // every frame:
//     net.processEvent();
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "core/ServiceHook.h"
#include "net/IOHandler.h"
#include "net/ISocket.h"
#include "net/SocketEnums.h"
#include "net/ThreadManager.h"
#include "platform/frame/EngineLog.h"

namespace tez::sockets {

class SocketEngine {
  public:
    using StatusCallback = std::function<void(SocketCode)>;
    using EventCallback = std::function<void(const std::string&)>;

    // Told on the main thread when a message was dropped because the socket was not
    // connected. The game connection (Launch.NetworkDisconnection) installs it to set its
    // reconnect flag while the player is in the game; nothing until then.
    static inline ServiceHook<void()> networkDisconnection{"SocketEngine.networkDisconnection", [] {}};

    // `host` is "host:port" (an IPv6 address in square brackets). Starts the send thread.
    SocketEngine(std::string host, ConnectionProtocol protocol);
    // As dispose.
    ~SocketEngine();
    SocketEngine(const SocketEngine&) = delete;
    SocketEngine& operator=(const SocketEngine&) = delete;

    void connect();
    void disconnect();
    // Disconnects, ends the send thread and drops the socket; the engine does nothing after.
    void dispose();
    // Queues the text for the send thread; logged as a warning "msg : <text>" with its
    // secrets masked. Dropped (see networkDisconnection) when the socket is not connected by
    // the time the send thread takes it.
    void send(const std::string& msg);
    // The owner's per-frame step: a connected link idle for longer than the idle limit reports
    // TimeoutDisconnect (once per limit, the link stays open); otherwise every queued action
    // runs, in order.
    void processEvent();

    SocketState getState() const;
    const std::string& getServerAddress() const { return _serverAddress; }
    void setServerAddress(std::string address) { _serverAddress = std::move(address); }
    void setOnConnect(StatusCallback callback) { _onConnect = std::move(callback); }
    void setOnEvent(EventCallback callback) { _onEvent = std::move(callback); }
    ConnectionProtocol getProtocol() const { return _protocol; }

    // Idle limit while connected, and the limit for establishing a TCP connection, in ms.
    int32_t _timeOut = 20000;
    std::atomic<int32_t> _connectTimeOut{5000};

  private:
    friend class ISocket;
    friend class IOHandler;
    friend class SocketTcp;
    friend class SocketUdp;
    template <class Connection>
    friend class SocketOver;

    // Read thread: a packet body was decoded.
    void onEventData(std::span<const uint8_t> body);
    // Any thread. Actions queued for a connection generation that is no longer the socket's
    // are dropped when their turn comes.
    void enqueueStatusCallback(SocketCode code, uint64_t generation);
    void enqueueDisconnect(uint64_t generation);
    void enqueueActionForDispatch(std::function<void()> action);
    // Any thread: written at once on the main thread, else queued for it, so that the lines of
    // the engine's threads reach the log in order with the statuses.
    void log(platform::LogType type, std::string text);
    void onStatusChanged(SocketCode code);
    void refreshTime();
    bool isTimeOut() const;
    bool isCurrent(uint64_t generation) const;

    ConnectionProtocol _protocol;
    std::string _serverAddress;
    StatusCallback _onConnect;
    EventCallback _onEvent;
    std::mutex _actionQueueLock;
    std::deque<std::function<void()>> _actionQueue;
    IOHandler _packetHandler{*this};
    // Main thread only; the read thread marks its activity in _activitySeen instead, taken
    // over at the next processEvent.
    int64_t _lastTime = 0;
    std::atomic<bool> _activitySeen{false};
    std::unique_ptr<ThreadManager> _threadManager;
    std::unique_ptr<ISocket> _socket;
};

}  // namespace tez::sockets
