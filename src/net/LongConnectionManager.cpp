/*
 * Opens a socket, listens to its events and passes received text on to
 * LongConnection::ReceiveCommand. ConnectServer builds the socket, subscribes the four event
 * methods and installs Update as a frame hook. A close and an error both end in LinkError, which
 * leaves needReConn set until Update finds the player in the game and asks LoginManager to
 * reconnect. Subscription decides whether a close counts as a lost link: paths that drop the
 * socket on purpose unsubscribe first.
 */
#include "net/LongConnectionManager.h"

#include <exception>

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "login/base/LoginManager.h"
#include "net/Launch.h"
#include "net/LongConnection.h"
#include "platform/frame/Engine.h"

namespace tez {

using platform::WebSocket;
using platform::WebSocketState;

platform::WebSocketOptions LongConnectionManager::DefaultOptions() {
    platform::WebSocketOptions options;
    // Launch picks ws:// for loopback hosts only; the socket refuses it anywhere else.
    options.allowPlainLoopback = true;
    return options;
}

void LongConnectionManager::ConnectServer(const std::string& url) {
    _host = url;
    // The URL's query could carry a secret: the logger masks it.
    Logger::Warning("----ConnectServer---:" + url);
    // An earlier socket is still subscribed. Its listeners go before it is closed, otherwise its
    // close event would reach OnClosed and request a reconnect while the new link is being opened.
    if (isInitEvent) {
        Unsubscribe();
        if (socket && socket->State() == WebSocketState::Open) socket->Close();
        socket.reset();
    }
    if (!socket) {
        // A copy, so the sub-protocols set here do not end up in the shared socketOptions.
        platform::WebSocketOptions options = socketOptions;
        options.subProtocols = {"Tls", "Tls11", "Tls12"};
        socket = WebSocket::Create(url, options);
    }
    // Before Connect, so that no event of the new link can be missed.
    Subscribe();
    // Added once and kept across reconnects and DisConnectServer; a second hook would run Update
    // twice a frame.
    if (!frameHook_.Active()) frameHook_ = platform::Engine::AddFrameHook(&LongConnectionManager::Update);
    Logger::Warning("----ConnectServer--- status::" +
                    std::string(platform::WebSocketStateName(socket->State())));
    if (socket->State() != WebSocketState::Open) {
        socket->Connect();
        Logger::Warning("----ConnectServer---:end");
    }
}

void LongConnectionManager::SendMsg(const std::string& str) {
    // With no socket the text is dropped without a log line; it is not queued for a later link.
    if (!socket) return;
    Logger::Warning("----SendMsg---start:" + str);
    socket->SendText(str);
    Logger::Warning("----SendMsg---end");
}

void LongConnectionManager::Close() {
    Logger::Warning("----------------------Close--------------------------");
    // The listeners stay on, unlike in DisConnectServer, so the close event still runs through
    // LinkError and sets needReConn.
    if (socket && socket->State() == WebSocketState::Open) socket->Close();
}

void LongConnectionManager::DisConnectServer() {
    Unsubscribe();
    if (socket && socket->State() == WebSocketState::Open) socket->Close();
    socket.reset();
}

void LongConnectionManager::ReLoginRole() {
    ConnectServer(_host);
}

void LongConnectionManager::Update() {
    if (needReConn && Launch::isInGame) {
        // Cleared before the call, so a link error raised during ReConnect sets it again and is
        // handled on the next frame.
        needReConn = false;
        LoginManager::ReConnect(false);
    }
}

void LongConnectionManager::OnOpen() {
    Logger::Info("------------OnNetLinkOk--------------");
    Notice::DispatchEvent(Launch::LONG_NET_LINK_OK);
    isConnecting = true;
    Logger::Info("------------OnNetLinkOkDone--------------");
}

void LongConnectionManager::OnMessage(const platform::WebSocketMessage& message) {
    std::string text;
    if (message.kind == platform::WebSocketFrameKind::Binary) {
        // One ByteArray serves all binary frames; contents and position are reset so nothing of
        // the previous frame is read.
        if (_buffer) {
            _buffer->buffer.clear();
        } else {
            _buffer = std::make_unique<ByteArray>();
        }
        _buffer->_position = 0;
        _buffer->buffer.assign(message.data.begin(), message.data.end());
        try {
            _buffer->uncompress();
        } catch (const std::exception& e) {
            // Not a zlib stream, or larger inflated than the cap: this frame only is lost.
            Logger::Error("二进制推送解压失败，已丢弃: " + std::string(e.what()));
            return;
        }
        text.assign(_buffer->buffer.begin(), _buffer->buffer.end());
    } else {
        text = message.data;
    }
    Logger::Warning(text);
    LongConnection::ReceiveCommand(text);
}

void LongConnectionManager::OnClosed(uint16_t code, const std::string& reason) {
    Logger::Info("Closed: StatusCode: {0}, Reason: {1}", platform::WebSocketCloseStatusName(code), reason);
    LinkError();
}

void LongConnectionManager::OnError(const std::string& message) {
    Logger::Error("Error: {0}", message);
    // A frame cut short is an error while receiving, as the TCP engine's broken packet is.
    LinkError(socket && socket->LostMidMessage() ? Launch::LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE
                                                 : Launch::LONG_NET_LINK_ERROR);
}

// needReConn is a flag, not a count: an error followed by a close before the next Update gives one
// reconnect request.
void LongConnectionManager::LinkError(std::string_view event) {
    isConnecting = false;
    Notice::DispatchEvent(event);
    needReConn = true;
}

void LongConnectionManager::Subscribe() {
    // isInitEvent keeps a second call from replacing live hooks.
    if (isInitEvent || !socket) return;
    openHook_ = socket->AddOpenListener(&LongConnectionManager::OnOpen);
    messageHook_ = socket->AddMessageListener(&LongConnectionManager::OnMessage);
    closeHook_ = socket->AddCloseListener(&LongConnectionManager::OnClosed);
    errorHook_ = socket->AddErrorListener(&LongConnectionManager::OnError);
    isInitEvent = true;
}

void LongConnectionManager::Unsubscribe() {
    openHook_ = platform::Hook();
    messageHook_ = platform::Hook();
    closeHook_ = platform::Hook();
    errorHook_ = platform::Hook();
    isInitEvent = false;
}

void LongConnectionManager::ResetForTests() {
    Unsubscribe();
    socket.reset();
    _host.clear();
    isConnecting = false;
    needReConn = false;
    _buffer.reset();
    socketOptions = DefaultOptions();
    frameHook_ = platform::Hook();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"LongConnectionManager.ResetForTests",
                         [] { LongConnectionManager::ResetForTests(); }};
}  // namespace

}  // namespace tez
