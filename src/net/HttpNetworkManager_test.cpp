/*
 * Drives the manager against a loopback HTTP server and pumps frames until the callback has run.
 * Each test posts with Record() as the callback, calls Wait(), then checks the stored outcome,
 * what the server received, or the warnings logged.
 */
#include "net/HttpNetworkManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "net/NetTestFixture.h"
#include "tests/support/FramePump.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tez {
namespace {

using test::HttpAnswer;
using test::HttpExchange;
using test::LoopbackHttpServer;

struct Outcome {
    bool isError = false;
    std::string text;
    int64_t frame = 0;
};

// The optional outcome doubles as the "answered" flag, so a test that sends a second request must
// empty it first.
class HttpNetworkManagerTest : public test::NetTest {
  protected:
    HttpNetworkManager::Callback Record() {
        return [this](bool isError, const std::string& text) {
            outcome = Outcome{isError, text, platform::Engine::FrameCount()};
        };
    }
    bool Wait() {
        return test::PumpFramesUntil([this] { return outcome.has_value(); });
    }
    std::optional<Outcome> outcome;
};

TEST_F(HttpNetworkManagerTest, FormPostSendsFieldsInOrderAndAnswersOnALaterFrame) {
    LoopbackHttpServer server([](const HttpExchange&) {
        return HttpAnswer{200, "hello 你好, a longer body than the small-string buffer"};
    });
    const int64_t startFrame = platform::Engine::FrameCount();
    HttpNetworkManager::Instance()->Post(server.Url("/p"), {{"b", "2 & 3"}, {"a", "值"}}, Record());
    // Post only starts the routine, which waits at least one frame before it looks at the request,
    // so nothing can have been recorded yet.
    EXPECT_FALSE(outcome.has_value());
    ASSERT_TRUE(Wait());
    EXPECT_FALSE(outcome->isError);
    EXPECT_EQ(outcome->text, "hello 你好, a longer body than the small-string buffer");
    EXPECT_GT(outcome->frame, startFrame);
    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // "b" stays ahead of "a" because the form is a vector of pairs and not a sorted map; the "&"
    // and the Chinese value must come through form encoding unchanged.
    EXPECT_EQ(got[0].FormFields(), (Fields{{"b", "2 & 3"}, {"a", "值"}}));
}

TEST_F(HttpNetworkManagerTest, JsonPostSetsTheContentTypeExactly) {
    LoopbackHttpServer server([](const HttpExchange&) { return HttpAnswer{200, "{}"}; });
    HttpNetworkManager::Instance()->PostJson(server.Url("/j"), R"({"k":"v"})", Record());
    ASSERT_TRUE(Wait());
    EXPECT_FALSE(outcome->isError);
    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, R"({"k":"v"})");
    EXPECT_EQ(got[0].headers["content-type"], "application/json;charset='utf-8'");
}

TEST_F(HttpNetworkManagerTest, HttpErrorStatusIsAFailureWithFiveWarningLines) {
    LoopbackHttpServer server([](const HttpExchange&) { return HttpAnswer{500, "server broke"}; });
    HttpNetworkManager::Instance()->Post(server.Url("/p"), {{"a", "1"}}, Record());
    ASSERT_TRUE(Wait());
    EXPECT_TRUE(outcome->isError);
    // On failure the callback gets the platform's error description, and the body the server sent
    // is not passed on.
    EXPECT_NE(outcome->text, "server broke");
    EXPECT_NE(outcome->text.find("500"), std::string::npos);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 5);
    EXPECT_TRUE(log.Contains("responseCode: 500"));

    // 4xx counts too; a JSON post logs nothing.
    outcome.reset();
    // The five warnings of the first request would otherwise be counted against the zero expected
    // of the JSON post.
    log.Clear();
    server.SetHandler([](const HttpExchange&) { return HttpAnswer{404, "{}"}; });
    HttpNetworkManager::Instance()->PostJson(server.Url("/j"), "{}", Record());
    ASSERT_TRUE(Wait());
    EXPECT_TRUE(outcome->isError);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0);
}

TEST_F(HttpNetworkManagerTest, ConnectionFailureAndSilentServerEndInErrors) {
    std::string refusedUrl;
    {
        // The server lives only for this block, so the URL outlasts it and nothing answers there
        // any more.
        LoopbackHttpServer closed;
        refusedUrl = closed.Url("/gone");
    }
    HttpNetworkManager::Instance()->Post(refusedUrl, {}, Record());
    ASSERT_TRUE(Wait());
    EXPECT_TRUE(outcome->isError);
    EXPECT_FALSE(outcome->text.empty());

    // With the old outcome still in place, the wait below would end at once and check the previous
    // failure again.
    outcome.reset();
    HttpNetworkManager::totalTimeoutMs = 300;
    LoopbackHttpServer silent([](const HttpExchange&) {
        HttpAnswer a;
        a.delay = std::chrono::milliseconds(800);
        return a;
    });
    HttpNetworkManager::Instance()->Post(silent.Url("/slow"), {}, Record());
    // The wait of 700 ms lies between the 300 ms time-out and the 800 ms answer, so an outcome in
    // that window comes from the time-out and not from the server.
    ASSERT_TRUE(
        test::PumpFramesUntil([this] { return outcome.has_value(); }, std::chrono::milliseconds(700)));
    EXPECT_TRUE(outcome->isError);
    // The server's late answer ends its connection before the server goes.
    test::PumpFramesFor(std::chrono::milliseconds(700));
}

}  // namespace
}  // namespace tez
