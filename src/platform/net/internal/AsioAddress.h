// Conversions between IpAddress and Asio's address, for the socket sources only.
#pragma once

#include <algorithm>
#include <utility>  // boost 1.74 asio needs it under C++20

#include <boost/asio.hpp>

#include "platform/net/IpAddress.h"

namespace tez::platform::internal {

// Both directions copy the raw address bytes in network order, and the family decides how many
// count: the first four for IPv4, all sixteen for IPv6.
inline IpAddress FromAsio(const boost::asio::ip::address& address) {
    std::array<uint8_t, 16> bytes{};
    if (address.is_v4()) {
        const auto v4 = address.to_v4().to_bytes();
        std::copy(v4.begin(), v4.end(), bytes.begin());
        return IpAddress(AddressFamily::InterNetwork, bytes);
    }
    // The early return above matters here, since to_v6 throws on an IPv4 address.
    const auto v6 = address.to_v6().to_bytes();
    std::copy(v6.begin(), v6.end(), bytes.begin());
    return IpAddress(AddressFamily::InterNetworkV6, bytes);
}

inline boost::asio::ip::address ToAsio(const IpAddress& address) {
    const auto& b = address.Bytes();
    if (address.Family() == AddressFamily::InterNetwork)
        return boost::asio::ip::address_v4(boost::asio::ip::address_v4::bytes_type{b[0], b[1], b[2], b[3]});
    // Any family other than InterNetwork ends up here as IPv6.
    boost::asio::ip::address_v6::bytes_type v6{};
    std::copy(b.begin(), b.end(), v6.begin());
    return boost::asio::ip::address_v6(v6);
}

}  // namespace tez::platform::internal
