// The city tip's children from their sample templates over the sample chapter and role, with the
// world map's registration: where the mission cards go (the focus rule), the flag's level mark and
// description, a card that redraws only for a new mission, the round icon's two pictures, the rank
// button's stage-reward mark and the attacker and defender pair.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameInfoBase.h"
#include "app/LaunchManager.h"
#include "battle/board/GenModelTestFixture.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"
#include "missions/AreaMissions.h"
#include "missions/MissCacheValue.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Shader.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/TemplateTree.h"
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/controls/TextControl.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ButMissionUIControl.h"
#include "worldmap/CityTipChildAtvCardListUIControl.h"
#include "worldmap/CityTipChildButRankControl.h"
#include "worldmap/CityTipChildControlStyle0.h"
#include "worldmap/CityTipChildGenIconListUIControl.h"
#include "worldmap/CityTipFlagNameLvControl.h"
#include "worldmap/CityTipMissItemControl.h"
#include "worldmap/GenCircleIconControl.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;
using Names = std::vector<std::string>;

// A file that cannot be opened reaches the parser as empty text; nothing is reported here.
JsonData FileJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return JsonMapper::ToObject(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The tip's kBtnPath with BtnRank put in for its placeholder.
constexpr const char* kRankPath = "Prefab/Main/WorldMapPVE/AtvBtn/BtnRank.prefab";

// Gives each test the sample tables, the sample role's map and armies, and a canvas to hang
// widgets on. The helpers build a tip, plant a city's missions, move the team and read back the
// cards.
struct CityTipChildrenTest : GenModelTest {
    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMapBase();
        RegisterWorldMap();
        for (const char* table : {"mapListConfig", "basic", "genCon"})
            GameCFG::SetConfigForTests(table,
                                       FileJson(std::string(TEZ_SAMPLE_TABLES) + "/" + table + ".json"));
        // Kept as a member because the flag test edits city levels through it.
        maps = FileJson(std::string(TEZ_SAMPLE_TABLES) + "/allMapInfo.json");
        GameCFG::SetConfigForTests("allMapInfo", maps);
        // The chapter's missions with cards of their own: one with a display general, one without,
        // and the stage reward of 徐州.
        JsonData story = FileJson(std::string(TEZ_SAMPLE_TABLES) + "/storyCfg_root0.json");
        // The mission name and the general name differ, so a test can tell which of the two a card
        // prints.
        story.SetJsonData(
            "t_gen",
            JsonMapper::ToObject(
                R"({"name": "关羽来投", "type": 0, "genIcon": ["g_guanyu"], "genName": "关羽", "ruleObj": {}})"));
        story.SetJsonData("t_nogen", JsonMapper::ToObject(
                                         R"({"name": "无人", "type": 0, "genName": "路人", "ruleObj": {}})"));
        story.SetJsonData("stageRwd_c_xuzhou",
                          JsonMapper::ToObject(R"({"name": "徐州战功", "type": 0, "ruleObj": {}})"));
        GameCFG::SetConfigForTests("storyCfg_root0", story);
        const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
        RoleDataClass::Instance().Init();
        RoleDataClass::Instance().DoRootChildOverride("map_info", role["data"]["map_info"]);
        RoleDataClass::Instance().DoRootChildOverride("armys", role["data"]["armys"]);
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        // Makes the message manager keep what it shows, so the taps on the flag can be checked
        // through MessageManager::shown.
        MessageManager::recordShown = true;
        canvas = SceneObject::Create("CityClickCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*canvas).SetSizeDelta({1080, 1920});
        // Loaded ahead because the tests read a tip's children straight after SetCity, without
        // stepping the engine first.
        Preload({CityTipChildControlStyle0::kPath, std::string(WorldMapSupport::clickRectPath),
                 CityTipChildAtvCardListUIControl::ItemPath, CityTipChildGenIconListUIControl::ItemPath,
                 kRankPath, "Prefab/Main/WorldMapPVE/AtvBtn/BtnAttack.prefab",
                 "Prefab/Main/WorldMapPVE/AtvBtn/BtnMove.prefab",
                 "Prefab/Main/WorldMapPVE/AtvBtn/BtnResPoint.prefab"});
    }
    void TearDown() override {
        // Widgets go first: the pool and the canvas are cleared and the engine stepped once while
        // the role data and tables still exist, and only then are those reset. Resetting them
        // earlier would leave live widgets without their data.
        UIClass::ClearUiComBuffDic();
        SceneObject::Destroy(canvas);
        platform::Engine::Step(1);
        MessageManager::recordShown = false;
        MessageManager::shown.clear();
        LaunchManager::ResetForTests();
        GameInfoBase::ResetForTests();
        DataManage::gameData.reset();
        MissCacheValue::cacheSpExistDict.clear();
        RoleDataClass::ResetForTests();
        GameCFG::ResetForTests();
        GenModelTest::TearDown();
    }

    // Hangs the tip under a click rectangle named after the city, as "CityClick|c_xuzhou". The tip
    // comes back without a city; the caller still has to call SetCity.
    CityTipChildControlStyle0* Tip(const std::string& city) {
        SceneObject* rect = UIClass::GetUIComp_Buff(std::string(WorldMapSupport::clickRectPath), canvas);
        rect->GetComponent<TezUIBase>()->SetObjName("CityClick|" + city, false);
        SceneObject* tip = UIClass::GetUIComp_Buff(CityTipChildControlStyle0::kPath, rect);
        return tip->GetComponent<CityTipChildControlStyle0>();
    }
    // The city's summary: these missions of area "AREA_P_Pve" with their tip colours.
    static void Missions(const std::string& city, const std::vector<std::pair<std::string, int>>& missions) {
        MissCacheValue* value = MissCacheValue::GetObj();
        // Has to come before textInfo is dereferenced below.
        value->Init();
        value->city = city;
        auto& text = *value->textInfo;
        // The lists run in parallel, one entry per mission in each, and len must match their
        // length; a push left out would pair a mission with its neighbour's colour or city.
        for (const auto& [mid, color] : missions) {
            text.Areas.push_back("AREA_P_Pve");
            text.MIDs.push_back(mid);
            text.Cities.push_back(city);
            text.tipColor.push_back(color);
            text.gpDicIndex.push_back(0);
            // The size is taken before the push, so three missions get 0, 1 and 2.
            text.gpIndex.push_back(static_cast<int>(text.gpIndex.size()));
            ++text.len;
        }
        // Replaces the summary planted earlier for the same city, which lets one test run several
        // cases on c_xuzhou.
        AreaMissions::cityMissNumDict[city] = value;
    }
    static void MoveTeamTo(const std::string& city) {
        // An update, not an override: it names only the team's city, and the icon test still needs
        // the generals that the sample role gives that team.
        RoleDataClass::Instance().DoRootChildUpdate(
            "armys", JsonMapper::ToObject(R"({"team0":{"city":")" + city + R"("}})"));
    }
    // Each card's click name, "" for a hidden one.
    static Names Cards(const CityTipChildAtvCardListUIControl& list) {
        // One entry per card slot, hidden ones included, so the length tells the number of slots
        // and not the number of missions.
        Names names;
        for (SceneObject* card : list.AtvItemButtonList)
            names.push_back(card->ActiveSelf() ? card->GetComponent<TezUIBase>()->objName : "");
        return names;
    }
    // Card("m1") gives "AtvItem|AREA_P_Pve&m1"; the part after the bar is the pair that
    // AtvItem_ClickFun takes.
    static std::string Card(const std::string& mid) { return "AtvItem|AREA_P_Pve&" + mid; }

    JsonData maps;
    SceneObject* canvas = nullptr;
};

// A focus already among the first five leaves the order alone. With seven missions and the focus
// on m7, that card moves to the front, m1 to m4 follow, and m5 and m6 find no slot.
TEST_F(CityTipChildrenTest, TheCardsFollowTheListAndAFocusedMissionBeyondTheFifthComesFirst) {
    const std::vector<std::pair<std::string, int>> seven = {{"m1", 0}, {"m2", 0}, {"m3", 0}, {"m4", 0},
                                                            {"m5", 0}, {"m6", 0}, {"m7", 0}};
    // The focus is a mission id, empty for none; shown lists all five slots, with an empty string
    // for a hidden card.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> missions;
        const char* focus;
        Names shown;
    };
    // The third case sits on the colour boundary: 99 is still a card, while 100 and 120 are
    // bubbles and take no slot, so only m5 and m6 are shown and three slots stay empty.
    const Case cases[] = {
        {"focus third: the list's order",
         seven,
         "m3",
         {Card("m1"), Card("m2"), Card("m3"), Card("m4"), Card("m5")}},
        {"focus seventh: first, the others in order",
         seven,
         "m7",
         {Card("m7"), Card("m1"), Card("m2"), Card("m3"), Card("m4")}},
        {"bubbles are no cards but count for the five",
         {{"b1", 100}, {"b2", 120}, {"b3", 100}, {"b4", 100}, {"m5", 99}, {"m6", 0}},
         "m5",
         {Card("m5"), Card("m6"), "", "", ""}},
        {"a focus that only a bubble carries changes nothing",
         {{"m1", 0}, {"b2", 100}},
         "b2",
         {Card("m1"), "", "", "", ""}},
        {"no focus", {{"m1", 0}, {"m2", 3}}, "", {Card("m1"), Card("m2"), "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Missions("c_xuzhou", c.missions);
        // Set anew for each case and before SetCity, because the refresh inside SetCity reads the
        // focus and clears it.
        AreaMissions::forcusMissID = c.focus;
        CityTipChildControlStyle0* tip = Tip("c_xuzhou");
        // Style 1 with extended style 1 is the opened tip, the state in which the card list is
        // taken from the pool.
        tip->SetCity("c_xuzhou", 1, 1, 0, 0);
        ASSERT_NE(tip->RightAtvCardListCtrl, nullptr);
        const auto* list = tip->RightAtvCardListCtrl->GetComponent<CityTipChildAtvCardListUIControl>();
        EXPECT_EQ(Cards(*list), c.shown);
        EXPECT_EQ(AreaMissions::forcusMissID, "") << "the focus is used up";
        // Placed cards: the plain bubble image, without its count.
        EXPECT_TRUE(tip->Bubble->ActiveSelf());
        EXPECT_FALSE(tip->GetObjByName("BubbleTextContainer")->ActiveSelf());
        // Compares the first card's own mission with the id cut from its click name:
        // "AtvItem|AREA_P_Pve&m7" gives "m7". Every case fills the first slot, so the ampersand is
        // there to be found.
        EXPECT_EQ(list->AtvItemButtonList[0]->GetComponent<CityTipMissItemControl>()->MID,
                  c.shown[0].substr(c.shown[0].find('&') + 1));
        // Given back so that the next case starts by taking a tip from the pool again.
        UIClass::DisUIComp_Buff(tip->Object());
    }
}

// The count callback belongs to SetCityMissList; a plain refresh afterwards must not call it
// again.
TEST_F(CityTipChildrenTest, ACardListReportsAtMostFiveCardsOnceAndATapWithoutItsPairRunsNothing) {
    Missions("c_xuzhou", {{"m1", 0}, {"m2", 0}, {"m3", 0}, {"m4", 0}, {"m5", 0}, {"m6", 0}, {"m7", 0}});
    SceneObject* object = UIClass::GetUIComp_Buff(CityTipChildAtvCardListUIControl::ItemPath, canvas);
    auto* list = object->GetComponent<CityTipChildAtvCardListUIControl>();
    std::vector<int> told;
    // Seven missions against five slots, so the number reported is 5.
    list->SetCityMissList("c_xuzhou", AreaMissions::GetCacheMissValue("c_xuzhou"),
                          [&](int n) { told.push_back(n); });
    list->RefreshUi();
    EXPECT_EQ(told, std::vector<int>{5}) << "once, and never more than the cards";
    // No missions: nothing placed, every card hidden and nameless.
    list->SetCityMissList("c_xuzhou", nullptr, [&](int n) { told.push_back(n); });
    // A null summary is valid input and reports 0, which joins the earlier 5 in the list.
    EXPECT_EQ(told, (std::vector<int>{5, 0}));
    EXPECT_EQ(Cards(*list), (Names{"", "", "", "", ""}));

    // Without an ampersand there is no mission id to cut out, so the tap ends in one warning.
    list->AtvItem_ClickFun({}, "AREA_P_Pve");
    EXPECT_EQ(log.Count(platform::LogType::Warning, "a card without an area and a mission: AREA_P_Pve"), 1);
}

// A city of type 0 or 1 shows its level as a number one above the table's: level 2 gives nb_3 and
// level 0 gives nb_1. A type 2 city shows a word instead, one for level 0 and another for the
// higher level tried here.
TEST_F(CityTipChildrenTest, TheFlagMarksTheLevelByTheCitysTypeAndATapDescribesTheCity) {
    struct Case {
        const char* name;
        const char* city;
        int tableLv;  // the configured level (0-based)
        std::string mark;
    };
    const Case cases[] = {
        {"type 2 at level 0", "c_youzhou", 0, "Image/UI/Public/Common[text_zei]"},
        {"type 2 higher", "c_youzhou", 2, "Image/UI/Public/Common[text_xian]"},
        {"type 1 at level 2", "c_pingyuan", 2, "Image/UI/Public/Common[nb_3]"},
        {"type 0 at level 0", "c_guangzong", 0, "Image/UI/Public/Common[nb_1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonData city = maps["root0"]["cityDict"][c.city];
        // Written into the city reached through maps, the object registered as the allMapInfo
        // table. It has to happen before SetCity, which draws the mark.
        city.SetInt("cityLv", c.tableLv);
        CityTipChildControlStyle0* tip = Tip(c.city);
        // Style 0 is enough, since the flag belongs to the simple tip too.
        tip->SetCity(c.city, 0, 0, 0, 0);
        CityTipFlagNameLvControl* flag = tip->DownContainers;
        ASSERT_NE(flag->NumImage, nullptr);
        EXPECT_TRUE(flag->NumImage->Object()->ActiveSelf());
        EXPECT_EQ(flag->NumImage->tmpImageName, c.mark);
        UIClass::DisUIComp_Buff(tip->Object());
    }
    // A tap on the flag: the city's name and level over its introduction.
    CityTipChildControlStyle0* tip = Tip("c_pingyuan");
    tip->SetCity("c_pingyuan", 0, 0, 0, 0);
    tip->DownContainers->NoFlag_ClickFun({}, "");
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    // A result of 0 means the title begins with the name and a space; the level after it is left
    // open.
    EXPECT_EQ(MessageManager::shown[0].title.rfind("平原 ", 0), 0u) << MessageManager::shown[0].title;
    EXPECT_EQ(MessageManager::shown[0].msg, RCurMapInfo::GetCityIntro("c_pingyuan"));
    // A press on the flag lets the map pan.
    TezUIBase::isDown = true;
    tip->DownContainers->NoFlag_MouseDownFun({}, "");
    EXPECT_FALSE(TezUIBase::isDown);
}

// On a side-story map the flag carries the city's support from the role's "ints" (a type-2 city
// keeps its sign), follows its changes, and a city of the rebel king is described by the fixed text.
TEST_F(CityTipChildrenTest, OnASideStoryMapTheFlagShowsTheSupportAndARebelCityHasTheFixedDescription) {
    // Needed for the fixed description, which is looked up by a language key further down.
    GameCFG::SetConfigForTests("language", FileJson(std::string(TEZ_SAMPLE_TABLES) + "/language_ui.json"));
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    Preload({CityTipFlagNameLvControl::mxSignItemPath});
    // The role-data listeners poll the role's tree.
    DataManage::gameData = RoleDataClass::Instance().shared_from_this();
    // The first entry is what makes the map count as a side story; the second carries the support
    // of c_xuzhou, whose key joins the map and the city.
    RoleDataClass::Instance().DoRootChildOverride(
        "ints",
        JsonMapper::ToObject(R"({"root0_fanwai": {"value": 1}, "map_mx_root0_c_xuzhou": {"value": 7}})"));
    // Stops the test here if the map is not seen as a side story, since the checks below would
    // then say nothing.
    ASSERT_TRUE(RCurMapInfo::CaseMapFanWai());
    // An absent sign and a hidden one both read as "(none)", so each expectation is a plain
    // comparison of texts.
    const auto sign = [](const CityTipFlagNameLvControl& flag) -> std::string {
        if (flag.mxSign == nullptr || !flag.mxSign->ActiveSelf()) return "(none)";
        return flag.mxSign->GetComponentInChildren<TextControl>(true)->textKey;
    };

    CityTipChildControlStyle0* youzhou = Tip("c_youzhou");
    youzhou->SetCity("c_youzhou", 0, 0, 0, 0);
    EXPECT_EQ(sign(*youzhou->DownContainers), "(none)") << "a type-2 city keeps its sign";
    EXPECT_EQ(youzhou->DownContainers->NumImage->tmpImageName, "Image/UI/Public/Common[text_xian]");

    CityTipChildControlStyle0* tip = Tip("c_xuzhou");
    tip->SetCity("c_xuzhou", 0, 0, 0, 0);
    CityTipFlagNameLvControl* flag = tip->DownContainers;
    // The support takes the place of the level picture, so the two are not shown together on this
    // flag.
    EXPECT_FALSE(flag->NumImage->Object()->ActiveSelf());
    EXPECT_EQ(sign(*flag), "7");
    RoleDataClass::Instance().DoRootChildUpdate(
        "ints", JsonMapper::ToObject(R"({"map_mx_root0_c_xuzhou": {"value": 9}})"));
    // The change is noticed by polling, so time has to pass before the flag can show 9.
    StepFor(1.5);
    EXPECT_EQ(sign(*flag), "9") << "the role's ints are watched";

    // 徐州's king 曹操 is the side story's rebel king; 平原's is not.
    flag->NoFlag_ClickFun({}, "");
    CityTipChildControlStyle0* pingyuan = Tip("c_pingyuan");
    pingyuan->SetCity("c_pingyuan", 0, 0, 0, 0);
    pingyuan->DownContainers->NoFlag_ClickFun({}, "");
    // One message for each tap, in the order of the taps: c_xuzhou first, then c_pingyuan.
    ASSERT_EQ(MessageManager::shown.size(), 2u);
    // The fixed description comes without a title, unlike the name and level shown for other
    // cities.
    EXPECT_EQ(MessageManager::shown[0].title, "");
    EXPECT_EQ(MessageManager::shown[0].msg, LanguageCFG::GetText("city_mx_intro"));
    // Rules out that the check above compared the key with itself, as it would if the lookup
    // handed back the key.
    EXPECT_NE(MessageManager::shown[0].msg, "city_mx_intro") << "the sample text";
    EXPECT_EQ(MessageManager::shown[1].msg, RCurMapInfo::GetCityIntro("c_pingyuan"));
    // The sign goes back to the pool with its flag.
    SceneObject* shown = flag->mxSign;
    UIClass::DisUIComp_Buff(tip->Object());
    platform::Engine::Step(1);
    EXPECT_EQ(shown->Parent(), cache);
}

TEST_F(CityTipChildrenTest, AMissionCardRedrawsOnlyForANewMissionAndHasNoIconWithoutAGeneral) {
    SceneObject* object = UIClass::GetUIComp_Buff(CityTipChildAtvCardListUIControl::ItemPath, canvas);
    auto* list = object->GetComponent<CityTipChildAtvCardListUIControl>();
    list->RefreshUi();
    SceneObject* cardObject = list->AtvItemButtonList[0];
    // Switched on by hand: the list has no missions here, so it does not show the card itself.
    cardObject->SetActive(true);
    auto* card = cardObject->GetComponent<CityTipMissItemControl>();
    // Looks the label up afresh on each call and returns the text it holds now.
    const auto name = [&] {
        return cardObject->FindChild("ItemBack/PreText_MissName/Text")->GetComponent<TextControl>()->textKey;
    };

    card->SetMissInfo("AREA_P_Pve", "t_gen");
    // The card prints the general's name, not the mission's own name.
    EXPECT_EQ(name(), "关羽");
    ASSERT_NE(card->genCircleIcon, nullptr);
    EXPECT_TRUE(card->genCircleIcon->Object()->ActiveSelf());
    EXPECT_EQ(card->genCircleIcon->genID, "g_guanyu");
    // The same pair again draws nothing.
    cardObject->FindChild("ItemBack/PreText_MissName/Text")->GetComponent<TextControl>()->SetText("x", false);
    card->SetMissInfo("AREA_P_Pve", "t_gen");
    EXPECT_EQ(name(), "x");
    card->SetMissInfo("AREA_P_Pve", "t_nogen");
    // The name needs no display general: t_nogen has a genName but no genIcon, so the text changes
    // while the icon is hidden.
    EXPECT_EQ(name(), "路人");
    EXPECT_FALSE(card->genCircleIcon->Object()->ActiveSelf()) << "no display general, no icon";
}

// The flag given to SetGenID chooses the picture, and the one not chosen is hidden. The normal and
// the mini picture come from different folders under the same file name.
TEST_F(CityTipChildrenTest, TheRoundIconShowsTheMiniPictureOnlyWhenAskedAndReleasesBoth) {
    SceneObject* pair = UIClass::GetUIComp_Buff(CityTipChildGenIconListUIControl::ItemPath, canvas);
    auto* icon = pair->FindChild("LeftIcon")->GetComponent<GenCircleIconControl>();
    ASSERT_NE(icon, nullptr);
    // 关羽 is of quality 4: a general with a mini icon.
    icon->SetGenID("g_guanyu", false);
    EXPECT_TRUE(icon->RawAtvIcon->Object()->ActiveSelf());
    EXPECT_FALSE(icon->RawAtvIconMini->Object()->ActiveSelf());
    EXPECT_EQ(icon->RawAtvIcon->tmpImageName, "Image/GenIcon/guanyu.png");
    icon->SetGenID("g_guanyu", true);
    EXPECT_FALSE(icon->RawAtvIcon->Object()->ActiveSelf());
    EXPECT_TRUE(icon->RawAtvIconMini->Object()->ActiveSelf());
    EXPECT_EQ(icon->RawAtvIconMini->tmpImageName, "Image/GenIconMini/guanyu.png");
    EXPECT_EQ(icon->Image_IconBack->tmpImageName, "Image/UI/Public/Common[headback_red]");
    // The item cells reach it through their hook; SetDefault turns the mini picture on again.
    GridEquipBaseControl::setGenCircleIcon(*icon->Object(), "g_zhangfei", false);
    // The hook passed false, so autoMini is off until SetDefault sets the icon back to the mini
    // picture.
    EXPECT_EQ(icon->genID, "g_zhangfei");
    EXPECT_FALSE(icon->autoMini);
    icon->SetDefault();
    EXPECT_TRUE(icon->RawAtvIconMini->Object()->ActiveSelf());
    // Back in the pool: both pictures given back by the empty name.
    platform::Engine::Step(1);
    // Copied out because the icon clears its own pointers on release, as the last check shows,
    // while the image controls themselves are still examined.
    RawImageControlBase* normal = icon->RawAtvIcon;
    RawImageControlBase* mini = icon->RawAtvIconMini;
    ASSERT_EQ(mini->GetImageName(), "Image/GenIconMini/zhangfei.png");
    UIClass::DisUIComp_Buff(pair);
    platform::Engine::Step(1);
    EXPECT_EQ(normal->GetImageName(), "");
    EXPECT_EQ(mini->GetImageName(), "");
    EXPECT_EQ(icon->RawAtvIcon, nullptr);
}

// The mark stands for the mission named "stageRwd_" plus the city id, which SetUp configures for
// c_xuzhou only.
TEST_F(CityTipChildrenTest, TheRankMarkReadsTheCitysStageRewardMission) {
    SceneObject* button = UIClass::GetUIComp_Buff(kRankPath, canvas);
    auto* mark = button->GetComponent<CityTipChildButRankControl>();
    SceneObject* down = button->FindChild("DownMissRwd");
    // Searches below the mark for its label on each call, so the value read is the current one.
    const auto text = [&] { return down->GetComponentInChildren<TextControl>(true)->textKey; };
    mark->SetCity("c_pingyuan");
    EXPECT_FALSE(down->ActiveSelf()) << "not configured: no mark rather than 0/1";
    mark->SetCity("c_xuzhou");
    EXPECT_TRUE(down->ActiveSelf());
    // Configured but not yet in the role's missions: none of one is done.
    EXPECT_EQ(text(), "0/1");
    RoleDataClass::Instance().DoRootChildOverride(
        "pve_miss",
        JsonMapper::ToObject(
            R"({"stageRwd_c_xuzhou": {"cfgMissId": "stageRwd_c_xuzhou", "state": 2, "finish_timestamp": 9}})"));
    // The same city is set a second time, so the mark has to read the role again instead of
    // skipping a city it already shows.
    mark->SetCity("c_xuzhou");
    EXPECT_EQ(text(), "1/1");
}

// The expected values come from the same function the pair uses, so this checks that each side
// reaches its own icon and label, not how the generals are chosen.
TEST_F(CityTipChildrenTest, AnOpenedCityWithTheTeamShowsItsFirstGeneralAgainstTheGarrison) {
    MoveTeamTo("c_xuzhou");
    CityTipChildControlStyle0* tip = Tip("c_xuzhou");
    // Opened, without the move button and with the attack button.
    tip->SetCity("c_xuzhou", 1, 1, 0, 1);
    ASSERT_NE(tip->GenIconListCtrl, nullptr);
    EXPECT_TRUE(tip->GenIconListUIContainer->ActiveSelf());
    const auto* pair = tip->GenIconListCtrl->GetComponent<CityTipChildGenIconListUIControl>();
    const auto attacker = CityTipChildControlStyle0::CalcFightGenIconValues("c_xuzhou", 0);
    const auto defender = CityTipChildControlStyle0::CalcFightGenIconValues("c_xuzhou", 1);
    // Guards the comparisons below: with an empty attacker, the two ids could agree without any
    // icon being drawn.
    ASSERT_FALSE(attacker.genID.empty());
    EXPECT_EQ(pair->LeftIcon->genID, attacker.genID);
    EXPECT_EQ(pair->RightIcon->genID, defender.genID);
    // The pair holds its labels as TextBase, and the text key is read through TextControl, hence
    // the cast.
    EXPECT_EQ(dynamic_cast<TextControl*>(pair->AttIconPlayerName)->textKey, attacker.genName);
    // Not opened: the pair goes back to the pool.
    SceneObject* shown = tip->GenIconListCtrl;
    tip->SetCity("c_xuzhou", 1, 0, 0, 1);
    EXPECT_EQ(tip->GenIconListCtrl, nullptr);
    EXPECT_EQ(shown->Parent(), cache);
}

// The picture of an opened city the player does not hold, with the current team before it: the
// name flag, three mission cards, the attacker against the garrison and its buttons, under the map's
// mission button suggesting the first card's mission. After a deliberate change, rewrite it
// with TEZ_UPDATE_GOLDEN=1 and look at it before committing.
TEST_F(CityTipChildrenTest, AnOpenedCityTipWithItsCardsAndTheIconPairGolden) {
    // Screen and canvas get the same size as the drawn picture, so the layout and the image share
    // one scale.
    constexpr int kWidth = 560, kHeight = 560;
    platform::Screen::SetSize(kWidth, kHeight);
    platform::RectTransform::Of(*canvas).SetSizeDelta({kWidth, kHeight});
    // The task list and the role's open mission below are what lets the mission button suggest
    // gz_scout, which is also the first card.
    GameCFG::SetConfigForTests("taskList", JsonMapper::ToObject(R"({"root0": {
        "gz_scout": {"area": "pve", "tab": 0, "weight": 0}}, "def": {}})"));
    RoleDataClass::Instance().DoRootChildOverride("pve_miss", JsonMapper::ToObject(R"({
        "gz_scout": {"cfgMissId": "gz_scout", "state": 1}})"));
    Missions("c_xuzhou", {{"gz_scout", 0}, {"gz_supply", 0}, {"gz_rally", 0}});
    MoveTeamTo("c_xuzhou");
    CityTipChildControlStyle0* tip = Tip("c_xuzhou");
    // Moves the click rectangle, and the tip follows as its child.
    platform::RectTransform::Of(*tip->Object()->Parent()).SetAnchoredPosition({240, 200});
    // simple first, as the map shows its cities, then opened
    tip->SetCity("c_xuzhou", 0, 0, 0, 0);
    tip->SetCity("c_xuzhou", 1, 1, 1, 1);
    // The map window's mission button.
    const JsonData window =
        FileJson(std::string(TEZ_SAMPLE_UI) + "/Prefab/Main/WorldMapPVE/WorldMapPVEMod.prefab");
    // Takes only the button's node out of the window template, so the rest of the window does not
    // appear in the picture.
    platform::TemplateAsset::Parse("ButMissionUI", FindTemplateNode(window, "ButMissionUI").ToJson())
        ->Instantiate(canvas);
    // Gives the layout passes that wait for the next frame time to run before anything is drawn.
    StepFor(1);
    ASSERT_NE(tip->GenIconListCtrl, nullptr);
    // Counts the slots, not the missions: three cards are filled and two entries are empty
    // strings.
    ASSERT_EQ(Cards(*tip->RightAtvCardListCtrl->GetComponent<CityTipChildAtvCardListUIControl>()).size(), 5u);
    // Settles pending layout so that the picture shows final positions.
    platform::Canvas::ForceUpdateCanvases();
    // The match returns a text that is empty on success, so a failure prints its reason.
    EXPECT_EQ(platform::render::PictureFile::MatchGolden(
                  platform::render::SceneRenderer(platform::render::TextMode::Cells)
                      .Draw(kWidth, kHeight, platform::Color{0.3f, 0.45f, 0.3f, 1}),
                  std::string(TEZ_GOLDEN_DIR) + "/pictures/city_tip_opened_cards_icon_pair.png"),
              "");
}

}  // namespace
}  // namespace tez::test
