// Which addresses the client may reach: https, with certificate checks on (HttpRequest keeps
// them on), or plain http to a loopback host (tests and local tools). Addresses that come from
// shipped or downloaded data go through this check before anything is sent to them.
#pragma once

#include <string>
#include <string_view>

namespace tez::platform {

class UrlPolicy {
  public:
    // The host of an absolute address ("scheme://[user@]host[:port][/...]"), lower case, without
    // brackets for IPv6; "" when the text has no scheme or no host.
    static std::string HostOf(std::string_view url);
    // "localhost", 127.0.0.0/8 or ::1.
    static bool IsLoopbackHost(std::string_view host);
    // https with a host, or http to a loopback host.
    static bool IsSecureOrLoopback(std::string_view url);
};

}  // namespace tez::platform
