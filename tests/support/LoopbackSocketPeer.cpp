/*
 * Runs a TCP acceptor and a UDP socket on one io_context that a single thread drives. Once it has
 * started, the sockets and buffers in Runtime belong to that thread: the asynchronous handlers use
 * them there, and the sending and closing calls post their work to it, where it runs in the order
 * posted. What arrives is copied into fields guarded by mutex_, and a change there wakes the Wait
 * calls. The stalled listener needs no thread: its constructor fills the accept queue and the
 * object then only holds it.
 */
#include "tests/support/LoopbackSocketPeer.h"

#include <utility>  // boost 1.74 asio needs it under C++20

#include <boost/asio.hpp>

#include <array>
#include <stdexcept>

namespace tez::test {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using udp = asio::ip::udp;

struct LoopbackSocketPeer::Runtime {
    asio::io_context io;
    // Keeps run() from returning when no operation is pending; otherwise the thread could end and
    // later posts would not run.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    tcp::acceptor acceptor{io};
    // The current connection and its number; touched on the peer's thread only.
    std::shared_ptr<tcp::socket> connection;
    uint64_t connectionId = 0;
    std::array<uint8_t, 4096> readBuffer{};
    udp::socket datagrams{io};
    udp::endpoint lastSender;
    udp::endpoint from;
    std::array<uint8_t, 65536> datagramBuffer{};
};

LoopbackSocketPeer::LoopbackSocketPeer() : rt_(std::make_unique<Runtime>()) {
    const tcp::endpoint tcpAt(asio::ip::make_address("127.0.0.1"), 0);
    rt_->acceptor.open(tcpAt.protocol());
    rt_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    rt_->acceptor.bind(tcpAt);
    rt_->acceptor.listen();
    // Port 0 lets the system choose. The choice is read back once, before the thread starts, so
    // the port getters need no lock.
    tcpPort_ = rt_->acceptor.local_endpoint().port();
    rt_->datagrams.open(udp::v4());
    rt_->datagrams.bind(udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    udpPort_ = rt_->datagrams.local_endpoint().port();
    StartAccept();
    StartReceiveDatagram();
    // Started last: until here only the constructor touches rt_, and the first accept and receive
    // are already waiting.
    thread_ = std::thread([this] { rt_->io.run(); });
}

LoopbackSocketPeer::~LoopbackSocketPeer() {
    // A stopped context runs no further handlers, so after the join nothing uses the members about
    // to be destroyed.
    rt_->io.stop();
    thread_.join();
}

std::string LoopbackSocketPeer::TcpAddress() const {
    return "127.0.0.1:" + std::to_string(tcpPort_);
}
std::string LoopbackSocketPeer::UdpAddress() const {
    return "127.0.0.1:" + std::to_string(udpPort_);
}

void LoopbackSocketPeer::Notify() {
    changed_.notify_all();
}

void LoopbackSocketPeer::StartAccept() {
    rt_->acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
        if (ec) return;
        rt_->connection = std::make_shared<tcp::socket>(std::move(socket));
        const uint64_t id = ++rt_->connectionId;
        {
            // The count and the clearing change under one lock, so a test that sees the new count
            // no longer sees the bytes or the end of the connection before.
            std::lock_guard lock(mutex_);
            ++accepted_;
            received_.clear();
            peerEnded_ = false;
        }
        Notify();
        StartRead(id);
        StartAccept();
    });
}

void LoopbackSocketPeer::StartRead(uint64_t connection) {
    auto socket = rt_->connection;
    socket->async_read_some(asio::buffer(rt_->readBuffer),
                            [this, socket, connection](const boost::system::error_code& ec, std::size_t n) {
                                // A read left over from a replaced connection is ignored and not
                                // started again. For the current one any error counts as its end,
                                // including the abort that ResetConnection causes.
                                const bool current = connection == rt_->connectionId;
                                {
                                    std::lock_guard lock(mutex_);
                                    if (current && n > 0)
                                        received_.insert(
                                            received_.end(), rt_->readBuffer.begin(),
                                            rt_->readBuffer.begin() + static_cast<std::ptrdiff_t>(n));
                                    if (current && ec) peerEnded_ = true;
                                }
                                Notify();
                                if (!ec && current) StartRead(connection);
                            });
}

void LoopbackSocketPeer::StartReceiveDatagram() {
    rt_->datagrams.async_receive_from(
        asio::buffer(rt_->datagramBuffer), rt_->from,
        [this](const boost::system::error_code& ec, std::size_t n) {
            // Only an abort ends the loop; after other errors receiving goes on.
            if (ec == asio::error::operation_aborted) return;
            if (!ec) {
                // Set before the datagram is published, so that SendDatagram has its target once
                // WaitForDatagrams has succeeded.
                rt_->lastSender = rt_->from;
                std::lock_guard lock(mutex_);
                datagrams_.emplace_back(rt_->datagramBuffer.begin(),
                                        rt_->datagramBuffer.begin() + static_cast<std::ptrdiff_t>(n));
            }
            Notify();
            StartReceiveDatagram();
        });
}

int LoopbackSocketPeer::Accepted() const {
    std::lock_guard lock(mutex_);
    return accepted_;
}

LoopbackSocketPeer::Bytes LoopbackSocketPeer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

bool LoopbackSocketPeer::PeerEnded() const {
    std::lock_guard lock(mutex_);
    return peerEnded_;
}

std::vector<LoopbackSocketPeer::Bytes> LoopbackSocketPeer::Datagrams() const {
    std::lock_guard lock(mutex_);
    return datagrams_;
}

void LoopbackSocketPeer::Send(Bytes bytes) {
    auto data = std::make_shared<Bytes>(std::move(bytes));
    asio::post(rt_->io, [this, data] {
        // Without a connection the bytes are dropped, so a test waits for the accept first. That
        // is enough, because the accept handler sets the connection before it raises the count.
        if (!rt_->connection) return;
        // Written whole before anything posted later (an end of the connection) runs.
        boost::system::error_code ec;
        asio::write(*rt_->connection, asio::buffer(*data), ec);
    });
}

void LoopbackSocketPeer::CloseConnection() {
    asio::post(rt_->io, [this] {
        boost::system::error_code ec;
        // Ends the sending direction only: reading goes on, and peerEnded_ is set once the other
        // side ends its own.
        if (rt_->connection) rt_->connection->shutdown(tcp::socket::shutdown_send, ec);
    });
}

void LoopbackSocketPeer::ResetConnection() {
    asio::post(rt_->io, [this] {
        if (!rt_->connection) return;
        boost::system::error_code ec;
        // A zero linger time makes the close send a reset instead of ending the stream.
        rt_->connection->set_option(asio::socket_base::linger(true, 0), ec);
        rt_->connection->close(ec);
        rt_->connection.reset();
    });
}

void LoopbackSocketPeer::SendDatagram(Bytes bytes) {
    auto data = std::make_shared<Bytes>(std::move(bytes));
    asio::post(rt_->io, [this, data] {
        boost::system::error_code ec;
        rt_->datagrams.send_to(asio::buffer(*data), rt_->lastSender, 0, ec);
    });
}

bool LoopbackSocketPeer::WaitFor(const std::function<bool()>& condition,
                                 std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    // The condition runs with mutex_ held, so it must read the fields directly; calling Accepted()
    // or another locking getter from it would deadlock. The result is the condition's value, also
    // when the limit has passed.
    return changed_.wait_for(lock, limit, condition);
}

bool LoopbackSocketPeer::WaitForAccepted(int count, std::chrono::milliseconds limit) const {
    return WaitFor([&] { return accepted_ >= count; }, limit);
}

bool LoopbackSocketPeer::WaitForReceived(std::size_t bytes, std::chrono::milliseconds limit) const {
    return WaitFor([&] { return received_.size() >= bytes; }, limit);
}

bool LoopbackSocketPeer::WaitForPeerEnded(std::chrono::milliseconds limit) const {
    return WaitFor([&] { return peerEnded_; }, limit);
}

bool LoopbackSocketPeer::WaitForDatagrams(std::size_t count, std::chrono::milliseconds limit) const {
    return WaitFor([&] { return datagrams_.size() >= count; }, limit);
}

struct StalledTcpListener::Runtime {
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::vector<std::unique_ptr<tcp::socket>> fillers;
};

StalledTcpListener::StalledTcpListener() : rt_(std::make_unique<Runtime>()) {
    const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), 0);
    rt_->acceptor.open(at.protocol());
    rt_->acceptor.bind(at);
    // The smallest queue; the kernel may still keep a few completed connections in it.
    rt_->acceptor.listen(0);
    const tcp::endpoint target(at.address(), rt_->acceptor.local_endpoint().port());
    // Fill the queue until an attempt no longer completes: from then on the port drops the
    // opening packets of every attempt, which retries far beyond any time-out of a test.
    for (int i = 0; i < 64; ++i) {
        auto socket = std::make_unique<tcp::socket>(rt_->io);
        bool done = false;
        socket->async_connect(target, [&done](const boost::system::error_code&) { done = true; });
        // A context that has run out of work stays stopped until it is restarted. A connection
        // that completes lets run_for return early; only the attempt that stalls uses up the 300
        // ms.
        rt_->io.restart();
        rt_->io.run_for(std::chrono::milliseconds(300));
        if (!done) {
            boost::system::error_code ec;
            socket->close(ec);
            rt_->io.restart();
            // The close cancels the attempt, and its handler runs here while done, which it
            // writes, is still in scope.
            rt_->io.run();
            return;
        }
        rt_->fillers.push_back(std::move(socket));
    }
    throw std::runtime_error("StalledTcpListener: the accept queue never filled");
}

// Defined here because unique_ptr needs the complete Runtime to destroy it.
StalledTcpListener::~StalledTcpListener() = default;

uint16_t StalledTcpListener::Port() const {
    return rt_->acceptor.local_endpoint().port();
}

std::string StalledTcpListener::Address() const {
    return "127.0.0.1:" + std::to_string(Port());
}

}  // namespace tez::test
