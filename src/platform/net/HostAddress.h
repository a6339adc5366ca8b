// Name look-up of the device's own host, for the login requests' address field. Blocking (a
// look-up of the own name is answered locally); main thread or any.
#pragma once

#include <string>
#include <string_view>

namespace tez::platform {

class HostAddress {
  public:
    // The text of the first IPv4 address among the addresses of the device's host name; "" when
    // there is none or the look-up fails.
    static std::string FirstIPv4OfOwnHost();
    // The same for a given name.
    static std::string FirstIPv4Of(std::string_view hostName);
};

}  // namespace tez::platform
