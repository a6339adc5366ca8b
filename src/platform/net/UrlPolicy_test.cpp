#include "platform/net/UrlPolicy.h"

#include <gtest/gtest.h>

namespace tez::platform {
namespace {

TEST(UrlPolicy, SecureOrLoopbackAddresses) {
    struct Case {
        const char* url;
        const char* host;
        bool allowed;
    };
    const Case cases[] = {
        {"https://init.example.com/client_api/x.php", "init.example.com", true},
        {"HTTPS://Init.Example.com:8443", "init.example.com", true},
        {"http://init.example.com/x.php", "init.example.com", false},
        {"http://127.0.0.1:5000/x", "127.0.0.1", true},
        {"http://127.9.8.7/x", "127.9.8.7", true},
        {"http://localhost:80/", "localhost", true},
        {"http://[::1]:8080/", "::1", true},
        // Look-alikes of loopback hosts are remote.
        {"http://127.0.0.1.evil.com/", "127.0.0.1.evil.com", false},
        {"http://127.0.0.1@evil.com/", "", false},
        // libcurl ends the authority at "/" only: the host of this one is evil.test.
        {"http://127.0.0.1:1\\@evil.test:18080/init", "", false},
        {"http://evil.test\\.127.0.0.1/", "", false},
        {"http://127.0.0.1%2f@evil/", "", false},
        {"http://127.0.0.1 .evil/", "", false},
        {"http://127.0.0.1\t/", "", false},
        {"https://init.example.com\\@x/", "", false},
        // Other spellings of loopback, read as libcurl reads them.
        {"http://127.1:5000/x", "127.0.0.1", true},
        {"http://0x7f.1/", "127.0.0.1", true},
        {"http://[0:0:0:0:0:0:0:1]/", "::1", true},
        {"ws://127.0.0.1:9/", "127.0.0.1", false},
        {"http://evil.com?h=127.0.0.1", "evil.com", false},
        {"http://1270.0.0.1/", "1270.0.0.1", false},
        {"ftp://127.0.0.1/", "127.0.0.1", false},
        {"https://", "", false},
        {"init.example.com/x.php", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlPolicy::HostOf(c.url), c.host);
        EXPECT_EQ(UrlPolicy::IsSecureOrLoopback(c.url), c.allowed);
    }
}

}  // namespace
}  // namespace tez::platform
