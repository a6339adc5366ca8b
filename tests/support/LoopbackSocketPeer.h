// The far end of a plain TCP or UDP link on loopback ports chosen at run time, for the socket
// engine's tests. TCP: accepts connections (the latest one is current), keeps every byte the
// current one sent, sends the bytes a test gives it, and ends the connection gracefully or with
// a reset. UDP: keeps every datagram and sends datagrams back to the last sender. Bytes only:
// framing is the test's business. Runs on its own thread; every call is thread-safe, and the
// Wait calls block until their condition holds or the limit passes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tez::test {

class LoopbackSocketPeer {
  public:
    using Bytes = std::vector<uint8_t>;
    static constexpr std::chrono::milliseconds kWaitLimit{10000};

    LoopbackSocketPeer();
    ~LoopbackSocketPeer();
    LoopbackSocketPeer(const LoopbackSocketPeer&) = delete;
    LoopbackSocketPeer& operator=(const LoopbackSocketPeer&) = delete;

    // "127.0.0.1:<port>".
    std::string TcpAddress() const;
    std::string UdpAddress() const;
    uint16_t TcpPort() const { return tcpPort_; }
    uint16_t UdpPort() const { return udpPort_; }

    // TCP connections accepted so far.
    int Accepted() const;
    // What the current connection sent so far.
    Bytes Received() const;
    // True once the peer has seen the current connection end (closed or reset by the other side).
    bool PeerEnded() const;
    // Sends to the current connection.
    void Send(Bytes bytes);
    // Ends the current connection: gracefully (FIN) or with a reset (RST).
    void CloseConnection();
    void ResetConnection();

    std::vector<Bytes> Datagrams() const;
    // One datagram to the sender of the last datagram received.
    void SendDatagram(Bytes bytes);

    bool WaitForAccepted(int count, std::chrono::milliseconds limit = kWaitLimit) const;
    bool WaitForReceived(std::size_t bytes, std::chrono::milliseconds limit = kWaitLimit) const;
    bool WaitForPeerEnded(std::chrono::milliseconds limit = kWaitLimit) const;
    bool WaitForDatagrams(std::size_t count, std::chrono::milliseconds limit = kWaitLimit) const;

  private:
    struct Runtime;

    bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) const;
    void StartAccept();
    void StartRead(uint64_t connection);
    void StartReceiveDatagram();
    void Notify();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    int accepted_ = 0;
    Bytes received_;
    bool peerEnded_ = false;
    std::vector<Bytes> datagrams_;
    uint16_t tcpPort_ = 0;
    uint16_t udpPort_ = 0;
    std::unique_ptr<Runtime> rt_;
    std::thread thread_;
};

// A listening TCP port on loopback whose accept queue is full and never drained: a connection
// attempt to it is neither refused nor completed, so it runs into the connecting side's
// time-out.
class StalledTcpListener {
  public:
    StalledTcpListener();
    ~StalledTcpListener();
    StalledTcpListener(const StalledTcpListener&) = delete;
    StalledTcpListener& operator=(const StalledTcpListener&) = delete;

    // "127.0.0.1:<port>".
    std::string Address() const;
    uint16_t Port() const;

  private:
    struct Runtime;
    std::unique_ptr<Runtime> rt_;
};

// The bytes of a text, for tests that speak bytes.
inline std::vector<uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace tez::test
