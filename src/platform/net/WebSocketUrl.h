// A ws:// or wss:// address taken apart for the WebSocket client, and the loopback test that
// decides where plain ws:// may go. The target keeps the query as given (it can carry a token):
// Describe() is the form for log lines and error texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tez::platform {

struct WebSocketUrl {
    bool secure = false;  // wss://
    std::string host;     // without the brackets of an IPv6 literal
    uint16_t port = 0;    // 443 or 80 when the address names none
    std::string target;   // path and query, "/" at least

    // Empty for anything but ws:// or wss:// with a host, an optional decimal port from 1 to
    // 65535 and an optional path; no user information, no fragment.
    static std::optional<WebSocketUrl> Parse(std::string_view url);

    // "localhost", an address of 127.0.0.0/8, or ::1.
    static bool IsLoopbackHost(std::string_view host);
    bool IsLoopback() const { return IsLoopbackHost(host); }

    // The Host header: the host (bracketed when IPv6), with ":port" unless it is the default.
    std::string HostHeader() const;
    // "wss://host:port", without the target.
    std::string Describe() const;
};

}  // namespace tez::platform
