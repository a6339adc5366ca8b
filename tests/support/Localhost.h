// Whether the name "localhost" resolves to loopback on this machine: to 127.0.0.1, and to nothing
// but loopback addresses. A minimal system without /etc/hosts may resolve it through DNS, or not
// at all; tests that name it check first and skip with kLocalhostNotLoopback.
#pragma once

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace tez::test {

inline constexpr const char* kLocalhostNotLoopback =
    "\"localhost\" does not resolve to loopback on this machine";

inline bool LocalhostIsLoopback() {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo("localhost", nullptr, &hints, &found) != 0) return false;
    bool v4Loopback = false;
    bool onlyLoopback = true;
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (a->ai_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            const bool loopback = ntohl(in->sin_addr.s_addr) == INADDR_LOOPBACK;
            v4Loopback = v4Loopback || loopback;
            onlyLoopback = onlyLoopback && loopback;
        } else if (a->ai_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ai_addr);
            const bool loopback = IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
            onlyLoopback = onlyLoopback && loopback;
        }
    }
    freeaddrinfo(found);
    return v4Loopback && onlyLoopback;
}

}  // namespace tez::test
