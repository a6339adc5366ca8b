// Owns the game link's WebSocket: opens it, hands it text, turns binary frames (one zlib
// stream each, inflated under the core's cap) into text for LongConnection, raises
// "LONG_NET_LINK_OK" and "LONG_NET_LINK_ERROR" ("LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE" for a
// link lost in the middle of a message), and asks the login layer to reconnect on the
// first frame in the game after the link was lost. Its per-frame step runs from the first
// ConnectServer on. Main thread only; the socket delivers its events on frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"
#include "net/ByteArray.h"
#include "net/Launch.h"
#include "platform/frame/HookList.h"
#include "platform/net/WebSocket.h"

namespace tez {

class LongConnectionManager {
  public:
    // Loopback may take plain ws://; nothing else set.
    static platform::WebSocketOptions DefaultOptions();

    static inline ProgramState<std::shared_ptr<platform::WebSocket>> socket{"LongConnectionManager.socket"};
    static inline ProgramState<std::string> _host{"LongConnectionManager._host"};
    static inline ProgramState<bool> isInitEvent{"LongConnectionManager.isInitEvent", false};
    // True from the open event until the next close or error.
    static inline ProgramState<bool> isConnecting{"LongConnectionManager.isConnecting", false};
    static inline ProgramState<bool> needReConn{"LongConnectionManager.needReConn", false};
    static inline ProgramState<std::unique_ptr<ByteArray>> _buffer{"LongConnectionManager._buffer"};
    // Options of every new socket (tests set caFile); the sub-protocols are set by
    // ConnectServer.
    static inline ProgramState<platform::WebSocketOptions> socketOptions{
        "LongConnectionManager.socketOptions", DefaultOptions()};

    static void ConnectServer(const std::string& url);
    static void SendMsg(const std::string& str);
    static void Close();
    static void DisConnectServer();
    static void ReLoginRole();
    // The per-frame step: a reconnect request once in the game.
    static void Update();

    // The socket's events.
    static void OnOpen();
    static void OnMessage(const platform::WebSocketMessage& message);
    static void OnClosed(uint16_t code, const std::string& reason);
    static void OnError(const std::string& message);

    static void ResetForTests();

  private:
    static void Subscribe();
    static void Unsubscribe();
    // "LONG_NET_LINK_ERROR", or the receive error's event.
    static void LinkError(std::string_view event = Launch::LONG_NET_LINK_ERROR);

    static inline ProgramState<platform::Hook> openHook_{"LongConnectionManager.openHook_"};
    static inline ProgramState<platform::Hook> messageHook_{"LongConnectionManager.messageHook_"};
    static inline ProgramState<platform::Hook> closeHook_{"LongConnectionManager.closeHook_"};
    static inline ProgramState<platform::Hook> errorHook_{"LongConnectionManager.errorHook_"};
    static inline ProgramState<platform::Hook> frameHook_{"LongConnectionManager.frameHook_"};
};

}  // namespace tez
