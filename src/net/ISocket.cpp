/*
 * Holds what the socket kinds share: the checks before a connection, the single route for
 * failures, and address parsing and look-up. connect leaves the state alone and only prepares the
 * address and generation; handleException moves the state to Disconnecting and leaves the
 * disconnect itself to the engine's queue.
 */
#include "net/ISocket.h"

#include <charconv>

#include "core/CoreExceptions.h"
#include "net/SocketEngine.h"

namespace tez::sockets {

namespace {
// Checks the pointer inside the initializer list, since a reference member has to be bound before
// the constructor body runs.
SocketEngine& Required(SocketEngine* engine) {
    if (!engine) throw ArgumentException("Can't init without peer");
    return *engine;
}
}  // namespace

ISocket::ISocket(SocketEngine* engine) : _engine(Required(engine)) {}

bool ISocket::connect() {
    if (state != SocketState::Disconnected) {
        _engine.log(platform::LogType::Error, "Calling connect when the socket is not disconnected");
        return false;
    }
    std::string address;
    uint16_t port = 0;
    if (!tryParseAddress(_engine.getServerAddress(), address, port)) {
        _engine.log(platform::LogType::Error, "Failed parsing address: " + _engine.getServerAddress());
        return false;
    }
    serverAddress = address;
    serverPort = port;
    // Counted only once the address has parsed, so a refused connect keeps the old generation.
    ++_generation;
    return true;
}

void ISocket::handleException(SocketCode code) {
    SocketState s = state.load();
    while (s == SocketState::Connecting || s == SocketState::Connected) {
        // When two threads fail together, one wins this exchange and reports; the other reloads s,
        // sees Disconnecting and leaves the loop.
        if (state.compare_exchange_weak(s, SocketState::Disconnecting)) {
            const uint64_t generation = _generation;
            _engine.enqueueStatusCallback(code, generation);
            _engine.enqueueDisconnect(generation);
            return;
        }
    }
}

bool ISocket::tryParseAddress(std::string_view text, std::string& address, uint16_t& port) {
    if (text.empty()) return false;
    const size_t i = text.rfind(':');
    if (i == std::string_view::npos || i == 0) return false;
    const bool bracketed =
        text.find('[') != std::string_view::npos && text.find(']') != std::string_view::npos;
    // "1:2:3" is refused, while "[::1]:80" gives port 80 and the address "[::1]", brackets
    // included.
    if (text.find(':') != i && !bracketed) return false;
    const std::string_view portText = text.substr(i + 1);
    uint16_t value = 0;
    const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
    // The end check refuses "80x", and from_chars itself reports 65536 as out of range.
    if (portText.empty() || ec != std::errc() || end != portText.data() + portText.size()) return false;
    address = std::string(text.substr(0, i));
    port = value;
    return true;
}

std::optional<platform::IpAddress> ISocket::getIpAddress(const std::string& address) {
    if (auto parsed = platform::IpAddress::TryParse(address)) return parsed;
    const auto found = platform::NameLookup::Resolve(address);
    // Two passes let an IPv4 address win even when the look-up lists an IPv6 one first.
    for (const auto& a : found)
        if (a.Family() == platform::AddressFamily::InterNetwork) return a;
    for (const auto& a : found)
        if (a.Family() == platform::AddressFamily::InterNetworkV6) return a;
    return std::nullopt;
}

}  // namespace tez::sockets
