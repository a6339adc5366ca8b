/*
 * Passes work between the owner's main thread and the socket's threads. Outgoing texts go through
 * the ThreadManager to the packet handler; what comes back is wrapped as an action in a locked
 * queue, which processEvent empties on the main thread. Status and disconnect actions carry the
 * generation of their link, so those of an earlier link do nothing. A null _socket marks a
 * disposed engine.
 */
#include "net/SocketEngine.h"

#include "core/Logger.h"
#include "net/SocketTcp.h"
#include "net/SocketUdp.h"
#include "platform/frame/Engine.h"

namespace tez::sockets {

namespace {
// The engine counts time in ticks of 100 ns.
int64_t NowTicks() {
    return platform::Engine::Clock().MonotonicNanoseconds() / 100;
}
constexpr int64_t kTicksPerMs = 10'000;
}  // namespace

SocketEngine::SocketEngine(std::string host, ConnectionProtocol protocol)
    : _protocol(protocol), _serverAddress(std::move(host)) {
    _threadManager = std::make_unique<ThreadManager>();
    _threadManager->start();
    if (protocol == ConnectionProtocol::Udp)
        _socket = std::make_unique<SocketUdp>(this);
    else
        _socket = std::make_unique<SocketTcp>(this);
    refreshTime();
}

SocketEngine::~SocketEngine() {
    dispose();
}

void SocketEngine::connect() {
    if (_socket) _socket->connect();
    refreshTime();
}

void SocketEngine::disconnect() {
    if (_socket) _socket->disconnect();
}

void SocketEngine::dispose() {
    if (!_socket) return;
    _socket->disconnect();
    // No thread may still reach the socket when it goes: the send thread ends first, then
    // the socket's own.
    _threadManager->stop();
    _threadManager.reset();
    _socket->shutdown();
    _socket.reset();
}

void SocketEngine::send(const std::string& msg) {
    if (!_socket) return;
    refreshTime();
    Logger::Warning("msg : " + msg);
    _threadManager->enqueueSend(
        [this](const std::string& text) {
            _packetHandler.onDataWrite(ByteArray(ByteArray::Bytes(text.begin(), text.end())));
        },
        msg);
}

void SocketEngine::processEvent() {
    // Taken before the idle test, so that a packet received since the last frame keeps the link
    // from counting as idle.
    if (_activitySeen.exchange(false)) refreshTime();
    if (_socket && _socket->isConnected() && isTimeOut()) {
        refreshTime();
        // Called directly, as onStatusChanged would disconnect. The refresh above restarts the
        // limit, and queued actions wait for the next call.
        if (_onConnect) _onConnect(SocketCode::TimeoutDisconnect);
        return;
    }
    while (true) {
        std::function<void()> action;
        {
            std::lock_guard lock(_actionQueueLock);
            if (_actionQueue.empty()) break;
            // Moved out under the lock but run after it is released: an action may queue another,
            // and one thread must not lock a std::mutex twice.
            action = std::move(_actionQueue.front());
            _actionQueue.pop_front();
        }
        action();
    }
}

SocketState SocketEngine::getState() const {
    return _socket ? _socket->state.load() : SocketState::Disconnected;
}

void SocketEngine::onEventData(std::span<const uint8_t> body) {
    _activitySeen = true;
    // The span does not own its bytes and the action runs later, so the text is copied.
    std::string text(body.begin(), body.end());
    enqueueActionForDispatch([this, text = std::move(text)] {
        if (_onEvent) _onEvent(text);
    });
}

bool SocketEngine::isCurrent(uint64_t generation) const {
    return _socket && _socket->generation() == generation;
}

void SocketEngine::enqueueStatusCallback(SocketCode code, uint64_t generation) {
    enqueueActionForDispatch([this, code, generation] {
        // Compared when the action runs, not when it is queued, since the owner may have
        // reconnected in between.
        if (isCurrent(generation)) onStatusChanged(code);
    });
}

void SocketEngine::enqueueDisconnect(uint64_t generation) {
    enqueueActionForDispatch([this, generation] {
        if (isCurrent(generation)) _socket->disconnect();
    });
}

void SocketEngine::enqueueActionForDispatch(std::function<void()> action) {
    std::lock_guard lock(_actionQueueLock);
    _actionQueue.push_back(std::move(action));
}

void SocketEngine::log(platform::LogType type, std::string text) {
    if (!platform::EngineLog::IsMainThread()) {
        enqueueActionForDispatch(
            [this, type, text = std::move(text)]() mutable { log(type, std::move(text)); });
        return;
    }
    switch (type) {
        case platform::LogType::Error:
            Logger::Error(text);
            break;
        case platform::LogType::Warning:
            Logger::Warning(text);
            break;
        default:
            Logger::Info(text);
            break;
    }
}

void SocketEngine::onStatusChanged(SocketCode code) {
    refreshTime();
    // Closed before the owner is told, so a callback that reconnects does not lose its new link to
    // this disconnect.
    if (code != SocketCode::Connect && _socket) _socket->disconnect();
    Logger::Info("status : " + std::string(SocketCodeName(code)));
    if (_onConnect) _onConnect(code);
}

void SocketEngine::refreshTime() {
    _lastTime = NowTicks();
}

bool SocketEngine::isTimeOut() const {
    // Strictly greater: the default 20000 ms are 200,000,000 ticks, and a link idle for exactly
    // that long has not timed out.
    return NowTicks() - _lastTime > static_cast<int64_t>(_timeOut) * kTicksPerMs;
}

}  // namespace tez::sockets
