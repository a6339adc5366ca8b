/*
 * Turns a socket status code into fixed text through one switch, where each enumerator returns a
 * literal that repeats its own name.
 */
#include "net/SocketEnums.h"

namespace tez::sockets {

std::string_view SocketCodeName(SocketCode code) {
    switch (code) {
        case SocketCode::Connect:
            return "Connect";
        case SocketCode::Disconnect:
            return "Disconnect";
        case SocketCode::Exception:
            return "Exception";
        case SocketCode::ExceptionOnConnect:
            return "ExceptionOnConnect";
        case SocketCode::SendError:
            return "SendError";
        case SocketCode::ExceptionOnReceive:
            return "ExceptionOnReceive";
        case SocketCode::TimeoutDisconnect:
            return "TimeoutDisconnect";
        case SocketCode::DisconnectByServer:
            return "DisconnectByServer";
        case SocketCode::NetworkException:
            return "NetworkException";
        case SocketCode::SecurityExceptionOnConnect:
            return "SecurityExceptionOnConnect";
    }
    // Reached when the value matches no enumerator, for instance 10 cast to SocketCode; the switch
    // has no default, so compilers can warn about an enumerator left out.
    return "Unknown";
}

}  // namespace tez::sockets
