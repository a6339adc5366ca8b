/*
 * Carries the game link over one of two transports, picked at each call by isWsScoket: the static
 * LongConnectionManager, or the engine held in appNet. In TCP mode NetStart creates or re-points
 * the engine, Update pumps it, and its callbacks turn statuses into link events and pass texts to
 * LongConnection. A failure met in the game only sets needReConn, which a later Update turns into
 * a reconnect request.
 */
#include "net/Launch.h"

#include <memory>

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/SocketEngine.h"
#include "platform/net/WebSocketUrl.h"

namespace tez {

using sockets::SocketCode;

namespace {
ProgramState<std::unique_ptr<Launch>> instance{"Launch.instance"};

// An IPv6 address goes in brackets, or its colons would read as the port's.
std::string HostAndPort(const std::string& host, int32_t port) {
    // Brackets are not doubled: "::1" and "[::1]" with port 9000 both give "[::1]:9000". The find
    // comes first, so front() is not called on an empty host.
    const bool ipv6 = host.find(':') != std::string::npos && host.front() != '[';
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}
}  // namespace

Launch::Launch() = default;
Launch::~Launch() = default;

Launch& Launch::Instance() {
    if (!instance) instance = std::make_unique<Launch>();
    return *instance;
}

std::string Launch::GameServerUrl(const std::string& host, int32_t port) {
    // The role token travels on this link: plain text only where it cannot leave the device.
    const char* scheme = platform::WebSocketUrl::IsLoopbackHost(host) ? "ws://" : "wss://";
    return scheme + HostAndPort(host, port);
}

std::string Launch::TcpAddress(const std::string& host, int32_t port) {
    return HostAndPort(host, port);
}

void Launch::NetStart() {
    const SrvCls* srv = AccountCls::current_srv();
    if (srv == nullptr) {
        Logger::Error("----NetStart--- no current server");
        return;
    }
    if (!isWsScoket) {
        const std::string address = TcpAddress(srv->host, srv->port);
        // The callbacks set when the engine was made stay with it, so re-use changes only the
        // address.
        if (appNet) {
            appNet->disconnect();
            appNet->setServerAddress(address);
        } else {
            appNet = std::make_unique<sockets::SocketEngine>(address, sockets::ConnectionProtocol::Tcp);
            appNet->setOnConnect([this](SocketCode status) { receiveNetStatus(status); });
            appNet->setOnEvent([this](const std::string& body) { receiveMsg(body); });
        }
        appNet->connect();
        return;
    }
    Logger::Warning("----NetStart---start");
    LongConnectionManager::ConnectServer(GameServerUrl(srv->host, srv->port));
    Logger::Warning("----NetStart---end");
}

void Launch::SendReq(const std::string& msg) {
    if (isWsScoket)
        LongConnectionManager::SendMsg(msg);
    else if (appNet)
        appNet->send(msg);
}

void Launch::Close() {
    if (isWsScoket)
        LongConnectionManager::Close();
    else if (appNet)
        appNet->disconnect();
}

void Launch::Dispose() {
    if (isWsScoket) {
        Close();
    } else if (appNet) {
        // A disposed engine connects no more: the next NetStart needs a new one.
        appNet->dispose();
        // The move leaves appNet null, so in TCP mode SendReq and Close do nothing until NetStart
        // builds another engine.
        retiredNets_.push_back(std::move(appNet));
    }
}

void Launch::receiveNetStatus(SocketCode status) {
    const auto code = static_cast<int32_t>(status);
    // Without this cut-off the default branch would report such codes as a failed link: 9 raises
    // LONG_NET_LINK_ERROR, 10 raises nothing.
    if (code > 9) return;
    switch (status) {
        case SocketCode::Connect:
            Notice::DispatchEvent(LONG_NET_LINK_OK);
            return;
        // Returns ahead of NetworkDisconnection, so a plain disconnect asks for no reconnect.
        case SocketCode::Disconnect:
            return;
        case SocketCode::ExceptionOnReceive:
            Logger::Error("Receiving Exception: SocketCode.ExceptionOnReceive");
            Notice::DispatchEvent(LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE);
            break;
        case SocketCode::DisconnectByServer:
            Logger::Info("服务器连接失败 DisconnectByServer ......");
            Notice::DispatchEvent(LONG_NET_LINK_ERROR);
            break;
        default:
            Logger::Info("服务器连接失败......");
            Notice::DispatchEvent(LONG_NET_LINK_ERROR);
            break;
    }
    NetworkDisconnection();
}

void Launch::receiveMsg(const std::string& body) {
    LongConnection::ReceiveCommand(body);
}

void Launch::NetworkDisconnection() {
    if (isInGame) needReConn = true;
}

void Launch::Update() {
    // Engines retired inside the last step's processEvent are freed here, after that call has
    // returned.
    retiredNets_.clear();
    if (needReConn) {
        LoginManager::ReConnect(false);
        needReConn = false;
    }
    // A failure handled in this call sets needReConn too late for the check above, so ReConnect
    // runs on the next Update, outside the engine's own call.
    if (!isWsScoket && appNet) appNet->processEvent();
}

void Launch::ResetForTests() {
    instance.reset();
    isWsScoket = true;
    isInGame = false;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"Launch.ResetForTests", [] { Launch::ResetForTests(); }};
}  // namespace

}  // namespace tez
