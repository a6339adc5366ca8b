// The reconnection's routine and dialog, installed into the login manager's entries.
#pragma once

#include <string>

namespace tez {

class LoginReConnect {
  public:
    // The device's local date and time, "yyyy-MM-dd HH:mm:ss", as the dialog shows it.
    static std::string DeviceDateTime();
    static void Register();
};

}  // namespace tez
