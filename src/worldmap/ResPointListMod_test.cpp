// The player's resource-point list and its filter window, opened by name from their sample
// templates through the window manager with the world map's registration, over the sample
// chapter and tables: the sort orders and arrows, the rows' states, the output labels, the
// empty texts, the filter's format and its confirmation rules; then the list over the stand-in's
// points, whose garrison and release reach the rows through the game link.
#include "worldmap/ResPointListMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <chrono>
#include <functional>
#include <thread>
#include "app/ApplicationState.h"
#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "battle/board/GenModelTestFixture.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/ResPointCFG.h"
#include "core/json/JsonMapper.h"
#include "main/standin/LocalServers.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/UiInput.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/controls/FilterButStateComponent.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/TitleArrowControl.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ResPointSltFilterMod.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;
using Filter = ResPointSltFilterMod;

// Seconds: the fixture hands the clock kNow * 1000, and the points' times are offsets from it.
// With a fixed value, an end of kNow - 60 lies in the past and kNow + 1800 in the future whenever
// the suite runs.
constexpr int64_t kNow = 1'767'300'000;

// Parses the file anew on each call, so a test may alter the tree it gets back, as the test with
// seven types does, and later calls still return the file's content.
JsonData SampleTable(const std::string& name) {
    return JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_TABLES) + "/" + name + ".json"));
}

// The body of one node under "resPoints". gt lies ten minutes before kNow, and end decides the
// state: at kNow - 60 the occupation is over, at kNow + 1800 it is still running. The strings go
// in unescaped, so city and id must be plain text.
std::string Point(const std::string& city, const std::string& id, int lv, int i, int64_t end) {
    return R"({"map_id":"root0","city":")" + city + R"(","id":")" + id + R"(","lv":)" + std::to_string(lv) +
           R"(,"i":)" + std::to_string(i) + R"(,"gt":)" + std::to_string(kNow - 600) + R"(,"t":)" +
           std::to_string(end) + "}";
}
// The node's name, built from the same city, id, level and index as its Point; the two must be
// given equal arguments. ("c_zhuojun", "wood", 0, 0) gives "rp_root0_c_zhuojun_wood_lv0_i0". The
// garrison test looks up the team's state by this same key.
std::string Key(const std::string& city, const std::string& id, int lv, int i) {
    return "rp_root0_" + city + "_" + id + "_lv" + std::to_string(lv) + "_i" + std::to_string(i);
}

// The filter with the given values written, the others absent.
JsonData FilterOf(const std::vector<std::pair<std::string, int>>& values) {
    // Starts as an object even when values is empty, so FilterOf({}) tests an empty object, a
    // different input from the null JsonData of the table's last case.
    JsonData js(TezJson::JsonType::Object);
    for (const auto& [key, val] : values) js.SetInt(key, val);
    return js;
}

// Pins three stored values: absent or -1 leaves a point alone, 1 accepts it, 0 rejects it. No
// window is involved, as the filter's functions are static and work on the JSON object.
TEST(ResPointFilterFormat, TheTestsReadAbsentAsUnfilteredAndZeroAsExcluding) {
    struct Case {
        // match is the expected result for a point of this level, garrison state and type; empty
        // is whether the filter counts as not set. A filter can be set and still let the point
        // through, so the two are checked apart.
        const char* name;
        JsonData filter;
        int lv, state;
        const char* type;
        bool match, empty;
    };
    // The level keys run from 0 to 9, so level 10 finds no entry even with rp_ft_lv9 at 0 and
    // passes. "gold" passes likewise although types 0 and 1 are excluded, because it has no type
    // index to look up.
    const Case cases[] = {
        {"nothing written", FilterOf({}), 3, 1, "wood", true, true},
        {"every value -1", FilterOf({{"rp_ft_lv0", -1}, {"rp_ft_state1", -1}, {"rp_ft_type4", -1}}), 0, 0,
         "food", true, true},
        {"level ticked", FilterOf({{"rp_ft_lv2", 1}, {"rp_ft_lv1", 0}}), 2, 0, "wood", true, false},
        {"level excluded", FilterOf({{"rp_ft_lv2", 1}, {"rp_ft_lv1", 0}}), 1, 0, "wood", false, false},
        {"level beyond the ten passes", FilterOf({{"rp_ft_lv9", 0}}), 10, 0, "wood", true, false},
        {"garrison state excluded", FilterOf({{"rp_ft_state1", 0}, {"rp_ft_state0", 1}}), 0, 1, "wood", false,
         false},
        {"type excluded", FilterOf({{"rp_ft_type1", 0}, {"rp_ft_type2", 1}}), 0, 0, "wood", false, false},
        {"type ticked", FilterOf({{"rp_ft_type1", 0}, {"rp_ft_type2", 1}}), 0, 0, "iron", true, false},
        {"a type not among the five", FilterOf({{"rp_ft_type0", 0}, {"rp_ft_type1", 0}}), 0, 0, "gold", true,
         false},
        {"no object at all", JsonData(nullptr), 0, 0, "wood", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Filter::CaseResPointMatchFilter(c.lv, c.state, c.type, c.filter), c.match);
        EXPECT_EQ(Filter::CaseEmpty(c.filter), c.empty);
    }
    // The type lookup behind those cases: "gold" has no index and reads -1 whatever is stored,
    // while "iron" has index 2 and so reads the 0 under rp_ft_type2.
    EXPECT_EQ(Filter::GetFtType_id("gold", FilterOf({{"rp_ft_type0", 0}})), -1);
    EXPECT_EQ(Filter::GetFtType_id("iron", FilterOf({{"rp_ft_type2", 0}})), 0);
}

// Builds a world in which both windows can be opened by name: registrations, canvases, sample
// tables and role data on map root0. The helpers below open the list and read back its sorted
// data, its arrows, its texts and its shown rows.
struct ResPointListModTest : GenModelTest {
    void SetUp() override {
        // Suites before may leave an opening under way.
        UIClass::ResetForTests();
        GenModelTest::SetUp();
        RegisterConfig();
        RegisterWorldMapBase();
        RegisterWorldMap();
        // The clock takes milliseconds while the points carry seconds, hence the factor. The local
        // server fixture sets the clock again after this.
        GameTime::ReTimeSyns(0, kNow * 1000);
        gameCanvas = SceneObject::Create("GameCanvas");
        UIClass::RegisterSceneOther(gameCanvas, SceneObject::Create("Object3DRoot"), topCanvas, cache);
        for (const char* table : {"allMapInfo", "mapListConfig", "prefabInfo", "basic"})
            GameCFG::SetConfigForTests(table, SampleTable(table));
        // The config name "language" differs from its file name, language_ui, so this table cannot
        // go through the loop above.
        GameCFG::SetConfigForTests("language", SampleTable("language_ui"));
        LanguageCFG::ResetForTests();
        RoleDataClass::Instance().Init();
        // The map id must be the root0 that Point and Key write, so that the points belong to the
        // current map.
        RoleDataClass::Instance().DoRootChildOverride(
            "map_info", JsonMapper::ToObject(R"({"map_index":0,"map_id":"root0"})"));
        // One team in state 0, which garrisons no point: a finished point's row then shows no
        // garrison count-down.
        RoleDataClass::Instance().DoRootChildOverride(
            "armys", JsonMapper::ToObject(R"({"team0":{"index":0,"city":"c_zhuojun","state":0}})"));
        MessageManager::ResetForTests();
        Preload({TezModBase::kLockLoadingPath});
        // the texts read the game information, which the set-up above leaves unset
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    }
    // The windows are destroyed and a frame is stepped before the role data, tables and clock are
    // reset, so that no window is left working over emptied data. A window the test has already
    // closed is not found and is skipped.
    void TearDown() override {
        for (const char* name : {Filter::kModName, ResPointListMod::kModName})
            if (TezModBase* m = ModManage::GetModBaseByName(name)) SceneObject::Destroy(m->Object());
        Engine::Step(1);
        MessageManager::ResetForTests();
        RoleDataClass::ResetForTests();
        GameCFG::ResetForTests();
        GameInfoBase::gameInfo.reset();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        GameTime::ResetForTests();
        GenModelTest::TearDown();
    }
    static void Points(const std::string& json) {
        RoleDataClass::Instance().DoRootChildOverride("resPoints", JsonMapper::ToObject(json));
    }
    // Four points: two of level 0 (wood of 涿郡 and iron of 平原), food of level 1 at 广宗, copper
    // of level 2 at 涿郡 still being occupied.
    static void FourPoints() {
        Points("{\"" + Key("c_zhuojun", "wood", 0, 0) + "\":" + Point("c_zhuojun", "wood", 0, 0, kNow - 60) +
               ",\"" + Key("c_pingyuan", "iron", 0, 0) +
               "\":" + Point("c_pingyuan", "iron", 0, 0, kNow - 60) + ",\"" +
               Key("c_guangzong", "food", 1, 0) + "\":" + Point("c_guangzong", "food", 1, 0, kNow - 60) +
               ",\"" + Key("c_zhuojun", "copper", 2, 1) +
               "\":" + Point("c_zhuojun", "copper", 2, 1, kNow + 1800) + "}");
    }
    // Null while the window is not open, since dynamic_cast passes a null pointer through. Tests
    // therefore poll it for the opening as well as for the closing.
    static ResPointListMod* List() {
        return dynamic_cast<ResPointListMod*>(ModManage::GetModBaseByName(ResPointListMod::kModName));
    }
    static Filter* FilterMod() {
        return dynamic_cast<Filter*>(ModManage::GetModBaseByName(Filter::kModName));
    }
    // Steps frames until the window exists, its UI is built and no opening is under way. A failure
    // is recorded with EXPECT because an ASSERT cannot be used in a function that returns a value;
    // callers must therefore check the result for null before using it.
    ResPointListMod* Open() {
        UIClass::OpenUIMod(ResPointListMod::kModName, std::make_shared<ModPar_ResPointListMod>(), "test");
        EXPECT_TRUE(
            StepUntil([] { return List() != nullptr && List()->UiExist() && !UIClass::ModOpening(); }, 5))
            << LogText();
        // The rows are filled by a rebuild that waits for a fixed step, so a little more time must
        // pass before a test reads them.
        StepFor(0.2);
        return List();
    }
    // The listed points as "city type level".
    static std::vector<std::string> Order(const ResPointListMod& mod) {
        // Reads the sorted list of the window's parameter, which the filter leaves whole. What the
        // filter lets through is seen in Rows. The list must exist, so this is for an open window.
        std::vector<std::string> out;
        for (const auto& p : *mod.curPar->resPointList)
            out.push_back(p->city + " " + p->id + " " + std::to_string(p->lv));
        return out;
    }
    // -1 hidden, 0 upright, 1 flipped.
    static int Arrow(const ResPointListMod& mod, const std::string& key) {
        // The direction is read from the sign of the image's vertical scale. A missing title or
        // image gives the same -1 as a hidden arrow.
        const auto it = mod.titleSortDict.find(key);
        if (it == mod.titleSortDict.end() || it->second->Img_arrow == nullptr ||
            !it->second->Img_arrow->ActiveSelf())
            return -1;
        return it->second->Img_arrow->GetTransform().LocalScale().y > 0 ? 0 : 1;
    }
    static std::string TextOf(SceneObject* obj) {
        auto* text = obj != nullptr ? obj->GetComponentInChildren<platform::TextGraphic>(true) : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    // The row controls now shown in the scroll; elements without such a control are left out. The
    // pointers belong to the live scroll, so fetch them again after a rebuild, as the garrison
    // test does once the filter is emptied.
    static std::vector<RoleResInfoItemControl*> Rows(const ResPointListMod& mod) {
        std::vector<RoleResInfoItemControl*> rows;
        for (TezUIBase* ui : mod.RpListScroll->ShownElements())
            if (auto* row = ui->Object()->GetComponent<RoleResInfoItemControl>()) rows.push_back(row);
        return rows;
    }
    SceneObject* gameCanvas = nullptr;
};

// Clicks add up on one open window, so the steps depend on their order: the first click on def
// sets the flag to 1 and reverses the list, the second sets it to -1 and restores the natural
// order.
TEST_F(ResPointListModTest, TheDefaultOrderIsByLevelAndTheTitleOfDefReversesAndRestoresIt) {
    FourPoints();
    ResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    ASSERT_EQ(mod->titleSortDict.size(), 3u);
    // wood (index 1) before iron (index 2) at level 0
    const std::vector<std::string> byLevel = {"c_zhuojun wood 0", "c_pingyuan iron 0", "c_guangzong food 1",
                                              "c_zhuojun copper 2"};
    // click is the sort key handed to the title's handler, or null to look at the window without
    // clicking. arrow is the expected state of the def title alone; the other two titles must stay
    // hidden throughout.
    struct Step {
        const char* name;
        const char* click;
        std::vector<std::string> order;
        int arrow;
    };
    const std::vector<std::string> reversed(byLevel.rbegin(), byLevel.rend());
    // "nothing" is no key of the sort dictionary, so the last step must leave both the order and
    // the flipped arrow from the step before.
    const Step steps[] = {
        {"as opened", nullptr, byLevel, -1},
        {"first click on def", "def", reversed, 0},
        {"second click on def", "def", byLevel, 1},
        {"an unknown key is ignored", "nothing", byLevel, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.click != nullptr) {
            mod->Canvas_Title0_ClickFun(std::any(), s.click);
            // The handler merely asks for a rebuild on the next fixed step; reading the order at
            // once would still show the old one.
            StepFor(0.1);
        }
        EXPECT_EQ(Order(*mod), s.order);
        EXPECT_EQ(Arrow(*mod, "def"), s.arrow);
        EXPECT_EQ(Arrow(*mod, "type"), -1);
        EXPECT_EQ(Arrow(*mod, "city"), -1);
    }
    EXPECT_EQ(Rows(*mod).size(), 4u);
    // A find result of 0 means the text starts with the translated label. The numbers after it are
    // not checked here.
    EXPECT_EQ(TextOf(mod->GetObjByName("PreText_occupyNum"))
                  .find(LanguageCFG::GetText("ResPointListMod_occupyNumMh")),
              0u);
}

// Compares two rows of one list: copper, whose occupation ends 1800 seconds after kNow, and wood,
// whose occupation ended 60 seconds before it.
TEST_F(ResPointListModTest, ARunningOccupationShowsItsCountdownAndTheGreyButton) {
    FourPoints();
    ResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    RoleResInfoItemControl* copper = nullptr;
    RoleResInfoItemControl* wood = nullptr;
    for (RoleResInfoItemControl* row : Rows(*mod)) {
        // The type is enough to tell the rows apart because FourPoints holds one point of each
        // type it uses.
        if (row->id == "copper") copper = row;
        if (row->id == "wood") wood = row;
    }
    ASSERT_NE(copper, nullptr);
    ASSERT_NE(wood, nullptr);
    // The row's own member for this object is private, so the test finds it by its name in the
    // template; the count-down below is reached in the same way.
    SceneObject* atk = copper->GetObjByName("Go_CD_Atk");
    ASSERT_NE(atk, nullptr);
    EXPECT_TRUE(atk->ActiveSelf());
    EXPECT_TRUE(copper->GoNotMy->ActiveSelf());
    EXPECT_FALSE(copper->GoMy->ActiveSelf());
    // The count-down runs to the t of the point's data, an absolute time in seconds and not a
    // remaining duration.
    EXPECT_EQ(copper->GetComponentByObjName<CountDownCompStyle0TextControl>("CD_Occupy")->endTimestamp,
              kNow + 1800);
    EXPECT_EQ(TextOf(copper->BtnATK), LanguageCFG::GetText("btn_zhanlingzhong"));
    EXPECT_TRUE(copper->BtnATK->GetComponent<TezUIBase>()->GetGrayTmp());
    // done and not garrisoned: the garrison action's name, no countdown
    EXPECT_TRUE(wood->GoMy->ActiveSelf());
    EXPECT_FALSE(wood->Go_CD_Tt->ActiveSelf());
    // The sample's word for garrisoning a wood point. Once a team is there the label changes,
    // which the garrison test checks.
    EXPECT_EQ(TextOf(wood->BtnTuntian), "伐木");
    EXPECT_EQ(TextOf(wood->GetObjByName("Pre_CityName")), "<u>涿郡</u>");
}

// The sample lists five types; two more make seven against the list's limit of six. The seventh
// must be dropped without writing past the label slots.
TEST_F(ResPointListModTest, SevenConfiguredTypesFillOnlySixOutputLabels) {
    JsonData basic = SampleTable("basic");
    // The change must be in the configuration before the window opens, as the labels are filled
    // from it then. It is made on a fresh parse, and the next test's SetUp loads the plain table
    // again.
    basic["resPoint"]["resPIDs"].Add(JsonData("jade"));
    basic["resPoint"]["resPIDs"].Add(JsonData("salt"));
    GameCFG::SetConfigForTests("basic", basic);
    FourPoints();
    ResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    ASSERT_EQ(mod->outputSpeedList.size(), 6u);
    for (SceneObject* label : mod->outputSpeedList) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->ActiveSelf());
    }
}

// One text object serves two situations: a role without points, and points that the filter hides.
// The test goes from the first to the second on the same open window.
TEST_F(ResPointListModTest, TheEmptyTextTellsNoPointsFromAFilterMatchingNothing) {
    ResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_TRUE(mod->Empty->ActiveSelf());
    EXPECT_EQ(TextOf(mod->Empty), "尚未占领资源点");
    FourPoints();
    // Type 3 gets 1 and the others 0. The four points are wood, iron, food and copper, so none of
    // them passes.
    for (int i = 0; i < Filter::maxNum_type; ++i)
        Filter::SetFtType(i, i == 3 ? 1 : 0, mod->filterJs);  // stone only
    // The filter was edited directly, without the filter window and its callback, so the rebuild
    // has to be requested by hand.
    mod->rfNextFrame = true;
    StepFor(0.1);
    EXPECT_TRUE(mod->Empty->ActiveSelf());
    EXPECT_EQ(TextOf(mod->Empty), LanguageCFG::GetText("ResPointListMod_noneMatchFilter"));
    EXPECT_TRUE(Rows(*mod).empty());
}

// Five points over four distances from the capital (涿郡 0, 平原 1, 北海 2, 徐州 3), the sample's
// type order copper, wood, iron, stone, food.
TEST_F(ResPointListModTest, EachKeyOrdersByItsValuesAndTheFlagReversesThem) {
    // The points are written out of order for every key, and two share a type, two a city and four
    // a level, so ties are tested along with the main order.
    Points("{\"" + Key("c_xuzhou", "wood", 0, 0) + "\":" + Point("c_xuzhou", "wood", 0, 0, kNow) + ",\"" +
           Key("c_zhuojun", "iron", 1, 0) + "\":" + Point("c_zhuojun", "iron", 1, 0, kNow) + ",\"" +
           Key("c_pingyuan", "copper", 0, 1) + "\":" + Point("c_pingyuan", "copper", 0, 1, kNow) + ",\"" +
           Key("c_zhuojun", "wood", 0, 1) + "\":" + Point("c_zhuojun", "wood", 0, 1, kNow) + ",\"" +
           Key("c_beihai", "food", 0, 0) + "\":" + Point("c_beihai", "food", 0, 0, kNow) + "}");
    struct Case {
        const char* key;
        int desc;
        std::vector<std::string> order;  // "city type level/index"
    };
    // By type index: copper 0, wood 1 twice, iron 2, food 4. Stone, index 3, has no point here.
    const std::vector<std::string> byType = {"c_pingyuan copper 0/1", "c_xuzhou wood 0/0",
                                             "c_zhuojun wood 0/1", "c_zhuojun iron 1/0", "c_beihai food 0/0"};
    // By distance from the capital: 0, 0, 1, 2, 3. The two points of c_zhuojun tie, and wood comes
    // before iron.
    const std::vector<std::string> byCity = {"c_zhuojun wood 0/1", "c_zhuojun iron 1/0",
                                             "c_pingyuan copper 0/1", "c_beihai food 0/0",
                                             "c_xuzhou wood 0/0"};
    // Four points of level 0 and then the one of level 1. Within level 0 the order follows the
    // type: copper, the two woods, food.
    const std::vector<std::string> byLevel = {"c_pingyuan copper 0/1", "c_xuzhou wood 0/0",
                                              "c_zhuojun wood 0/1", "c_beihai food 0/0",
                                              "c_zhuojun iron 1/0"};
    // A plain mirror of the whole list, so points that tie swap places too.
    const auto reversed = [](std::vector<std::string> v) {
        return std::vector<std::string>(v.rbegin(), v.rend());
    };
    // Only a flag of 1 reverses: -1 gives the same order as 0. The empty key must give the order
    // of "def".
    const Case cases[] = {
        {"type", 0, byType},  {"type", 1, reversed(byType)}, {"city", 0, byCity},
        {"city", -1, byCity}, {"city", 1, reversed(byCity)}, {"def", 0, byLevel},
        {"", 0, byLevel},     {"def", 1, reversed(byLevel)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.desc));
        // Sorting needs no window: the parameter object reads the points from the role data
        // itself, so it is built and disposed of here on its own.
        ModPar_ResPointListMod par;
        par.sortKey = c.key;
        par.sortDesc = c.desc;
        par.SortList();
        std::vector<std::string> order;
        for (const auto& p : *par.resPointList)
            order.push_back(p->city + " " + p->id + " " + std::to_string(p->lv) + "/" + std::to_string(p->i));
        EXPECT_EQ(order, c.order);
        // sorting again refills rather than appends
        par.SortList();
        // Five points must stay five after the second call; appending would give ten.
        EXPECT_EQ(par.resPointList->size(), c.order.size());
        par.Dispose();
        EXPECT_EQ(par.resPointList, nullptr);
    }
}

// Output labels: one per configured type, zeros included, at most six.
TEST_F(ResPointListModTest, TheOutputLabelsFollowTheConfiguredTypesUpToSix) {
    // No points are set, so the output is zero for each type and the labels must still be shown.
    // The sixth slot has no configured type and stays hidden.
    ResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    ASSERT_EQ(mod->outputSpeedList.size(), 6u);
    std::vector<bool> shown;
    for (SceneObject* label : mod->outputSpeedList) shown.push_back(label != nullptr && label->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, false})) << "the sample's five types";
    // Slot 0 holds copper, the first configured type. The expected text comes from the same
    // formatting function, so the test depends on the slot's order and value and not on the
    // wording.
    EXPECT_EQ(TextOf(mod->outputSpeedList[0]), ResPointCFG::GetRpNumOutputSpeedStr("copper", 0));
}

// A tap on a row's city closes the list and centres the map on that city.
TEST_F(ResPointListModTest, ACityNameTapClosesTheListAndCentresTheMapOnTheCity) {
    // City positions are read from this dictionary, both by the jump and by the expected values
    // below, so it must be filled before the tap.
    FightTeam::cityDict = SampleTable("allMapInfo")["root0"]["cityDict"];
    SceneObject* mapParent = SceneObject::Create("MapParent");
    auto* mover = mapParent->AddComponent<MapMoveAndScale>();
    // The row's click reaches the map through this static pointer. It stands in for the world map
    // scene, which the test does not load.
    WorldMapSupport::mapMoveAndScale = mover;
    FourPoints();
    ResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    RoleResInfoItemControl* iron = nullptr;
    for (RoleResInfoItemControl* row : Rows(*mod))
        if (row->id == "iron") iron = row;
    ASSERT_NE(iron, nullptr);
    SceneObject* name = iron->GetObjByName("Pre_CityName");
    ASSERT_NE(name, nullptr);
    // A real tap at the middle of the name, so the hit test and the click binding are covered as
    // well as the handler.
    ClickAt(ScreenCentre(*name));
    EXPECT_TRUE(StepUntil([] { return List() == nullptr; }, 2));
    EXPECT_EQ(mover->destPos, FightTeam::GetCityPos("c_pingyuan"));
    // Shows that the two cities have different positions; without that, the check above could pass
    // with the wrong city.
    EXPECT_NE(mover->destPos, FightTeam::GetCityPos("c_zhuojun"));
    FightTeam::cityDict = JsonData(nullptr);
    // Cleared before the object is destroyed, since a static pointer left to a dead component
    // would reach later tests.
    WorldMapSupport::mapMoveAndScale = nullptr;
    SceneObject::Destroy(mapParent);
}

// ---- the filter window over the list's own filter object

struct ResPointFilterWindowTest : ResPointListModTest {
    // The filter is passed by value, yet the tests read the window's changes through their own
    // variable: copies of a JsonData share one tree. Earlier records are dropped so that calls
    // belongs to this opening.
    Filter* OpenFilter(JsonData filter) {
        calls.clear();
        auto par = std::make_shared<ModPar_ResPointSltFilterMod>();
        par->filterJs = filter;
        par->compAction = [this](bool changed) { calls.push_back(changed); };
        UIClass::OpenUIMod(Filter::kModName, par, "test");
        EXPECT_TRUE(StepUntil(
            [] { return FilterMod() != nullptr && FilterMod()->UiExist() && !UIClass::ModOpening(); }, 5));
        StepFor(0.1);
        return FilterMod();
    }
    // The ten level entries in order, with -1 for an absent one, so an untouched filter and one
    // written as -1 look alike here. Tests that must tell them apart use Count.
    static std::vector<int> Levels(const JsonData& js) {
        std::vector<int> v;
        for (int i = 0; i < Filter::maxNum_lv; ++i) v.push_back(Filter::GetFtLv(i, js));
        return v;
    }
    // Not a plain query: it steps frames until the window has gone or the time is up. Call it
    // before opening the window again.
    static bool Closed() {
        return StepUntil([] { return FilterMod() == nullptr; }, 3);
    }
    // One entry per confirmation, holding the flag passed to the callback. Comparing the whole
    // vector checks both the number of calls and the flag.
    std::vector<bool> calls;
};

// Sure still calls back when nothing was touched, but with false, and it must not fill the object
// with -1 entries.
TEST_F(ResPointFilterWindowTest, AnEmptyFilterShowsNoTickAndAnAtOnceConfirmationChangesNothing) {
    JsonData filter(TezJson::JsonType::Object);
    Filter* mod = OpenFilter(filter);
    ASSERT_NE(mod, nullptr);
    ASSERT_EQ(mod->chkLvList.size(), 10u);
    for (const auto* list : {&mod->chkLvList, &mod->chkStateList, &mod->chkTypeList})
        for (CheckboxBase* box : *list) {
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->Value);
        }
    mod->BtnSure_ClickFun(std::any(), "");
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_TRUE(Filter::CaseEmpty(filter));
    EXPECT_EQ(filter.Count(), 0) << "nothing written";
    EXPECT_TRUE(Closed());
}

// A group with some boxes ticked stores 1 for those and 0 for the rest, and a fully ticked group
// stores 1 throughout. Levels 0 and 2 give 1, 0, 1 and then seven zeros.
TEST_F(ResPointFilterWindowTest, TheLevelBoxesAreStoredByTheGroupRule) {
    struct Case {
        const char* name;
        std::vector<int> ticked;
        std::vector<int> stored;
        bool empty;
    };
    const Case cases[] = {
        {"all ten", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
        {"levels 0 and 2", {0, 2}, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonData filter(TezJson::JsonType::Object);
        Filter* mod = OpenFilter(filter);
        ASSERT_NE(mod, nullptr);
        for (int i : c.ticked) mod->chkLvList[static_cast<size_t>(i)]->SetValue(true);
        mod->BtnSure_ClickFun(std::any(), "");
        EXPECT_EQ(calls, std::vector<bool>{true});
        EXPECT_EQ(Levels(filter), c.stored);
        EXPECT_EQ(Filter::CaseEmpty(filter), c.empty);
        EXPECT_EQ(Filter::GetFtState(0, filter), -1) << "an untouched group stays unfiltered";
        // The next case opens the same window by name, so this one must have gone first.
        ASSERT_TRUE(Closed());
    }
    // the last filter: level 1 fails, level 10 passes
    JsonData filter = FilterOf({});
    for (int i = 0; i < 10; ++i) Filter::SetFtLv(i, i == 0 || i == 2 ? 1 : 0, filter);
    // Level 1 holds a 0 and is rejected; level 10 has no entry among the ten and is therefore
    // unfiltered, even though other levels are ticked.
    EXPECT_FALSE(Filter::CaseResPointMatchFilter(1, 0, "wood", filter));
    EXPECT_TRUE(Filter::CaseResPointMatchFilter(10, 0, "wood", filter));
}

// Three openings over one object: Cancel must leave it untouched, Clean with Sure must lift the
// filter, and Select all with Sure must store 1. The boxes are a working copy that reaches the
// object through Sure.
TEST_F(ResPointFilterWindowTest, CleanThenSureEmptiesAFilteredListAndCancelKeepsIt) {
    JsonData filter = FilterOf({});
    for (int i = 0; i < 10; ++i) Filter::SetFtLv(i, i == 0 || i == 2 ? 1 : 0, filter);
    Filter::SetFtType(1, 1, filter);
    // Cancel after ticking: the filter as it was
    Filter* mod = OpenFilter(filter);
    ASSERT_NE(mod, nullptr);
    // On opening, a stored 1 shows as ticked and a stored 0 as unticked.
    EXPECT_TRUE(mod->chkLvList[0]->Value);
    EXPECT_FALSE(mod->chkLvList[1]->Value);
    mod->chkLvList[5]->SetValue(true);
    mod->chkStateList[1]->SetValue(true);
    mod->BtnCancel_ClickFun(std::any(), "");
    // Cancel does not call back at all, so the list is not asked to rebuild.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Levels(filter), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Filter::GetFtState(1, filter), -1);
    ASSERT_TRUE(Closed());
    // Clean, then Sure
    mod = OpenFilter(filter);
    ASSERT_NE(mod, nullptr);
    mod->BtnClean_ClickFun(std::any(), "");
    StepFor(0.1);
    for (CheckboxBase* box : mod->chkLvList) EXPECT_FALSE(box->Value);
    mod->BtnSure_ClickFun(std::any(), "");
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_TRUE(Filter::CaseEmpty(filter));
    // Ten levels, two states and five types make 17. This differs from a confirmation without
    // changes, which writes nothing, though both results count as empty.
    EXPECT_EQ(filter.Count(), 17) << "every entry written as -1";
    ASSERT_TRUE(Closed());
    // Select all, then Sure: 1 everywhere
    mod = OpenFilter(filter);
    ASSERT_NE(mod, nullptr);
    mod->BtnSelectAll_ClickFun(std::any(), "");
    StepFor(0.1);
    mod->BtnSure_ClickFun(std::any(), "");
    // A fully ticked group is stored as 1 and not as -1, so the filter counts as set although it
    // lets the known values through.
    EXPECT_EQ(Levels(filter), std::vector<int>(10, 1));
    EXPECT_EQ(Filter::GetFtState(1, filter), 1);
    EXPECT_EQ(Filter::GetFtType(4, filter), 1);
}

// The list hands its own filter object to the window, so after Sure the list needs nothing but a
// rebuild to show the result.
TEST_F(ResPointFilterWindowTest, TheListsFilterButtonOpensTheWindowOverItsOwnObject) {
    FourPoints();
    ResPointListMod* list = Open();
    ASSERT_NE(list, nullptr);
    list->BtnFilter_ClickFun(std::any(), "");
    ASSERT_TRUE(StepUntil([] { return FilterMod() != nullptr && FilterMod()->UiExist(); }, 5));
    Filter* mod = FilterMod();
    mod->chkTypeList[1]->SetValue(true);  // wood only
    mod->BtnSure_ClickFun(std::any(), "");
    ASSERT_TRUE(Closed());
    StepFor(0.1);
    EXPECT_EQ(Filter::GetFtType(1, list->filterJs), 1) << "edited in place";
    EXPECT_EQ(Order(*list).size(), 4u) << "the sorted list keeps every point";
    ASSERT_EQ(Rows(*list).size(), 1u);
    EXPECT_EQ(Rows(*list)[0]->id, "wood");
}

// A box missing from the template leaves an empty slot: the group rule counts the boxes there.
TEST_F(ResPointFilterWindowTest, AMissingBoxCountsAsNeitherTickedNorUnticked) {
    struct Case {
        const char* name;
        std::vector<int> ticked;
        std::vector<int> stored;
    };
    // Nine ticked boxes count as the full group, so level 3 gets 1 as well. In a mixture level 3
    // gets 0 like an unticked box, and with nothing ticked it gets -1, as do levels 5 and 6 that
    // held values before.
    const Case cases[] = {
        {"every existing box", {0, 1, 2, 4, 5, 6, 7, 8, 9}, std::vector<int>(10, 1)},
        {"a mixture", {0, 1}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"none", {}, std::vector<int>(10, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonData filter = FilterOf({{"rp_ft_lv5", 0}, {"rp_ft_lv6", 1}});
        Filter* mod = OpenFilter(filter);
        ASSERT_NE(mod, nullptr);
        mod->chkLvList[3] = nullptr;  // level 3's box is not there
        // Level 6 opens ticked because of the stored 1, so the boxes are cleared before the case's
        // own ticks are set.
        for (CheckboxBase* box : mod->chkLvList)
            if (box != nullptr) box->SetValue(false);
        for (int i : c.ticked) mod->chkLvList[static_cast<size_t>(i)]->SetValue(true);
        mod->BtnSure_ClickFun(std::any(), "");
        EXPECT_EQ(Levels(filter), c.stored);
        ASSERT_TRUE(Closed());
    }
}

// Taps through the event system: the titles sort, the filter button opens the filter, its boxes
// and confirmation filter the list, whose button then shows a filter is set; the close button.
TEST_F(ResPointFilterWindowTest, TapsSortFilterAndCloseTheList) {
    FourPoints();
    ResPointListMod* list = Open();
    ASSERT_NE(list, nullptr);
    auto* filterLook = list->GetObjByName("BtnFilter")->GetComponent<SimpleButton>();
    const auto* filterState = list->GetObjByName("BtnFilter")->GetComponent<FilterButStateComponent>();
    ASSERT_TRUE(filterLook != nullptr && filterState != nullptr);
    // The two image names must differ, or the later check that the button's look has changed would
    // prove nothing.
    ASSERT_NE(filterState->emptyImageName, filterState->notEmptyImageName);
    EXPECT_EQ(filterLook->DefImageName, filterState->emptyImageName);
    // An ASSERT inside a lambda leaves the lambda and not the test, so after a missing object the
    // test goes on and fails at a later check.
    const auto tap = [](TezModBase* owner, const std::string& name) {
        SceneObject* o = owner->GetObjByName(name);
        ASSERT_NE(o, nullptr) << name;
        ClickAt(ScreenCentre(*o));
        StepFor(0.1);
    };
    // In these object names the part before the bar selects the click function and the part after
    // it is its argument: this tap calls Canvas_Title0_ClickFun with "type".
    tap(list, "Canvas_Title0|type");
    EXPECT_EQ(list->curPar->sortKey, "type");
    // A newly chosen key starts at 1, which is reversed, so food with the highest type index comes
    // first.
    EXPECT_EQ(list->curPar->sortDesc, 1);
    EXPECT_EQ(Order(*list).front(), "c_guangzong food 1") << "the last type first";
    tap(list, "BtnFilter");
    ASSERT_TRUE(StepUntil(
        [] { return FilterMod() != nullptr && FilterMod()->UiExist() && !UIClass::ModOpening(); }, 5));
    StepFor(0.1);
    Filter* filter = FilterMod();
    tap(filter, "ChkLv|0");
    EXPECT_TRUE(filter->chkLvList[0]->Value);
    tap(filter, "BtnSure");
    ASSERT_TRUE(Closed());
    StepFor(0.1);
    EXPECT_EQ(Filter::GetFtLv(0, list->filterJs), 1);
    // Ticking level 0 alone makes a mixture, so the other levels are stored as 0 and the points of
    // levels 1 and 2 drop out, leaving wood and iron.
    EXPECT_EQ(Filter::GetFtLv(1, list->filterJs), 0);
    EXPECT_EQ(Rows(*list).size(), 2u) << "the two points of level 0";
    EXPECT_EQ(filterLook->DefImageName, filterState->notEmptyImageName);
    tap(list, "Btn_Close");
    EXPECT_TRUE(StepUntil([] { return List() == nullptr; }, 2));
}

// ---- over the stand-in's points, through the game link

struct ResPointListStandInTest : ResPointListModTest {
    void SetUp() override {
        ResPointListModTest::SetUp();
        // the stand-in's clock: real time
        GameTime::ReTimeSyns(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
        RegisterNetHandlers();
        SetCurrentRole(3, "1001", "tok");  // the sample role's pushes are for the role logged in
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        for (const char* table : {"genCon", "postwar"}) GameCFG::SetConfigForTests(table, SampleTable(table));
        const JsonData role =
            JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_STANDIN) + "/role.json"));
        // Overrides the base fixture's map and army with those of the sample role, so that the
        // client starts from the same state as the server.
        for (const char* root : {"map_info", "armys", "resPoints"})
            RoleDataClass::Instance().DoRootChildOverride(root, role["data"][root]);
        DataManage::gameData = RoleDataClass::Instance().shared_from_this();
        // the counters as the role's login left them
        RDataSystem::running = true;
        RDataSystem::initDataPrepareComplete = true;
        RDataSystem::RIDValTimeCount = JsonMapper::ToObject(R"({"armys":1,"resPoints":1,"strings":1})");
        LongConnectionManager::ConnectServer(servers.GameUrl());
        ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); },
                                    std::chrono::seconds(10)));
        // the connection's start leaves no game information: the texts need it
        if (!GameInfoBase::gameInfo) GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    }
    // The link is closed before anything is reset, so no push arrives while the role data and
    // tables are being taken down. The base fixture's teardown comes last, as its SetUp came
    // first.
    void TearDown() override {
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        RDataSystem::ResetForTests();
        ApplicationState::ResetForTests();
        FlyUpText::ResetForTests();
        GenCFG::ResetForTests();
        AccountCls::ResetForTests();
        ResPointListModTest::TearDown();
    }
    // Confirms the last question asked and closes its box, as its button does.
    static void Confirm() {
        ASSERT_FALSE(MessageManager::shownConfirm.empty());
        // Copied before the list is cleared, since clearing destroys the stored function. Clearing
        // first also keeps a question asked during the call from being lost.
        const auto yes = MessageManager::shownConfirm.back().confirmFun;
        MessageManager::shownConfirm.clear();
        ASSERT_TRUE(yes);
        yes();
        // The window may still be opening when the answer is given, so wait for it to be complete
        // before releasing it.
        ASSERT_TRUE(StepUntil(
            [] { return ModManage::GetModBaseByName("CommonWindow") != nullptr && !UIClass::ModOpening(); },
            3));
        ModManage::GetModBaseByName("CommonWindow")->ReleaseMe(true, true);
        ASSERT_TRUE(StepUntil([] { return ModManage::GetModBaseByName("CommonWindow") == nullptr; }, 3));
    }
    // The engine's clock is manual here: each frame moves it on while real time passes for the
    // game link (10 s at most).
    static bool PumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Engine::StepSeconds(0.02);
        }
        return true;
    }
    // The first shown row of this type, or null if the filter or a release has removed it.
    static RoleResInfoItemControl* Row(const ResPointListMod& mod, const std::string& id) {
        for (RoleResInfoItemControl* row : Rows(mod))
            if (row->id == id) return row;
        return nullptr;
    }
    // A member, so it is built before SetUp connects to it and destroyed after TearDown has closed
    // the link.
    standin::LocalServers servers{TEZ_SAMPLE_TABLES, TEZ_SAMPLE_STANDIN};
};

// Follows one list through sorting, filtering, a garrison, lifting the filter and a release. The
// changes to team and point come back over the link, so the test waits on what the rows show.
TEST_F(ResPointListStandInTest, AGarrisonShowsItsCountdownAndAReleasedPointLeavesTheList) {
    ResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    // by city: a new key starts reversed, the farther city first
    ASSERT_GT(RCurMapInfo::GetDisFromCapital("c_pingyuan"), RCurMapInfo::GetDisFromCapital("c_zhuojun"));
    mod->Canvas_Title0_ClickFun(std::any(), "city");
    StepFor(0.1);
    EXPECT_EQ(Order(*mod), (std::vector<std::string>{"c_pingyuan iron 0", "c_zhuojun wood 0"}));
    EXPECT_EQ(Arrow(*mod, "city"), 0);
    // filtered to wood through the filter window
    mod->BtnFilter_ClickFun(std::any(), "");
    ASSERT_TRUE(StepUntil([] { return FilterMod() != nullptr && FilterMod()->UiExist(); }, 5));
    FilterMod()->chkTypeList[1]->SetValue(true);
    FilterMod()->BtnSure_ClickFun(std::any(), "");
    ASSERT_TRUE(StepUntil([] { return FilterMod() == nullptr; }, 3));
    StepFor(0.1);
    ASSERT_EQ(Rows(*mod).size(), 1u);
    RoleResInfoItemControl* wood = Row(*mod, "wood");
    ASSERT_NE(wood, nullptr);
    EXPECT_FALSE(wood->Go_CD_Tt->ActiveSelf());
    // garrisoned: the stand-in puts team 0 in state 3 and the row counts down to its end
    wood->BtnTuntian_ClickFun(std::any(), "");
    Confirm();
    ASSERT_TRUE(PumpUntil([&] { return wood->Go_CD_Tt->ActiveSelf(); })) << LogText();
    // The team's state is looked up by the point's key. Its end time must lie ahead of the game
    // clock and be the very value the row counts down to.
    const FtTeamStateVal* team =
        RFightTeams::GetTeamStateVal(Key("c_zhuojun", "wood", 0, 0), FightTeamState::state_resPointTt);
    ASSERT_NE(team, nullptr);
    EXPECT_GT(team->stateEndTime, GameTime::GetTimestamp());
    EXPECT_EQ(wood->CD_Tt->endTimestamp, team->stateEndTime);
    EXPECT_EQ(TextOf(wood->BtnTuntian), "伐木中");
    // the filter emptied again: both rows; the iron point released
    mod->BtnFilter_ClickFun(std::any(), "");
    ASSERT_TRUE(StepUntil([] { return FilterMod() != nullptr && FilterMod()->UiExist(); }, 5));
    FilterMod()->BtnClean_ClickFun(std::any(), "");
    StepFor(0.1);
    FilterMod()->BtnSure_ClickFun(std::any(), "");
    ASSERT_TRUE(StepUntil([] { return FilterMod() == nullptr; }, 3));
    StepFor(0.1);
    ASSERT_EQ(Rows(*mod).size(), 2u);
    RoleResInfoItemControl* iron = Row(*mod, "iron");
    ASSERT_NE(iron, nullptr);
    // Nothing is removed from the list by the test: the row count can fall from two to one only
    // once the server's answer has changed the role's points and the list has rebuilt.
    iron->BtnDel_ClickFun(std::any(), "");
    Confirm();
    ASSERT_TRUE(PumpUntil([&] { return Rows(*mod).size() == 1; })) << LogText();
    EXPECT_EQ(Order(*mod), (std::vector<std::string>{"c_zhuojun wood 0"}));
    EXPECT_EQ(Rows(*mod)[0]->id, "wood");
}

}  // namespace
}  // namespace tez::test
