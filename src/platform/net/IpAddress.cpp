/*
 * Parses address texts and resolves host names through Boost.Asio, converting at the edges so that
 * callers see only the platform's own address and error types.
 */
#include "platform/net/IpAddress.h"

#include "platform/net/internal/AsioAddress.h"
#include "platform/net/internal/AsioErrors.h"

namespace tez::platform {

namespace asio = boost::asio;

std::optional<IpAddress> IpAddress::TryParse(std::string_view text) {
    std::string inner(text);
    const bool bracketed = inner.size() >= 2 && inner.front() == '[' && inner.back() == ']';
    if (bracketed) inner = inner.substr(1, inner.size() - 2);
    boost::system::error_code ec;
    const asio::ip::address parsed = asio::ip::make_address(inner, ec);
    if (ec || (bracketed && !parsed.is_v6())) return std::nullopt;
    return internal::FromAsio(parsed);
}

std::string IpAddress::ToString() const {
    return internal::ToAsio(*this).to_string();
}

std::vector<IpAddress> NameLookup::Resolve(const std::string& host) {
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    boost::system::error_code ec;
    const auto results = resolver.resolve(host, "", ec);
    std::vector<IpAddress> addresses;
    if (ec) {
        const SocketError error = internal::ToSocketError(ec);
        // An unknown name is a normal answer, an empty list; other failures throw.
        if (error == SocketError::HostNotFound) return addresses;
        throw internal::ToSocketException(ec);
    }
    for (const auto& entry : results) {
        IpAddress address = internal::FromAsio(entry.endpoint().address());
        bool seen = false;
        // A resolver may list an address more than once; the first place is kept, preserving its
        // order.
        for (const auto& a : addresses) seen = seen || a == address;
        if (!seen) addresses.push_back(address);
    }
    return addresses;
}

}  // namespace tez::platform
