/*
 * Checks the link test on its own and through the hook that registration installs for the recruit
 * commands. The link state is set by hand, heartbeat stops are counted through a hook, and
 * reconnections are read back from the captured log.
 */
#include "app/launch/RU3CommonFunc.h"

#include <gtest/gtest.h>

#include "app/GameTime.h"
#include "app/launch/AppLaunchRegistration.h"
#include "login/base/LoginManager.h"
#include "net/LongConnectionManager.h"
#include "net/requests/ReqGen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReConnectLog.h"
#include "tests/support/StatesReset.h"

namespace tez {
namespace {

class ChkNetOkReConnect : public ::testing::Test {
  protected:
    ChkNetOkReConnect() {
        Reset();
        // Installed after Reset, which would remove it. The hook captures this fixture, and the
        // destructor's Reset removes it before the counter goes away.
        GameTime::stopHeartIE.Install([this] { ++heartStops; });
    }
    ~ChkNetOkReConnect() override { Reset(); }
    static void Reset() {
        GameTime::stopHeartIE.ResetForTests();
        LongConnectionManager::ResetForTests();
        LoginManager::ResetForTests();
    }

    test::LogCapture log;
    int heartStops = 0;
};

TEST_F(ChkNetOkReConnect, UpPassesDownStopsTheHeartbeatAndForcesAReconnect) {
    LongConnectionManager::isConnecting = true;
    EXPECT_TRUE(RU3CommonFunc::ChkNetOkReConnect());
    EXPECT_EQ(heartStops, 0);
    EXPECT_TRUE(test::ReConnectCalls(log).empty());
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);

    LongConnectionManager::isConnecting = false;
    EXPECT_FALSE(RU3CommonFunc::ChkNetOkReConnect());
    EXPECT_EQ(heartStops, 1);
    // One entry means one reconnection, and its value true means a forced one.
    EXPECT_EQ(test::ReConnectCalls(log), std::vector<bool>{true});
    EXPECT_EQ(log.Count(platform::LogType::Error, "点击任务按钮，发现断线了，立刻重连哟"), 1);
}

// The recruit commands ask this check once the shell is registered.
TEST_F(ChkNetOkReConnect, AnswersTheRecruitCommandsCheck) {
    RegisterAppLaunch();
    LongConnectionManager::isConnecting = false;
    EXPECT_FALSE(ReqGen::chkNetOkReConnect());
    EXPECT_EQ(test::ReConnectCalls(log), std::vector<bool>{true});
    // Resetting the states must also take out the hook that RegisterAppLaunch installed.
    test::ResetStatesKeepingFolders();
    EXPECT_FALSE(ReqGen::chkNetOkReConnect.Installed());
}

}  // namespace
}  // namespace tez
