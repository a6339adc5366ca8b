// The one translation of Asio's error codes into the platform's socket errors.
#pragma once

#include <utility>  // boost 1.74 asio needs it under C++20

#include <boost/asio.hpp>

#include "platform/net/SocketError.h"

namespace tez::platform::internal {

inline SocketError ToSocketError(const boost::system::error_code& ec) {
    namespace error = boost::asio::error;
    if (ec.category() == boost::system::system_category()) return SocketErrorFromErrno(ec.value());
    if (ec == error::host_not_found || ec == error::no_data) return SocketError::HostNotFound;
    if (ec == error::host_not_found_try_again) return SocketError::TryAgain;
    // The peer ended the stream: the connection code counts that as a reset.
    if (ec == error::eof) return SocketError::ConnectionReset;
    return SocketError::OtherError;
}

inline SocketException ToSocketException(const boost::system::error_code& ec) {
    return SocketException(ToSocketError(ec), ec.message());
}

}  // namespace tez::platform::internal
