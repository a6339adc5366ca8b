#include "app/ApplicationConfigure.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

#include "app/CookieUtils.h"
#include "app/FileManager.h"
#include "app/LaunchTestFixture.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "platform/frame/EngineLog.h"
#include "platform/native/Application.h"
#include "platform/net/HttpRequest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using TezJson::JsonData;

// A reply with every field, its hosts on the given base.
std::string Reply(const std::string& host = "https://h.example", const std::string& phpObj = "{}",
                  const std::string& flags = R"("update_resource":1,"reporter":0,"bugly":1)") {
    return R"({"result":0,"initInfo":{"cfg_srv_host":")" + host + R"(/cfg","login_srv_host":")" + host +
           R"(/login","notice_srv_host":")" + host + R"(/notice","chat_srv_host":")" + host +
           R"(/chat","redirect_srv_host":")" + host + R"(/redirect",)" + flags + R"(,"phpObj":)" + phpObj +
           "}}";
}

class AppInfo : public test::LaunchTest {
  protected:
    AppInfo() {
        // The first request of a process sets up the HTTP library, slowly: not inside a test.
        static const bool warm = [] {
            test::LoopbackHttpServer server([](const test::HttpExchange&) { return test::HttpAnswer{}; });
            auto request = platform::HttpRequest::Get(server.Url("/"));
            request->Send();
            request->Wait();
            return true;
        }();
        (void)warm;
        handler_ = platform::EngineLog::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, LogType) {
                // The address of the applied reply follows its text; it is no attempt.
                if (message.rfind("url = ", 0) == 0 && !applying) {
                    attempts.push_back({message.substr(6), Engine::UnscaledTime()});
                }
                applying = message.rfind("rtnInfo = ", 0) == 0;
            });
    }
    ~AppInfo() override { handler_.Reset(); }

    // The init addresses, kept in their order by a shuffle that swaps nothing.
    static void Addresses(const std::string& a, const std::string& b = "", const std::string& c = "") {
        auto config = std::make_shared<LaunchBaseConfig>();
        config->initPhp0 = a;
        config->initPhp1 = b;
        config->initPhp2 = c;
        config->appVersion = "3.2.1";
        config->gameType = "tez";
        config->source = "tap";
        LaunchManager::config = config;
        MathUtils::random.ScriptForTests(std::vector<double>(30, 0.0));
    }
    // Starts Prepare; `result` is set by its call-back.
    platform::RoutineHandle Start() {
        return platform::RoutineHost::Persistent().Start(
            ApplicationConfigure::Prepare([this](bool ok) { result = ok; }));
    }
    // Frames of 1/30 s. After each new attempt, frames without time until its reply is in (half
    // two seconds of real time at most: a silent server), so game time never outruns the loopback.
    bool Run(const std::function<bool()>& until, double seconds) {
        const double end = Engine::UnscaledTime() + seconds;
        while (!until() && Engine::UnscaledTime() < end) {
            if (attempts.size() == waited) {
                Engine::Step();
                continue;
            }
            waited = attempts.size();
            // Time for the HTTP worker, which may be waiting on a silent server's socket.
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const int replies = log.Count(LogType::Log, "get_init_web_js：");
            for (int i = 0; i < 2000 && log.Count(LogType::Log, "get_init_web_js：") == replies; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Engine::RunFrame();
            }
        }
        return until();
    }
    static std::string Base(const std::string& attemptUrl) {
        return attemptUrl.substr(0, attemptUrl.rfind('?'));
    }

    struct Attempt {
        std::string url;
        double at;
    };
    std::vector<Attempt> attempts;
    bool applying = false;
    size_t waited = 0;
    std::optional<bool> result;

  private:
    platform::Hook handler_;
};

TEST_F(AppInfo, RepliesAreAcceptedOnlyWhenCompleteAndHttps) {
    struct Case {
        const char* name;
        std::string text;
        bool parsed;
        bool complete;
    };
    const Case cases[] = {
        {"complete", Reply(), true, true},
        {"loopback host", Reply("http://127.0.0.1:9"), true, true},
        {"plain http host", Reply("http://h.example"), true, false},
        // A plain split sees loopback; libcurl, which sends the request, sees evil.test.
        {"backslash host", Reply("http://127.0.0.1:1\\@evil.test:18080"), true, false},
        {"negative result", R"({"result":-1})", false, false},
        {"result as text", R"({"result":"0"})", false, false},
        {"no result", R"({"initInfo":{}})", false, false},
        {"not json", "<html>", false, false},
        {"not an object", "[0]", false, false},
        {"switches as texts",
         Reply("https://h.example", "{}", R"("update_resource":"1","reporter":0,"bugly":1)"), true, false},
        {"a switch missing", Reply("https://h.example", "{}", R"("update_resource":1,"reporter":0)"), true,
         false},
        {"phpObj missing", R"({"result":0,"initInfo":{"cfg_srv_host":"https://a"}})", true, false},
        {"phpObj path not text", Reply("https://h.example", R"({"get_cfg_php":3})"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonData reply = ApplicationConfigure::HandleAppInfo(c.text);
        EXPECT_EQ(!reply.IsNull(), c.parsed);
        EXPECT_EQ(ApplicationConfigure::IsCompleteReply(reply), c.complete);
    }
}

TEST_F(AppInfo, AttemptAddressesCarryACacheBreakingFraction) {
    struct Case {
        const char* base;
        const char* joiner;
    };
    const Case cases[] = {{"https://i.example/init.php", "?"}, {"https://i.example/init.php?a=1", "&"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        const std::string url = ApplicationConfigure::GetInitPhpUrl(c.base);
        const std::string prefix = std::string(c.base) + c.joiner;
        ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
        const double fraction = std::stod(url.substr(prefix.size()));
        EXPECT_GE(fraction, 0.0);
        EXPECT_LE(fraction, 0.9999);
        EXPECT_EQ(url.find('e'), url.find("example")) << "not in plain decimals: " << url;
    }
    std::vector<std::string> list;
    for (const char* address : {"https://a", "", "https://a", "https://b"})
        ApplicationConfigure::PushUrl_0(list, address);
    EXPECT_EQ(list, (std::vector<std::string>{"https://a", "https://b"}));
}

TEST_F(AppInfo, FailoverOverDownSilentAndAnsweringServers) {
    std::string downUrl;
    {
        test::LoopbackHttpServer gone;
        downUrl = gone.Url("/init.php");
    }
    test::LoopbackHttpServer silent([](const test::HttpExchange&) {
        return test::HttpAnswer{200, Reply(), "application/json", std::chrono::milliseconds(60000)};
    });
    // Refuses its first request, answers the second.
    std::atomic<int> asked{0};
    test::LoopbackHttpServer answering([&](const test::HttpExchange&) {
        return test::HttpAnswer{200, ++asked == 1
                                         ? R"({"result":-2})"
                                         : Reply("https://h.example", R"({"get_cfg_php":"cfg.php"})")};
    });
    Addresses(downUrl, silent.Url("/init.php"), answering.Url("/init.php"));
    platform::RoutineHandle run = Start();
    ASSERT_TRUE(Run([&] { return result.has_value(); }, 60));
    EXPECT_TRUE(*result);

    // Round one: down, silent, answering (refused); round two: down, silent, answering.
    ASSERT_EQ(attempts.size(), 6u);
    const std::string order[] = {downUrl, silent.Url("/init.php"), answering.Url("/init.php")};
    for (size_t i = 0; i < attempts.size(); ++i) EXPECT_EQ(Base(attempts[i].url), order[i % 3]) << i;
    // A wait ends on the first whole frame past its length: 1 s is 31 frames, 3 s 91.
    const double frame = 1.0 / Engine::kDefaultFrameRate;
    const double wait1 = 31 * frame;
    const double wait3 = 91 * frame;
    struct Gap {
        size_t from;
        double seconds;  // from one attempt to the next
    };
    // A failed attempt: 1 s and a frame. A silent one: checked once a second, given up at the
    // first check past 5 s (the fifth), then 1 s to the check that sees it, 1 s and a frame. A
    // round ends with 3 s more.
    const Gap gaps[] = {{0, wait1 + frame},
                        {1, 7 * wait1 + frame},
                        {2, wait1 + frame + wait3},
                        {3, wait1 + frame},
                        {4, 7 * wait1 + frame}};
    for (const Gap& gap : gaps) {
        SCOPED_TRACE(gap.from);
        EXPECT_NEAR(attempts[gap.from + 1].at - attempts[gap.from].at, gap.seconds, frame / 2);
    }
    EXPECT_EQ(log.Count(LogType::Error, "加载尝试一轮了，还是没能获得信息，继续尝试。。。"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "result err,index = 2"), 1);

    // Applied: hosts, switches, the one path named and the defaults of the others.
    EXPECT_EQ(ApplicationConfigure::CFG_SRV_HOST(), "https://h.example/cfg");
    EXPECT_EQ(ApplicationConfigure::REDIRECT_SRV_HOST(), "https://h.example/redirect");
    EXPECT_TRUE(ApplicationConfigure::UPDATE_RESOURCE);
    EXPECT_FALSE(ApplicationConfigure::REPORTER);
    EXPECT_TRUE(Logger::bugly);
    EXPECT_TRUE(FileManager::bugly);
    EXPECT_EQ(ApplicationConfigure::GET_ALL_CFG_TO_CLIENT, "/cfg.php");
    EXPECT_EQ(ApplicationConfigure::GET_NOTICE_PHP, "/login_notice.php");
    EXPECT_EQ(ApplicationConfigure::ROLE_PHONE_BIND, "/user?phone_bind");

    // The form, in its order.
    const auto form = answering.Received().at(0).FormFields();
    std::vector<std::string> names;
    for (const auto& field : form) names.push_back(field.first);
    EXPECT_EQ(names, (std::vector<std::string>{"clientVersion", "gameType", "source", "language", "deviceId",
                                               "deviceName", "deviceType", "appVersion", "osVersion",
                                               "networkName", "operatorName", "packageName", "os"}));
    EXPECT_EQ(form[0].second, "3.2.1");
    EXPECT_EQ(form[2].second, "tap");
    EXPECT_EQ(form[4].second, "null");
    EXPECT_EQ(form[12].second, "");
}

TEST_F(AppInfo, AReplyAfterSevenSecondsWhileAnotherAddressIsTriedEndsTheRequest) {
    std::atomic<bool> release{false};
    test::LoopbackHttpServer late([&](const test::HttpExchange&) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return test::HttpAnswer{200, Reply("https://late.example")};
    });
    test::LoopbackHttpServer silent([](const test::HttpExchange&) {
        return test::HttpAnswer{200, Reply("https://silent.example"), "application/json",
                                std::chrono::milliseconds(60000)};
    });
    Addresses(late.Url("/i"), silent.Url("/i"));
    platform::RoutineHandle run = Start();
    ASSERT_TRUE(Run([&] { return attempts.size() == 2; }, 20));
    EXPECT_EQ(Base(attempts[1].url), silent.Url("/i"));
    EXPECT_GE(attempts[1].at - attempts[0].at, 7.0);
    release = true;
    ASSERT_TRUE(Run([&] { return result.has_value(); }, 3));
    EXPECT_TRUE(*result);
    EXPECT_EQ(ApplicationConfigure::CFG_SRV_HOST(), "https://late.example/cfg");
    EXPECT_EQ(attempts.size(), 2u);
}

TEST_F(AppInfo, EqualAddressesAreOneAddressPerRound) {
    std::atomic<int> asked{0};
    test::LoopbackHttpServer server([&](const test::HttpExchange&) {
        return test::HttpAnswer{200, ++asked < 3 ? "{}" : Reply()};
    });
    Addresses(server.Url("/i"), server.Url("/i"), server.Url("/i"));
    platform::RoutineHandle run = Start();
    ASSERT_TRUE(Run([&] { return result.has_value(); }, 30));
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_EQ(log.Count(LogType::Error, "加载尝试一轮了"), 2);
    const double frame = 1.0 / Engine::kDefaultFrameRate;
    EXPECT_NEAR(attempts[1].at - attempts[0].at, (31 + 1 + 91) * frame, frame / 2);
}

TEST_F(AppInfo, HostileInitServersCannotFloodTheLogOrRedirectTheForm) {
    // Everything the log is handed while the request runs.
    size_t logged = 0;
    platform::Hook counter =
        platform::EngineLog::AddLogMessageReceived([&](const std::string& message, const std::string& stack,
                                                       LogType) { logged += message.size() + stack.size(); });
    test::LoopbackHttpServer huge([](const test::HttpExchange&) {
        return test::HttpAnswer{200, std::string(64u << 20, 'x'), "text/plain"};
    });
    test::LoopbackHttpServer garbage([](const test::HttpExchange&) {
        return test::HttpAnswer{200, "<html>" + std::string(1u << 20, 'g'), "text/html"};
    });
    test::LoopbackHttpServer good([](const test::HttpExchange&) {
        return test::HttpAnswer{200, Reply("https://good.example")};
    });
    // Points its first request at the good server, answers the second itself.
    std::atomic<int> asked{0};
    test::LoopbackHttpServer redirecting([&](const test::HttpExchange&) {
        if (++asked == 1)
            return test::HttpAnswer{
                302, "", "text/plain", std::chrono::milliseconds(0), {{"Location", good.Url("/i")}}};
        return test::HttpAnswer{200, Reply("https://redirecting.example")};
    });
    Addresses(huge.Url("/i"), garbage.Url("/i"), redirecting.Url("/i"));
    platform::RoutineHandle run = Start();
    ASSERT_TRUE(Run([&] { return result.has_value(); }, 60));
    counter.Reset();
    EXPECT_TRUE(*result);
    EXPECT_EQ(ApplicationConfigure::CFG_SRV_HOST(), "https://redirecting.example/cfg");
    EXPECT_TRUE(good.Received().empty()) << "the redirect was followed";
    EXPECT_EQ(attempts.size(), 6u);
    EXPECT_EQ(log.Count(LogType::Warning, "response body larger than"), 2);
    EXPECT_EQ(log.Count(LogType::Warning, "redirect to " + good.Url("/i") + " refused"), 1);
    // Each unreadable answer shows a cut of itself once, with its length.
    EXPECT_EQ(log.Count(LogType::Log, "(1048582 bytes)"), 2);
    EXPECT_LT(logged, 32u * 1024) << "the answers reached the log";
}

TEST_F(AppInfo, WithoutAUsableAddressPrepareFailsAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> addresses;
    };
    const Case cases[] = {
        {"none", {"", "", ""}},
        {"plain http only", {"http://init.example/i.php", "", "ftp://x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        result.reset();
        log.Clear();
        Addresses(c.addresses[0], c.addresses[1], c.addresses[2]);
        platform::RoutineHandle run = Start();
        ASSERT_TRUE(result.has_value()) << "did not report at once";
        EXPECT_FALSE(*result);
        EXPECT_EQ(log.Count(LogType::Error, "no init address"), 1);
        EXPECT_TRUE(attempts.empty());
    }
}

TEST_F(AppInfo, HostOverridesOfTheDeviceScopeInDebugBuildsOnly) {
    CookieUtils::ForceInitDataList(nullptr);
    ApplicationConfigure::login_srv_host = "https://login.example";
    ApplicationConfigure::redirect_srv_host = "https://redirect.example";
    ApplicationConfigure::chat_srv_host = "https://chat.example";
    CookieUtils::SetBaseVal("gmServerPath", "https://gm.example");
    const std::string expected = ApplicationConfigure::kHostOverrideAllowed ? "https://gm.example" : "";
    EXPECT_EQ(ApplicationConfigure::LOGIN_SRV_HOST(), expected.empty() ? "https://login.example" : expected);
    EXPECT_EQ(ApplicationConfigure::REDIRECT_SRV_HOST(),
              expected.empty() ? "https://redirect.example" : expected);
    EXPECT_EQ(ApplicationConfigure::CHAT_SRV_HOST(), "https://chat.example");
    EXPECT_EQ(log.Count(LogType::Warning, "gmServerPath"),
              ApplicationConfigure::kHostOverrideAllowed ? 2 : 0);
}

TEST_F(AppInfo, ClientVersionFallsBackToTheInstalledOne) {
    platform::Application::version = "9.9.9";
    EXPECT_EQ(ApplicationConfigure::CLIENT_VER(), "9.9.9");
    EXPECT_EQ(log.Count(LogType::Error, "没有找到 configok.json 文件"), 1);
    Addresses("https://a");
    EXPECT_EQ(ApplicationConfigure::CLIENT_VER_show(), "3.2.1");
    EXPECT_EQ(ApplicationConfigure::GAME_TYPE(), "tez");
    ApplicationConfigure::SetGameLowFrameRate(true);
    ApplicationConfigure::SetGameLowFrameRate(true);
    EXPECT_EQ(Engine::VSyncCount(), 2);
    EXPECT_EQ(log.Count(LogType::Warning, "设置游戏的帧率：30"), 1);
}

}  // namespace
}  // namespace tez
