// Which addresses the client may reach: https, with certificate checks on (HttpRequest keeps
// them on), or plain http to a loopback host (tests and local tools). Addresses that come from
// shipped or downloaded data go through this check before anything is sent to them.
//
// The host is read by libcurl's own URL parser, the one the transfer uses, so the rule and the
// request can never disagree on where an address goes. An authority holding anything outside
// RFC 3986 (a "\", a space, a control character) or user information ("user@host") is not an
// address of ours, whatever a parser makes of it.
#pragma once

#include <string>
#include <string_view>

namespace tez::platform {

class UrlPolicy {
  public:
    // The host of an absolute address as libcurl reads it, lower case, without brackets for
    // IPv6 (IPv4 in its dotted form: "http://127.1/" gives "127.0.0.1"); "" when the text has
    // no scheme or no host, libcurl does not read it, or its authority is refused (above).
    // Any scheme of the form RFC 3986 allows is read (ws:// too).
    static std::string HostOf(std::string_view url);
    // "localhost", 127.0.0.0/8 or ::1, in any of the forms inet_pton reads.
    static bool IsLoopbackHost(std::string_view host);
    // https with a host, or http to a loopback host.
    static bool IsSecureOrLoopback(std::string_view url);
    // The authority of "scheme://authority[/?#...]" holds only characters RFC 3986 allows in a
    // host and port (unreserved, sub-delims, ":", "[" and "]"); no "@", no "%", no "\".
    static bool HasPlainAuthority(std::string_view url);
};

}  // namespace tez::platform
