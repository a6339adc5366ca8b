#include "net/Launch.h"

#include <memory>

#include "core/Logger.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/net/WebSocketUrl.h"

namespace tez {

namespace {
std::unique_ptr<Launch> instance;
}  // namespace

Launch& Launch::Instance() {
    if (!instance) instance = std::make_unique<Launch>();
    return *instance;
}

std::string Launch::GameServerUrl(const std::string& host, int32_t port) {
    // The role token travels on this link: plain text only where it cannot leave the device.
    const char* scheme = platform::WebSocketUrl::IsLoopbackHost(host) ? "ws://" : "wss://";
    // An IPv6 address goes in brackets, or its colons would read as the port's.
    const bool ipv6 = host.find(':') != std::string::npos && host.front() != '[';
    return scheme + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

void Launch::NetStart() {
    const SrvCls* srv = AccountCls::current_srv();
    if (srv == nullptr) {
        Logger::Error("----NetStart--- no current server");
        return;
    }
    if (!isWsScoket) {
        Logger::Error("----NetStart--- the TCP engine is not built into this client");
        return;
    }
    Logger::Warning("----NetStart---start");
    LongConnectionManager::ConnectServer(GameServerUrl(srv->host, srv->port));
    Logger::Warning("----NetStart---end");
}

void Launch::SendReq(const std::string& msg) {
    if (isWsScoket) LongConnectionManager::SendMsg(msg);
}

void Launch::Close() {
    if (isWsScoket) LongConnectionManager::Close();
}

void Launch::Dispose() {
    Close();
}

void Launch::receiveMsg(const std::string& body) {
    LongConnection::ReceiveCommand(body);
}

void Launch::NetworkDisconnection() {
    if (isInGame) needReConn = true;
}

void Launch::Update() {
    if (needReConn) {
        LoginManager::ReConnect(false);
        needReConn = false;
    }
}

void Launch::ResetForTests() {
    instance.reset();
    isWsScoket = true;
    isInGame = false;
}

}  // namespace tez
