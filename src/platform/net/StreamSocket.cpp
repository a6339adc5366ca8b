#include "platform/net/StreamSocket.h"

#include "platform/net/internal/AsioAddress.h"
#include "platform/net/internal/AsioErrors.h"
#include "platform/net/internal/SocketGate.h"

namespace tez::platform {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct StreamSocket::Impl {
    explicit Impl(AddressFamily f) : family(f) {}

    const AddressFamily family;
    asio::io_context io;
    tcp::socket socket{io};
    // While a connect runs (connecting, under the gate's lock), Close only stops the I/O loop;
    // once open, it shuts the socket down, which the blocked calls of other threads see.
    internal::SocketGate gate;
    bool connecting = false;
    // Written by the connect handler, which runs on the connecting thread.
    bool connectDone = false;
    boost::system::error_code connectError;
};

StreamSocket::StreamSocket(AddressFamily family) : impl_(std::make_unique<Impl>(family)) {}

StreamSocket::~StreamSocket() = default;

StreamSocket::ConnectResult StreamSocket::Connect(const IpAddress& address, uint16_t port,
                                                  std::chrono::milliseconds timeout) {
    Impl& s = *impl_;
    boost::system::error_code ec;
    {
        std::lock_guard lock(s.gate.mutex);
        if (s.gate.closed) return ConnectResult::Closed;
        if (s.socket.is_open()) throw SocketException(SocketError::OtherError, "connect called twice");
        s.socket.open(s.family == AddressFamily::InterNetwork ? tcp::v4() : tcp::v6(), ec);
        if (ec) throw internal::ToSocketException(ec);
        s.connecting = true;
    }
    s.socket.async_connect(tcp::endpoint(internal::ToAsio(address), port),
                           [&s](const boost::system::error_code& result) {
                               s.connectDone = true;
                               s.connectError = result;
                           });
    s.io.run_for(timeout);

    std::lock_guard lock(s.gate.mutex);
    s.connecting = false;
    if (s.gate.closed || !s.connectDone || s.connectError) {
        // Closing cancels a pending attempt; its handler never runs again (the loop is done).
        s.socket.close(ec);
        if (s.gate.closed) return ConnectResult::Closed;
        s.gate.closed = true;
        if (!s.connectDone) return ConnectResult::TimedOut;
        throw internal::ToSocketException(s.connectError);
    }
    s.gate.open = true;
    return ConnectResult::Connected;
}

std::size_t StreamSocket::Receive(std::span<uint8_t> buffer) {
    Impl& s = *impl_;
    s.gate.RequireOpen();
    if (s.gate.closed || buffer.empty()) return 0;
    boost::system::error_code ec;
    const std::size_t n = s.socket.receive(asio::buffer(buffer.data(), buffer.size()), 0, ec);
    if (ec == asio::error::eof || (ec && s.gate.closed)) return 0;
    if (ec) throw internal::ToSocketException(ec);
    return n;
}

void StreamSocket::Send(std::span<const uint8_t> data) {
    Impl& s = *impl_;
    s.gate.RequireWritable();
    boost::system::error_code ec;
    asio::write(s.socket, asio::buffer(data.data(), data.size()), ec);
    if (ec) throw internal::ToSocketException(ec);
}

void StreamSocket::Close() {
    Impl& s = *impl_;
    std::lock_guard lock(s.gate.mutex);
    if (s.gate.closed.exchange(true)) return;
    if (s.connecting) {
        s.io.stop();
    } else if (s.gate.open) {
        // Shutting down (not closing) leaves the descriptor valid for the calls still inside it.
        boost::system::error_code ec;
        s.socket.shutdown(tcp::socket::shutdown_both, ec);
    }
}

bool StreamSocket::IsClosed() const {
    return impl_->gate.closed;
}

}  // namespace tez::platform
