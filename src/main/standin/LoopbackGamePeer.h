// A game-server peer on a loopback port chosen at run time, speaking WebSocket (Boost.Beast):
// plain ws, or wss with a certificate made when it starts. It records what the client sends
// (the text of every text frame, the upgrade requests, the close frames) and plays steps on
// cue: text or zlib-compressed binary pushes, raw binary frames, a close with a status, or a
// dropped link. Runs on its own thread; every member may be called from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "main/standin/ScratchFolder.h"

namespace tez::standin {

// One thing the peer does on a link; the steps of a link run one after another, in order.
struct PeerStep {
    enum class Kind { Text, Compressed, Binary, Close, Drop, DropMidFrame };
    Kind kind = Kind::Text;
    std::string data;
    uint16_t code = 1000;
    std::string reason;

    static PeerStep Text(std::string text) { return {Kind::Text, std::move(text), 0, {}}; }
    // The zlib stream (RFC 1950) of the text, as one binary frame.
    static PeerStep Compressed(std::string text) { return {Kind::Compressed, std::move(text), 0, {}}; }
    static PeerStep Binary(std::string bytes) { return {Kind::Binary, std::move(bytes), 0, {}}; }
    static PeerStep Close(uint16_t code, std::string reason = {}) {
        return {Kind::Close, {}, code, std::move(reason)};
    }
    // Closes the connection without a close frame (and, over TLS, without its close notice).
    static PeerStep Drop() { return {Kind::Drop, {}, 0, {}}; }
    // Sends the start of a text frame (its header announces more than follows), then closes the
    // connection as Drop does: the link is lost while a frame is being received.
    static PeerStep DropMidFrame() { return {Kind::DropMidFrame, {}, 0, {}}; }
};

struct PeerOptions {
    bool secure = false;
    // The server certificate's names (wss): IP addresses and DNS names.
    std::vector<std::string> certificateNames{"127.0.0.1"};
    // Answered in Sec-WebSocket-Protocol when not empty, whatever the client offered.
    std::string chooseProtocol;
};

struct PeerUpgrade {
    std::string target;
    std::map<std::string, std::string> headers;  // names in lower case
};

struct PeerClose {
    uint16_t code = 0;
    std::string reason;
};

class LoopbackGamePeer {
  public:
    // Steps to play after a received text, chosen from it.
    using Script = std::function<std::vector<PeerStep>(const std::string& text)>;

    explicit LoopbackGamePeer(PeerOptions options = {});
    ~LoopbackGamePeer();
    LoopbackGamePeer(const LoopbackGamePeer&) = delete;
    LoopbackGamePeer& operator=(const LoopbackGamePeer&) = delete;

    uint16_t Port() const { return port_; }
    // "ws://<host>:<port><target>", or "wss://..." for a secure peer.
    std::string Url(const std::string& target = "/", const std::string& host = "127.0.0.1") const;
    // A PEM file of the authority that signed the certificate (wss; empty for ws).
    const std::string& CaFile() const { return caFile_; }

    // Played on every link as soon as it is open.
    void OnOpen(std::vector<PeerStep> steps);
    // Played after each received text; the script runs on the peer's thread.
    void OnText(Script script);
    // Played on the latest link now (nothing when there is none or it has ended).
    void Play(std::vector<PeerStep> steps);
    // While set, a new connection is closed before its WebSocket upgrade is answered.
    void RefuseLinks(bool refuse);
    // The next `count` new connections are closed so; later ones are accepted again.
    void RefuseNextLinks(int count);
    // Connections refused so far.
    int RefusedLinks() const;

    std::vector<std::string> Received() const;
    std::vector<PeerUpgrade> Upgrades() const;
    std::vector<PeerClose> ClosesReceived() const;
    // Links that completed the upgrade, and those of them still open.
    int Links() const;
    int OpenLinks() const;

    // Waits on the caller's thread until the condition holds or the limit passes.
    static bool WaitUntil(const std::function<bool()>& condition,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

  private:
    struct Runtime;
    template <bool kTls>
    class Link;
    friend struct Runtime;

    PeerOptions options_;
    ScratchFolder folder_;
    std::string caFile_;
    uint16_t port_ = 0;

    mutable std::mutex mutex_;
    std::vector<PeerStep> onOpen_;
    Script onText_;
    std::vector<std::string> received_;
    std::vector<PeerUpgrade> upgrades_;
    std::vector<PeerClose> closes_;
    int links_ = 0;
    int openLinks_ = 0;
    bool refuse_ = false;
    int refuseNext_ = 0;
    int refused_ = 0;

    // Destroyed first: its thread and handlers use everything above.
    std::unique_ptr<Runtime> rt_;
};

}  // namespace tez::standin
