// The campaign and PVP city tips from their sample templates over the sample chapter and role,
// with the world map's registration: which buttons each city shows, the fading while a city is
// open, the mission bubble, the buttons going back to the pool and coming again, and a bubble
// template that arrives late.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/LaunchManager.h"
#include "battle/board/GenModelTestFixture.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "missions/AreaMissions.h"
#include "missions/MissCacheValue.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "pvp/records/ModPar_CityRankMod.h"
#include "roledata/RoleDataClass.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/TextControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/CityTipChildControlStyle0.h"
#include "worldmap/CityTipChildControlStylePVP.h"
#include "worldmap/CityTipFlagNameLvControl.h"
#include "worldmap/CityTipMissBubbleBaseUIControl.h"
#include "worldmap/ItemObjDicInfo.h"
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

JsonData FileJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return JsonMapper::ToObject(std::string(std::istreambuf_iterator<char>(in), {}));
}

constexpr const char* kM1 = "t_tip1";
constexpr const char* kM2 = "t_tip2";
constexpr const char* kM3 = "t_tip3";
constexpr const char* kBubble100 = "Prefab/Main/WorldMapPVE/CityTipMissBubble_Style100.prefab";

// Sets up a world map without a running game: sample tables, two branches of a sample role, and a
// canvas to hang the tips on. The base's set-up runs first and its tear-down last, so what is
// added here is taken away while the base is still in place.
struct CityTipTest : GenModelTest {
    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMapBase();
        RegisterWorldMap();
        for (const char* table : {"allMapInfo", "mapListConfig", "basic"})
            GameCFG::SetConfigForTests(table,
                                       FileJson(std::string(TEZ_SAMPLE_TABLES) + "/" + table + ".json"));
        // The chapter's missions with three that no show term holds back.
        JsonData story = FileJson(std::string(TEZ_SAMPLE_TABLES) + "/storyCfg_root0.json");
        for (const char* mid : {kM1, kM2, kM3})
            story.SetJsonData(mid, JsonMapper::ToObject(R"({"name": "tip", "type": 0, "ruleObj": {}})"));
        GameCFG::SetConfigForTests("storyCfg_root0", story);
        const JsonData role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
        // Init comes before the overrides, which write into the role it sets up. Only "map_info"
        // and "armys" are put in, so a test that needs another branch must add it.
        RoleDataClass::Instance().Init();
        RoleDataClass::Instance().DoRootChildOverride("map_info", role["data"]["map_info"]);
        RoleDataClass::Instance().DoRootChildOverride("armys", role["data"]["armys"]);
        // Not a review build, and no launch file read.
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        canvas = SceneObject::Create("CityClickCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*canvas).SetSizeDelta({1080, 1920});
        // These templates are loaded up front because Make and the button rows take their
        // instances at once. The bubble template kBubble100 is not among them: the last test
        // depends on its arriving later.
        Preload({CityTipChildControlStyle0::kPath, CityTipChildControlStylePVP::kPath,
                 std::string(WorldMapSupport::clickRectPath), "Prefab/Main/WorldMapPVE/AtvBtn/BtnRank.prefab",
                 "Prefab/Main/WorldMapPVE/AtvBtn/BtnResPoint.prefab",
                 "Prefab/Main/WorldMapPVE/AtvBtn/BtnAttack.prefab",
                 "Prefab/Main/WorldMapPVE/AtvBtn/BtnMove.prefab"});
    }
    void TearDown() override {
        // Destroyed with their hooks, so that the button rows' layout listeners go with them.
        UIClass::ClearUiComBuffDic();
        SceneObject::Destroy(canvas);
        // One frame runs after the canvas is destroyed and before the role and the tables are
        // reset, so whatever still runs in it finds its data.
        platform::Engine::Step(1);
        LaunchManager::ResetForTests();
        FlyUpText::Clear();
        MissCacheValue::cacheSpExistDict.clear();
        RoleDataClass::ResetForTests();
        GameCFG::ResetForTests();
        GenModelTest::TearDown();
        // The suites that register the shaders themselves run after this one.
    }

    // A tip of that kind under a new click area of the city.
    template <class Tip>
    Tip* Make(const std::string& city) {
        // The click area hangs under the canvas and the tip under the click area. A test that
        // gives back only the tip leaves the area where it is. The result is null when no tip
        // instance could be had.
        SceneObject* rect = UIClass::GetUIComp_Buff(std::string(WorldMapSupport::clickRectPath), canvas);
        rect->GetComponent<TezUIBase>()->SetObjName("CityClick|" + city, false);
        SceneObject* tip = UIClass::GetUIComp_Buff(Tip::kPath, rect);
        return tip != nullptr ? tip->template GetComponent<Tip>() : nullptr;
    }
    // The click names of the buttons shown, left to right.
    static Names Buttons(const CityTipChildControlStyle0& tip) {
        Names names;
        // A hidden row counts as no buttons, even if children are still in it.
        if (tip.BtnListUI == nullptr || !tip.BtnListUI->ActiveSelf()) return names;
        for (const auto& child : tip.BtnListUI->Children())
            if (!child->IsDestroyed() && child->ActiveSelf())
                names.push_back(child->GetComponent<TezUIBase>()->objName);
        return names;
    }
    static SceneObject* Button(const CityTipChildControlStyle0& tip, const std::string& name) {
        // Unlike Buttons, this also finds a hidden child; null means that no child has the name.
        for (const auto& child : tip.BtnListUI->Children())
            if (child->GetComponent<TezUIBase>()->objName == name) return child.get();
        return nullptr;
    }
    static float Alpha(SceneObject* object) { return object->GetComponent<platform::CanvasGroup>()->Alpha(); }
    static void MoveTeamTo(const std::string& city) {
        // Names only the city of "team0". It is to be called before SetCity, which chooses the
        // buttons by where the team stands at that moment.
        RoleDataClass::Instance().DoRootChildUpdate(
            "armys", JsonMapper::ToObject(R"({"team0":{"city":")" + city + R"("}})"));
    }
    // A summary of the city whose card list holds these missions (area "AREA_P_Pve") and colours.
    static void Missions(const std::string& city, const std::vector<std::pair<std::string, int>>& missions) {
        // The lists of textInfo run in parallel: entry i of each one describes the same mission,
        // so every mission adds to all of them and to len. The gpIndex entry is the list's size
        // before the push, which gives 0, 1, 2 and so on. The new summary replaces the city's
        // former one in the dictionary, but no event is sent, so a tip already shown does not
        // notice it by itself.
        MissCacheValue* value = MissCacheValue::GetObj();
        value->Init();
        value->city = city;
        auto& text = *value->textInfo;
        for (const auto& [mid, color] : missions) {
            text.Areas.push_back("AREA_P_Pve");
            text.MIDs.push_back(mid);
            text.Cities.push_back(city);
            text.tipColor.push_back(color);
            text.gpDicIndex.push_back(0);
            text.gpIndex.push_back(static_cast<int>(text.gpIndex.size()));
            ++text.len;
        }
        AreaMissions::cityMissNumDict[city] = value;
    }

    SceneObject* canvas = nullptr;
};

// Each row gives the city, the team's place and the ext, move and att arguments, with the buttons
// expected from left to right. With ext 0 even an own city shows none. For c_xuzhou the rank
// depends on the team: with att 1 and move 1 and the team elsewhere the row is attack and move,
// while with the team there, att 1 and move 0 it is rank and attack. A city of type 2 shows the
// rank only in the PVP tip.
TEST_F(CityTipTest, EachCityShowsTheButtonsItsOwnerAndTheCurrentTeamAllow) {
    struct Case {
        const char* name;
        const char* city;
        const char* teamIn;  // where the current team stands
        bool pvp;
        int ext, move, att;
        bool review;
        Names buttons;
    };
    const Case cases[] = {
        {"the capital: no rank", "c_zhuojun", "c_zhuojun", false, 1, 0, 0, false, {"BtnResPoint"}},
        {"own city with points",
         "c_pingyuan",
         "c_zhuojun",
         false,
         1,
         0,
         0,
         false,
         {"BtnRank", "BtnResPoint"}},
        {"own city, review build", "c_pingyuan", "c_zhuojun", false, 1, 0, 0, true, {"BtnRank"}},
        {"own city, not opened", "c_pingyuan", "c_zhuojun", false, 0, 0, 0, false, {}},
        {"enemy city without the team",
         "c_xuzhou",
         "c_zhuojun",
         false,
         1,
         1,
         1,
         false,
         {"BtnAttack", "BtnMove"}},
        {"enemy city, move asked", "c_xuzhou", "c_zhuojun", false, 1, 1, 0, false, {"BtnMove"}},
        {"enemy city with the team", "c_xuzhou", "c_xuzhou", false, 1, 0, 1, false, {"BtnRank", "BtnAttack"}},
        {"type 2 with the team", "c_youzhou", "c_youzhou", false, 1, 0, 1, false, {"BtnAttack"}},
        {"type 2 with the team, PVP",
         "c_youzhou",
         "c_youzhou",
         true,
         1,
         0,
         1,
         false,
         {"BtnRank", "BtnAttack"}},
        {"PVP capital", "c_zhuojun", "c_zhuojun", true, 1, 1, 0, false, {"BtnResPoint", "BtnMove"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTeamTo(c.teamIn);
        // Written in every case, so the review build of one row does not carry over into the next.
        // In that build the own city loses "BtnResPoint" and keeps "BtnRank".
        LaunchManager::config->source = c.review ? "and_banhao" : "";
        CityTipChildControlStyle0* tip = nullptr;
        if (c.pvp) {
            auto* pvp = Make<CityTipChildControlStylePVP>(c.city);
            ASSERT_NE(pvp, nullptr);
            // The PVP tip also takes the city's data as JSON; the two checks below show that its
            // name and level reach the fields.
            pvp->SetCity(c.city, 1, c.ext, c.move, c.att,
                         JsonMapper::ToObject(R"({"cityName":"N","cityLv":3})"), false);
            EXPECT_EQ(pvp->cityName, "N");
            EXPECT_EQ(pvp->cityLv, 3);
            tip = pvp;
        } else {
            tip = Make<CityTipChildControlStyle0>(c.city);
            ASSERT_NE(tip, nullptr);
            tip->SetCity(c.city, 1, c.ext, c.move, c.att);
        }
        EXPECT_EQ(Buttons(*tip), c.buttons);
        // The tip goes back to the pool, so a later row of the same kind can get a used one and
        // would show any button left over from before.
        UIClass::DisUIComp_Buff(tip->Object());
    }
    // The attack label by the city's type: "cityBtn_sj" for type 2, else "cityBtn_gz".
    MoveTeamTo("c_youzhou");
    auto* type2 = Make<CityTipChildControlStyle0>("c_youzhou");
    type2->SetCity("c_youzhou", 1, 1, 0, 1);
    EXPECT_EQ(Button(*type2, "BtnAttack")->GetComponentInChildren<TextControl>(true)->textKey, "cityBtn_sj");
    // The team is still in c_youzhou. The attack button is there all the same, and only its label
    // matters here.
    auto* other = Make<CityTipChildControlStyle0>("c_xuzhou");
    other->SetCity("c_xuzhou", 1, 1, 0, 1);
    EXPECT_EQ(Button(*other, "BtnAttack")->GetComponentInChildren<TextControl>(true)->textKey, "cityBtn_gz");
}

// The tip has five cards. A focused mission among the first five leaves the order alone; one
// further back moves to the front and pushes the others along, so with m7 in focus the cards are
// m7, m1, m2, m3, m4 and m5 drops out. In the row with bubbles the four missions of colour 100 get
// no card, which leaves m5 and m6 and three hidden cards.
TEST_F(CityTipTest, ThePvpTipPutsAFocusedMissionBeyondTheFirstFiveOnItsFirstCard) {
    // (names: each card's click name, "" for a hidden card)
    const auto cards = [](const CityTipChildControlStylePVP& tip) {
        Names names;
        // Hidden cards are kept as "", so the comparison also checks that there are exactly five
        // cards and which of them are in use.
        for (SceneObject* card : tip.AtvItemButtonList)
            names.push_back(card->ActiveSelf() ? card->GetComponent<TezUIBase>()->objName : "");
        return names;
    };
    const auto card = [](const char* mid) { return "AtvItem|AREA_P_Pve&" + std::string(mid); };
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> missions;
        const char* focus;
        Names shown;
    };
    const Case cases[] = {
        {"focus third: the list's order",
         {{"m1", 0}, {"m2", 0}, {"m3", 0}, {"m4", 0}, {"m5", 0}, {"m6", 0}, {"m7", 0}},
         "m3",
         {card("m1"), card("m2"), card("m3"), card("m4"), card("m5")}},
        {"focus seventh: first",
         {{"m1", 0}, {"m2", 0}, {"m3", 0}, {"m4", 0}, {"m5", 0}, {"m6", 0}, {"m7", 0}},
         "m7",
         {card("m7"), card("m1"), card("m2"), card("m3"), card("m4")}},
        {"bubbles are no cards but count for the five",
         {{"b1", 100}, {"b2", 100}, {"b3", 100}, {"b4", 100}, {"m5", 0}, {"m6", 0}},
         "m5",
         {card("m5"), card("m6"), "", "", ""}},
        {"no focus", {{"m1", 0}, {"m2", 3}}, "", {card("m1"), card("m2"), "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Missions("c_xuzhou", c.missions);
        // Set before SetCity, which uses the focus and empties it; the next row therefore has to
        // set its own.
        AreaMissions::forcusMissID = c.focus;
        auto* tip = Make<CityTipChildControlStylePVP>("c_xuzhou");
        tip->SetCity("c_xuzhou", 1, 1, 0, 0, JsonData(nullptr), false);
        EXPECT_TRUE(tip->RightAtvCardList->ActiveSelf());
        EXPECT_EQ(cards(*tip), c.shown);
        EXPECT_EQ(AreaMissions::forcusMissID, "") << "the focus is used up";
        EXPECT_FALSE(tip->Bubble->ActiveSelf());
        UIClass::DisUIComp_Buff(tip->Object());
    }
    // A card's name without its "&" runs nothing.
    auto* tip = Make<CityTipChildControlStylePVP>("c_xuzhou");
    // A complete argument joins area and mission, as in "AREA_P_Pve&m1". This one has the area
    // alone and must end in exactly one warning.
    tip->AtvItem_ClickFun({}, "AREA_P_Pve");
    EXPECT_EQ(log.Count(platform::LogType::Warning, "a card without an area and a mission: AREA_P_Pve"), 1);
}

// The same tip is used twice, first with the team elsewhere and then with the team in the city, so
// the second half also checks that a refresh takes the grey off a button already shown.
TEST_F(CityTipTest, AGreyedAttackStillAsksAndTheRankOpensItsWindowForTheCity) {
    auto* tip = Make<CityTipChildControlStyle0>("c_xuzhou");
    tip->SetCity("c_xuzhou", 1, 1, 1, 1);
    SceneObject* attack = Button(*tip, "BtnAttack");
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->GetComponent<TezUIBase>()->GetGrayTmp()) << "the current team is elsewhere";
    tip->BtnAttack_ClickFun({}, "");
    // A greyed button still asks the map's attack: its checks (the team's own, a least form until
    // the teams' checks are built) pass it on to the fight preview of the city.
    ASSERT_FALSE(UIClass::pendingModList.empty());
    // The newest request is at the back of the list, so that is the one the click has just added.
    EXPECT_EQ(UIClass::pendingModList.back()->modName, "FightPreviewMod");

    MoveTeamTo("c_xuzhou");
    // The move of the team does not redraw the tip here; SetCity does, and it reads the team's new
    // place.
    tip->SetCity("c_xuzhou", 1, 1, 0, 1);
    EXPECT_FALSE(Button(*tip, "BtnAttack")->GetComponent<TezUIBase>()->GetGrayTmp());
    ASSERT_NE(Button(*tip, "BtnRank"), nullptr);
    tip->BtnRank_ClickFun({}, "");
    ASSERT_FALSE(UIClass::pendingModList.empty());
    const auto& request = *UIClass::pendingModList.back();
    // The fight preview's request may still be in the list, so a list that is not empty proves
    // nothing by itself; the name does.
    EXPECT_EQ(request.modName, "CityRankMod");
    // The cast gives null for parameters of another type, which the next check catches before the
    // city is read.
    const auto* par = dynamic_cast<const ModPar_CityRankMod*>(request.modPar.get());
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->cityID, "c_xuzhou");
}

// The first city opened claims clickOpenCity, and the others fade while the claim lasts. The claim
// changes at once, but the alphas follow one frame later, so each change is checked both before
// and after a step.
TEST_F(CityTipTest, OpeningACityFadesTheOthersAndClosingItRestoresThemAFrameLater) {
    const Names cities = {"c_xuzhou", "c_xiapi", "c_runan"};
    std::vector<CityTipChildControlStyle0*> tips;
    for (const auto& city : cities) {
        // Each city gets a mission of its own, so that all three bubbles have something to show.
        Missions(city, {{"m_" + city, 0}});
        tips.push_back(Make<CityTipChildControlStyle0>(city));
        tips.back()->SetCity(city, 0, 0, 0, 0);
    }
    for (auto* tip : tips) EXPECT_FLOAT_EQ(Alpha(tip->Bubble), 1.0f);
    tips[0]->SetCity("c_xuzhou", 1, 1, 0, 1);
    EXPECT_EQ(CityTipChildControlStyle0::clickOpenCity, "c_xuzhou");
    EXPECT_FLOAT_EQ(Alpha(tips[1]->Bubble), 1.0f) << "the event comes one frame later";
    platform::Engine::Step(1);
    EXPECT_FLOAT_EQ(Alpha(tips[0]->Bubble), 1.0f);
    // The plain bubble and the container of the special ones fade together; the opened city's own
    // bubble stays full.
    for (auto* tip : {tips[1], tips[2]}) {
        EXPECT_FLOAT_EQ(Alpha(tip->Bubble), CityTipChildControlStyle0::ALPHA_MID);
        EXPECT_FLOAT_EQ(Alpha(tip->BubbleContainer), CityTipChildControlStyle0::ALPHA_MID);
    }
    // Another city opened meanwhile does not take the claim.
    tips[2]->SetCity("c_runan", 1, 1, 0, 0);
    EXPECT_EQ(CityTipChildControlStyle0::clickOpenCity, "c_xuzhou");

    // Only the city that holds the claim gives it up. c_runan is still open but does not inherit
    // it, so after the next frame all three bubbles are full again.
    tips[0]->SetCity("c_xuzhou", 0, 0, 0, 0);
    EXPECT_EQ(CityTipChildControlStyle0::clickOpenCity, "");
    EXPECT_FLOAT_EQ(Alpha(tips[1]->Bubble), CityTipChildControlStyle0::ALPHA_MID);
    platform::Engine::Step(1);
    for (auto* tip : tips) EXPECT_FLOAT_EQ(Alpha(tip->Bubble), 1.0f);
    // The flag: full only while opened.
    EXPECT_FLOAT_EQ(Alpha(tips[2]->DownContainers->Object()), 1.0f);
    // c_runan is still open and c_xiapi was never opened, so the flag follows the tip's own state
    // and not the claim that faded the bubbles.
    EXPECT_FLOAT_EQ(Alpha(tips[1]->DownContainers->Object()), CityTipChildControlStyle0::ALPHA_MID);
}

// The highest colour chooses the image: 2, 5 and 4 give "icon_tishi5" and no number. When only
// colour 0 is left, a number appears from two missions on, so two show "2" and one shows none. A
// mission missing from the tables does not lend its colour but is still counted: m_none with
// colour 3 beside kM1 with colour 0 gives "icon_tishi0" and "2".
TEST_F(CityTipTest, TheBubbleShowsTheTopColourOrTheCountOfPlainMissions) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> missions;
        bool bubble;
        std::string image;
        bool count;
        std::string countText;
    };
    const Case cases[] = {
        {"one mission of colour 3", {{kM1, 3}}, true, "Image/UI/Public/Common[icon_tishi3]", false, ""},
        {"two of colour 0", {{kM1, 0}, {kM2, 0}}, true, "Image/UI/Public/Common[icon_tishi0]", true, "2"},
        {"the higher colour",
         {{kM1, 2}, {kM2, 5}, {kM3, 4}},
         true,
         "Image/UI/Public/Common[icon_tishi5]",
         false,
         ""},
        {"a mission the tables lack never shows",
         {{"m_none", 3}, {kM1, 0}},
         true,
         "Image/UI/Public/Common[icon_tishi0]",
         true,
         "2"},
        {"one of colour 0", {{kM1, 0}}, true, "Image/UI/Public/Common[icon_tishi0]", false, ""},
        {"none", {}, false, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last row installs a summary with no missions, which must hide the bubble just as a
        // missing summary does.
        Missions("c_xuzhou", c.missions);
        auto* tip = Make<CityTipChildControlStyle0>("c_xuzhou");
        tip->SetCity("c_xuzhou", 0, 0, 0, 0);
        EXPECT_EQ(tip->Bubble->ActiveSelf(), c.bubble);
        // The image is compared only while the bubble is shown; a hidden one may still hold the
        // image of an earlier row.
        if (c.bubble) {
            EXPECT_EQ(tip->Bubble->GetComponent<ImageControlBase>()->tmpImageName, c.image);
        }
        SceneObject* box = tip->GetObjByName("BubbleTextContainer");
        EXPECT_EQ(box->ActiveSelf(), c.count);
        if (c.count) {
            EXPECT_EQ(box->GetComponentInChildren<TextControl>(true)->textKey, c.countText);
        }
        UIClass::DisUIComp_Buff(tip->Object());
    }
}

// Follows the button instances through closing, opening again and a partial change. btnDict keeps
// its four keys throughout, and a null value means that the button is not in the row at present.
TEST_F(CityTipTest, TheSimpleStyleGivesEveryButtonBackAndTheNextOpeningTakesThemAgain) {
    MoveTeamTo("c_xuzhou");
    auto* tip = Make<CityTipChildControlStyle0>("c_xuzhou");
    tip->SetCity("c_xuzhou", 1, 1, 1, 1);
    ASSERT_EQ(Buttons(*tip), (Names{"BtnRank", "BtnAttack", "BtnMove"}));
    std::vector<SceneObject*> shown;
    // Keeps the instances in the dictionary's order without the null of "BtnResPoint", so shown[0]
    // is the rank, shown[1] the attack and shown[2] the move button.
    for (const auto& [name, btn] : *tip->btnDict)
        if (btn != nullptr) shown.push_back(btn);

    // Move and attack are still asked for, but with ext 0 the tip is closed and every button has
    // to go.
    tip->SetCity("c_xuzhou", 0, 0, 1, 1);
    ASSERT_NE(tip->btnDict, nullptr);
    Names keys;
    for (const auto& [name, btn] : *tip->btnDict) {
        keys.push_back(name);
        EXPECT_EQ(btn, nullptr) << name;
    }
    EXPECT_EQ(keys, (Names{"BtnRank", "BtnResPoint", "BtnAttack", "BtnMove"}));
    // The fixture's cache object is the parent of pooled instances, so the parent tells whether a
    // button was given back.
    for (SceneObject* btn : shown) EXPECT_EQ(btn->Parent(), cache) << "back in the pool";
    EXPECT_FALSE(tip->BtnListUI->ActiveSelf());

    tip->SetCity("c_xuzhou", 1, 1, 1, 1);
    EXPECT_EQ(Buttons(*tip), (Names{"BtnRank", "BtnAttack", "BtnMove"}));
    for (SceneObject* btn : shown)
        EXPECT_EQ(btn->Parent(), tip->BtnListUI) << "the same instances from the pool";
    // Only what is no longer wanted goes: the move button alone.
    tip->SetCity("c_xuzhou", 1, 1, 0, 1);
    EXPECT_EQ(Buttons(*tip), (Names{"BtnRank", "BtnAttack"}));
    EXPECT_EQ(shown[0]->Parent(), tip->BtnListUI);
    // Only the move button changes its parent; the rank checked above stayed in the row.
    EXPECT_EQ(shown[2]->Parent(), cache);
}

TEST_F(CityTipTest, ItsCitysMissionChangeRefreshesAtTheNextFixedStepAndAHiddenTipStopsListening) {
    const auto fixedStep = [] {
        // A frame need not contain a fixed step, so frames are run until the counter moves.
        const int64_t before = platform::Engine::FixedStepCount();
        while (platform::Engine::FixedStepCount() == before) platform::Engine::Step(1);
    };
    const auto changed = [](const char* city) {
        Notice::DispatchEvent(MissCacheEvent::MISS_VALUE_REFRESHED_TEXT, std::string(city));
    };
    auto* tip = Make<CityTipChildControlStyle0>("c_xuzhou");
    tip->SetCity("c_xuzhou", 0, 0, 0, 0);
    EXPECT_FALSE(tip->Bubble->ActiveSelf());
    // Stored without an event, so the tip knows nothing of the mission until the calls below.
    Missions("c_xuzhou", {{kM1, 3}});
    changed("c_xiapi");
    EXPECT_FALSE(tip->rfNextFrame) << "another city";
    changed("c_xuzhou");
    // Two events before the fixed step only set the same flag, which one refresh then clears.
    changed("c_xuzhou");
    EXPECT_FALSE(tip->Bubble->ActiveSelf()) << "not before the fixed step";
    fixedStep();
    EXPECT_TRUE(tip->Bubble->ActiveSelf());
    EXPECT_FALSE(tip->rfNextFrame);

    // Hidden, it hears nothing; shown again, it refreshes at the next fixed step and listens again.
    tip->Object()->SetActive(false);
    // The summary goes while the tip is hidden, and the event after it must not set the flag. The
    // refresh that finds the missions gone comes from showing the tip again, which sets the flag
    // itself.
    AreaMissions::cityMissNumDict.erase("c_xuzhou");
    changed("c_xuzhou");
    EXPECT_FALSE(tip->rfNextFrame);
    tip->Object()->SetActive(true);
    EXPECT_TRUE(tip->rfNextFrame);
    fixedStep();
    EXPECT_FALSE(tip->Bubble->ActiveSelf()) << "no missions left";
    // Sent once more to show that the listener was attached again, since the flag above was set by
    // the activation alone.
    changed("c_xuzhou");
    EXPECT_TRUE(tip->rfNextFrame);
}

// Goes through the city item as the map does, instead of calling the tip: the item creates it
// under the click area and hands the city on.
TEST_F(CityTipTest, TheCityItemHoldsTheTipAndPassesTheMapsChangesOn) {
    SceneObject* rect = UIClass::GetUIComp_Buff(std::string(WorldMapSupport::clickRectPath), canvas);
    platform::Component* item = ItemObjDicInfo::addCityItemUIControl(rect, 0, JsonData(nullptr), false);
    ASSERT_NE(item, nullptr);
    ItemObjDicInfo::setCityItemUI(item, "c_xuzhou");
    auto* tip = rect->GetComponentInChildren<CityTipChildControlStyle0>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->cityID, "c_xuzhou");
    EXPECT_TRUE(Buttons(*tip).empty());
    // A refresh while the map moves waits five frames; a tap meanwhile replaces it.
    WorldMapSupport::showCityUI(item, 1, true);
    // Four frames are one short of the wait, so the delayed change is still pending when the tap
    // arrives.
    for (int i = 0; i < 4; ++i) platform::Engine::Step(1);
    CityItemUIControl::ShowCityUI(item, 1, 1, true, true, false);
    StepFor(0.2);
    EXPECT_TRUE(tip->CaseClickOpened());
    // The team was not moved to c_xuzhou, so the row is the one without the rank, as for the enemy
    // city without the team in the first test.
    EXPECT_EQ(Buttons(*tip), (Names{"BtnAttack", "BtnMove"}));
    // More time passes, so that the replaced change would have come by now and shown itself.
    StepFor(0.2);
    EXPECT_TRUE(tip->CaseClickOpened()) << "the replaced change never comes";
}

TEST_F(CityTipTest, ABubbleTemplateThatArrivesLateIsGivenBackAndNeverShownTwice) {
    // A mission of colour 100 shows the template "basic" names for it, loaded asynchronously.
    Missions("c_xuzhou", {{kM1, 100}});
    auto* tip = Make<CityTipChildControlStyle0>("c_xuzhou");
    tip->SetCity("c_xuzhou", 0, 0, 0, 0);
    EXPECT_TRUE(tip->BubbleContainer->ActiveSelf());
    // Refreshed again before it arrived: two requests, one instance shown.
    tip->SetCity("c_xuzhou", 0, 0, 0, 0);
    // The template's entry in uiPrefabList marks its arrival; the wait is bounded, so a load that
    // never ends fails the test. The short run after it gives both requests time to be answered.
    ASSERT_TRUE(StepUntil([] { return UIClass::uiPrefabList.contains(kBubble100); }, 2));
    StepFor(0.1);
    ASSERT_EQ(tip->BubbleContainer->Children().size(), 1u);
    ASSERT_EQ(tip->bubbleDict->size(), 1u);
    SceneObject* bubble = tip->bubbleDict->at(kBubble100);
    EXPECT_EQ(bubble->Parent(), tip->BubbleContainer);
    // The mission reaches the bubble through SetMiss, which stores its id in MID.
    EXPECT_EQ(bubble->GetComponent<CityTipMissBubbleBaseUIControl>()->MID, kM1);
    int pooled = 0;
    // The second request also got an instance. It must be found in the pool exactly once, neither
    // lost nor hung under the tip.
    for (const auto& child : cache->Children())
        if (child->Name() == kBubble100) ++pooled;
    EXPECT_EQ(pooled, 1) << "the late one went back";

    // Cleared while a request is on its way: it goes back when it comes. (The shown one goes back
    // first, and the pool and the template are dropped, so that the next one loads again.)
    tip->SetCity("c_xiapi", 0, 0, 0, 0);
    EXPECT_EQ(bubble->Parent(), cache);
    UIClass::ReleasePrefab(kBubble100);
    // With the template released and the pool emptied, the next request can be met neither from
    // the pool nor at once, and the load takes time again.
    UIClass::ClearUiComBuffDic();
    tip->SetCity("c_xuzhou", 0, 0, 0, 0);
    ASSERT_NE(tip->bubbleDict, nullptr);
    EXPECT_TRUE(tip->bubbleDict->empty()) << "on its way";
    SceneObject* tipObject = tip->Object();
    // The tip is pooled and not destroyed, so the pointers to it stay valid for the checks below.
    // Its bubbleDict is null from here on, which leaves the late bubble no place in the tip.
    UIClass::DisUIComp_Buff(tipObject);
    EXPECT_EQ(tip->bubbleDict, nullptr);
    ASSERT_TRUE(StepUntil([] { return UIClass::uiPrefabList.contains(kBubble100); }, 2));
    StepFor(0.1);
    std::vector<SceneObject*> bubbles;
    for (const auto& child : cache->Children())
        if (child->Name() == kBubble100) bubbles.push_back(child.get());
    // The pool was emptied before this request, so the single instance found can only be the late
    // one.
    EXPECT_EQ(bubbles.size(), 1u) << "the late one is in the pool";
    EXPECT_TRUE(tipObject->FindChild("BubbleContainer")->Children().empty());
}

}  // namespace
}  // namespace tez::test
