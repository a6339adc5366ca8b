/*
 * Opens a TCP connection within a time limit, reports why an attempt failed and feeds received
 * bytes to the packet handler. The base class calls these methods on its I/O thread: open first,
 * then readLoop on success, or openFailed when something threw on the way. The shared state
 * decides whether a failure is still worth reporting and when reading stops.
 */
#include "net/SocketTcp.h"

#include <chrono>
#include <vector>

namespace tez::sockets {

using platform::SocketError;
using platform::SocketException;
using platform::StreamSocket;

bool SocketTcp::open(StreamSocket& connection, const platform::IpAddress& address) {
    const auto result = connection.Connect(address, static_cast<uint16_t>(serverPort),
                                           std::chrono::milliseconds(_engine._connectTimeOut.load()));
    // A time-out comes back as a result, not an exception, so it is reported here; the base ends
    // its thread quietly when open returns false.
    if (result == StreamSocket::ConnectResult::TimedOut) {
        _engine.log(platform::LogType::Error, "Connection error");
        handleException(SocketCode::ExceptionOnConnect);
    }
    return result == StreamSocket::ConnectResult::Connected;
}

void SocketTcp::openFailed(const std::exception& failure) {
    // A disconnect during the attempt moves the state off Connecting, and the resulting failure is
    // dropped unreported.
    if (state != SocketState::Connecting) return;
    const auto* socketFailure = dynamic_cast<const SocketException*>(&failure);
    if (socketFailure && socketFailure->Error() == SocketError::AccessDenied) {
        _engine.log(platform::LogType::Error, std::string("Connection error\n") + failure.what());
        handleException(SocketCode::SecurityExceptionOnConnect);
    } else {
        _engine.log(platform::LogType::Error, std::string("Connection error ") + failure.what());
        handleException(SocketCode::ExceptionOnConnect);
    }
}

void SocketTcp::readLoop(StreamSocket& connection) {
    std::vector<uint8_t> buffer(READ_BUFFER_SIZE);
    while (state == SocketState::Connected) {
        try {
            const std::size_t n = connection.Receive(buffer);
            // Zero bytes means the peer closed the stream; thrown as ConnectionReset, it takes the
            // catch below and is reported as DisconnectByServer.
            if (n < 1) throw SocketException(SocketError::ConnectionReset, "the connection was ended");
            _engine._packetHandler.onDataRead(std::span<const uint8_t>(buffer.data(), n));
        } catch (const SocketException& e) {
            // A link already going down ends the loop; an operation that would block is retried.
            if (state != SocketState::Connected || e.Error() == SocketError::WouldBlock) continue;
            _engine.log(platform::LogType::Error,
                        std::string("Receiving failed. SocketException: ") + e.what());
            const bool byServer =
                e.Error() == SocketError::ConnectionReset || e.Error() == SocketError::ConnectionRefused;
            handleException(byServer ? SocketCode::DisconnectByServer : SocketCode::ExceptionOnReceive);
        } catch (const std::exception&) {
            handleException(SocketCode::ExceptionOnReceive);
        }
    }
}

}  // namespace tez::sockets
