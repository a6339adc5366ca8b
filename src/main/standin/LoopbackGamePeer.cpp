/*
 * Runs a WebSocket server on a loopback port with one I/O thread, recording what clients send and
 * playing scripted steps back to them. The acceptor hands every connection to its own Link, which
 * takes an optional TLS handshake, reads the upgrade request, refuses or accepts it, then reads
 * messages in a loop while a queue sends steps one by one. Link state is touched only on the I/O
 * thread and needs no lock. The records, counters and settings shared with callers sit behind
 * mutex_. Play reaches the I/O thread by posting, and goes to the latest link.
 */
#include "main/standin/LoopbackGamePeer.h"

#include <utility>  // boost 1.74 asio needs it under C++20

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <cctype>
#include <deque>
#include <fstream>
#include <span>
#include <type_traits>

#include "core/GZlib.h"
#include "main/standin/PeerCertificate.h"

namespace tez::standin {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

std::string Deflate(const std::string& text) {
    const GZlib::Bytes out =
        GZlib::CompressBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return std::string(out.begin(), out.end());
}

}  // namespace

struct LoopbackGamePeer::Runtime {
    // Before the I/O context: the links that its pending handlers hold go first.
    std::unique_ptr<ssl::context> tls;
    asio::io_context io;
    // Declared after io so that it is destroyed before it; an acceptor must not outlive its
    // context.
    tcp::acceptor acceptor{io};
    std::thread thread;
    // The latest link's player, peer thread only.
    std::function<void(std::vector<PeerStep>)> playOnLatest;

    static void AcceptNext(LoopbackGamePeer& peer);
};

// One accepted connection; lives as long as one of its handlers is pending.
template <bool kTls>
class LoopbackGamePeer::Link : public std::enable_shared_from_this<Link<kTls>> {
    using Stream = std::conditional_t<kTls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

  public:
    // streamArgs go on to the stream's constructor: the TLS context for a secure link, nothing for
    // a plain one.
    template <class... StreamArgs>
    Link(LoopbackGamePeer& peer, tcp::socket socket, StreamArgs&... streamArgs)
        : peer_(peer), ws_(std::move(socket), streamArgs...) {}

    // Must be called on a link already owned by a shared_ptr, because shared_from_this needs one.
    // After a failed handshake no further handler is queued, so the link is released without being
    // counted.
    void Start() {
        if constexpr (kTls) {
            ws_.next_layer().async_handshake(ssl::stream_base::server,
                                             [self = this->shared_from_this()](beast::error_code ec) {
                                                 if (!ec) self->ReadUpgrade();
                                             });
        } else {
            ReadUpgrade();
        }
    }

    // Starts the queue only when it is idle. While a step or the handshake runs, the steps just
    // wait, and the completion handler goes on with them.
    void Play(std::vector<PeerStep> steps) {
        for (auto& s : steps) steps_.push_back(std::move(s));
        if (!busy_) Next();
    }

  private:
    // The request is read here and not by the WebSocket stream, so that its target and headers can
    // be recorded and a refusal can come before any answer.
    void ReadUpgrade() {
        http::async_read(ws_.next_layer(), buffer_, request_,
                         [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                             if (!ec) self->Accept();
                         });
    }

    void Accept() {
        {
            std::lock_guard lock(peer_.mutex_);
            const bool refuse = peer_.refuse_ || peer_.refuseNext_ > 0;
            // The count goes down even while refuse_ is on. After RefuseNextLinks(2), two links
            // are dropped, refused_ grows by 2 and the third link is accepted.
            if (peer_.refuseNext_ > 0) --peer_.refuseNext_;
            if (refuse) {
                ++peer_.refused_;
                beast::error_code ignored;
                beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
                beast::get_lowest_layer(ws_).socket().close(ignored);
                return;
            }
        }
        PeerUpgrade upgrade;
        upgrade.target = std::string(request_.target());
        for (const auto& field : request_) {
            std::string name(field.name_string());
            // Header names ignore case in HTTP, so they are stored in lower case and a lookup
            // needs only one spelling.
            for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            upgrade.headers[name] = std::string(field.value());
        }
        {
            std::lock_guard lock(peer_.mutex_);
            peer_.upgrades_.push_back(std::move(upgrade));
        }
        std::string protocol = peer_.options_.chooseProtocol;
        // Copies the protocol into the decorator, which runs later, when the answer is built. The
        // configured protocol is sent whatever the client offered; an empty one adds no header.
        ws_.set_option(websocket::stream_base::decorator([protocol](websocket::response_type& res) {
            if (!protocol.empty()) res.set(http::field::sec_websocket_protocol, protocol);
        }));
        // 64 MiB; a longer message fails the read, which ends the link.
        ws_.read_message_max(64 * 1024 * 1024);
        // Recorded on arrival: the read that follows may end with another error, when the client
        // tears the connection down while a step of ours is still being written.
        ws_.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind != websocket::frame_type::close) return;
            std::lock_guard lock(peer_.mutex_);
            peer_.closes_.push_back(PeerClose{
                ws_.reason().code, std::string(ws_.reason().reason.data(), ws_.reason().reason.size())});
        });
        // The latest link from before the answer goes out: the client can see the answer before
        // the accept's handler has run here, and a step played in between must wait for this link,
        // not go to the one before.
        busy_ = true;
        // Weak, so that the peer does not keep a finished link alive; steps played after the link
        // is gone are dropped.
        std::weak_ptr<Link> weak = this->shared_from_this();
        peer_.rt_->playOnLatest = [weak](std::vector<PeerStep> steps) {
            if (auto link = weak.lock()) link->Play(std::move(steps));
        };
        ws_.async_accept(request_, [self = this->shared_from_this()](beast::error_code ec) {
            if (ec) {
                // The link was not yet added to openLinks_, so ended_ is set directly and End,
                // which would subtract it, is not called.
                self->ended_ = true;
                self->steps_.clear();
                return;
            }
            std::vector<PeerStep> opening;
            {
                std::lock_guard lock(self->peer_.mutex_);
                ++self->peer_.links_;
                ++self->peer_.openLinks_;
                opening = self->peer_.onOpen_;
            }
            // The opening steps go before any played while the handshake ran.
            for (auto it = opening.rbegin(); it != opening.rend(); ++it)
                self->steps_.push_front(std::move(*it));
            self->Next();
            self->Read();
        });
    }

    void Read() {
        ws_.async_read(incoming_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            self->OnRead(ec);
        });
    }

    void OnRead(beast::error_code ec) {
        if (ec) {
            // End changes openLinks_ and expects the caller to hold mutex_. A normal close arrives
            // here too, since the read then completes with an error code.
            std::lock_guard lock(peer_.mutex_);
            End();
            return;
        }
        std::string text = beast::buffers_to_string(incoming_.data());
        incoming_.consume(incoming_.size());
        Script script;
        // A binary message is consumed but neither recorded nor answered.
        if (ws_.got_text()) {
            std::lock_guard lock(peer_.mutex_);
            peer_.received_.push_back(text);
            script = peer_.onText_;
        }
        // Runs on a copy after the lock is released, so a script can call members that take
        // mutex_. The text is already in received_ by then.
        if (script) Play(script(text));
        Read();
    }

    // Runs the front step; writes and closes one at a time, as the stream requires.
    void Next() {
        // busy_ must fall when the queue runs dry, or the next Play would queue its steps and
        // never start them.
        if (steps_.empty() || ended_) {
            busy_ = false;
            return;
        }
        busy_ = true;
        PeerStep& step = steps_.front();
        auto done = [self = this->shared_from_this()](beast::error_code ec, std::size_t = 0) {
            // Popped only on completion, because the write reads step.data from the front of the
            // deque until then. Adding to the back of a deque does not move its elements.
            self->steps_.pop_front();
            if (ec) {
                self->busy_ = false;
                return;
            }
            self->Next();
        };
        switch (step.kind) {
            case PeerStep::Kind::Text:
                ws_.text(true);
                ws_.async_write(asio::buffer(step.data), done);
                break;
            case PeerStep::Kind::Compressed:
                // Replaces the step's own data, so the compressed bytes live as long as the write
                // needs them.
                step.data = Deflate(step.data);
                [[fallthrough]];
            case PeerStep::Kind::Binary:
                ws_.binary(true);
                ws_.async_write(asio::buffer(step.data), done);
                break;
            case PeerStep::Kind::Close:
                ws_.async_close(
                    websocket::close_reason(static_cast<websocket::close_code>(step.code), step.reason),
                    [done](beast::error_code ec) { done(ec); });
                break;
            case PeerStep::Kind::DropMidFrame: {
                // FIN and text, 126: a 16-bit length of 1000 follows, then 5 of those bytes.
                static constexpr unsigned char kPartial[] = {0x81, 126, 0x03, 0xE8, 'h', 'a', 'l', 'f', '-'};
                beast::error_code ignored;
                // Written below the WebSocket layer, which would only send whole frames, and
                // blocking, so the bytes go out before the shutdown. The client has 5 of 1000
                // payload bytes and waits for 995 more when the connection ends.
                asio::write(ws_.next_layer(), asio::buffer(kPartial, sizeof kPartial), ignored);
                [[fallthrough]];
            }
            case PeerStep::Kind::Drop: {
                beast::error_code ignored;
                // Closes the socket without a close frame. The pending read then fails, and OnRead
                // counts the link as ended; steps still queued are discarded.
                beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
                beast::get_lowest_layer(ws_).socket().close(ignored);
                steps_.clear();
                busy_ = false;
                break;
            }
        }
    }

    // Counts the link as ended once (its read fails when the client closes or the link drops).
    void End() {
        if (ended_) return;
        ended_ = true;
        --peer_.openLinks_;
    }

    LoopbackGamePeer& peer_;
    websocket::stream<Stream> ws_;
    beast::flat_buffer buffer_;
    beast::flat_buffer incoming_;
    http::request<http::string_body> request_;
    std::deque<PeerStep> steps_;
    // True from just before the accept starts, and while a step is running.
    bool busy_ = false;
    bool ended_ = false;
};

LoopbackGamePeer::LoopbackGamePeer(PeerOptions options) : options_(std::move(options)) {
    rt_ = std::make_unique<Runtime>();
    if (options_.secure) {
        PeerCertificate cert = PeerCertificate::Make(options_.certificateNames);
        caFile_ = folder_ / "peer-ca.pem";
        // The temporary stream closes at the end of this statement, so the file is written out
        // before the port opens.
        std::ofstream(caFile_, std::ios::binary) << cert.caPem;
        rt_->tls = std::make_unique<ssl::context>(ssl::context::tls_server);
        rt_->tls->use_certificate_chain(asio::buffer(cert.certPem));
        rt_->tls->use_private_key(asio::buffer(cert.keyPem), ssl::context::pem);
    }
    // Port 0 lets the system choose a free one; the real number can be read only after the bind.
    tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), 0);
    rt_->acceptor.open(ep.protocol());
    rt_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    rt_->acceptor.bind(ep);
    rt_->acceptor.listen();
    port_ = rt_->acceptor.local_endpoint().port();

    // Queued before the thread starts, because run() returns at once when the context has no work.
    Runtime::AcceptNext(*this);
    rt_->thread = std::thread([this] { rt_->io.run(); });
}

void LoopbackGamePeer::Runtime::AcceptNext(LoopbackGamePeer& peer) {
    // Each accept queues the next one, so the chain also keeps run() from returning. The
    // shared_ptr made here is temporary: the handler queued by Start holds the link from then on.
    peer.rt_->acceptor.async_accept([&peer](beast::error_code ec, tcp::socket socket) {
        if (ec) return;
        if (peer.rt_->tls)
            std::make_shared<Link<true>>(peer, std::move(socket), *peer.rt_->tls)->Start();
        else
            std::make_shared<Link<false>>(peer, std::move(socket))->Start();
        AcceptNext(peer);
    });
}

LoopbackGamePeer::~LoopbackGamePeer() {
    rt_->io.stop();
    // Joined before anything is torn down, so no handler can be using the links or the peer's
    // members.
    if (rt_->thread.joinable()) rt_->thread.join();
    rt_->playOnLatest = nullptr;
    // The pending handlers, and with them the links, go with the I/O context.
    rt_.reset();
}

std::string LoopbackGamePeer::Url(const std::string& target, const std::string& host) const {
    return std::string(options_.secure ? "wss://" : "ws://") + host + ":" + std::to_string(port_) + target;
}

void LoopbackGamePeer::OnOpen(std::vector<PeerStep> steps) {
    // Applies to links whose accept completes later; links already open do not get these steps.
    std::lock_guard lock(mutex_);
    onOpen_ = std::move(steps);
}

void LoopbackGamePeer::OnText(Script script) {
    std::lock_guard lock(mutex_);
    onText_ = std::move(script);
}

void LoopbackGamePeer::RefuseLinks(bool refuse) {
    std::lock_guard lock(mutex_);
    refuse_ = refuse;
}

void LoopbackGamePeer::RefuseNextLinks(int count) {
    std::lock_guard lock(mutex_);
    // Replaces the count left from an earlier call and does not add to it; a negative count
    // becomes 0.
    refuseNext_ = count > 0 ? count : 0;
}

int LoopbackGamePeer::RefusedLinks() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

void LoopbackGamePeer::Play(std::vector<PeerStep> steps) {
    // Posted because the queue and playOnLatest belong to the I/O thread. The call returns before
    // the steps are sent, and without a link they are dropped.
    asio::post(rt_->io, [this, s = std::move(steps)]() mutable {
        if (rt_->playOnLatest) rt_->playOnLatest(std::move(s));
    });
}

std::vector<std::string> LoopbackGamePeer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<PeerUpgrade> LoopbackGamePeer::Upgrades() const {
    std::lock_guard lock(mutex_);
    return upgrades_;
}

std::vector<PeerClose> LoopbackGamePeer::ClosesReceived() const {
    std::lock_guard lock(mutex_);
    return closes_;
}

int LoopbackGamePeer::Links() const {
    std::lock_guard lock(mutex_);
    // Counts every link accepted so far and does not go down when one ends, unlike openLinks_.
    return links_;
}

int LoopbackGamePeer::OpenLinks() const {
    std::lock_guard lock(mutex_);
    return openLinks_;
}

bool LoopbackGamePeer::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the time, so it is tried at least once even with a limit of
    // 0. It runs on the caller's thread without mutex_, so it can use the getters above. Waiting
    // inside a script would block the I/O thread and with it the events waited for.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tez::standin
