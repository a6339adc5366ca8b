// The game link's transport: opens and closes the link to the current server and is the one
// entry for outgoing text. The WebSocket transport is always chosen; the length-prefixed TCP
// engine comes with the socket engine. The link is wss:// to every host but a loopback one,
// which may take plain ws:// (the role token crosses it). Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace tez {

class Launch {
  public:
    static constexpr std::string_view LONG_NET_LINK_OK = "LONG_NET_LINK_OK";
    static constexpr std::string_view LONG_NET_LINK_ERROR = "LONG_NET_LINK_ERROR";
    static constexpr std::string_view LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE =
        "LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE";

    // true = WebSocket (LongConnectionManager), false = the TCP engine.
    static inline bool isWsScoket = true;
    // Set by the login sequence on entering the game, cleared by logout before the link closes.
    static inline bool isInGame = false;

    // TCP mode: a reconnect is due.
    bool needReConn = false;

    static Launch& Instance();

    // Opens the link to AccountCls::current_srv(); without a current server, logs and does
    // nothing.
    void NetStart();
    void SendReq(const std::string& msg);
    void Close();
    void Dispose();
    // TCP mode's text callback.
    void receiveMsg(const std::string& body);
    void NetworkDisconnection();
    // TCP mode's per-frame step, called by the owner of the TCP engine.
    void Update();

    // "wss://host:port", or "ws://host:port" for a loopback host.
    static std::string GameServerUrl(const std::string& host, int32_t port);

    static void ResetForTests();
};

}  // namespace tez
