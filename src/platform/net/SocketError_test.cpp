#include "platform/net/SocketError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tez::platform {
namespace {

TEST(SocketError, SystemErrorsMapToTheCasesTheConnectionCodeTells) {
    struct Case {
        int errnoValue;
        SocketError expected;
        int32_t code;
    };
    const Case cases[] = {
        {ECONNRESET, SocketError::ConnectionReset, 10054},
        // Writing after the peer went away is a reset too.
        {EPIPE, SocketError::ConnectionReset, 10054},
        {ECONNREFUSED, SocketError::ConnectionRefused, 10061},
        {EAGAIN, SocketError::WouldBlock, 10035},
        {EWOULDBLOCK, SocketError::WouldBlock, 10035},
        {ETIMEDOUT, SocketError::TimedOut, 10060},
        {EACCES, SocketError::AccessDenied, 10013},
        {0, SocketError::Success, 0},
        {EINVAL, SocketError::OtherError, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errnoValue);
        const SocketError error = SocketErrorFromErrno(c.errnoValue);
        EXPECT_EQ(error, c.expected);
        EXPECT_EQ(SocketException(error, "x").ErrorCode(), c.code);
    }
}

TEST(SocketError, ExceptionTextNamesTheErrorItsCodeAndTheDetail) {
    EXPECT_STREQ(SocketException(SocketError::ConnectionRefused, "Connection refused").what(),
                 "ConnectionRefused (10061): Connection refused");
    EXPECT_STREQ(SocketException(SocketError::WouldBlock, "").what(), "WouldBlock (10035)");
}

}  // namespace
}  // namespace tez::platform
