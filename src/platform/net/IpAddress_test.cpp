/*
 * Checks address parsing against a table of texts, and name look-up against localhost and a
 * literal address.
 */
#include "platform/net/IpAddress.h"

#include <gtest/gtest.h>

#include "tests/support/Localhost.h"

namespace tez::platform {
namespace {

TEST(IpAddress, ParsesAddressTextsOnly) {
    struct Case {
        const char* text;
        bool parses;
        AddressFamily family;
        const char* canonical;
    };
    // The failing rows cover brackets around IPv4, a missing closing bracket, a host name, a part
    // above 255 and empty text. Their family and canonical text are fillers that aren't compared.
    const Case cases[] = {
        {"127.0.0.1", true, AddressFamily::InterNetwork, "127.0.0.1"},
        {"::1", true, AddressFamily::InterNetworkV6, "::1"},
        {"[::1]", true, AddressFamily::InterNetworkV6, "::1"},
        {"[2001:db8::7]", true, AddressFamily::InterNetworkV6, "2001:db8::7"},
        {"[127.0.0.1]", false, {}, ""},
        {"[::1", false, {}, ""},
        {"localhost", false, {}, ""},
        {"256.0.0.1", false, {}, ""},
        {"", false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto address = IpAddress::TryParse(c.text);
        // Must be an ASSERT: the lines below dereference the address, which would be invalid if
        // parsing had failed.
        ASSERT_EQ(address.has_value(), c.parses);
        if (!c.parses) continue;
        EXPECT_EQ(address->Family(), c.family);
        EXPECT_EQ(address->ToString(), c.canonical);
    }
}

TEST(IpAddress, NameLookUpGivesLoopbackForLocalhostAndAnAddressTextItself) {
    // Depends on how the machine resolves localhost, so it is skipped where that isn't loopback.
    if (!tez::test::LocalhostIsLoopback()) GTEST_SKIP() << tez::test::kLocalhostNotLoopback;
    const auto local = NameLookup::Resolve("localhost");
    ASSERT_FALSE(local.empty());
    // Either family may come back, alone or with the other, so each address is checked by itself.
    for (const auto& a : local) {
        SCOPED_TRACE(a.ToString());
        EXPECT_TRUE(a.ToString() == "127.0.0.1" || a.ToString() == "::1");
    }
    // An address text resolves to itself without asking anyone.
    const auto literal = NameLookup::Resolve("127.0.0.1");
    ASSERT_EQ(literal.size(), 1u);
    EXPECT_EQ(literal[0].ToString(), "127.0.0.1");
}

}  // namespace
}  // namespace tez::platform
