/*
 * Runs real requests against loopback servers and checks both what the server received and which
 * kind of outcome the caller sees. Most of the tests follow the same path: build a request, Send,
 * Wait, then read the results. They cover form encoding, body limits, time-outs, HTTP and
 * connection errors, refused addresses and the count of unfinished transfers.
 */
#include "platform/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/net/HttpTransfers.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tez::platform {
namespace {

using test::HttpAnswer;
using test::HttpExchange;
using test::LoopbackHttpServer;

TEST(HttpRequest, FormPostSendsEncodedFields) {
    LoopbackHttpServer server([](const HttpExchange&) { return HttpAnswer{200, R"({"ok":1})"}; });
    // The second field has multi-byte characters, a space and '&'. Left unencoded, the '&' would
    // split the value and the field count below would be wrong.
    auto r = HttpRequest::PostForm(server.Url("/init.php"), {{"json", R"({"a":1})"}, {"名", "关 羽&"}});
    r->Send();
    r->Wait();
    EXPECT_FALSE(r->IsNetworkError());
    EXPECT_FALSE(r->IsHttpError());
    EXPECT_EQ(r->ResponseCode(), 200);
    EXPECT_EQ(r->Text(), R"({"ok":1})");
    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].target, "/init.php");
    EXPECT_EQ(got[0].headers["content-type"], "application/x-www-form-urlencoded");
    auto fields = got[0].FormFields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"json", R"({"a":1})"}));
    EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"名", "关 羽&"}));
}

TEST(HttpRequest, ABodyPastItsLimitEndsTheTransfer) {
    LoopbackHttpServer server([](const HttpExchange&) {
        return HttpAnswer{200, std::string(5000, 'x'), "text/plain"};
    });
    struct Case {
        const char* name;
        int64_t limit;
        // The body is 5000 bytes, so the cases sit on both sides of the limit: 5000 still passes,
        // 4999 fails, and 0 switches the check off.
        bool fails;
    } cases[] = {{"no limit", 0, false}, {"the exact length", 5000, false}, {"one byte short", 4999, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = HttpRequest::Get(server.Url("/big"));
        r->SetMaxBodyBytes(c.limit);
        r->Send();
        r->Wait();
        EXPECT_EQ(r->IsNetworkError(), c.fails);
        if (c.fails) {
            EXPECT_EQ(r->Error(), "response body larger than 4999 bytes");
        } else {
            EXPECT_EQ(r->Text().size(), 5000u);
        }
    }
}

TEST(HttpRequest, OutcomesByKind) {
    LoopbackHttpServer server([](const HttpExchange& ex) {
        if (ex.target == "/fail") return HttpAnswer{500, "oops"};
        if (ex.target == "/slow")
            return HttpAnswer{200, "late", "text/plain", std::chrono::milliseconds(2000)};
        return HttpAnswer{200, ex.body};
    });
    auto raw =
        HttpRequest::PostRaw(server.Url("/echo"), "{\"x\":\"三\"}", "application/json;charset='utf-8'");
    auto fail = HttpRequest::PostForm(server.Url("/fail"), {});
    auto slow = HttpRequest::Get(server.Url("/slow"));
    // The total of 300 ms runs out long before the server's 2000 ms delay, so this request fails
    // by time-out.
    slow->SetTimeouts(1000, 300);
    // Nothing listens on port 1 of loopback.
    auto refused = HttpRequest::Get("http://127.0.0.1:1/");
    // All four are sent before the first wait, so the worker has several transfers in hand
    // together.
    for (auto* r : {&raw, &fail, &slow, &refused}) (*r)->Send();
    for (auto* r : {&raw, &fail, &slow, &refused}) (*r)->Wait();

    EXPECT_EQ(raw->Text(), "{\"x\":\"三\"}");
    // The three requests reach the server in any order.
    bool sawEcho = false;
    for (const auto& ex : server.Received()) {
        if (ex.target != "/echo") continue;
        sawEcho = true;
        EXPECT_EQ(ex.headers.at("content-type"), "application/json;charset='utf-8'");
    }
    EXPECT_TRUE(sawEcho);
    EXPECT_TRUE(fail->IsHttpError());
    // An answer with status 500 is still an answer: the transfer itself worked, so only the HTTP
    // error is set.
    EXPECT_FALSE(fail->IsNetworkError());
    EXPECT_EQ(fail->ResponseCode(), 500);
    EXPECT_EQ(fail->Error(), "HTTP/1.1 500");
    EXPECT_TRUE(slow->IsNetworkError());
    // The text comes from curl, so the test only asks that there is one.
    EXPECT_FALSE(slow->Error().empty());
    EXPECT_TRUE(refused->IsNetworkError());
}

TEST(HttpRequest, RedirectsAndRefusedAddressesFailWithoutReachingTheTarget) {
    // Where a hostile server points: it must never see a request.
    LoopbackHttpServer target([](const HttpExchange&) { return HttpAnswer{200, R"({"result":0})"}; });
    // The handler reads target by reference, so target has to be declared first and outlive this
    // server.
    LoopbackHttpServer hostile([&](const HttpExchange& ex) {
        const std::string where =
            ex.target == "/to-loopback" ? target.Url("/taken") : "http://evil.test:18080/x";
        return HttpAnswer{302, "", "text/plain", std::chrono::milliseconds(0), {{"Location", where}}};
    });
    struct Case {
        const char* name;
        std::string url;
        // Only a part of the expected text, because the full one may contain a port chosen at run
        // time.
        const char* error;
    } cases[] = {
        {"redirect to another host", hostile.Url("/elsewhere"),
         "redirect to http://evil.test:18080/x refused"},
        {"redirect to loopback", hostile.Url("/to-loopback"), "refused"},
        {"backslash before the user part",
         "http://127.0.0.1:" + std::to_string(target.Port()) + "\\@evil.test/", "address refused"},
        {"plain http elsewhere", "http://evil.test:18080/", "address refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = HttpRequest::PostForm(c.url, {{"deviceId", "d-1"}});
        r->Send();
        r->Wait();
        EXPECT_TRUE(r->IsNetworkError());
        EXPECT_NE(r->Error().find(c.error), std::string::npos) << r->Error();
    }
    // The backslash case names target's own port, so a request let through there would show up
    // here.
    EXPECT_TRUE(target.Received().empty());
    // Only the two redirect cases contact this server; the other two are refused in Send.
    EXPECT_EQ(hostile.Received().size(), 2u);
}

TEST(HttpRequest, EveryAnswerIsBoundedByDefault) {
    // One byte over the default: 4 * 1024 * 1024 + 1 = 4194305.
    constexpr size_t big = static_cast<size_t>(HttpRequest::kDefaultMaxBodyBytes) + 1;
    LoopbackHttpServer server([](const HttpExchange&) {
        return HttpAnswer{200, std::string(big, 'x'), "text/plain"};
    });
    auto r = HttpRequest::Get(server.Url("/big"));
    r->Send();
    r->Wait();
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_EQ(r->Error(),
              "response body larger than " + std::to_string(HttpRequest::kDefaultMaxBodyBytes) + " bytes");
    // The chunk that would pass the limit isn't stored, so the text kept may be shorter than the
    // limit but not longer.
    EXPECT_LE(r->Text().size(), static_cast<size_t>(HttpRequest::kDefaultMaxBodyBytes));
}

// A request counts from its Send until it is done; one refused at Send never counts.
TEST(HttpRequest, TheWorkerCountsTheTransfersItHolds) {
    std::atomic<bool> release{false};
    LoopbackHttpServer server([&](const HttpExchange&) {
        // Holds each answer back until release is set. The 10000 rounds of at least 1 ms bound the
        // wait if the test ends early, and the default total time-out of 30 s is well above their
        // nominal 10 s.
        for (int i = 0; i < 10000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return HttpAnswer{200, "{}"};
    });
    // The counter belongs to the whole process, so the test compares with its starting value
    // instead of zero.
    const int64_t before = UnfinishedHttpTransfers();
    auto a = HttpRequest::Get(server.Url("/a"));
    auto b = HttpRequest::Get(server.Url("/b"));
    auto refused = HttpRequest::Get("http://evil.test:18080/");
    a->Send();
    b->Send();
    refused->Send();
    // Neither a nor b can have finished, as the server still holds their answers. The refused one
    // adds nothing.
    EXPECT_EQ(UnfinishedHttpTransfers(), before + 2);
    release = true;
    a->Wait();
    b->Wait();
    // A request is done before it stops counting.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (UnfinishedHttpTransfers() != before && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(UnfinishedHttpTransfers(), before);
    EXPECT_FALSE(a->IsNetworkError());
}

}  // namespace
}  // namespace tez::platform
