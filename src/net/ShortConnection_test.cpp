/*
 * Runs ShortConnection against an HTTP server on loopback and checks the form sent, the task ids
 * and what the callback gets for good and bad answers. A test passes Record() as the callback,
 * pumps frames with Wait until enough replies have come and then looks into replies. The NetTest
 * base resets the static state before and after a test, which is why ids can be checked as plain
 * numbers.
 */
#include "net/ShortConnection.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/json/JsonMapper.h"
#include "net/NetTestFixture.h"
#include "tests/support/FramePump.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tez {
namespace {

using test::HttpAnswer;
using test::HttpExchange;
using test::LoopbackHttpServer;
using TezJson::JsonData;

struct Reply {
    bool err = false;
    JsonData value{nullptr};
};

class ShortConnectionTest : public test::NetTest {
  protected:
    ShortNet::ResultCallBack Record() {
        return [this](bool err, const JsonData& value) { replies.push_back(Reply{err, value}); };
    }
    // Replies arrive as frames are pumped, so a test must wait here before it reads replies[0].
    bool Wait(size_t n = 1) {
        return test::PumpFramesUntil([&] { return replies.size() >= n; });
    }
    std::vector<Reply> replies;
};

TEST_F(ShortConnectionTest, SendsTheObjectAsTheOneFieldJsonAndParsesTheReply) {
    LoopbackHttpServer server([](const HttpExchange&) {
        return HttpAnswer{200, R"({"result":1,"x":"值"})"};
    });
    JsonData obj = TezJson::JsonMapper::ToObject(R"({"a":1})");
    EXPECT_EQ(ShortConnection::RequestPhp(server.Url("/cfg"), obj, Record()), 1u);
    EXPECT_TRUE(ShortConnection::running);
    ASSERT_TRUE(Wait());
    ASSERT_FALSE(replies[0].err);
    EXPECT_EQ(replies[0].value.ToJson(), R"({"result":1,"x":"值"})");
    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    using Fields = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(got[0].FormFields(), (Fields{{"json", R"({"a":1})"}}));
}

// Both calls fill the same static form within one frame; the second would overwrite the first if a
// request did not keep its own copy.
TEST_F(ShortConnectionTest, TwoRequestsInOneFrameEachSendTheirOwnForm) {
    LoopbackHttpServer server([](const HttpExchange& ex) {
        // A request without its form gets an empty reply, which the body check then reports.
        const auto fields = ex.FormFields();
        // Echoes the form's value, so the reply shows what each request sent.
        return HttpAnswer{200, fields.empty() ? std::string() : fields[0].second};
    });
    EXPECT_EQ(
        ShortConnection::RequestPhp(server.Url("/a"), TezJson::JsonMapper::ToObject(R"({"n":1})"), Record()),
        1u);
    EXPECT_EQ(
        ShortConnection::RequestPhp(server.Url("/b"), TezJson::JsonMapper::ToObject(R"({"n":2})"), Record()),
        2u);
    ASSERT_TRUE(Wait(2));
    std::vector<std::string> bodies;
    for (const auto& r : replies) {
        EXPECT_FALSE(r.err);
        bodies.push_back(r.value.ToJson());
    }
    // Sorted because the two answers may come in either order.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{R"({"n":1})", R"({"n":2})"}));
}

TEST_F(ShortConnectionTest, FailuresReachTheCallbackInTheirTwoForms) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool wantObject;  // (true, {}) rather than (true, null)
        int wantErrorLines;
    };
    // The first body parses to nothing, the second makes the parser throw and the third is empty;
    // these three end as an empty object. The 500 has a valid JSON body that is not parsed, hence
    // no decoding line.
    const Case cases[] = {
        {"not json, skipped by the reader", 200, "<html>oops</html>", true, 1},
        {"not json, refused by the reader", 200, "abc}", true, 1},
        {"empty body", 200, "", true, 1},
        {"http 500", 500, R"({"result":1})", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replies.clear();
        log.Clear();
        LoopbackHttpServer server([&](const HttpExchange&) { return HttpAnswer{c.status, c.body}; });
        ShortConnection::RequestPhp(server.Url("/cfg"), TezJson::JsonData::NewObject(), Record());
        ASSERT_TRUE(Wait());
        EXPECT_TRUE(replies[0].err);
        if (c.wantObject) {
            ASSERT_FALSE(replies[0].value.IsNull());
            EXPECT_EQ(replies[0].value.ToJson(), "{}");
        } else {
            EXPECT_TRUE(replies[0].value.IsNull());
        }
        EXPECT_EQ(log.Count(platform::LogType::Error, " 通信解码错误 url = "), c.wantErrorLines);
    }
}

}  // namespace
}  // namespace tez
