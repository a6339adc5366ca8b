/*
 * Checks the address parsing, host look-up and constructor guard of the socket classes. A table of
 * texts goes through the static parser, loopback hosts through the resolver, and both socket kinds
 * are built with a null engine to see them throw.
 */
#include "net/ISocket.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"
#include "net/SocketTcp.h"
#include "net/SocketUdp.h"
#include "tests/support/Localhost.h"

namespace tez::sockets {
namespace {

TEST(ISocket, AddressesParseAsHostColonPort) {
    struct Case {
        const char* text;
        bool parses;
        const char* address;
        uint16_t port;
    };
    const Case cases[] = {
        {"127.0.0.1:9000", true, "127.0.0.1", 9000},
        {"game.example:0", true, "game.example", 0},
        {"h:65535", true, "h", 65535},
        {"[::1]:80", true, "[::1]", 80},
        {"[2001:db8::7]:443", true, "[2001:db8::7]", 443},
        // A second colon outside brackets: an IPv6 address needs them.
        {"a:b:80", false, "", 0},
        {"::1:80", false, "", 0},
        {"[::1]", false, "", 0},
        {"h:65536", false, "", 0},
        {"h:-1", false, "", 0},
        {"h:+80", false, "", 0},
        {"h:80x", false, "", 0},
        {"h:", false, "", 0},
        {":80", false, "", 0},
        {"host", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Neither value is expected by a row that parses, so a parse that reported success without
        // writing its outputs would fail below.
        std::string address = "unchanged";
        uint16_t port = 7;
        ASSERT_EQ(ISocket::tryParseAddress(c.text, address, port), c.parses);
        if (!c.parses) continue;
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(port, c.port);
    }
}

TEST(ISocket, AnAddressTextIsItsOwnIpAddressAndANameIsLookedUp) {
    // The look-up of "localhost" depends on the machine's set-up, so the whole test is skipped
    // where it would not give loopback.
    if (!tez::test::LocalhostIsLoopback()) GTEST_SKIP() << tez::test::kLocalhostNotLoopback;
    EXPECT_EQ(ISocket::getIpAddress("127.0.0.1")->ToString(), "127.0.0.1");
    EXPECT_EQ(ISocket::getIpAddress("[::1]")->ToString(), "::1");
    // The first IPv4 address of the look-up comes before any IPv6 one.
    EXPECT_EQ(ISocket::getIpAddress("localhost")->ToString(), "127.0.0.1");
}

TEST(ISocket, EverySocketKindNeedsItsEngine) {
    try {
        // A try block instead of EXPECT_THROW, so that the message can be compared as well as the
        // type.
        SocketTcp tcp(nullptr);
        ADD_FAILURE() << "built without an engine";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Can't init without peer");
    }
    EXPECT_THROW(SocketUdp(nullptr), ArgumentException);
}

}  // namespace
}  // namespace tez::sockets
