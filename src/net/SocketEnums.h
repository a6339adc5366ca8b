// The socket engine's enumerations, numbered as the packet and status protocol numbers them.
#pragma once

#include <cstdint>
#include <string_view>

namespace tez::sockets {

enum class ConnectionProtocol : int32_t { Tcp = 0, Udp = 1 };

enum class SocketState : int32_t { Disconnected = 0, Connecting = 1, Connected = 2, Disconnecting = 3 };

// The status reported to the engine's owner.
enum class SocketCode : int32_t {
    Connect = 0,
    Disconnect = 1,
    Exception = 2,
    ExceptionOnConnect = 3,
    SendError = 4,
    ExceptionOnReceive = 5,
    TimeoutDisconnect = 6,
    DisconnectByServer = 7,
    NetworkException = 8,
    SecurityExceptionOnConnect = 9,
};

enum class PacketReadState : int32_t {
    WAIT_NEW_PACKET = 0,
    WAIT_DATA_SIZE = 1,
    WAIT_DATA_SIZE_FRAGMENT = 2,
    WAIT_DATA = 3,
    INVALID_DATA = 4,
};

// "TimeoutDisconnect" and so on, as the status log line shows it.
std::string_view SocketCodeName(SocketCode code);

}  // namespace tez::sockets
