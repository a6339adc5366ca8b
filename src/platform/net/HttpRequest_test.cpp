#include "platform/net/HttpRequest.h"

#include <gtest/gtest.h>

#include "tests/support/LoopbackHttpServer.h"

namespace tez::platform {
namespace {

using test::HttpAnswer;
using test::HttpExchange;
using test::LoopbackHttpServer;

TEST(HttpRequest, FormPostSendsEncodedFields) {
    LoopbackHttpServer server([](const HttpExchange&) { return HttpAnswer{200, R"({"ok":1})"}; });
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

TEST(HttpRequest, MaxBodyBytesEndsLongerBodies) {
    LoopbackHttpServer server([](const HttpExchange&) { return HttpAnswer{200, std::string(5000, 'v'), "video/mp4"}; });
    struct Case {
        const char* name;
        int64_t limit;
        bool networkError;
        size_t kept;
    };
    const Case cases[] = {
        {"no limit", 0, false, 5000},
        {"exactly the body", 5000, false, 5000},
        {"one byte short", 4999, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = HttpRequest::Get(server.Url("/a.mp4"));
        r->SetMaxBodyBytes(c.limit);
        r->Send();
        r->Wait();
        EXPECT_EQ(r->IsNetworkError(), c.networkError);
        if (c.networkError) EXPECT_EQ(r->Error(), "body over 4999 bytes");
        else EXPECT_EQ(r->Text().size(), c.kept);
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
    slow->SetTimeouts(1000, 300);
    // Nothing listens on port 1 of loopback.
    auto refused = HttpRequest::Get("http://127.0.0.1:1/");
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
    EXPECT_FALSE(fail->IsNetworkError());
    EXPECT_EQ(fail->ResponseCode(), 500);
    EXPECT_EQ(fail->Error(), "HTTP/1.1 500");
    EXPECT_TRUE(slow->IsNetworkError());
    EXPECT_FALSE(slow->Error().empty());
    EXPECT_TRUE(refused->IsNetworkError());
}

}  // namespace
}  // namespace tez::platform
