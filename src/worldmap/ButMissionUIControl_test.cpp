// The world map's mission button from the map window's sample template over a fixture task list:
// which missions it suggests and in which order, what its two taps open, and its shine.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "battle/board/GenModelTestFixture.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "missions/AreaMissions.h"
#include "missions/ModPar_MissionListMod.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Canvas.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/TemplateTree.h"
#include "ui/controls/PreText.h"
#include "ui/controls/TextControl.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ButMissionUIControl.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;
using Names = std::vector<std::string>;

// Reads a whole file unchanged. A file that cannot be opened gives an empty string, not an error
// here.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// On the map (root0): 徐州, 下邳, 汝南; off it: a city no chapter has.
constexpr const char* kMissions = R"({
  "bm_a": {"name": "A", "type": 0, "group": "needNotStart", "city": "c_xuzhou", "ruleObj": {}},
  "bm_b": {"name": "B", "type": 0, "group": "needNotStart", "city": "c_xiapi", "ruleObj": {}},
  "bm_def": {"name": "D", "type": 0, "group": "needNotStart", "city": "c_runan", "ruleObj": {}},
  "bm_tab2": {"name": "T2", "type": 0, "group": "needNotStart", "city": "c_runan", "ruleObj": {}},
  "bm_tab2w": {"name": "T2W", "type": 0, "group": "needNotStart", "city": "c_runan", "ruleObj": {}},
  "bm_off": {"name": "O", "type": 0, "group": "needNotStart", "city": "c_chibi", "ruleObj": {}},
  "bm_off2": {"name": "O2", "type": 0, "group": "needNotStart", "city": "c_chibi", "ruleObj": {}}
})";

// One entry of the task list as JSON text. With wizardBtn left at 0, an entry of any tab but 0 is
// never suggested, so tests pass 1 for those they want to see.
std::string Task(int tab, int weight, int wizardBtn = 0) {
    return R"({"area": "pve", "tab": )" + std::to_string(tab) + R"(, "weight": )" + std::to_string(weight) +
           R"(, "wizardBtn": )" + std::to_string(wizardBtn) +
           R"(, "alwaysShow": 0, "compHide": 1, "rwdType": 0})";
}

// Puts the map tables, the missions above and the sample role's map state in place, so that a test
// only has to supply its task list. Tables a test wants different must be replaced before it calls
// Button, because the button reads them while it starts.
struct ButMissionTest : GenModelTest {
    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMapBase();
        RegisterWorldMap();
        for (const char* table : {"allMapInfo", "mapListConfig"})
            GameCFG::SetConfigForTests(table, JsonMapper::ToObject(FileText(std::string(TEZ_SAMPLE_TABLES) +
                                                                            "/" + table + ".json")));
        JsonData basic = JsonMapper::ToObject(FileText(std::string(TEZ_SAMPLE_TABLES) + "/basic.json"));
        // Different from the built-in 15 seconds, so the shine test can tell that the configured
        // value is used.
        basic["public"].SetInt("WorldMap_butMissionWizardShiningDelay", 8);
        GameCFG::SetConfigForTests("basic", basic);
        GameCFG::SetConfigForTests("storyCfg_root0", JsonMapper::ToObject(kMissions));
        RoleDataClass::Instance().Init();
        const JsonData role = JsonMapper::ToObject(FileText(std::string(TEZ_SAMPLE_STANDIN) + "/role.json"));
        // Of the sample role only "map_info" is taken over; a test that needs mission states puts
        // in "pve_miss" itself.
        RoleDataClass::Instance().DoRootChildOverride("map_info", role["data"]["map_info"]);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
    }
    void TearDown() override {
        SceneObject::Destroy(canvas);
        // The frame runs between destroying the canvas and the resets below, so whatever the
        // objects still do on their way out finds the role data and tables in place.
        platform::Engine::Step(1);
        // The list is static; a request left in it would be taken for the next test's.
        UIClass::pendingModList.clear();
        RoleDataClass::ResetForTests();
        GameInfoBase::ResetForTests();
        GameCFG::ResetForTests();
        GenModelTest::TearDown();
    }

    // The button of the map window's template, refreshed a frame after it starts.
    ButMissionUIControl* Button(const std::string& taskList) {
        // Set before the template is instantiated, since the first refresh builds its candidates
        // from it.
        GameCFG::SetConfigForTests("taskList", JsonMapper::ToObject(taskList));
        const JsonData window = JsonMapper::ToObject(
            FileText(std::string(TEZ_SAMPLE_UI) + "/Prefab/Main/WorldMapPVE/WorldMapPVEMod.prefab"));
        // Only the button's own node is cut out of the window, so the test runs on the real
        // template without building the rest of the map.
        const JsonData node = FindTemplateNode(window, "ButMissionUI");
        EXPECT_FALSE(node.IsNull()) << "the map window's template has its mission button";
        const auto asset = platform::TemplateAsset::Parse("ButMissionUI", node.ToJson());
        SceneObject* object = asset->Instantiate(canvas);
        // Two frames: Start comes in the first and leaves the refresh to a routine that waits for
        // another.
        platform::Engine::Step(2);
        return object->GetComponent<ButMissionUIControl>();
    }
    // Reads the text control below the name rather than missID, so a suggestion that moves without
    // its name being rewritten is noticed.
    static std::string Name(const ButMissionUIControl& button) {
        return button.PreText_MissInfo->Object()->GetComponentInChildren<TextControl>(true)->textKey;
    }
    // The mission list's opening that the last tap asked for: its tab, or none.
    static std::optional<int> ListAsked() {
        if (UIClass::pendingModList.empty()) return std::nullopt;
        const auto& request = *UIClass::pendingModList.back();
        EXPECT_EQ(request.modName, "MissionListMod");
        EXPECT_EQ(request.opener, "WorldMapPVEMod");
        const auto* par = dynamic_cast<const ModPar_MissionListMod*>(request.modPar.get());
        EXPECT_NE(par, nullptr);
        // A failed EXPECT does not end the function, so null is handled here; -99 cannot be
        // mistaken for -1, which is a real answer.
        const int tab = par != nullptr ? par->typeTabIndex : -99;
        // Taking the request away makes the next call report only taps made after this one.
        UIClass::pendingModList.clear();
        return tab;
    }

    SceneObject* canvas = nullptr;
};

// With no suggestion RunMissionMod takes its first branch whichever part was tapped, so both ask
// for tab -1, and there is nothing to move on to.
TEST_F(ButMissionTest, WithoutARunningMissionItAsksToLookElsewhereAndBothTapsOpenTheList) {
    // The sample task list and texts; none of its missions runs.
    GameCFG::SetConfigForTests(
        "language", JsonMapper::ToObject(FileText(std::string(TEZ_SAMPLE_TABLES) + "/language_ui.json")));
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    ButMissionUIControl* button = Button(FileText(std::string(TEZ_SAMPLE_TABLES) + "/taskList.json"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Name(*button), "查看其他任务") << "the text of its key";
    EXPECT_EQ(button->missID, "");
    button->ButMissionInfoBack_ClickFun({}, "");
    EXPECT_EQ(ListAsked(), -1) << "the default tab";
    button->ButMissionRed_ClickFun({}, "");
    EXPECT_EQ(ListAsked(), -1);
}

// The task list names bm_a first and spreads the missions over both groups, so the expected order
// can come only from the weights, not from the table.
TEST_F(ButMissionTest, OnlyMissionsOnTheMapAreSuggestedAndTapsOnTheNameCycleThemInWeightOrder) {
    ButMissionUIControl* button =
        Button(R"({"root0": {"bm_a": )" + Task(0, 5) + R"(, "bm_b": )" + Task(0, 1) + R"(, "bm_off": )" +
               Task(0, 0) + R"(, "bm_tab2": )" + Task(2, 0) + R"(, "bm_tab2w": )" + Task(2, 0, 1) +
               R"(}, "def": {"bm_def": )" + Task(0, 3) + "}}");
    ASSERT_NE(button, nullptr);
    Names order;
    // The weights behind the order: bm_b 101000999, bm_def 101000997, bm_a 101000995, bm_tab2w
    // 100001000 and bm_off 1001000.
    for (const auto& v : ButMissionUIControl::sortPowJsList) order.push_back(v.miss_id);
    // On the map before off it, tab 0 before the others, then the smaller weight; tab 2 without
    // "wizardBtn" never.
    EXPECT_EQ(order, (Names{"bm_b", "bm_def", "bm_a", "bm_tab2w", "bm_off"}));
    Names suggested = {button->missID};
    EXPECT_EQ(Name(*button), "B");
    // Three taps reach positions 1, 2 and 3. The fourth starts at 4, where bm_off is skipped as
    // off the map, and wraps to 0.
    for (int tap = 0; tap < 4; ++tap) {
        button->ButMissionInfoBack_ClickFun({}, "");
        suggested.push_back(button->missID);
    }
    EXPECT_EQ(suggested, (Names{"bm_b", "bm_def", "bm_a", "bm_tab2w", "bm_b"}))
        << "wrapping, never off the map";
    EXPECT_EQ(Name(*button), "B");
    // None of the four taps asked for the mission list; they all went through TryDoMissFunc.
    EXPECT_FALSE(ListAsked().has_value()) << "a mission on the map goes to its city";
    // The button itself opens the list at the suggestion's tab and moves on.
    button->ButMissionRed_ClickFun({}, "");
    // The tab is that of bm_b, the suggestion at the time of the tap; bm_def is named only
    // afterwards.
    EXPECT_EQ(ListAsked(), 0);
    EXPECT_EQ(button->missID, "bm_def");
}

// 广宗's three sample missions of the sample task list: two of tab 0 by their weights, then the
// one of tab 1 that the wizard may suggest.
TEST_F(ButMissionTest, TheSampleTaskListSuggestsGuangzongsMissionsInTheirOrder) {
    // Replaces the fixture's own missions, whose ids the sample task list does not need here.
    GameCFG::SetConfigForTests(
        "storyCfg_root0",
        JsonMapper::ToObject(FileText(std::string(TEZ_SAMPLE_TABLES) + "/storyCfg_root0.json")));
    // Without these entries the same task list suggests nothing, as the first test shows.
    RoleDataClass::Instance().DoRootChildOverride("pve_miss", JsonMapper::ToObject(R"({
        "gz_rally": {"cfgMissId": "gz_rally", "state": 1},
        "gz_supply": {"cfgMissId": "gz_supply", "state": 1},
        "gz_scout": {"cfgMissId": "gz_scout", "state": 1}})"));
    ButMissionUIControl* button = Button(FileText(std::string(TEZ_SAMPLE_TABLES) + "/taskList.json"));
    ASSERT_NE(button, nullptr);
    Names suggested = {button->missID};
    // Three taps bring back the first name, so the cycle holds exactly these three missions.
    for (int tap = 0; tap < 3; ++tap) {
        button->ButMissionInfoBack_ClickFun({}, "");
        suggested.push_back(button->missID);
    }
    EXPECT_EQ(suggested, (Names{"gz_scout", "gz_supply", "gz_rally", "gz_scout"}));
    EXPECT_EQ(button->area, "AREA_P_Pve");
    EXPECT_EQ(Name(*button), "探查广宗");
}

// Both cities are off the map, so cityChk is 0 throughout and even a tap on the name falls back to
// the list. bm_off weighs 1001000 and bm_off2, being of tab 1, only 1000, so the taps ask for tab
// 0 and then tab 1 before the cycle wraps.
TEST_F(ButMissionTest, WithMissionsOnlyOffTheMapATapOnTheNameOpensTheListAtTheirTab) {
    ButMissionUIControl* button = Button(R"({"root0": {"bm_off": )" + Task(0, 0) + R"(, "bm_off2": )" +
                                         Task(1, 0, 1) + R"(}, "def": {}})");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->missID, "bm_off");
    button->ButMissionInfoBack_ClickFun({}, "");
    EXPECT_EQ(ListAsked(), 0);
    EXPECT_EQ(button->missID, "bm_off2");
    button->ButMissionInfoBack_ClickFun({}, "");
    EXPECT_EQ(ListAsked(), 1);
    EXPECT_EQ(button->missID, "bm_off");
}

TEST_F(ButMissionTest, ItShinesAfterTheConfiguredDelayWithoutAWindowChange) {
    // An empty task list will do: the shine depends on time alone, not on a suggestion.
    ButMissionUIControl* button = Button(R"({"root0": {}, "def": {}})");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(ButMissionUIControl::SHINING_DELAY, 8);
    SceneObject* shine = button->ShiningParticle;
    // Half a second short of the delay, which leaves room for the frames already run in Button.
    // The next second takes the wait past 8.
    StepFor(7.5);
    EXPECT_FALSE(shine->ActiveSelf());
    StepFor(1);
    EXPECT_TRUE(shine->ActiveSelf());
    // Any window opening or closing starts the wait again.
    Notice::DispatchEvent("MOD_CHANGE", std::any());
    StepFor(0.1);
    EXPECT_FALSE(shine->ActiveSelf());
    // 7.6 seconds after the notice: still dark, though far more than 8 have passed since the
    // button started.
    StepFor(7.5);
    EXPECT_FALSE(shine->ActiveSelf());
    StepFor(1);
    EXPECT_TRUE(shine->ActiveSelf());
}

TEST_F(ButMissionTest, WithoutAConfiguredDelayItWaitsFifteenSeconds) {
    // The sample "basic" configures no delay.
    GameCFG::SetConfigForTests(
        "basic", JsonMapper::ToObject(FileText(std::string(TEZ_SAMPLE_TABLES) + "/basic.json")));
    // The delay is static and outlives a button. Starting from 1 shows that the button writes 15
    // itself and does not merely find the declared value untouched.
    ButMissionUIControl::SHINING_DELAY = 1;
    ButMissionUIControl* button = Button(R"({"root0": {}, "def": {}})");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(ButMissionUIControl::SHINING_DELAY, 15);
    EXPECT_EQ(Name(*button), "Mission_checkToOtherMiss") << "the first refresh went through";
}

}  // namespace
}  // namespace tez::test
