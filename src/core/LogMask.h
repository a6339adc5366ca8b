// Masks secrets in texts bound for the log: the values of JSON members and key=value pairs
// whose key names a password, token, key or similar secret become "***". Logger applies it to
// every message; call it too before showing or storing outside data that may hold secrets.
#pragma once

#include <string>
#include <string_view>

namespace tez {

class LogMask {
public:
    static std::string Mask(std::string_view text);
    // True when the key names a secret (case-insensitive: password, passwd, pwd, token, appKey,
    // appSecret, secret, sign key, ticket, session key).
    static bool IsSecretKey(std::string_view key);
};

}  // namespace tez
