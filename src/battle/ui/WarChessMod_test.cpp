/*
 * Tests which formation key a battle yields, what a fresh battle window answers, and that the
 * shell's open-window question follows the static window pointer. The first two tests use locals
 * alone; the third registers hooks and sets that pointer, so it resets program state itself.
 */
#include "battle/ui/WarChessMod.h"

#include <gtest/gtest.h>

#include <string>

#include "app/audio/ZRGameSetting.h"
#include "battle/ui/BattleUiRegistration.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "tests/support/IsolatedFolders.h"

namespace tez::test {
namespace {

TEST(WarChessModFormation, KeyOnlyForArenaFightsAndStoryListsOfRootOrNorFwAt) {
    struct Case {
        const char* name;
        const char* additional;
        const char* storyListID;
        const char* key;
    } cases[] = {
        {"arena", R"({"fightType":"ywt"})", "root0_s1", "ywtGenXY_sp1"},
        {"story list root", R"({"fightType":"story"})", "root0_s1", "fightGenXY_root0_s1"},
        {"story list nor_FwAt", R"({"fightType":"x"})", "nor_FwAt3", "fightGenXY_nor_FwAt3"},
        {"other list", R"({"fightType":"x"})", "side_1", ""},
        {"no fight type", R"({})", "root0_s1", ""},
        {"no additional", nullptr, "root0_s1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarData war;
        war.spaceID = "sp1";
        war.storyListID = c.storyListID;
        // With a null entry the field keeps its initial value, which tests a record without the
        // object apart from one holding an empty object.
        if (c.additional != nullptr) war.additional = TezJson::JsonMapper::ToObject(c.additional);
        EXPECT_EQ(WarChessMod::FormationKey(war), c.key);
    }
}

TEST(WarChessModAnswers, OnlyTheCloseEverythingLevelClosesAndTheBackKeyNever) {
    WarChessMod mod;
    EXPECT_TRUE(mod.NeedFullFPS());
    EXPECT_EQ(mod.TryEscapeAndStop(true), 2);
    EXPECT_EQ(mod.TryEscapeAndStop(false), 2);
    // The level is streamed so that a failure names the value that broke the loop.
    for (int level : {-1, 0, 1, 3}) EXPECT_FALSE(mod.CanClose(level)) << level;
    EXPECT_EQ(mod.findMidListNum, -1);
    EXPECT_FLOAT_EQ(mod._interval, 0.5f);
    EXPECT_FLOAT_EQ(mod.camAngleBK, -1);
}

TEST(WarChessModRegistration, TheShellAsksTheOpenWindow) {
    RegisterBattleUi();
    EXPECT_FALSE(ZRGameSetting::battleWindowOpen());
    WarChessMod mod;
    // The pointer refers to a local, so it must be cleared before mod is destroyed; the reset
    // below does that, and the last expectation checks it.
    WarChessMod::warChessMod = &mod;
    EXPECT_TRUE(ZRGameSetting::battleWindowOpen());
    EXPECT_TRUE(WarChessMod::IsInWarChess());
    // The open window is program state, put back with the rest after each test.
    ProgramStateBase::ResetAllForTests();
    IsolatedFolders::Apply();
    EXPECT_FALSE(WarChessMod::IsInWarChess());
}

}  // namespace
}  // namespace tez::test
