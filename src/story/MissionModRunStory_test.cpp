// First-open stories: the window on top at the 50 ms check plays the story of its mission
// "modRunFirst_" + window name, through the real run manager.
#include "story/MissionModRunStory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/ApplicationState.h"
#include "app/TimeTaskManager.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "core/json/JsonMapper.h"
#include "missions/AreaMissions.h"
#include "missions/MissCacheValue.h"
#include "missions/MissionsRegistration.h"
#include "platform/io/AppPaths.h"
#include "roledata/RoleDataClass.h"
#include "story/RunMissionManager.h"
#include "story/StoryRegistration.h"
#include "tests/support/TempDir.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/MessageManager.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

constexpr const char* A = "P_Nor_Miss";

// Reads a sample table from disk. A file that cannot be opened gives the parser an empty string,
// with no error raised here.
JsonData Table(const std::string& name) {
    std::ifstream in(std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + name + ".json", std::ios::binary);
    return JsonMapper::ToObject(std::string(std::istreambuf_iterator<char>(in), {}));
}

class FirstOpenStories : public test::ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        // Set before the registrations and the role data's Init, so a path read in them is already
        // the test's own folder.
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        // These statics outlive a test, so they are reset here as well as in TearDown.
        ResetAll();
        RegisterMissions();
        RegisterStory();
        // Has to follow ResetAll, which resets this state too.
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        for (const char* name : {"missInfo", "storyList_normal"})
            GameCFG::SetConfigForTests(name, Table(name));
        // The sample story of the peach garden as the first-open story of three windows.
        JsonData missions = Table("P_Nor_Miss");
        // The mission of the second test; its "city" is the group name that test asks
        // GetCacheMissValue for.
        missions.SetJsonData("auto_w", JsonMapper::ToObject(R"({"type": 0, "name": "a", "actionType": 0,
                                                           "city": "mainUI_autoRun", "actionData": "story_taoyuan", "ruleObj": {}})"));
        // The keys are the ids the service builds, such as "modRunFirst_BagMod". MainMod gets no
        // mission, so it can open without a story of its own.
        for (const char* mod : {"BagMod", "ShopMod", "GenMod"})
            missions.SetJsonData(std::string("modRunFirst_") + mod,
                                 JsonMapper::ToObject(R"({"type": 0, "name": "f", "actionType": 0,
                                                          "actionData": "story_taoyuan"})"));
        // Set once the added missions are in, and before the role data's Init.
        GameCFG::SetConfigForTests("P_Nor_Miss", missions);
        RoleDataClass::Instance().Init();
    }
    void TearDown() override {
        ResetAll();
        ManagerTestFixture::TearDown();
    }
    static void ResetAll() {
        TimeTaskManager::ResetForTests();
        GameCFG::ResetForTests();
        MissionCFGInfo::ResetForTests();
        MissionCFGRep::ResetForTests();
        RoleDataClass::ResetForTests();
        ApplicationState::ResetForTests();
        MessageManager::ResetForTests();
    }
    // Moves the clock by one timer period, 50 ms, and then runs the timers, so the service's check
    // comes due once per call. In the other order the timers would still see the old time.
    static void Tick() {
        test::FreshEngine::Clock().AdvanceSeconds(0.05);
        TimeTaskManager::Tick();
    }
    static bool Playing(const std::string& mod) {
        return RunMissionManager::GetRunningPlayer(A, "modRunFirst_" + mod) != nullptr;
    }
    // Ends the player, so a later Playing answers for the next step and not for a story still
    // running from the last one.
    static void Stop(const std::string& mod) { RunMissionManager::DisPlayer(A, "modRunFirst_" + mod); }

    test::TempDir dir;
};

// The steps share one service instance and one window stack, so each builds on the flag, the open
// windows and the role data left by those before it; they cannot be reordered freely.
TEST_F(FirstOpenStories, TheWindowOnTopAtTheTickIsChecked) {
    MissionModRunStory& story = MissionModRunStory::instance();
    // Opened before Start, so the first check rests on the initial true of chkRunNextFrame and not
    // on a notice.
    OpenNow("BagMod");
    story.Start();
    ASSERT_NE(story.timeFrameID, 0u);
    Tick();
    EXPECT_TRUE(Playing("BagMod")) << "the first tick after the first start checks the top window";
    Stop("BagMod");
    // BagMod is still on top, but the tick before has cleared the flag.
    Tick();
    EXPECT_FALSE(Playing("BagMod")) << "no window opened since";

    // Two windows within one tick: only the top one.
    OpenNow("ShopMod");
    OpenNow("GenMod");
    Tick();
    EXPECT_TRUE(Playing("GenMod"));
    EXPECT_FALSE(Playing("ShopMod"));
    Stop("GenMod");

    // A window that opens and closes before the tick: the one below it is checked.
    OpenNow("MainMod");
    // MainMod's opening has raised the flag and its closing does not lower it, so the tick still
    // checks, and finds GenMod on top again.
    UIClass::CloseTopMod(2);
    platform::Engine::Step();
    Tick();
    EXPECT_TRUE(Playing("GenMod"));
    EXPECT_FALSE(Playing("ShopMod"));
    Stop("GenMod");

    // A complete mission plays again only when forced (the help button of a window).
    RoleDataClass::Instance().DoRootChildUpdate(
        "nor_miss",
        JsonMapper::ToObject(R"({"modRunFirst_BagMod": {"cfgMissId": "modRunFirst_BagMod", "state": 2,
                                                                     "finish_timestamp": 5}})"));
    // State 2 counts as complete, so the call without force starts nothing.
    story.RunFirstRunModStory("BagMod", false);
    EXPECT_FALSE(Playing("BagMod"));
    story.RunFirstRunModStory("BagMod", true);
    EXPECT_TRUE(Playing("BagMod"));
    Stop("BagMod");
    // force skips the test for completion but not the lookup of the mission, and this name has
    // none.
    story.RunFirstRunModStory("NoStoryMod", true);
    EXPECT_FALSE(Playing("NoStoryMod"));

    // Removes the listener and the timer, so neither the opening nor the tick below may have an
    // effect.
    story.Dispose();
    EXPECT_EQ(story.timeFrameID, 0u);
    OpenNow("GenMod");
    Tick();
    EXPECT_FALSE(Playing("GenMod")) << "stopped at logout";
}

// The mission timer's automatic run reaches the run manager through the story's registration.
TEST_F(FirstOpenStories, AnAutomaticMissionOfTheWorldMapPlaysItsStory) {
    // Put in before AreaMissions starts, so the mission is there when the groups are built.
    RoleDataClass::Instance().DoRootChildUpdate(
        "nor_miss", JsonMapper::ToObject(R"({"auto_w": {"cfgMissId": "auto_w", "state": 1}})"));
    OpenNow("WorldMapPVEMod");
    AreaMissions::Init();
    AreaMissions::Start();
    // Forced, so the next lines can read the group without waiting for a tick.
    AreaMissions::RefreshMissGroupsForce();
    ASSERT_NE(AreaMissions::GetCacheMissValue("mainUI_autoRun"), nullptr);
    ASSERT_EQ(AreaMissions::GetCacheMissValue("mainUI_autoRun")->showInfo->len, 1);
    EXPECT_FALSE(RunMissionManager::GetRunningPlayer(A, "auto_w"));
    // The check for a player just before and just after shows that it is this call that starts the
    // story.
    AreaMissions::TryAutoRunModMission(UIClass::GetTopUIModBase());
    EXPECT_TRUE(RunMissionManager::GetRunningPlayer(A, "auto_w"));
    AreaMissions::Dispose();
}

}  // namespace
}  // namespace tez
