/*
 * Tests the suffix and the storage of the game id, the id lookups in the basic table, and the
 * orientation asked for at start-up. The fixture initialises the settings store for each test, and
 * the table test installs its own basic table between two resets. The orientation test looks at
 * the resulting state of the platform screen.
 */
#include "app/launch/GameInfo.h"

#include <gtest/gtest.h>

#include "app/CookieUtils.h"
#include "app/LaunchTestFixture.h"
#include "app/launch/AppLaunchRegistration.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/scene/Screen.h"

namespace tez {
namespace {

class GameIds : public test::LaunchTest {
  protected:
    GameIds() { CookieUtils::ForceInitDataList(nullptr); }
};

TEST_F(GameIds, GameIdSetsTheLanguageSuffixAndIsStored) {
    struct Case {
        const char* gameId;
        const char* suffix;
    };
    // The name is cut wherever it occurs: the second id does not hold it and stays whole, the
    // third is nothing else and leaves an empty suffix, the last loses it twice.
    const Case cases[] = {
        {"Velmora3_tw", "_tw"}, {"_en", "_en"}, {"Velmora3", ""}, {"xVelmora3yVelmora3", "xy"}};
    GameInfo info;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameId);
        info.ReSetGameID(c.gameId);
        EXPECT_EQ(info.GameID, c.gameId);
        EXPECT_EQ(info.LanguageSuffix, c.suffix);
        EXPECT_EQ(CookieUtils::GetBaseString("language_gameId"), c.gameId);
    }
}

TEST_F(GameIds, IdsOfTheBasicTable) {
    GameCFG::ResetForTests();
    // Before the table: none is legal, and the list is fetched again later.
    EXPECT_EQ(GameInfo::GetGameIDIndex("Velmora3_tw"), -1);
    EXPECT_FALSE(GameInfo::CaseGameIDLegal("Velmora3_tw"));
    GameCFG::SetConfigForTests(
        "basic",
        TezJson::JsonMapper::ToObject(
            R"({"public":{"gameIDArr":["Velmora3","Velmora3_tw","Velmora3_tw"],"gameLangArr":["cn","tw"]}})"));
    EXPECT_EQ(GameInfo::GetGameIDIndex("Velmora3_tw"), 1) << "the first of two";
    EXPECT_TRUE(GameInfo::CaseGameIDLegal("Velmora3"));
    EXPECT_FALSE(GameInfo::CaseGameIDLegal("velmora3"));
    EXPECT_EQ(GameInfo::GetIndexGameID(0), "Velmora3");
    // The table holds three ids, so 3 is the first index past the end.
    EXPECT_EQ(GameInfo::GetIndexGameID(3), "");
    EXPECT_EQ(GameInfo::langList().Count(), 2);
    GameCFG::ResetForTests();
}

TEST_F(GameIds, StartUpOrientation) {
    using platform::Screen;
    using platform::ScreenOrientation;
    struct Case {
        const char* name;
        std::optional<int32_t> stored;
        ScreenOrientation request;
    };
    const Case cases[] = {{"fresh install", std::nullopt, ScreenOrientation::Portrait},
                          {"landscape left", 1, ScreenOrientation::LandscapeLeft},
                          {"landscape right", 5, ScreenOrientation::LandscapeRight}};
    constexpr ScreenOrientation kAll[] = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                          ScreenOrientation::LandscapeLeft,
                                          ScreenOrientation::LandscapeRight};
    // The screen's turns, through the shell's registration: the one asked for, and the device's
    // own turning stopped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The four turns are switched on first, so finding them off afterwards shows that CaseOri
        // did it.
        for (ScreenOrientation o : kAll) Screen::SetAutoRotateTo(o, true);
        // Requests add up over the cases, so the check is for one more than before and not for a
        // fixed total.
        const size_t before = Screen::OrientationRequests().size();
        // A stored null stands for a device on which no orientation was ever saved.
        CookieUtils::SetBaseVal("orientation",
                                c.stored ? TezJson::JsonData(*c.stored) : TezJson::JsonData(nullptr));
        GameInfo().CaseOri();
        for (ScreenOrientation o : kAll) EXPECT_FALSE(Screen::AutoRotateTo(o));
        ASSERT_EQ(Screen::OrientationRequests().size(), before + 1);
        EXPECT_EQ(Screen::OrientationRequests().back(), c.request);
        EXPECT_EQ(Screen::Orientation(), c.request);
    }
}

}  // namespace
}  // namespace tez
