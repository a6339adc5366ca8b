/*
 * Checks which window or story the login scene starts with, by replacing the story player with a
 * recorder and reading the windows left pending in UIClass.
 */
#include "app/launch/RU3AppAccLogin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launch/ApplicationLogout.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

struct RU3AppAccLoginTest : ::testing::Test {
    std::vector<std::string> stories;
    RU3AppAccLoginTest() {
        Reset();
        // The recorder captures this, so the destructor has to take it out of the static hook
        // before the fixture is gone.
        RU3AppAccLogin::tryRunMissionNormalDirect.Install(
            [this](const std::string& opener, const std::string& area, const std::string& missId) {
                stories.push_back(opener + "|" + area + "|" + missId);
                return true;
            });
    }
    ~RU3AppAccLoginTest() override { Reset(); }
    static void Reset() {
        RU3AppAccLogin::tryRunMissionNormalDirect.ResetForTests();
        RU3LoginPreConf::ResetForTests();
        ApplicationLogout::ResetForTests();
        UIClass::ResetForTests();
    }
};

// The first login window after each kind of start.
TEST_F(RU3AppAccLoginTest, FirstLoginWindow) {
    struct Case {
        const char* name;
        bool autoLogin;
        const char* preStory;
        const char* mod;  // the window asked for, or none
        int layer;
        const char* story;  // the story played, or none
    };
    // The first case sets a story as well, which proves that AutoLogin wins over it.
    const Case cases[] = {
        {"after a logout to the server selection", true, "m1", "LoginMainbtnListMod", 2, nullptr},
        {"with a pre-login story", false, "m1", nullptr, 0, "RU3AppAccLogin|storyCfg_static|m1"},
        {"plain start", false, "", "LoginStartMod", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the window queued by the previous case, since exactly one is expected below. The
        // recorder stays installed, as only UIClass is reset here.
        UIClass::ResetForTests();
        stories.clear();
        ApplicationLogout::AutoLogin = c.autoLogin;
        RU3LoginPreConf::accLoginPreMID = c.preStory;
        RU3AppAccLogin::TryPreActionAndAccLogin();
        if (c.mod == nullptr) {
            // With a story started, no window may be queued beside it.
            EXPECT_TRUE(UIClass::pendingModList.empty());
        } else {
            ASSERT_EQ(UIClass::pendingModList.size(), 1u);
            EXPECT_EQ(UIClass::pendingModList[0]->modName, c.mod);
            EXPECT_EQ(UIClass::pendingModList[0]->opener, "RU3AppAccLogin");
            EXPECT_EQ(UIClass::pendingModList[0]->layerIndex, c.layer);
            EXPECT_TRUE(UIClass::pendingModList[0]->single);
        }
        // Compares the whole list, so a story played twice, or played next to a window, fails too.
        EXPECT_EQ(stories, c.story ? std::vector<std::string>{c.story} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace tez
