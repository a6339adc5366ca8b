#include "platform/net/DatagramSocket.h"

#include "platform/net/internal/AsioAddress.h"
#include "platform/net/internal/AsioErrors.h"
#include "platform/net/internal/SocketGate.h"

namespace tez::platform {

namespace asio = boost::asio;
using udp = asio::ip::udp;

struct DatagramSocket::Impl {
    explicit Impl(AddressFamily f) : family(f) {}

    const AddressFamily family;
    asio::io_context io;
    udp::socket socket{io};
    internal::SocketGate gate;
};

DatagramSocket::DatagramSocket(AddressFamily family) : impl_(std::make_unique<Impl>(family)) {}

DatagramSocket::~DatagramSocket() = default;

void DatagramSocket::Connect(const IpAddress& address, uint16_t port) {
    Impl& s = *impl_;
    std::lock_guard lock(s.gate.mutex);
    if (s.gate.closed) throw SocketException(SocketError::Shutdown, "socket closed");
    if (s.socket.is_open()) throw SocketException(SocketError::OtherError, "connect called twice");
    boost::system::error_code ec;
    s.socket.open(s.family == AddressFamily::InterNetwork ? udp::v4() : udp::v6(), ec);
    if (!ec) s.socket.connect(udp::endpoint(internal::ToAsio(address), port), ec);
    if (ec) {
        boost::system::error_code ignored;
        s.socket.close(ignored);
        throw internal::ToSocketException(ec);
    }
    s.gate.open = true;
}

std::size_t DatagramSocket::Receive(std::span<uint8_t> buffer) {
    Impl& s = *impl_;
    s.gate.RequireOpen();
    if (s.gate.closed) return 0;
    boost::system::error_code ec;
    const std::size_t n = s.socket.receive(asio::buffer(buffer.data(), buffer.size()), 0, ec);
    if (s.gate.closed) return 0;
    // A datagram longer than the buffer is cut, as the receive call of the system does.
    if (ec == asio::error::message_size) return buffer.size();
    if (ec) throw internal::ToSocketException(ec);
    return n;
}

void DatagramSocket::Send(std::span<const uint8_t> data) {
    Impl& s = *impl_;
    s.gate.RequireWritable();
    boost::system::error_code ec;
    s.socket.send(asio::buffer(data.data(), data.size()), 0, ec);
    if (ec) throw internal::ToSocketException(ec);
}

void DatagramSocket::Close() {
    Impl& s = *impl_;
    std::lock_guard lock(s.gate.mutex);
    if (s.gate.closed.exchange(true) || !s.gate.open) return;
    // Shutting down wakes a blocked receive and keeps the descriptor valid for it.
    boost::system::error_code ec;
    s.socket.shutdown(udp::socket::shutdown_both, ec);
}

bool DatagramSocket::IsClosed() const {
    return impl_->gate.closed;
}

}  // namespace tez::platform
