#include "platform/net/HttpDownload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"

namespace tez::platform {
namespace {

using test::HttpAnswer;
using test::HttpExchange;
using test::LoopbackHttpServer;

TEST(HttpDownload, ProbeReadsTheHeadOfAGet) {
    LoopbackHttpServer server([](const HttpExchange& ex) {
        if (ex.target == "/missing") return HttpAnswer{404, "no"};
        return HttpAnswer{200,
                          std::string(100000, 'x'),
                          "application/octet-stream",
                          {},
                          {{"ETag", "\"v1\""}, {"Accept-Ranges", "bytes"}}};
    });
    HttpDownloadResult r = HttpDownload::Probe(server.Url("/pkg"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.head.status, 200);
    EXPECT_EQ(r.head.Header("etag"), "\"v1\"");
    EXPECT_EQ(r.head.Header("accept-ranges"), "bytes");
    EXPECT_EQ(r.head.Header("content-length"), "100000");
    EXPECT_EQ(r.head.Header("x-none"), std::nullopt);
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].method, "GET");
    EXPECT_EQ(server.Received()[0].headers.count("range"), 0u);

    HttpDownloadResult missing = HttpDownload::Probe(server.Url("/missing"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.head.status, 404);
}

TEST(HttpDownload, GetHandsTheBodyOverInBoundedReadsAndSendsTheRange) {
    const std::string body(200000, 'b');
    LoopbackHttpServer server([&](const HttpExchange&) {
        return HttpAnswer{
            206, body, "application/octet-stream", {}, {{"Content-Range", "bytes 5-200004/200005"}}};
    });
    std::string got;
    size_t largest = 0;
    long headStatus = 0;
    HttpDownloadResult r = HttpDownload::Get(
        server.Url("/pkg"), 5,
        [&](const HttpResponseHead& head) {
            headStatus = head.status;
            EXPECT_EQ(HttpDownload::ContentRangeStart(head.Header("content-range").value_or("")), 5);
            return true;
        },
        [&](std::string_view bytes) {
            largest = std::max(largest, bytes.size());
            got.append(bytes);
            return true;
        });
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(headStatus, 206);
    EXPECT_EQ(got, body);
    EXPECT_LE(largest, HttpDownload::kReadSize);
    EXPECT_EQ(server.Received()[0].headers["range"], "bytes=5-");
}

TEST(HttpDownload, GetStopsWhenACallbackSaysSoAndFailsOnErrorStatus) {
    LoopbackHttpServer server([](const HttpExchange& ex) {
        if (ex.target == "/gone") return HttpAnswer{404, "not here"};
        return HttpAnswer{200, std::string(500000, 'c')};
    });
    struct Case {
        const char* name;
        const char* path;
        bool stopAtHead;
        bool ok, stopped;
        bool anyData;
    };
    const Case cases[] = {
        {"stop at the first read", "/pkg", false, false, true, true},
        {"stop at the head", "/pkg", true, false, true, false},
        {"404: no body handed over", "/gone", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t reads = 0;
        HttpDownloadResult r = HttpDownload::Get(
            server.Url(c.path), -1, [&](const HttpResponseHead&) { return !c.stopAtHead; },
            [&](std::string_view) {
                ++reads;
                return false;
            });
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.stopped, c.stopped);
        EXPECT_EQ(reads > 0, c.anyData);
        EXPECT_LE(reads, 1u);
    }
}

TEST(HttpDownload, ARefusedConnectionIsANetworkError) {
    uint16_t port = 0;
    {
        LoopbackHttpServer server;
        port = server.Port();
    }
    HttpDownloadResult r = HttpDownload::Get(
        "http://127.0.0.1:" + std::to_string(port) + "/x", -1, [](const HttpResponseHead&) { return true; },
        [](std::string_view) { return true; });
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.networkError);
}

// Redirects go through the address rule, https only; the head of a redirect reaches nobody.
TEST(HttpDownload, RedirectsAndAddressesOutsideTheRuleAreRefused) {
    LoopbackHttpServer target([](const HttpExchange&) {
        return HttpAnswer{200, "package", "application/octet-stream"};
    });
    LoopbackHttpServer hostile([&](const HttpExchange& ex) {
        const std::string where =
            ex.target == "/plain" ? target.Url("/p") : "https://127.0.0.1:1\\@evil.test/p";
        return HttpAnswer{302, "moved", "text/plain", std::chrono::milliseconds(0), {{"Location", where}}};
    });
    struct Case {
        const char* name;
        std::string url;
        std::string error;
    } cases[] = {
        {"to plain http", hostile.Url("/plain"), "redirect to " + target.Url("/p") + " refused (https only)"},
        {"to a backslash address", hostile.Url("/odd"), "refused"},
        {"a backslash address", "http://127.0.0.1:" + std::to_string(target.Port()) + "\\@evil.test/p",
         "address refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int heads = 0;
        std::string body;
        HttpDownloadResult r = HttpDownload::Get(
            c.url, -1, [&](const HttpResponseHead&) { return ++heads, true; },
            [&](std::string_view bytes) { return body.append(bytes), true; });
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.networkError);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(heads, 0);
        EXPECT_EQ(body, "");
    }
    EXPECT_TRUE(target.Received().empty());
}

TEST(HttpDownload, ContentRangeStartReadsOnlyAByteRange) {
    struct Case {
        const char* text;
        std::optional<int64_t> start;
    };
    const Case cases[] = {
        {"bytes 0-9/10", 0},          {"bytes 1234-2000/2001", 1234},  {" bytes 7-8/*", 7},
        {"bytes */10", std::nullopt}, {"items 0-9/10", std::nullopt},  {"bytes 5", std::nullopt},
        {"", std::nullopt},           {"bytes -5-9/10", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HttpDownload::ContentRangeStart(c.text), c.start);
    }
}

}  // namespace
}  // namespace tez::platform
