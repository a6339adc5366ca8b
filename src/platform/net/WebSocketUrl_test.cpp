/*
 * Checks the address parser from three sides: addresses it must take apart, addresses it must
 * refuse, and hosts that do or do not count as loopback. The tests are tables run in a loop, with
 * the input as the trace text, so a failure names its row. No network is used.
 */
#include "platform/net/WebSocketUrl.h"

#include <gtest/gtest.h>

namespace tez::platform {
namespace {

TEST(WebSocketUrl, ParsesTheAddressesTheConnectionsUse) {
    struct Case {
        const char* url;
        bool secure;
        const char* host;
        uint16_t port;
        const char* target;
        const char* hostHeader;
        const char* described;
    } cases[] = {
        {"wss://game.example.com:8443/ws?token=abc", true, "game.example.com", 8443, "/ws?token=abc",
         "game.example.com:8443", "wss://game.example.com:8443"},
        {"ws://127.0.0.1:9000", false, "127.0.0.1", 9000, "/", "127.0.0.1:9000", "ws://127.0.0.1:9000"},
        {"ws://chat.example.com?serverId=3&token=t", false, "chat.example.com", 80, "/?serverId=3&token=t",
         "chat.example.com", "ws://chat.example.com:80"},
        {"WSS://Host.example", true, "Host.example", 443, "/", "Host.example", "wss://Host.example:443"},
        {"wss://[::1]:7000/p", true, "::1", 7000, "/p", "[::1]:7000", "wss://[::1]:7000"},
        {"wss://h.example:443/", true, "h.example", 443, "/", "h.example", "wss://h.example:443"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto url = WebSocketUrl::Parse(c.url);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->secure, c.secure);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
        EXPECT_EQ(url->HostHeader(), c.hostHeader);
        EXPECT_EQ(url->Describe(), c.described);
    }
}

TEST(WebSocketUrl, RefusesWhatIsNoWebSocketAddress) {
    const char* cases[] = {
        "",
        "http://example.com/",
        "ws://",
        "ws://:80",
        "ws://h:0",
        "ws://h:65536",
        "ws://h:12a",
        "ws://h:",
        "ws://user@h/",
        "ws://h/#part",
        "ws://[::1",
        "ws://[zz]:1",
        "ws://[::1]x",
        "ws://bad host",
        // The address rule reads these elsewhere than a plain split would.
        "ws://127.0.0.1\\@evil.test/",
        "ws://127.0.0.1\\evil/",
        "ws://127.1/",
        "wss//h",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(WebSocketUrl::Parse(c).has_value());
    }
}

TEST(WebSocketUrl, LoopbackHosts) {
    // "0:0:0:0:0:0:0:1" is ::1 written out, so comparing text would miss it, and
    // "127.0.0.1.example" would fool a test of the prefix.
    struct Case {
        const char* host;
        bool loopback;
    } cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"127.255.0.9", true},
        {"::1", true},
        {"0:0:0:0:0:0:0:1", true},
        {"128.0.0.1", false},
        {"10.0.0.1", false},
        {"0.0.0.0", false},
        {"::", false},
        {"::ffff:8.8.8.8", false},
        {"localhost.example.com", false},
        {"example.com", false},
        {"", false},
        {"127.0.0.1.example", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(WebSocketUrl::IsLoopbackHost(c.host), c.loopback);
    }
}

}  // namespace
}  // namespace tez::platform
