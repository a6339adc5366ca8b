#include "platform/net/WebSocket.h"

#include <utility>  // boost 1.74 asio needs it under C++20

#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <variant>

#include "platform/frame/Engine.h"

namespace tez::platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// The close reason's limit: a close frame's payload is at most 125 bytes, two of them the code.
constexpr std::size_t kMaxCloseReasonBytes = 123;
// How often an open link looks for a close that Beast began on its own.
constexpr std::chrono::milliseconds kFaultPoll{100};

struct LinkEvent {
    enum class Kind { Open, Message, Close, Error };
    Kind kind;
    WebSocketMessage message;  // Message
    uint16_t code = 0;         // Close
    std::string text;          // Open: the chosen sub-protocol; Close: the reason; Error: the message
    bool midMessage = false;   // Error: the link was lost with a message partly received
};

LinkEvent ClosedEvent(uint16_t code, std::string reason) {
    // An empty close frame carries no status (RFC 6455 7.1.5).
    if (code == 0) code = static_cast<uint16_t>(WebSocketCloseStatus::NoStatusReceived);
    return {LinkEvent::Kind::Close, {}, code, std::move(reason)};
}

LinkEvent ErrorEvent(std::string message) {
    return {LinkEvent::Kind::Error, {}, 0, std::move(message)};
}

// Filled by the I/O thread, emptied by the main thread.
class EventQueue {
  public:
    void Push(LinkEvent event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    std::deque<LinkEvent> TakeAll() {
        std::lock_guard lock(mutex_);
        return std::exchange(events_, {});
    }
    std::size_t Size() const {
        std::lock_guard lock(mutex_);
        return events_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::deque<LinkEvent> events_;
};

bool IsIpLiteral(const std::string& host) {
    beast::error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

// The I/O thread's side of one link; every member runs on that thread.
class Session {
  public:
    virtual ~Session() = default;
    virtual void Start() = 0;
    virtual void Send(std::string text) = 0;
    virtual void Close(uint16_t code, std::string reason) = 0;
};

template <bool kTls>
class SessionOn final : public Session {
    using Stream = std::conditional_t<kTls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
    struct CloseRequest {
        uint16_t code;
        std::string reason;
    };
    using Outgoing = std::variant<std::string, CloseRequest>;
    enum class Phase { Connecting, Open, Closing, Done };

  public:
    template <class... StreamArgs>
    SessionOn(asio::io_context& io, WebSocketUrl url, const WebSocketOptions& options, EventQueue& events,
              StreamArgs&... streamArgs)
        : url_(std::move(url)),
          options_(options),
          events_(events),
          resolver_(io),
          timer_(io),
          faultTimer_(io),
          ws_(io, streamArgs...) {}

    void Start() override {
        timer_.expires_after(std::chrono::milliseconds(options_.connectTimeoutMs));
        timer_.async_wait([this](beast::error_code ec) {
            if (ec || phase_ != Phase::Connecting) return;
            Finish(ErrorEvent("timed out connecting to " + url_.Describe() + " after " +
                              std::to_string(options_.connectTimeoutMs) + " ms"));
        });
        resolver_.async_resolve(url_.host, std::to_string(url_.port),
                                [this](beast::error_code ec, tcp::resolver::results_type results) {
                                    OnResolve(ec, std::move(results));
                                });
    }

    void Send(std::string text) override {
        if (phase_ != Phase::Open) return;
        outbox_.emplace_back(std::move(text));
        if (!writing_) WriteNext();
    }

    void Close(uint16_t code, std::string reason) override {
        if (phase_ == Phase::Connecting) {
            Finish(ClosedEvent(static_cast<uint16_t>(WebSocketCloseStatus::AbnormalClosure),
                               "closed before the link opened"));
        } else if (phase_ == Phase::Open) {
            phase_ = Phase::Closing;
            outbox_.emplace_back(CloseRequest{code, std::move(reason)});
            if (!writing_) WriteNext();
        }
    }

  private:
    void OnResolve(beast::error_code ec, tcp::resolver::results_type results) {
        if (phase_ != Phase::Connecting) return;
        if (ec) return Finish(ErrorEvent("cannot look up " + url_.host + ": " + ec.message()));
        std::vector<tcp::endpoint> endpoints;
        for (const auto& entry : results) {
            // A loopback name could still be made to resolve elsewhere: plain text stays local.
            if (kTls || entry.endpoint().address().is_loopback()) endpoints.push_back(entry.endpoint());
        }
        if (endpoints.empty())
            return Finish(
                ErrorEvent("plain ws:// refused: " + url_.host + " resolves to no loopback address"));
        beast::get_lowest_layer(ws_).async_connect(
            endpoints, [this](beast::error_code cec, const tcp::endpoint&) {
                if (phase_ != Phase::Connecting) return;
                if (cec)
                    return Finish(ErrorEvent("cannot connect to " + url_.Describe() + ": " + cec.message()));
                if constexpr (kTls) {
                    StartTls();
                } else {
                    StartHandshake();
                }
            });
    }

    void StartTls() {
        SSL* handle = ws_.next_layer().native_handle();
        X509_VERIFY_PARAM* param = SSL_get0_param(handle);
        if (IsIpLiteral(url_.host)) {
            X509_VERIFY_PARAM_set1_ip_asc(param, url_.host.c_str());
        } else {
            X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            X509_VERIFY_PARAM_set1_host(param, url_.host.c_str(), 0);
            SSL_set_tlsext_host_name(handle, url_.host.c_str());
        }
        ws_.next_layer().async_handshake(ssl::stream_base::client, [this, handle](beast::error_code ec) {
            if (phase_ != Phase::Connecting) return;
            if (ec) {
                std::string text = "TLS handshake with " + url_.Describe() + " failed: " + ec.message();
                long verify = SSL_get_verify_result(handle);
                if (verify != X509_V_OK)
                    text += std::string(" (") + X509_verify_cert_error_string(verify) + ")";
                return Finish(ErrorEvent(std::move(text)));
            }
            StartHandshake();
        });
    }

    void StartHandshake() {
        // The connect timer covers the handshake; the close handshake has a limit of its own.
        websocket::stream_base::timeout limits{};
        limits.handshake_timeout = websocket::stream_base::none();
        limits.idle_timeout = websocket::stream_base::none();
        limits.keep_alive_pings = false;
        ws_.set_option(limits);
        ws_.read_message_max(options_.maxMessageBytes);
        std::string offered;
        for (const auto& p : options_.subProtocols) offered += (offered.empty() ? "" : ", ") + p;
        ws_.set_option(websocket::stream_base::decorator([offered](websocket::request_type& req) {
            req.set(http::field::user_agent, "tez-client");
            if (!offered.empty()) req.set(http::field::sec_websocket_protocol, offered);
        }));
        ws_.async_handshake(response_, url_.HostHeader(), url_.target, [this](beast::error_code ec) {
            if (phase_ != Phase::Connecting) return;
            if (ec)
                return Finish(
                    ErrorEvent("WebSocket handshake with " + url_.Describe() + " failed: " + ec.message()));
            std::string chosen(response_[http::field::sec_websocket_protocol]);
            if (!chosen.empty() && std::find(options_.subProtocols.begin(), options_.subProtocols.end(),
                                             chosen) == options_.subProtocols.end())
                return Finish(ErrorEvent(url_.Describe() + " chose the sub-protocol \"" + chosen +
                                         "\", which was not offered"));
            phase_ = Phase::Open;
            timer_.cancel();
            websocket::stream_base::timeout closing{};
            closing.handshake_timeout = std::chrono::milliseconds(options_.closeTimeoutMs);
            closing.idle_timeout = websocket::stream_base::none();
            closing.keep_alive_pings = false;
            ws_.set_option(closing);
            events_.Push({LinkEvent::Kind::Open, {}, 0, chosen});
            WatchForFault();
            Read();
        });
    }

    void Read() {
        ws_.async_read(buffer_, [this](beast::error_code ec, std::size_t) {
            if (phase_ == Phase::Done) return;
            if (ec == websocket::error::closed)
                return Finish(ClosedEvent(ws_.reason().code, ReceivedReason()));
            // Our own close handshake ends the read; its completion reports the outcome.
            if (phase_ == Phase::Closing && ec) return;
            if (ec == websocket::error::message_too_big)
                return Finish(ClosedEvent(static_cast<uint16_t>(WebSocketCloseStatus::MessageTooBig),
                                          "a message was over the limit of " +
                                              std::to_string(options_.maxMessageBytes) + " bytes"));
            if (ec) {
                // Payload of an unfinished message already sits in the buffer.
                LinkEvent lost = ErrorEvent(
                    "link to " + url_.Describe() +
                    (buffer_.size() > 0 ? " lost while receiving a message: " : " lost: ") + ec.message());
                lost.midMessage = buffer_.size() > 0;
                return Finish(std::move(lost));
            }
            WebSocketMessage message;
            message.kind = ws_.got_binary() ? WebSocketFrameKind::Binary : WebSocketFrameKind::Text;
            message.data = beast::buffers_to_string(buffer_.data());
            buffer_.consume(buffer_.size());
            events_.Push({LinkEvent::Kind::Message, std::move(message), 0, {}});
            Read();
        });
    }

    // One write or close at a time, as the stream requires; the front stays queued until done.
    void WriteNext() {
        if (outbox_.empty() || phase_ == Phase::Done) {
            writing_ = false;
            return;
        }
        writing_ = true;
        if (auto* text = std::get_if<std::string>(&outbox_.front())) {
            ws_.text(true);
            ws_.async_write(asio::buffer(*text), [this](beast::error_code ec, std::size_t) {
                if (phase_ == Phase::Done) return;
                if (ec && phase_ == Phase::Open)
                    return Finish(ErrorEvent("sending to " + url_.Describe() + " failed: " + ec.message()));
                outbox_.pop_front();
                WriteNext();
            });
            return;
        }
        const auto& request = std::get<CloseRequest>(outbox_.front());
        websocket::close_reason reason(static_cast<websocket::close_code>(request.code), request.reason);
        ws_.async_close(reason, [this](beast::error_code ec) {
            if (phase_ == Phase::Done) return;
            if (ec)
                return Finish(ClosedEvent(static_cast<uint16_t>(WebSocketCloseStatus::AbnormalClosure),
                                          "the close handshake failed: " + ec.message()));
            Finish(ClosedEvent(ws_.reason().code, ReceivedReason()));
        });
    }

    // Beast answers a protocol fault of the peer (a message over the limit, text that is not
    // UTF-8, a bad frame) by sending its close frame, then waits for the peer to end the
    // connection with no time limit; the pending read completes only then. The watch sees that
    // begin (the stream no longer open while this side is) and ends the link once the close
    // time-out has passed.
    void WatchForFault() {
        faultTimer_.expires_after(kFaultPoll);
        faultTimer_.async_wait([this](beast::error_code ec) {
            if (ec || phase_ != Phase::Open) return;
            if (ws_.is_open()) return WatchForFault();
            faultTimer_.expires_after(std::chrono::milliseconds(options_.closeTimeoutMs));
            faultTimer_.async_wait([this](beast::error_code waited) {
                if (waited || phase_ == Phase::Done) return;
                Finish(ClosedEvent(static_cast<uint16_t>(WebSocketCloseStatus::AbnormalClosure),
                                   "refused for a protocol fault; " + url_.Describe() +
                                       " did not end the link within " +
                                       std::to_string(options_.closeTimeoutMs) + " ms"));
            });
        });
    }

    std::string ReceivedReason() const {
        return std::string(ws_.reason().reason.data(), ws_.reason().reason.size());
    }

    // The link's last event; what is still pending ends aborted and reports nothing.
    void Finish(LinkEvent terminal) {
        if (phase_ == Phase::Done) return;
        phase_ = Phase::Done;
        events_.Push(std::move(terminal));
        timer_.cancel();
        faultTimer_.cancel();
        resolver_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    WebSocketUrl url_;
    const WebSocketOptions& options_;
    EventQueue& events_;
    tcp::resolver resolver_;
    asio::steady_timer timer_;
    asio::steady_timer faultTimer_;
    websocket::stream<Stream> ws_;
    websocket::response_type response_;
    beast::flat_buffer buffer_;
    std::deque<Outgoing> outbox_;
    bool writing_ = false;
    Phase phase_ = Phase::Connecting;
};

}  // namespace

// One connect's worth of I/O: the context, its thread and the queue both sides share.
class WebSocket::Link {
  public:
    Link(const std::string& url, const WebSocketOptions& options) : options_(options) {
        std::optional<WebSocketUrl> parsed = WebSocketUrl::Parse(url);
        if (!parsed) {
            events_.Push(ErrorEvent("not a ws:// or wss:// address"));
            return;
        }
        if (!parsed->secure && !(options_.allowPlainLoopback && parsed->IsLoopback())) {
            events_.Push(
                ErrorEvent("plain ws:// refused for " + parsed->host + ": only wss:// leaves this host"));
            return;
        }
        if (parsed->secure) {
            tls_ = std::make_unique<ssl::context>(ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
            tls_->set_verify_mode(ssl::verify_peer);
            beast::error_code ec;
            if (options_.caFile.empty())
                tls_->set_default_verify_paths(ec);
            else
                tls_->load_verify_file(options_.caFile, ec);
            if (ec) {
                events_.Push(ErrorEvent("cannot read the certificate authorities" +
                                        (options_.caFile.empty() ? std::string() : " of " + options_.caFile) +
                                        ": " + ec.message()));
                return;
            }
            session_ = std::make_unique<SessionOn<true>>(io_, std::move(*parsed), options_, events_, *tls_);
        } else {
            session_ = std::make_unique<SessionOn<false>>(io_, std::move(*parsed), options_, events_);
        }
        asio::post(io_, [this] { session_->Start(); });
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Link() {
        io_.stop();
        if (thread_.joinable()) thread_.join();
        session_.reset();
    }

    void Send(std::string text) {
        if (session_)
            asio::post(io_, [this, t = std::move(text)]() mutable { session_->Send(std::move(t)); });
    }
    void Close(uint16_t code, std::string reason) {
        if (session_)
            asio::post(
                io_, [this, code, r = std::move(reason)]() mutable { session_->Close(code, std::move(r)); });
    }
    std::deque<LinkEvent> Take() { return events_.TakeAll(); }
    std::size_t Pending() const { return events_.Size(); }

  private:
    // The session uses everything declared before it. The I/O context goes before the TLS
    // context and the queue, with the handlers it still holds.
    WebSocketOptions options_;
    EventQueue events_;
    std::unique_ptr<ssl::context> tls_;
    asio::io_context io_;
    std::unique_ptr<Session> session_;
    std::thread thread_;
};

const char* WebSocketStateName(WebSocketState state) {
    switch (state) {
        case WebSocketState::Connecting:
            return "Connecting";
        case WebSocketState::Open:
            return "Open";
        case WebSocketState::Closing:
            return "Closing";
        case WebSocketState::Closed:
            return "Closed";
    }
    return "Closed";
}

std::string WebSocketCloseStatusName(uint16_t code) {
    switch (static_cast<WebSocketCloseStatus>(code)) {
        case WebSocketCloseStatus::NormalClosure:
            return "NormalClosure";
        case WebSocketCloseStatus::GoingAway:
            return "GoingAway";
        case WebSocketCloseStatus::ProtocolError:
            return "ProtocolError";
        case WebSocketCloseStatus::UnsupportedData:
            return "UnsupportedData";
        case WebSocketCloseStatus::NoStatusReceived:
            return "NoStatusReceived";
        case WebSocketCloseStatus::AbnormalClosure:
            return "AbnormalClosure";
        case WebSocketCloseStatus::InvalidPayloadData:
            return "InvalidPayloadData";
        case WebSocketCloseStatus::PolicyViolation:
            return "PolicyViolation";
        case WebSocketCloseStatus::MessageTooBig:
            return "MessageTooBig";
        case WebSocketCloseStatus::MandatoryExtension:
            return "MandatoryExtension";
        case WebSocketCloseStatus::InternalServerError:
            return "InternalServerError";
        case WebSocketCloseStatus::TlsHandshake:
            return "TlsHandshake";
    }
    return std::to_string(code);
}

bool WebSocket::IsSendableCloseCode(uint16_t code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

std::shared_ptr<WebSocket> WebSocket::Create(std::string url, WebSocketOptions options) {
    return std::make_shared<WebSocket>(Key{}, std::move(url), std::move(options));
}

WebSocket::WebSocket(Key, std::string url, WebSocketOptions options)
    : url_(std::move(url)), options_(std::move(options)) {}

WebSocket::~WebSocket() = default;

bool WebSocket::Connect() {
    if (state_ != WebSocketState::Closed) return false;
    link_.reset();
    ++generation_;
    protocol_.clear();
    lostMidMessage_ = false;
    state_ = WebSocketState::Connecting;
    link_ = std::make_unique<Link>(url_, options_);
    // Installed here rather than at creation: a test's engine reset drops every frame hook.
    if (!frameHook_.Active()) {
        frameHook_ = Engine::AddFrameHook([weak = weak_from_this()] {
            // Held for the pass: a listener may drop the last owner.
            if (auto self = weak.lock()) self->Deliver();
        });
    }
    return true;
}

bool WebSocket::SendText(std::string text) {
    if (state_ != WebSocketState::Open) return false;
    link_->Send(std::move(text));
    return true;
}

bool WebSocket::Close(uint16_t code, std::string reason) {
    if (state_ != WebSocketState::Connecting && state_ != WebSocketState::Open) return false;
    if (!IsSendableCloseCode(code) || reason.size() > kMaxCloseReasonBytes) return false;
    state_ = WebSocketState::Closing;
    link_->Close(code, std::move(reason));
    return true;
}

std::size_t WebSocket::PendingEvents() const {
    return link_ ? link_->Pending() : 0;
}

void WebSocket::Deliver() {
    if (!link_) return;
    const uint64_t generation = generation_;
    for (LinkEvent& e : link_->Take()) {
        // A listener connected afresh (what is left belonged to the old link) or dropped the
        // last owner (only the frame hook's hold is left).
        if (generation_ != generation || weak_from_this().use_count() <= 1) break;
        switch (e.kind) {
            case LinkEvent::Kind::Open:
                protocol_ = e.text;
                // Close was asked for while connecting: the close event follows, not an open.
                if (state_ != WebSocketState::Connecting) break;
                state_ = WebSocketState::Open;
                openListeners_.Call();
                break;
            case LinkEvent::Kind::Message:
                messageListeners_.Call(e.message);
                break;
            case LinkEvent::Kind::Close:
                state_ = WebSocketState::Closed;
                closeListeners_.Call(e.code, e.text);
                break;
            case LinkEvent::Kind::Error:
                state_ = WebSocketState::Closed;
                lostMidMessage_ = e.midMessage;
                errorListeners_.Call(e.text);
                break;
        }
    }
}

}  // namespace tez::platform
