#include "platform/net/WebSocketUrl.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/net/UrlPolicy.h"

namespace tez::platform {

namespace {

// A colon is test enough for a parsed host: Parse lets one in only through the bracketed branch,
// after inet_pton has accepted the text.
bool IsIPv6Literal(std::string_view host) {
    return host.find(':') != std::string_view::npos;
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

}  // namespace

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url) {
    // Kept whole because remove_prefix shortens url below, while UrlPolicy::HostOf is given the
    // address with its scheme.
    const std::string_view fullUrl = url;
    WebSocketUrl out;
    constexpr std::string_view kWs = "ws://";
    constexpr std::string_view kWss = "wss://";
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (startsWithNoCase(kWss)) {
        out.secure = true;
        url.remove_prefix(kWss.size());
    } else if (startsWithNoCase(kWs)) {
        url.remove_prefix(kWs.size());
    } else {
        return std::nullopt;
    }
    if (url.find('#') != std::string_view::npos) return std::nullopt;
    std::size_t pathAt = url.find_first_of("/?");
    std::string_view authority = url.substr(0, pathAt);
    std::string_view rest = pathAt == std::string_view::npos ? std::string_view{} : url.substr(pathAt);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host;
    std::string_view port;
    bool hasPort = false;
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            hasPort = true;
            port = after.substr(1);
        }
        in6_addr probe{};
        if (inet_pton(AF_INET6, std::string(host).c_str(), &probe) != 1) return std::nullopt;
    } else {
        std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            hasPort = true;
            port = authority.substr(colon + 1);
        }
        for (char c : host)
            if (!IsHostChar(c)) return std::nullopt;
    }
    if (host.empty()) return std::nullopt;
    // The address rule reads the host with libcurl's parser; where the two readings could send
    // the link to different places (loopback or not), the address is refused.
    const std::string ruled = UrlPolicy::HostOf(fullUrl);
    if (ruled.empty() || UrlPolicy::IsLoopbackHost(ruled) != UrlPolicy::IsLoopbackHost(host))
        return std::nullopt;
    out.host = std::string(host);
    out.port = out.secure ? 443 : 80;
    if (hasPort) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // from_chars stops at the first character that is no digit: "12a" yields 12 with end short
        // of the text, hence the check on end. 65536 still fits an unsigned and needs the range
        // check.
        if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value == 0 ||
            value > 65535)
            return std::nullopt;
        out.port = static_cast<uint16_t>(value);
    }
    out.target = rest.empty() || rest.front() == '?' ? "/" + std::string(rest) : std::string(rest);
    return out;
}

bool WebSocketUrl::IsLoopbackHost(std::string_view host) {
    return UrlPolicy::IsLoopbackHost(host);
}

std::string WebSocketUrl::HostHeader() const {
    std::string text = IsIPv6Literal(host) ? "[" + host + "]" : host;
    if (port != (secure ? 443 : 80)) text += ":" + std::to_string(port);
    return text;
}

std::string WebSocketUrl::Describe() const {
    std::string text = secure ? "wss://" : "ws://";
    text += IsIPv6Literal(host) ? "[" + host + "]" : host;
    return text + ":" + std::to_string(port);
}

}  // namespace tez::platform
