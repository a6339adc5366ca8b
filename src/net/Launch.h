// The game link's transport: opens and closes the link to the current server and is the one
// entry for outgoing text. The WebSocket transport is always chosen; the length-prefixed TCP
// engine (sockets::SocketEngine) is the other, when isWsScoket is false, and then the owner
// calls Update every frame. The WebSocket link is wss:// to every host but a loopback one,
// which may take plain ws:// (the role token crosses it). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

namespace sockets {
class SocketEngine;
enum class SocketCode : int32_t;
}  // namespace sockets

class Launch {
  public:
    static constexpr std::string_view LONG_NET_LINK_OK = "LONG_NET_LINK_OK";
    static constexpr std::string_view LONG_NET_LINK_ERROR = "LONG_NET_LINK_ERROR";
    static constexpr std::string_view LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE =
        "LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE";

    // true = WebSocket (LongConnectionManager), false = the TCP engine.
    static inline ProgramState<bool> isWsScoket{"Launch.isWsScoket", true};
    // Set by the login sequence on entering the game, cleared by logout before the link closes.
    static inline ProgramState<bool> isInGame{"Launch.isInGame", false};

    // The TCP engine, made by the first NetStart in TCP mode; none after Dispose.
    std::unique_ptr<sockets::SocketEngine> appNet;
    // TCP mode: a reconnect is due.
    bool needReConn = false;

    Launch();
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    static Launch& Instance();

    // Opens the link to AccountCls::current_srv(); without a current server, logs and does
    // nothing. TCP mode: the engine that exists is disconnected and pointed at the server.
    void NetStart();
    // TCP mode: queued for the engine's send thread; dropped without an engine.
    void SendReq(const std::string& msg);
    void Close();
    // As Close; in TCP mode the engine is disposed and dropped (freed at the next Update), so a
    // later NetStart makes a new one.
    void Dispose();
    // TCP mode's status and text callbacks.
    void receiveNetStatus(sockets::SocketCode status);
    void receiveMsg(const std::string& body);
    void NetworkDisconnection();
    // TCP mode's per-frame step: a due reconnect is asked for, then the engine's queued
    // statuses and texts are handed over.
    void Update();

    // "wss://host:port", or "ws://host:port" for a loopback host.
    static std::string GameServerUrl(const std::string& host, int32_t port);
    // The TCP engine's "host:port"; an IPv6 host in brackets.
    static std::string TcpAddress(const std::string& host, int32_t port);

    static void ResetForTests();

  private:
    // Disposed engines, kept until the next Update: Dispose may come from inside an engine's
    // own processEvent (a link-event listener), which must not outlive it.
    std::vector<std::unique_ptr<sockets::SocketEngine>> retiredNets_;
};

}  // namespace tez
