// The socket errors the platform reports, numbered as the platform's socket layer numbers them
// (the codes the connection code compares: reset 10054, refused 10061, would block 10035), and
// the exception that carries one. Every socket call of src/platform/net/ fails with it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tez::platform {

enum class SocketError : int32_t {
    Success = 0,
    AccessDenied = 10013,
    WouldBlock = 10035,
    MessageSize = 10040,
    AddressFamilyNotSupported = 10047,
    AddressNotAvailable = 10049,
    NetworkUnreachable = 10051,
    ConnectionAborted = 10053,
    ConnectionReset = 10054,
    NotConnected = 10057,
    Shutdown = 10058,
    TimedOut = 10060,
    ConnectionRefused = 10061,
    HostUnreachable = 10065,
    HostNotFound = 11001,
    TryAgain = 11002,
    // Any other failure of the operating system's socket layer.
    OtherError = -1,
};

// "ConnectionReset" and so on.
std::string_view SocketErrorName(SocketError error);
// The error for an errno value of the operating system.
SocketError SocketErrorFromErrno(int errnoValue);

class SocketException : public std::runtime_error {
  public:
    // what() is "<name> (<code>): <detail>".
    SocketException(SocketError error, std::string_view detail);

    SocketError Error() const { return error_; }
    int32_t ErrorCode() const { return static_cast<int32_t>(error_); }

  private:
    SocketError error_;
};

}  // namespace tez::platform
