#include "platform/net/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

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

// RFC 3986: unreserved, sub-delims, and the ":" and brackets of a port and an
// IPv6 literal.
bool IsAuthorityChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return c != '\0' && std::strchr("-._~!$&'()*+,;=:[]", c) != nullptr;
}

struct CurlUrlFree {
    void operator()(CURLU* h) const { curl_url_cleanup(h); }
};
struct CurlTextFree {
    void operator()(char* text) const { curl_free(text); }
};

}  // namespace

bool UrlPolicy::HasPlainAuthority(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return false;
    std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, std::min(rest.find_first_of("/?#"), rest.size()));
    return !authority.empty() && std::all_of(authority.begin(), authority.end(), IsAuthorityChar);
}

std::string UrlPolicy::HostOf(std::string_view url) {
    if (!HasPlainAuthority(url)) return {};
    // A NUL inside the text would end it early for libcurl.
    if (url.find('\0') != std::string_view::npos) return {};
    std::unique_ptr<CURLU, CurlUrlFree> handle(curl_url());
    if (!handle) return {};
    const std::string text(url);
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return {};
    char* raw = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_HOST, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
    std::unique_ptr<char, CurlTextFree> host(raw);
    std::string out = Lower(host.get());
    if (out.size() >= 2 && out.front() == '[' && out.back() == ']') out = out.substr(1, out.size() - 2);
    return out;
}

bool UrlPolicy::IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    if (lower == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, lower.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, lower.c_str(), &v6) == 1) {
        static const in6_addr kLoopback = IN6ADDR_LOOPBACK_INIT;
        return std::equal(std::begin(v6.s6_addr), std::end(v6.s6_addr), std::begin(kLoopback.s6_addr));
    }
    return false;
}

bool UrlPolicy::IsSecureOrLoopback(std::string_view url) {
    const std::string host = HostOf(url);
    if (host.empty()) return false;
    const std::string scheme = SchemeOf(url);
    return scheme == "https" || (scheme == "http" && IsLoopbackHost(host));
}

}  // namespace tez::platform
