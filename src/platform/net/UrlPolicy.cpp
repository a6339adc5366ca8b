#include "platform/net/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tez::platform {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string SchemeOf(std::string_view url) {
    const size_t colon = url.find("://");
    return colon == std::string_view::npos ? std::string() : Lower(url.substr(0, colon));
}

// Four decimal octets, the first 127.
bool IsLoopbackIPv4(std::string_view host) {
    int octets = 0;
    int first = -1;
    size_t pos = 0;
    while (pos <= host.size()) {
        const size_t dot = std::min(host.find('.', pos), host.size());
        const std::string_view part = host.substr(pos, dot - pos);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || part.size() > 3 || ec != std::errc() || end != part.data() + part.size() ||
            value > 255) {
            return false;
        }
        if (octets == 0) first = value;
        ++octets;
        pos = dot + 1;
    }
    return octets == 4 && first == 127;
}

}  // namespace

std::string UrlPolicy::HostOf(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return {};
    std::string_view rest = url.substr(schemeEnd + 3);
    rest = rest.substr(0, std::min(rest.find_first_of("/?#\\"), rest.size()));
    // The host follows the last "@" of the authority (a user part may hold anything else).
    const size_t at = rest.rfind('@');
    if (at != std::string_view::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        if (close == std::string_view::npos) return {};
        return Lower(rest.substr(1, close - 1));
    }
    return Lower(rest.substr(0, std::min(rest.find(':'), rest.size())));
}

bool UrlPolicy::IsLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "::1" || IsLoopbackIPv4(host);
}

bool UrlPolicy::IsSecureOrLoopback(std::string_view url) {
    const std::string host = HostOf(url);
    if (host.empty()) return false;
    const std::string scheme = SchemeOf(url);
    return scheme == "https" || (scheme == "http" && IsLoopbackHost(host));
}

}  // namespace tez::platform
