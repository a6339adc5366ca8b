/*
 * Runs the shell commands and checks the traces they leave: recorded windows, fly-up texts, log
 * lines, opened addresses, quit requests and native calls. These records are static, so the
 * fixture clears several of them before and after each test, and tests that provoke several
 * windows clear them in between. Replies are fed to the handler directly for the parsing rules,
 * and once through a loopback server for the whole path from request to window. Group addresses
 * and keys come from a "basic" table that each test writes for itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationConfigure.h"
#include "app/ApplicationEvent.h"
#include "app/BangsInfo.h"
#include "app/LaunchManager.h"
#include "app/LaunchTestFixture.h"
#include "app/launch/RU3CommonFunc.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/device/Device.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "tests/support/LoopbackHttpServer.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"

namespace tez::test {
namespace {

class RU3CommonFuncTest : public LaunchTest {
  protected:
    RU3CommonFuncTest() {
        // Clears what an earlier test may have left, then installs a fresh configuration, so that
        // setting `source` changes no object shared with another test.
        ResetHere();
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
    }
    ~RU3CommonFuncTest() override { ResetHere(); }
    static void ResetHere() {
        MessageManager::ResetForTests();
        FlyUpText::ResetForTests();
        GameCFG::ResetForTests();
        ApplicationEvent::ResetForTests();
    }
    // Takes the JSON text of the "qqgroup" object and splices it into a whole table: "{}" gives
    // {"ver":1,"qqgroup":{}}, a table in which every group lookup fails.
    static void SetBasic(const std::string& qqgroup) {
        GameCFG::SetConfigForTests("basic",
                                   TezJson::JsonMapper::ToObject(R"({"ver":1,"qqgroup":)" + qqgroup + "}"));
    }
};

// Replies of the notice server: only an object whose result is 0, with texts, shows a window.
TEST_F(RU3CommonFuncTest, NoticeReplyShowsOnlyAnObjectWithResultZero) {
    struct Case {
        const char* name;
        const char* reply;
        bool shows;
        const char* msg;
        const char* title;
    };
    // Each refused row breaks one rule of the handler: the value or kind of "result", the kind of
    // a text, the outer shape, or the JSON itself. The row without a title shows that a missing
    // text is accepted as "".
    const Case cases[] = {
        {"result 0", R"({"result":0,"msg":"维护公告","title":"公告"})", true, "维护公告", "公告"},
        {"result 0 without a title", R"({"result":0,"msg":"m"})", true, "m", ""},
        {"result 1", R"({"result":1,"msg":"m","title":"t"})", false, "", ""},
        {"result as text", R"({"result":"0","msg":"m","title":"t"})", false, "", ""},
        {"msg a number", R"({"result":0,"msg":5,"title":"t"})", false, "", ""},
        {"title an object", R"({"result":0,"msg":"m","title":{}})", false, "", ""},
        {"no result", R"({"msg":"m"})", false, "", ""},
        {"an array", R"([{"result":0}])", false, "", ""},
        {"not JSON", "<html>502</html>", false, "", ""},
        {"empty", "", false, "", ""},
        {"cut short", R"({"result":0,"msg":"m)", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of windows is static; without this, a window from an earlier row would be
        // counted for the next one.
        MessageManager::ResetForTests();
        // Called directly with isError false, so that even the broken texts reach the parser; an
        // exception leaving the handler fails the row.
        EXPECT_NO_THROW(RU3CommonFunc::OnNoticeReply(false, c.reply));
        if (!c.shows) {
            EXPECT_TRUE(MessageManager::shown.empty());
            continue;
        }
        // Stops the test here if the list is empty, since the lines below index its first element.
        ASSERT_EQ(MessageManager::shown.size(), 1u);
        EXPECT_EQ(MessageManager::shown[0].opener, "RU3CommonFunc");
        EXPECT_EQ(MessageManager::shown[0].msg, c.msg);
        EXPECT_EQ(MessageManager::shown[0].title, c.title);
    }
}

// The app-information form goes to the notice server; a server error is logged, not shown.
TEST_F(RU3CommonFuncTest, GetNoticeMsgPostsTheAppInformationToTheNoticeServer) {
    LoopbackHttpServer server([](const HttpExchange&) {
        return HttpAnswer{200, R"({"result":0,"msg":"hello","title":"t"})"};
    });
    ApplicationConfigure::notice_srv_host = server.Url("");
    // The host and the path are joined by plain concatenation, so a trailing slash would double
    // the one that begins the path and the target compared below would differ.
    if (ApplicationConfigure::notice_srv_host.ends_with("/"))
        ApplicationConfigure::notice_srv_host.pop_back();
    RU3CommonFunc::GetNoticeMsg();
    // The reply is delivered while frames are pumped, so the window cannot be expected right after
    // the call.
    ASSERT_TRUE(test::PumpFramesUntil([] { return !MessageManager::shown.empty(); }));
    EXPECT_EQ(MessageManager::shown[0].msg, "hello");
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].target, ApplicationConfigure::GET_NOTICE_PHP);
    EXPECT_EQ(server.Received()[0].FormFields(), ApplicationConfigure::GetAppInfoPm());

    // Removes the first window, so that the emptiness check at the end speaks only of the 500
    // answer.
    MessageManager::ResetForTests();
    server.SetHandler([](const HttpExchange&) { return HttpAnswer{500, "down"}; });
    RU3CommonFunc::GetNoticeMsg();
    // A failed request opens no window, so the log line is the sign that the handler has run.
    ASSERT_TRUE(
        test::PumpFramesUntil([&] { return log.Count(platform::LogType::Error, "get notice msg err") > 0; }));
    EXPECT_TRUE(MessageManager::shown.empty());
}

// The group address and key by channel and system: the channel's entry first, else the plain one.
TEST_F(RU3CommonFuncTest, GroupKeysByChannelAndSystem) {
    // The table lacks "qUrl_hw", "andkey_hw" and "ioskey_tap" on purpose: these are the lookups
    // that must fall back to the plain key.
    SetBasic(R"({"qUrl":"https://q/all","qUrl_tap":"https://q/tap","andkey":"A","andkey_tap":"A-tap",
                 "ioskey":"I","ioskey_hw":"I-hw"})");
    struct Case {
        const char* source;
        SystemOSType os;
        const char* url;
        const char* key;
    };
    const Case cases[] = {
        {"tap", SystemOSType::Android, "https://q/tap", "A-tap"},
        {"hw", SystemOSType::Android, "https://q/all", "A"},
        {"tap", SystemOSType::iOS, "https://q/tap", "I"},
        {"hw", SystemOSType::iOS, "https://q/all", "I-hw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(static_cast<int>(c.os)));
        // The channel and the system type are the two inputs of the lookups; both are set anew for
        // each row.
        LaunchManager::config->source = c.source;
        BangsInfo::systemOSType = c.os;
        EXPECT_EQ(RU3CommonFunc::GetPCQKey(), c.url);
        EXPECT_EQ(RU3CommonFunc::GetQKey(), c.key);
    }
    SetBasic("{}");
    EXPECT_EQ(RU3CommonFunc::GetQKey(), "") << "an empty key is passed on as it is";
}

TEST_F(RU3CommonFuncTest, GroupChatOpensOnlyHttpsInTheBrowserOrGoesToTheSdk) {
    LaunchManager::config->source = "tap";
    // iOS takes the browser path in debug and release builds alike, so this part needs no build
    // condition.
    platform::Device::SetOs(platform::OsKind::IOS);
    SetBasic(R"({"qUrl_tap":"https://q/tap"})");
    RU3CommonFunc::OpenQqGroup();
    SetBasic(R"({"qUrl_tap":"http://q/tap"})");
    RU3CommonFunc::OpenQqGroup();
    SetBasic(R"({"qUrl_tap":"javascript:void"})");
    RU3CommonFunc::OpenQqGroup();
    // The whole list is compared, so it proves both that the https address was opened once and
    // that neither of the other two was.
    EXPECT_EQ(platform::Application::OpenedUrls(), std::vector<std::string>{"https://q/tap"});
    EXPECT_EQ(log.Count(platform::LogType::Warning, "not an https address"), 2);
#ifdef NDEBUG  // a debug build opens the browser everywhere, as the engine's editor does
    // Both settings are needed: Device::Os() leads to the SDK path, and systemOSType selects the
    // "andkey" prefix.
    platform::Device::SetOs(platform::OsKind::Android);
    BangsInfo::systemOSType = SystemOSType::Android;
    SetBasic(R"({"andkey_tap":"K"})");
    RU3CommonFunc::OpenQqGroup();
    // back() on an empty list is undefined, so the test stops here when no native call was made.
    ASSERT_FALSE(platform::NativeBridge::Calls().empty());
    const platform::NativeCall& call = platform::NativeBridge::Calls().back();
    ASSERT_EQ(call.args.size(), 2u);
    EXPECT_EQ(call.args[0], "JOINQQ");
    EXPECT_EQ(call.args[1], R"({"qqKey":"K"})");
#endif
}

TEST_F(RU3CommonFuncTest, QuitsAndNotices) {
    bool wizarding = true;
    // The hook captures the flag by reference, so the assignment further down ends the tutorial
    // without installing it again.
    ApplicationEvent::isWizarding.Install([&] { return wizarding; });
    // The counter is compared with this starting value, so the checks do not depend on it being
    // zero at the start.
    const int quits = platform::Application::QuitRequests();
    RU3CommonFunc::TryQuit(true);
    RU3CommonFunc::TryQuit(false);
    EXPECT_TRUE(MessageManager::shownConfirm.empty()) << "nothing during a tutorial";
    EXPECT_EQ(platform::Application::QuitRequests(), quits);

    wizarding = false;
    RU3CommonFunc::TryQuit(true);
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    EXPECT_EQ(MessageManager::shownConfirm[0].msg, "tip_quit");
    EXPECT_EQ(platform::Application::QuitRequests(), quits);
    // Stands in for the player's confirmation. Only this call may raise the counter, which the
    // check before it found unchanged.
    MessageManager::shownConfirm[0].confirmFun();
    EXPECT_EQ(platform::Application::QuitRequests(), quits + 1);

    RU3CommonFunc::ReportUpdateApp();
    RU3CommonFunc::ReportModNotOpenPleaseWait("mod_not_open");
    ASSERT_EQ(FlyUpText::flyUpInfoList.size(), 2u);
    EXPECT_EQ(FlyUpText::flyUpInfoList[0].flyUpStr, "game_clientOldPleaseUpdate");
    EXPECT_EQ(FlyUpText::flyUpInfoList[1].flyUpStr, "mod_not_open");

    std::vector<std::string> stories;
    RU3CommonFunc::tryRunMission.Install([&](const std::string& opener, const std::string& area,
                                             const std::string& mid, int story, int par, bool force) {
        // Story and paragraph are joined without a separator, so 0 and 0 read "00"; a true last
        // argument would append "|forced" and fail the comparison.
        stories.push_back(opener + "|" + area + "|" + mid + "|" + std::to_string(story) +
                          std::to_string(par) + (force ? "|forced" : ""));
        return true;
    });
    RU3CommonFunc::ReportModNotOpenPleaseWaitStory("lock7");
    EXPECT_EQ(stories, std::vector<std::string>{"RU3CommonFunc|P_Nor_Miss|lock7|00"});
}

TEST_F(RU3CommonFuncTest, AppInfoTextListsItsSectionsInOrder) {
    ApplicationConfigure::login_srv_host = "https://login";
    BangsInfo::LEFT = 44;
    const std::string text = RU3CommonFunc::AppInfoText();
    EXPECT_TRUE(text.starts_with(" 设备信息:\n"));
    EXPECT_TRUE(text.ends_with(" end"));
    // Each search starts where the previous entry was found, so an entry that moved ahead of its
    // predecessor is not found and the test fails.
    size_t at = 0;
    for (const char* line :
         {"CLIENT_VER = ", "Screen.dpi = ", "batteryLevel = ", "safeArea.xMin = ", " 初始Info \n",
          "LOGIN_SRV_HOST = https://login\n", "UPDATE_RESOURCE = ", "now BangsInfo.LEFT = 44\n",
          "now BangsInfo.SCREEN_HEIGHT = "}) {
        SCOPED_TRACE(line);
        const size_t next = text.find(line, at);
        ASSERT_NE(next, std::string::npos);
        at = next;
    }
}

}  // namespace
}  // namespace tez::test
