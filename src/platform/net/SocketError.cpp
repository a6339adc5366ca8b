/*
 * Translates between operating system errno values, the platform's error numbers and readable
 * names. A failed call's errno goes through SocketErrorFromErrno, and the resulting error can be
 * carried by a SocketException, whose message is built from the name, the number and an optional
 * detail.
 */
#include "platform/net/SocketError.h"

#include <cerrno>

namespace tez::platform {

std::string_view SocketErrorName(SocketError error) {
    switch (error) {
        case SocketError::Success:
            return "Success";
        case SocketError::AccessDenied:
            return "AccessDenied";
        case SocketError::WouldBlock:
            return "WouldBlock";
        case SocketError::MessageSize:
            return "MessageSize";
        case SocketError::AddressFamilyNotSupported:
            return "AddressFamilyNotSupported";
        case SocketError::AddressNotAvailable:
            return "AddressNotAvailable";
        case SocketError::NetworkUnreachable:
            return "NetworkUnreachable";
        case SocketError::ConnectionAborted:
            return "ConnectionAborted";
        case SocketError::ConnectionReset:
            return "ConnectionReset";
        case SocketError::NotConnected:
            return "NotConnected";
        case SocketError::Shutdown:
            return "Shutdown";
        case SocketError::TimedOut:
            return "TimedOut";
        case SocketError::ConnectionRefused:
            return "ConnectionRefused";
        case SocketError::HostUnreachable:
            return "HostUnreachable";
        case SocketError::HostNotFound:
            return "HostNotFound";
        case SocketError::TryAgain:
            return "TryAgain";
        // Shares the general name below with values outside the enum, which a cast from a number
        // can produce.
        case SocketError::OtherError:
            break;
    }
    return "SocketError";
}

// Several errno values can share one error, so the mapping can't be reversed. ECONNREFUSED, for
// example, becomes ConnectionRefused, 10061 on every system. HostNotFound and TryAgain don't come
// from here.
SocketError SocketErrorFromErrno(int errnoValue) {
    switch (errnoValue) {
        case 0:
            return SocketError::Success;
        case EACCES:
        case EPERM:
            return SocketError::AccessDenied;
        // EWOULDBLOCK is EAGAIN on Linux; both spellings for other systems.
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        // Compiled only where the two values differ, since equal case labels in one switch are an
        // error.
        case EWOULDBLOCK:
#endif
        // A non-blocking connect that has started reports this; it counts as "not finished yet",
        // like a read or write that would block.
        case EINPROGRESS:
            return SocketError::WouldBlock;
        case EMSGSIZE:
            return SocketError::MessageSize;
        case EAFNOSUPPORT:
            return SocketError::AddressFamilyNotSupported;
        case EADDRNOTAVAIL:
            return SocketError::AddressNotAvailable;
        case ENETUNREACH:
            return SocketError::NetworkUnreachable;
        case ECONNABORTED:
            return SocketError::ConnectionAborted;
        // A write to a socket whose peer has gone is a reset as well.
        case ECONNRESET:
        case EPIPE:
            return SocketError::ConnectionReset;
        case ENOTCONN:
            return SocketError::NotConnected;
        case ESHUTDOWN:
            return SocketError::Shutdown;
        case ETIMEDOUT:
            return SocketError::TimedOut;
        case ECONNREFUSED:
            return SocketError::ConnectionRefused;
        case EHOSTUNREACH:
            return SocketError::HostUnreachable;
        default:
            return SocketError::OtherError;
    }
}

namespace {
// ConnectionReset with the detail "read" gives "ConnectionReset (10054): read"; without a detail
// the text stops after the bracket. OtherError gives "SocketError (-1)".
std::string Describe(SocketError error, std::string_view detail) {
    std::string text(SocketErrorName(error));
    text += " (" + std::to_string(static_cast<int32_t>(error)) + ")";
    if (!detail.empty()) text += ": " + std::string(detail);
    return text;
}
}  // namespace

// The base class takes its message at construction, so the text has to be complete before error_
// is set; that is why Describe is a free function working on the arguments.
SocketException::SocketException(SocketError error, std::string_view detail)
    : std::runtime_error(Describe(error, detail)), error_(error) {}

}  // namespace tez::platform
