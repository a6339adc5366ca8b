/*
 * Fixes the UDP peer, reports failures and passes non-empty datagrams to the packet handler. The
 * base class runs open and then readLoop on its I/O thread, with openFailed for exceptions thrown
 * before reading starts. Both reporting and reading depend on the shared state, so a disconnect
 * silences the one and ends the other.
 */
#include "net/SocketUdp.h"

namespace tez::sockets {

using platform::DatagramSocket;
using platform::SocketError;
using platform::SocketException;

bool SocketUdp::open(DatagramSocket& connection, const platform::IpAddress& address) {
    connection.Connect(address, static_cast<uint16_t>(serverPort));
    return true;
}

void SocketUdp::openFailed(const std::exception& failure) {
    if (state != SocketState::Connecting) return;
    _engine.log(platform::LogType::Error, std::string("Connection error ") + failure.what());
    handleException(SocketCode::Exception);
}

void SocketUdp::readLoop(DatagramSocket& connection) {
    _byteBuffer.resize(DatagramSocket::MAX_DATAGRAM);
    while (state == SocketState::Connected) {
        try {
            const std::size_t n = connection.Receive(_byteBuffer);
            // An empty datagram is legal in UDP and is skipped; unlike zero bytes from a TCP
            // stream, it does not mean the link ended.
            if (n > 0) _engine._packetHandler.onDataRead(std::span<const uint8_t>(_byteBuffer.data(), n));
        } catch (const std::exception& e) {
            // A link already going down ends the loop; an operation that would block is retried.
            const auto* socketFailure = dynamic_cast<const SocketException*>(&e);
            if (state != SocketState::Connected ||
                (socketFailure && socketFailure->Error() == SocketError::WouldBlock))
                continue;
            _engine.log(platform::LogType::Error, std::string("Receiving Exception: ") + e.what());
            handleException(SocketCode::Exception);
        }
    }
}

}  // namespace tez::sockets
