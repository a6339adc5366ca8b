#include "platform/net/HostAddress.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include "tests/support/Localhost.h"

namespace tez::platform {
namespace {

TEST(HostAddress, FirstIPv4OrEmpty) {
    if (!tez::test::LocalhostIsLoopback()) GTEST_SKIP() << tez::test::kLocalhostNotLoopback;
    EXPECT_EQ(HostAddress::FirstIPv4Of("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(HostAddress::FirstIPv4Of("localhost"), "127.0.0.1");
    EXPECT_EQ(HostAddress::FirstIPv4Of("::1"), "") << "an IPv6 address has no IPv4 one";
    EXPECT_EQ(HostAddress::FirstIPv4Of(""), "");
    // The own host: empty or one IPv4 address in dotted form.
    const std::string own = HostAddress::FirstIPv4OfOwnHost();
    in_addr parsed{};
    EXPECT_TRUE(own.empty() || inet_pton(AF_INET, own.c_str(), &parsed) == 1) << own;
}

}  // namespace
}  // namespace tez::platform
