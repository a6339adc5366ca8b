// A WebSocket client (Boost.Beast over OpenSSL). The network work runs on an I/O thread of the
// link; its events (open, message, close, error) are queued there and delivered on the main
// thread by a frame hook, on the first frame after they arrived, never inside a call of this
// class. Main thread only.
//
// Every Connect ends with exactly one terminal event, the last of that link:
// - close (status, reason): a close handshake happened (either side began it), this side closed
//   it (Close, also before the link opened: AbnormalClosure) or a message went over the size
//   limit (MessageTooBig: this side sends that close); after any other protocol fault of the
//   server (text that is not UTF-8, a bad frame) this side sends its close and, when the server
//   does not end the link within closeTimeoutMs, ends it itself (AbnormalClosure);
// - error (message): the link never opened (bad address, refused plain ws://, name look-up,
//   connect, TLS or WebSocket handshake, time-out) or it was lost without a close handshake.
// State() follows the delivered events: Connecting from Connect, Open from the open event,
// Closing from Close, Closed from the terminal event (and before the first Connect).
//
// wss:// checks the certificate chain and the host name, with TLS 1.2 at least. Plain ws:// is
// refused unless the options allow it for a loopback host, and then reaches loopback only.
// Error texts name the host and port, never the target (its query can carry a token).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame/HookList.h"
#include "platform/net/WebSocketUrl.h"

namespace tez::platform {

enum class WebSocketState { Connecting, Open, Closing, Closed };
// "Connecting", "Open", "Closing", "Closed".
const char* WebSocketStateName(WebSocketState state);

// Close statuses of RFC 6455; a close event may carry any other code as well.
enum class WebSocketCloseStatus : uint16_t {
    NormalClosure = 1000,
    GoingAway = 1001,
    ProtocolError = 1002,
    UnsupportedData = 1003,
    NoStatusReceived = 1005,
    AbnormalClosure = 1006,
    InvalidPayloadData = 1007,
    PolicyViolation = 1008,
    MessageTooBig = 1009,
    MandatoryExtension = 1010,
    InternalServerError = 1011,
    TlsHandshake = 1015,
};
// The enumerator's name, or the code in decimal for any other.
std::string WebSocketCloseStatusName(uint16_t code);

struct WebSocketOptions {
    // A received message longer than this closes the link (MessageTooBig).
    std::size_t maxMessageBytes = 16 * 1024 * 1024;
    // PEM file of the certificate authorities to trust instead of the system's (tests).
    std::string caFile;
    // Lets ws:// through to a loopback host (WebSocketUrl::IsLoopbackHost); never elsewhere.
    bool allowPlainLoopback = false;
    // Offered in Sec-WebSocket-Protocol, in order; a server choosing another fails the link.
    std::vector<std::string> subProtocols;
    // From Connect to the open event: look-up, connect, TLS and WebSocket handshakes.
    int64_t connectTimeoutMs = 30000;
    // For the close handshake begun by Close, or by this side after a protocol fault.
    int64_t closeTimeoutMs = 5000;
};

enum class WebSocketFrameKind { Text, Binary };

struct WebSocketMessage {
    WebSocketFrameKind kind = WebSocketFrameKind::Text;
    std::string data;  // the text, or the bytes of a binary message
};

class WebSocket : public std::enable_shared_from_this<WebSocket> {
    struct Key {};

  public:
    static std::shared_ptr<WebSocket> Create(std::string url, WebSocketOptions options = {});
    WebSocket(Key, std::string url, WebSocketOptions options);
    // Drops the link at once (no close handshake) and delivers nothing more.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Starts a link when Closed (a closed socket may connect again); false otherwise. Every
    // outcome, a refused address too, arrives as events.
    bool Connect();
    // Queues one text frame when Open; false (and the text is dropped) otherwise.
    bool SendText(std::string text);
    // Begins the close handshake (Open) or abandons the connect (Connecting). False when
    // already Closing or Closed, for a code that may not be sent (RFC 6455: 1000 to 1003, 1007
    // to 1014, 3000 to 4999) or a reason over 123 bytes.
    bool Close(uint16_t code = static_cast<uint16_t>(WebSocketCloseStatus::NormalClosure),
               std::string reason = {});

    WebSocketState State() const { return state_; }
    const std::string& Url() const { return url_; }
    const WebSocketOptions& Options() const { return options_; }
    // The sub-protocol the server chose; set with the open event.
    const std::string& Protocol() const { return protocol_; }
    // Events queued by the I/O thread and not yet delivered.
    std::size_t PendingEvents() const;
    // The last error event ended an open link in the middle of a message (a frame cut short):
    // an error while receiving rather than a link that went away between messages.
    bool LostMidMessage() const { return lostMidMessage_; }

    Hook AddOpenListener(std::function<void()> listener) { return openListeners_.Add(std::move(listener)); }
    Hook AddMessageListener(std::function<void(const WebSocketMessage&)> listener) {
        return messageListeners_.Add(std::move(listener));
    }
    Hook AddCloseListener(std::function<void(uint16_t code, const std::string& reason)> listener) {
        return closeListeners_.Add(std::move(listener));
    }
    Hook AddErrorListener(std::function<void(const std::string& message)> listener) {
        return errorListeners_.Add(std::move(listener));
    }

    // A close code that may be sent in a close frame.
    static bool IsSendableCloseCode(uint16_t code);

  private:
    class Link;

    void Deliver();

    std::string url_;
    WebSocketOptions options_;
    WebSocketState state_ = WebSocketState::Closed;
    std::string protocol_;
    bool lostMidMessage_ = false;
    std::unique_ptr<Link> link_;
    uint64_t generation_ = 0;  // one per Connect
    Hook frameHook_;
    HookList<> openListeners_{"WebSocket open listener"};
    HookList<const WebSocketMessage&> messageListeners_{"WebSocket message listener"};
    HookList<uint16_t, const std::string&> closeListeners_{"WebSocket close listener"};
    HookList<const std::string&> errorListeners_{"WebSocket error listener"};
};

}  // namespace tez::platform
