/*
 * Runs both repairs on real files under the persistent data folder. MessageManager records the
 * windows it is asked to show, and a test presses the button by calling the recorded confirmFun.
 */
#include "app/launch/AppRepair.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/FileDir.h"
#include "app/LaunchTestFixture.h"
#include "platform/native/Application.h"
#include "tests/support/FileText.h"
#include "ui/framework/MessageManager.h"

namespace tez::test {
namespace {

namespace fs = std::filesystem;

// The guard of the forced repair and the recorded windows are static. Left set by an earlier test,
// the guard would keep the forced repair from showing any window.
class AppRepairTest : public LaunchTest {
  protected:
    AppRepairTest() {
        AppRepair::ResetForTests();
        MessageManager::ResetForTests();
        // File names are appended directly, here as in RepairClient, so the folder has to end with
        // a separator.
        root = FileDir::PERSISTENT_DATA_PATH_DIR();
        // Three files lie in folders to be emptied and three in folders to be kept. The chat and
        // role files sit in subfolders, so the clearing has to go deeper than the top level.
        for (const char* file : {"Cfgs_v123/basic.json", "ChatData/1/room.txt", "GameData/srv1/9/cache.json",
                                 "ShareObject00/ShareObject_basic", "Logs/client.log", "Download/app.apk"}) {
            fs::create_directories(fs::path(root + file).parent_path());
            WriteFileText(root + file, "x");
        }
    }
    ~AppRepairTest() override {
        AppRepair::ResetForTests();
        MessageManager::ResetForTests();
    }
    std::string root;
};

// The three caches are emptied (the folders stay); the settings store, logs and packages stay.
TEST_F(AppRepairTest, ConfirmedRepairEmptiesThreeCachesKeepsSettingsAndQuits) {
    AppRepair::DoRepair();
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    EXPECT_EQ(MessageManager::shownConfirm[0].opener, "AppRepair");
    EXPECT_EQ(MessageManager::shownConfirm[0].msg, "client_repair_will_closeApp");
    EXPECT_TRUE(fs::exists(root + "GameData/srv1/9/cache.json")) << "nothing before the confirm";
    // Taken as a starting count, so quits asked for earlier in the process do not matter.
    const int quits = platform::Application::QuitRequests();

    // The callback does its work before it returns, so the folders and the quit count can be
    // checked at once.
    MessageManager::shownConfirm[0].confirmFun();
    for (const char* dir : {"Cfgs_v123", "ChatData", "GameData"}) {
        SCOPED_TRACE(dir);
        EXPECT_TRUE(fs::is_directory(root + dir));
        EXPECT_TRUE(fs::is_empty(root + dir));
    }
    for (const char* kept : {"ShareObject00/ShareObject_basic", "Logs/client.log", "Download/app.apk"}) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(fs::exists(root + kept));
    }
    EXPECT_EQ(platform::Application::QuitRequests(), quits + 1);
}

TEST_F(AppRepairTest, ForcedRepairOnceInAWindowThatCannotBeClosed) {
    AppRepair::ForceDoRepair();
    // The second call must be stopped by the guard, which leaves one window in the list.
    AppRepair::ForceDoRepair();
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    const MessageManager::ShownMsg& msg = MessageManager::shown[0];
    EXPECT_EQ(msg.opener, "AppRepair");
    EXPECT_EQ(msg.title, "提示");
    EXPECT_EQ(msg.msg, "client_repair_forceRunning");
    EXPECT_EQ(msg.type, MessageManager::WindowType::Strong);
    msg.confirmFun();
    EXPECT_TRUE(fs::is_empty(root + "Cfgs_v123"));
    EXPECT_TRUE(fs::exists(root + "ShareObject00/ShareObject_basic"));
}

}  // namespace
}  // namespace tez::test
