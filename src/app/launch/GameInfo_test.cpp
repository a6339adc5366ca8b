#include "app/launch/GameInfo.h"

#include <gtest/gtest.h>

#include "app/CookieUtils.h"
#include "app/LaunchTestFixture.h"
#include "app/launch/AppLaunchRegistration.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"

namespace tez {
namespace {

class GameIds : public test::LaunchTest {
  protected:
    GameIds() {
        ResetAppLaunchForTests();
        CookieUtils::ForceInitDataList(nullptr);
    }
    ~GameIds() override { ResetAppLaunchForTests(); }
};

TEST_F(GameIds, GameIdSetsTheLanguageSuffixAndIsStored) {
    struct Case {
        const char* gameId;
        const char* suffix;
    };
    const Case cases[] = {{"Velmora3_tw", "_tw"}, {"_en", "_en"}, {"Velmora3", ""}, {"xVelmora3yVelmora3", "xy"}};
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
        "basic", TezJson::JsonMapper::ToObject(
                     R"({"public":{"gameIDArr":["Velmora3","Velmora3_tw","Velmora3_tw"],"gameLangArr":["cn","tw"]}})"));
    EXPECT_EQ(GameInfo::GetGameIDIndex("Velmora3_tw"), 1) << "the first of two";
    EXPECT_TRUE(GameInfo::CaseGameIDLegal("Velmora3"));
    EXPECT_FALSE(GameInfo::CaseGameIDLegal("velmora3"));
    EXPECT_EQ(GameInfo::GetIndexGameID(0), "Velmora3");
    EXPECT_EQ(GameInfo::GetIndexGameID(3), "");
    EXPECT_EQ(GameInfo::langList().Count(), 2);
    GameCFG::ResetForTests();
}

TEST_F(GameIds, StartUpOrientation) {
    struct Case {
        const char* name;
        std::optional<int32_t> stored;
        ScreenOri request;
    };
    const Case cases[] = {{"fresh install", std::nullopt, ScreenOri::Portrait},
                          {"landscape left", 1, ScreenOri::LandscapeLeft},
                          {"landscape right", 5, ScreenOri::LandscapeRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ServiceHookBase* hook : ServiceHookBase::All()) {
            if (hook->Name().starts_with("GameInfoBase.")) hook->ResetForTests();
        }
        std::vector<ScreenOri> requests;
        int stops = 0;
        GameInfoBase::requestOrientation.Install([&](ScreenOri ori) { requests.push_back(ori); });
        GameInfoBase::stopAutoRotation.Install([&] { ++stops; });
        CookieUtils::SetBaseVal("orientation", c.stored ? TezJson::JsonData(*c.stored) : TezJson::JsonData(nullptr));
        GameInfo().CaseOri();
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(requests, std::vector<ScreenOri>{c.request});
    }
}

}  // namespace
}  // namespace tez
