// The agreement gate and the agreement pages over the shell's real settings store, in a data
// folder of the test's own.
#include "login/UserPrivacyControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CookieUtils.h"
#include "app/GameInfoBase.h"
#include "app/LaunchManager.h"
#include "app/LaunchTestFixture.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/native/Application.h"
#include "tests/support/FileText.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"

namespace tez {
namespace {

using TezJson::JsonMapper;

// Gives each test a launch configuration with the source "config_channel" and a language table
// with the two prompts, and records confirm boxes instead of relying on a visible window.
class PrivacyGate : public test::LaunchTest {
  protected:
    PrivacyGate() {
        CookieUtils::ForceInitDataList(nullptr);
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        // PageUrl appends this source to its prefix, which makes the keys "user_config_channel"
        // and "privacy_config_channel" used in the page cases.
        LaunchManager::config->source = "config_channel";
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        GameCFG::SetConfigForTests("language", JsonMapper::ToObject(
                                                   R"({"ver": 1, "readAndagreeToContinue": "读后同意方可继续",
                                                       "readAndagree": "请先阅读并同意"})"));
        // Without recording, shownConfirm would have nothing for the tests to count or to confirm.
        MessageManager::recordShown = true;
    }
    // These are statics shared by the whole test program, so they are reset here to keep one
    // test's tables out of the next.
    ~PrivacyGate() override {
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        GameInfoBase::ResetForTests();
        LaunchManager::config.reset();
    }
    // Reads the file anew at each call, so it shows what is on disk at that moment and not what
    // the store holds in memory.
    std::string StoredText() const { return test::ReadFileText(data / "ShareObject00/ShareObject_basic"); }
};

// With hasXieyi off, a stored 0 passes just like a stored 1, with or without a continuation, and
// neither a box nor a fly-up text appears.
TEST_F(PrivacyGate, WithoutAnAgreementTheGateAlwaysPasses) {
    LaunchManager::config->hasXieyi = false;
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        CookieUtils::SetBaseVal("xieyi", stored);
        int runs = 0;
        EXPECT_TRUE(UserPrivacyControl::GetXieyi());
        EXPECT_TRUE(UserPrivacyControl::CheckXieyi([&] { ++runs; }));
        EXPECT_TRUE(UserPrivacyControl::CheckXieyi(nullptr));
        // The gate returned true, so running the continuation as well would start the login twice.
        EXPECT_EQ(runs, 0) << "the caller goes on itself";
    }
    EXPECT_TRUE(MessageManager::shownConfirm.empty());
    EXPECT_TRUE(FlyUpText::flyUpInfoList.empty());
}

// Not agreed: the box, whose confirmation stores the answer at once and then goes on; without a
// continuation the fly-up text. A withdrawn answer (0) asks again.
TEST_F(PrivacyGate, TheConfirmBoxStoresTheAnswerAtOnceAndGoesOn) {
    int runs = 0;
    EXPECT_FALSE(UserPrivacyControl::CheckXieyi([&] { ++runs; }));
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    // A copy, since later gate calls add to shownConfirm and could move its elements.
    const MessageManager::ShownConfirmMsg box = MessageManager::shownConfirm[0];
    EXPECT_EQ(box.msg, "读后同意方可继续");
    EXPECT_EQ(box.opener, "");
    EXPECT_EQ(box.confirmBtnName, "") << "the box's own labels";
    EXPECT_FALSE(static_cast<bool>(box.cancelFun)) << "dismissing it does nothing";
    EXPECT_EQ(runs, 0);
    // Stands in for the player's press on the confirm button.
    box.confirmFun();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(UserPrivacyControl::GetXieyi());
    // Written without waiting for the store's deferred writer: it survives an immediate end.
    EXPECT_NE(StoredText().find("\"xieyi\":1"), std::string::npos) << StoredText();
    // Now agreed, the gate returns true and leaves the continuation alone, so runs stays at 1.
    EXPECT_TRUE(UserPrivacyControl::CheckXieyi([&] { ++runs; }));
    EXPECT_EQ(runs, 1);

    UserPrivacyControl::SetXieyi(false);
    EXPECT_NE(StoredText().find("\"xieyi\":0"), std::string::npos) << StoredText();
    EXPECT_FALSE(UserPrivacyControl::CheckXieyi([&] { ++runs; }));
    EXPECT_EQ(MessageManager::shownConfirm.size(), 2u) << "asked again";
    // Without a continuation there is nothing to run after a confirmation, so the fly-up text
    // appears and the count of boxes stays at 2.
    EXPECT_FALSE(UserPrivacyControl::CheckXieyi(nullptr));
    ASSERT_EQ(FlyUpText::flyUpInfoList.size(), 1u);
    EXPECT_EQ(FlyUpText::flyUpInfoList[0].flyUpStr, "请先阅读并同意");
    EXPECT_EQ(MessageManager::shownConfirm.size(), 2u);
}

// The configured page for the launch source, else the operator's default page; a configured
// address that is not https is not opened.
TEST_F(PrivacyGate, PagesComeFromTheTableOrTheDefaultAndOpenOnlyOverHttps) {
    // One "public" section of the basic table and the address that each link should open with it.
    struct Case {
        const char* name;
        const char* publicSection;
        const char* user;     // opened by ShowUser, "" none
        const char* privacy;  // opened by ShowPrivace
    };
    const std::string host = UserPrivacyControl::operatorWebHost;
    // Named variables, because the cases keep only the c_str() pointers and these texts must
    // outlive the loop.
    const std::string defUser = host + "/zrv/user.htm", defPolicy = host + "/zrv/policy.htm";
    const Case cases[] = {
        {"no entries", R"({})", defUser.c_str(), defPolicy.c_str()},
        {"empty entries", R"({"user_config_channel": "", "privacy_config_channel": ""})", defUser.c_str(),
         defPolicy.c_str()},
        {"another source's entries", R"({"user_tap": "https://tap.example/u"})", defUser.c_str(),
         defPolicy.c_str()},
        {"configured",
         R"({"user_config_channel": "https://pages.example/u", "privacy_config_channel": "https://pages.example/p"})",
         "https://pages.example/u", "https://pages.example/p"},
        {"not https",
         R"j({"user_config_channel": "javascript:alert(1)", "privacy_config_channel": "http://pages.example/p"})j",
         "", ""},
        {"not a text", R"({"user_config_channel": 5})", defUser.c_str(), defPolicy.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the addresses opened by the previous case, so the comparison below sees this case
        // alone.
        platform::Application::ResetForTests();
        GameCFG::SetConfigForTests(
            "basic", JsonMapper::ToObject(std::string(R"({"ver": 1, "public": )") + c.publicSection + "}"));
        UserPrivacyControl::ShowUser();
        UserPrivacyControl::ShowPrivace();
        // The order is that of the two calls, user page first; an empty address adds nothing, so
        // the "not https" case expects an empty list.
        std::vector<std::string> expected;
        for (const char* url : {c.user, c.privacy})
            if (*url != '\0') expected.emplace_back(url);
        EXPECT_EQ(platform::Application::OpenedUrls(), expected);
    }
}

}  // namespace
}  // namespace tez
