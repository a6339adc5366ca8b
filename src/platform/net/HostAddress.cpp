#include "platform/net/HostAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace tez::platform {

std::string HostAddress::FirstIPv4OfOwnHost() {
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0) return {};
    return FirstIPv4Of(name.data());
}

std::string HostAddress::FirstIPv4Of(std::string_view hostName) {
    if (hostName.empty()) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string name(hostName);
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return {};
    std::string text;
    for (const addrinfo* entry = found; entry != nullptr && text.empty(); entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || entry->ai_addr == nullptr) continue;
        std::array<char, INET_ADDRSTRLEN> buffer{};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, buffer.data(), buffer.size()) != nullptr)
            text = buffer.data();
    }
    freeaddrinfo(found);
    return text;
}

}  // namespace tez::platform
