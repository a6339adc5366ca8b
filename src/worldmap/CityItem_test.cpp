// The city item with its sample templates over the sample chapters and role, through the world
// map's registration: which talk each city shows and for how long, the tip coming back after a
// talk, the pending tip changes, the play types' templates, the talk service's ambient talk and
// its kings' lines, and the service's timer.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/TimeTaskManager.h"
#include "battle/board/GenModelTestFixture.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/RoleDataClass.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/CityDialogueBubbleControl.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/CityTipChildControlStyle0.h"
#include "worldmap/CityTipChildControlStylePVP.h"
#include "worldmap/GenCircleIconControl.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapBaseRegistration.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;
using Bubble = CityDialogueBubbleControl;

// Reads the whole file unchanged. A path that cannot be opened yields an empty string for the
// parser, not a failure at this point.
JsonData FileJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return JsonMapper::ToObject(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Two cities of the sample role's map. The tests rely on their kings: g_caocao in c_xuzhou and
// g_xiahoudun in c_xiapi.
constexpr const char* kA = "c_xuzhou";
constexpr const char* kB = "c_xiapi";

// A top window of the campaign map's name, without the map itself.
struct MapWindow : TezModBase {
    MapWindow() : TezModBase(WorldMapPVEMod::kModName) {}
};
// A window of another name. Put above the map window, it must keep the ambient talk silent.
struct OtherWindow : TezModBase {
    OtherWindow() : TezModBase("OtherMod") {}
};

// The cities of the talk requests raised.
ProgramState<std::vector<std::string>> shows{"CityItem_test.shows"};
// Takes the city out during the event, since the record behind the pointer is reused by the next
// request. Data of another type would throw here and so fail the test.
void OnShow(const std::string&, const std::any& data) {
    shows.push_back((*std::any_cast<const Bubble::BubbleCityDiaValue*>(data)).city);
}

// Builds what a city item needs without opening the map: the registrations, the sample tables, two
// parts of the sample role, a canvas and the pooled templates. It also listens to the talk
// requests, so a test can check what the service raised even when no city item exists.
struct CityItemTest : GenModelTest {
    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMapBase();
        RegisterWorldMap();
        for (const char* table : {"allMapInfo", "mapListConfig", "basic", "genCon", "cityMasterTalk"})
            GameCFG::SetConfigForTests(table,
                                       FileJson(std::string(TEZ_SAMPLE_TABLES) + "/" + table + ".json"));
        role = FileJson(std::string(TEZ_SAMPLE_STANDIN) + "/role.json");
        RoleDataClass::Instance().Init();
        RoleDataClass::Instance().DoRootChildOverride("map_info", role["data"]["map_info"]);
        RoleDataClass::Instance().DoRootChildOverride("armys", role["data"]["armys"]);
        canvas = SceneObject::Create("CityClickCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*canvas).SetSizeDelta({1080, 1920});
        Preload({CityTipChildControlStyle0::kPath, CityTipChildControlStylePVP::kPath,
                 std::string(WorldMapSupport::clickRectPath),
                 std::string(WorldMapPVEModBase::cityTipDialoguePath)});
        showSub = Notice::AddListener(Bubble::SHOW, NoticeCallback::Of<&OnShow>(), 0);
    }
    void TearDown() override {
        showSub.Reset();
        // The list holds handles to the test windows, so it is emptied before they are destroyed.
        UIClass::uiModList.clear();
        for (SceneObject* window : windows) SceneObject::Destroy(window);
        UIClass::ClearUiComBuffDic();
        SceneObject::Destroy(canvas);
        // This frame runs while the role data and the tables are still in place; they are reset
        // only after it.
        platform::Engine::Step(1);
        // A case may script more draws than it uses, so the generator is put back before the next
        // test.
        MathUtils::random.ResetForTests();
        RoleDataClass::ResetForTests();
        GameCFG::ResetForTests();
        GenModelTest::TearDown();
    }

    // A city item on a new click area of the city, given its city.
    CityItemUIControl* Item(const std::string& city) {
        // Follows the registered path: a click area from the pool, the item added to it with play
        // type 0, then the city. Setting the city also starts the talk service, so a test with
        // items has its timer running.
        SceneObject* rect = UIClass::GetUIComp_Buff(std::string(WorldMapSupport::clickRectPath), canvas);
        rect->GetComponent<TezUIBase>()->SetObjName("CityClick|" + city, false);
        platform::Component* item = ItemObjDicInfo::addCityItemUIControl(rect, 0, JsonData(nullptr), false);
        ItemObjDicInfo::setCityItemUI(item, city);
        return platform::ComponentCast<CityItemUIControl>(item);
    }
    // Steps frames until the fixed counter moves, so no test assumes how many frames a fixed step
    // takes. One such step is what a raised rfNextFrame needs to reach the screen.
    static void FixedStep() {
        const int64_t before = platform::Engine::FixedStepCount();
        while (platform::Engine::FixedStepCount() == before) platform::Engine::Step(1);
    }
    // The line of the bubble on screen, or "" while the tip shows; never both.
    static std::string Shown(const CityItemUIControl& item) {
        // The two bracketed results are no line of any case, so a city with neither widget, or
        // with both, fails the comparison and names the state it is in.
        const bool tip = item.ItemTipStyle0 != nullptr && item.ItemTipStyle0->ActiveSelf();
        if (item.dialoguage == nullptr) return tip ? "" : "(nothing)";
        if (tip) return "(both)";
        return item.dialoguage->GetComponent<Bubble>()->genMsg;
    }
    // Replaces the role's map data, and with it the map index and the cities the player holds.
    void MapOf(const std::string& json) {
        RoleDataClass::Instance().DoRootChildOverride("map_info", JsonMapper::ToObject(json));
    }
    // The last entry of the list is the top window, so the order of the calls matters. The objects
    // are kept in windows and destroyed in TearDown, even after a case has emptied the list.
    template <class Window>
    void OnTop() {
        SceneObject* window = SceneObject::Create("Window");
        window->AddComponent<Window>();
        windows.push_back(window);
        UIClass::uiModList.push_back(window->Handle());
    }

    // Kept whole after SetUp, because the test of the kings' lines takes the sample's own map data
    // from it.
    JsonData role;
    SceneObject* canvas = nullptr;
    std::vector<SceneObject*> windows;
    NoticeSubscription showSub;
};

TEST_F(CityItemTest, EachCityShowsTheTalkItsLevelAndTimingAllow) {
    // Steps: 'S' a request (level, city, line, seconds), 'H' HideDialogue(level), 'F' a fixed
    // step, 'W' seconds pass; 'E' expects the city's bubble line ("" the tip) and its held level.
    struct Step {
        // The fields serve several steps: for 'S' level and msg are the request, for 'E' they are
        // what must be shown and held, and for 'W' only sec counts.
        char op;
        const char* city = nullptr;
        int level = 0;
        const char* msg = nullptr;
        float sec = 0;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the second case a0 is shown for 1 second while s1 takes its place as the held request, so
    // the level reads 1 under the old line. After 1.2 seconds the timer has ended both, and the
    // further 0.5 seconds prove that s1 does not come late. The last case brackets the default
    // time: still there after 4.8 seconds, gone after about 5.2.
    const Case cases[] = {
        {"a scripted talk replaces a held ambient one and shows",
         {{'S', kA, 0, "a0", 3}, {'S', kA, 1, "s1", 3}, {'F'}, {'E', kA, 1, "s1"}}},
        {"an ambient bubble keeps its line to its end; the held request goes with it",
         {{'S', kA, 0, "a0", 1},
          {'F'},
          {'E', kA, 0, "a0"},
          {'S', kA, 1, "s1", 3},
          {'F'},
          {'E', kA, 1, "a0"},
          {'W', nullptr, 0, nullptr, 1.2f},
          {'E', kA, -1, ""},
          {'W', nullptr, 0, nullptr, 0.5f},
          {'E', kA, -1, ""}}},
        {"an ambient talk does not replace a scripted one still held",
         {{'S', kA, 1, "s1", 1},
          {'F'},
          {'S', kA, 0, "a0", 3},
          {'F'},
          {'E', kA, 1, "s1"},
          {'W', nullptr, 0, nullptr, 1.2f},
          {'E', kA, -1, ""}}},
        {"an ambient talk on B ends the ambient bubble of A at once",
         {{'S', kA, 0, "a0", 5}, {'F'}, {'S', kB, 0, "b0", 5}, {'F'}, {'E', kA, -1, ""}, {'E', kB, 0, "b0"}}},
        {"a scripted talk on B leaves A's ambient bubble",
         {{'S', kA, 0, "a0", 5},
          {'F'},
          {'S', kB, 1, "s1", 5},
          {'F'},
          {'E', kA, 0, "a0"},
          {'E', kB, 1, "s1"}}},
        {"the story's hide ends its own level only",
         {{'S', kA, 0, "a0", 5},
          {'S', kB, 1, "s1", 5},
          {'F'},
          {'H', nullptr, 1},
          {'F'},
          {'E', kA, 0, "a0"},
          {'E', kB, -1, ""}}},
        {"a bubble stays the default time without its own",
         {{'S', kA, 1, "s1", 0},
          {'F'},
          {'W', nullptr, 0, nullptr, 4.8f},
          {'E', kA, 1, "s1"},
          {'W', nullptr, 0, nullptr, 0.4f},
          {'E', kA, -1, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CityItemUIControl* a = Item(kA);
        CityItemUIControl* b = Item(kB);
        for (const Step& s : c.steps) {
            // Steps without a city get a null item, so an 'E' step must name one. The names are
            // compared as strings, not as pointers.
            CityItemUIControl* item = s.city == nullptr ? nullptr : std::string(s.city) == kA ? a : b;
            switch (s.op) {
                case 'S':
                    // The king and his name are left empty; the item and its bubble find them when
                    // the talk shows.
                    Bubble::ShowCityDialogue(s.level, s.city, "", s.msg, s.sec, "");
                    break;
                case 'H':
                    Bubble::HideDialogue(s.level);
                    break;
                case 'F':
                    FixedStep();
                    break;
                case 'W':
                    StepFor(s.sec);
                    break;
                case 'E':
                    EXPECT_EQ(Shown(*item), s.msg) << s.city;
                    EXPECT_EQ(item->curDiaValue->level, s.level) << s.city;
                    break;
            }
        }
        // Giving both items back clears their held talk and stops the service, so each case starts
        // from level -1 with no hide timer left.
        UIClass::DisUIComp_Buff(a->Object());
        UIClass::DisUIComp_Buff(b->Object());
    }
}

TEST_F(CityItemTest, EachItemCopiesTheSharedRequestAndFillsInTheKing) {
    CityItemUIControl* a = Item(kA);
    CityItemUIControl* b = Item(kB);
    // Back to back: each holds its own.
    Bubble::ShowCityDialogue(1, kA, "g_zhangfei", "m1", 2, "张飞");
    // Overwrites the shared record before the first talk is on screen. The checks on a below hold
    // only if it copied the request during its own event.
    Bubble::ShowCityDialogue(1, kB, "", "m2", 3, "");
    EXPECT_EQ(a->curDiaValue->msg, "m1");
    EXPECT_EQ(a->curDiaValue->genID, "g_zhangfei");
    EXPECT_FLOAT_EQ(a->curDiaValue->waitSec, 2);
    EXPECT_EQ(b->curDiaValue->msg, "m2");
    EXPECT_EQ(b->curDiaValue->genID, "");
    EXPECT_FLOAT_EQ(b->curDiaValue->waitSec, 3);
    FixedStep();
    // A given name is used as it is; without one the king's name from the general table.
    const auto text = [](const CityItemUIControl& item) {
        // Inactive children are searched too, so the text is found whatever the bubble has
        // switched off.
        return item.dialoguage->GetComponentInChildren<platform::TextGraphic>(true)->text();
    };
    // It fades in with its motion.
    StepFor(0.3);
    EXPECT_TRUE(a->dialoguage->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(a->dialoguage->GetComponent<platform::CanvasGroup>()->Alpha(), 1);
    auto* bubbleA = a->dialoguage->GetComponent<Bubble>();
    EXPECT_EQ(bubbleA->genID, "g_zhangfei");
    // The round icon without its mini picture, though 张飞 has one, in his quality frame.
    ASSERT_NE(bubbleA->GenCircleIcon, nullptr);
    EXPECT_EQ(bubbleA->GenCircleIcon->genID, "g_zhangfei");
    EXPECT_TRUE(bubbleA->GenCircleIcon->RawAtvIcon->Object()->ActiveSelf());
    EXPECT_FALSE(bubbleA->GenCircleIcon->RawAtvIconMini->Object()->ActiveSelf());
    EXPECT_EQ(bubbleA->GenCircleIcon->RawAtvIcon->tmpImageName, GenCFG::GetGenIconURL("g_zhangfei"));
    EXPECT_EQ(bubbleA->GenCircleIcon->Image_IconBack->tmpImageName,
              GenCFG::GetGenBackKeyIDAtlasPath("g_zhangfei", 1));
    EXPECT_EQ(text(*a), LanguageCFG::AddIndexColor("    张飞：", 2) + "m1");
    auto* bubbleB = b->dialoguage->GetComponent<Bubble>();
    // The request for this city named no king, so the id comes from the map's data through
    // GetCityKingID.
    EXPECT_EQ(bubbleB->genID, "g_xiahoudun") << "the king of the city";
    const std::string name = GenCFG::GetGenName("g_xiahoudun", 0, 0);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(bubbleB->genName, name) << "kept";
    EXPECT_EQ(text(*b), LanguageCFG::AddIndexColor("    " + name + "：", 2) + "m2");

    // An empty line becomes one of the king's own: c_xuzhou's g_caocao, away from the player.
    UIClass::DisUIComp_Buff(a->Object());
    // The first item still holds m1 and its running bubble, which would keep its line. Giving it
    // back and taking a new one starts without a talk.
    a = Item(kA);
    // The draw picks among the king's lines: 0.9 gives the one expected below, while 0.1 for the
    // same king and city gives another in the test of the kings' lines.
    MathUtils::random.ScriptForTests({0.9});
    Bubble::ShowCityDialogue(1, kA, "", "", 0, "");
    FixedStep();
    EXPECT_EQ(Shown(*a), "吾好梦中杀人。");
    EXPECT_EQ(log.Count(platform::LogType::Error), 0) << LogText();
}

TEST_F(CityItemTest, TheTipGivesWayToATalkAndComesBackSimple) {
    CityItemUIControl* a = Item(kA);
    // The pointer stays good through the talks below, since a talk only deactivates the tip.
    auto* tip = a->ItemTipStyle0->GetComponent<CityTipChildControlStyle0>();
    ASSERT_NE(tip, nullptr);
    a->ShowCityUI(1, 1, true, true, false);
    FixedStep();
    EXPECT_TRUE(tip->CaseClickOpened());
    // A talk hides the opened tip; opening the city again drops the talk at the next fixed step.
    Bubble::ShowCityDialogue(1, kA, "", "s1", 5, "");
    FixedStep();
    EXPECT_EQ(Shown(*a), "s1");
    SceneObject* bubble = a->dialoguage;
    // Without map movement the change is made at once: the talk's level is already -1 here, but
    // the bubble stays until FixedUpdate runs the refresh.
    a->ShowCityUI(1, 1, true, true, false);
    EXPECT_EQ(Shown(*a), "s1") << "not before the fixed step";
    FixedStep();
    EXPECT_EQ(Shown(*a), "");
    EXPECT_EQ(bubble->Parent(), cache) << "back in the pool";
    EXPECT_TRUE(tip->CaseClickOpened());
    EXPECT_EQ(a->curDiaValue->level, -1);

    // After a talk the tip comes back simple, though it was normal before.
    a->ShowCityUI(1, 0, false, false, false);
    FixedStep();
    // The style must be 1 before the talk, or the 0 checked after it would prove nothing.
    EXPECT_EQ(a->uiStyle, 1);
    Bubble::ShowCityDialogue(1, kA, "", "s2", 0.5f, "");
    // 0.5 seconds of talk plus room for the fixed steps that show the bubble and bring the tip
    // back.
    StepFor(0.7);
    EXPECT_EQ(Shown(*a), "");
    EXPECT_EQ(a->uiStyle, 0);
    EXPECT_EQ(tip->uiStyle, 0);

    // While the map moves a change waits five frames; a second one within them replaces it.
    a->ShowCityUI(1, 0, false, false, true);
    // uiStyle is set by the routine itself, not by the refresh, so the change can be checked to
    // the frame: still 0 after four, 1 after the fifth.
    for (int i = 0; i < 4; ++i) platform::Engine::Step(1);
    EXPECT_EQ(a->uiStyle, 0);
    platform::Engine::Step(1);
    EXPECT_EQ(a->uiStyle, 1);
    // The first change would set uiStyle to 0 at frame 5. The second is asked for after frame 2
    // and is due at frame 7. The loop covers frames 3 to 6, where uiStyle must stay 1, and the
    // last step brings extStyle 1.
    a->ShowCityUI(0, 0, false, false, true);
    platform::Engine::Step(2);
    a->ShowCityUI(1, 1, false, false, true);
    for (int i = 0; i < 4; ++i) {
        platform::Engine::Step(1);
        EXPECT_EQ(a->uiStyle, 1) << "the first change never comes";
    }
    platform::Engine::Step(1);
    EXPECT_EQ(a->uiExtStyle, 1);

    // The play type picks the template; the same play type keeps the instance.
    SceneObject* campaign = a->ItemTipStyle0;
    a->RefreshUi();
    EXPECT_EQ(a->ItemTipStyle0, campaign);
    // Only the stored type changes here. The refresh after it gives the campaign tip back and
    // fetches the PVP one.
    a->SetPlayType(1, JsonMapper::ToObject(R"({"cityName":"N","cityLv":3})"), false);
    a->RefreshUi();
    ASSERT_NE(a->ItemTipStyle0, nullptr);
    EXPECT_NE(a->ItemTipStyle0->GetComponent<CityTipChildControlStylePVP>(), nullptr);
    EXPECT_EQ(campaign->Parent(), cache);
    SceneObject* pvp = a->ItemTipStyle0;
    a->RefreshUi();
    EXPECT_EQ(a->ItemTipStyle0, pvp);
}

TEST_F(CityItemTest, ACityItemClearedWhileTalkingLeavesThePooledBubbleAlone) {
    CityItemUIControl* a = Item(kA);
    Bubble::ShowCityDialogue(1, kA, "", "s1", 0.5f, "");
    FixedStep();
    SceneObject* bubble = a->dialoguage;
    ASSERT_NE(bubble, nullptr);
    // The item goes back while its half-second hide timer is still running; unbinding has to stop
    // that timer.
    UIClass::DisUIComp_Buff(a->Object());
    EXPECT_EQ(bubble->Parent(), cache);
    // Another city takes the pooled bubble; the cleared item's time passes without touching it.
    CityItemUIControl* b = Item(kB);
    Bubble::ShowCityDialogue(1, kB, "", "s2", 5, "");
    FixedStep();
    // The rest means something only if the second city got the very same bubble object from the
    // pool.
    ASSERT_EQ(b->dialoguage, bubble);
    // Longer than the first talk's 0.5 seconds and shorter than the second's 5. A surviving timer
    // would take the bubble away within this second.
    StepFor(1);
    EXPECT_EQ(Shown(*b), "s2");
    EXPECT_EQ(bubble->Parent(), b->Object());
}

TEST_F(CityItemTest, TheServiceRunsOneTimerUntilTheLastCityItemIsCleared) {
    EXPECT_FALSE(Bubble::evtExist);
    CityItemUIControl* a = Item(kA);
    ASSERT_TRUE(Bubble::evtExist);
    // Copied as a plain number, to compare after the further starts: neither the second item nor
    // the direct call may make a new timer.
    const uint32_t timer = Bubble::timeFrameID;
    EXPECT_NE(timer, 0u);
    CityItemUIControl* b = Item(kB);
    Bubble::StartDialoguage();
    EXPECT_EQ(Bubble::timeFrameID, timer) << "once";
    // A value other than 0, so that the check below shows that stopping puts it back.
    Bubble::dia_lastTime = 3;
    UIClass::DisUIComp_Buff(a->Object());
    EXPECT_TRUE(Bubble::evtExist) << "B still runs it";
    UIClass::DisUIComp_Buff(b->Object());
    EXPECT_FALSE(Bubble::evtExist);
    EXPECT_EQ(Bubble::timeFrameID, 0u);
    EXPECT_EQ(Bubble::dia_lastTime, 0);
    // Stopping a stopped service must change nothing.
    Bubble::DisDialoguage();
    EXPECT_FALSE(Bubble::evtExist);

    // The tick: the pause is drawn once per start, between its bounds, and moves on at each talk
    // tried, whether or not one shows (map index 0 here).
    MathUtils::random.ScriptForTests({0.5});
    // The first tick finds both times unset: it sets the last time to 12 and, with the draw of
    // 0.5, the pause to 16.
    Bubble::MainFrameFunc();
    EXPECT_FLOAT_EQ(Bubble::dia_lastTime, 12);
    EXPECT_FLOAT_EQ(Bubble::dia_interval, 16);
    const float now = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    // 17 seconds ago is more than the pause of 16, so this tick tries a talk. The last time moves
    // to now and the pause stays 16, although the map of index 0 lets no talk through.
    Bubble::dia_lastTime = now - 17;
    OnTop<MapWindow>();
    Bubble::MainFrameFunc();
    EXPECT_NEAR(Bubble::dia_lastTime, now, 0.1);
    EXPECT_FLOAT_EQ(Bubble::dia_interval, 16);
    EXPECT_TRUE(shows.empty());
}

TEST_F(CityItemTest, TheAmbientTalkPicksACityThePlayerDoesNotHold) {
    // The fourth chapter: its capital c_xinye is the player's, c_fancheng and c_wancheng are not.
    const std::string root3 =
        R"({"map_index": 3, "map_id": "root3", "map_time": 1767225600, "cityValues": {)";
    struct Case {
        const char* name;
        std::string map;
        bool mapOnTop;
        std::vector<double> draws;
        // How often ShowDialoguageNormal is called. Fewer entries in cities than tries means that
        // some tries stayed silent.
        int talks;  // tries
        std::vector<std::string> cities;
        const char* talkTable;  // replaces the sample's when set
    };
    // The root3 text ends inside cityValues, so each case closes it, and a city added there counts
    // as the player's. In the third case the first talk uses 0.1 for c_fancheng and 0.5 for its
    // line; the second draws 0.1, the same city again, then 0.9 for c_wancheng, and 0.5 for the
    // line. In the second case five draws of 0.1 in a row use up the tries, so c_fancheng talks
    // twice.
    const Case cases[] = {
        {"one candidate talks every time",
         root3 + R"("c_fancheng": {"value": 1}}})",
         true,
         {0.1, 0.9, 0.5, 0.3, 0.7, 0.2, 0.8, 0.4, 0.6, 0.1, 0.5, 0.5},
         2,
         {"c_wancheng", "c_wancheng"},
         nullptr},
        {"the last city is drawn again, five draws at most",
         root3 + "}}",
         true,
         {0.1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.5, 0.5},
         2,
         {"c_fancheng", "c_fancheng"},
         nullptr},
        {"another city when a draw gives one",
         root3 + "}}",
         true,
         {0.1, 0.5, 0.1, 0.9, 0.5},
         2,
         {"c_fancheng", "c_wancheng"},
         nullptr},
        {"no talk on the first chapter",
         R"({"map_index": 0, "map_id": "root0", "cityValues": {}})",
         true,
         {},
         2,
         {},
         nullptr},
        {"no talk with another window on top", root3 + "}}", false, {}, 2, {}, nullptr},
        {"a king without lines stays silent",
         root3 + "}}",
         true,
         {0.1, 0.5},
         1,
         {},
         R"({"talks": {"g_xiahoudun": {"t_arr": []}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shows.clear();
        // A city remembered from the previous case could cost extra draws and shift the scripted
        // ones.
        Bubble::dia_city.clear();
        UIClass::uiModList.clear();
        if (c.talkTable != nullptr)
            GameCFG::SetConfigForTests("cityMasterTalk", JsonMapper::ToObject(c.talkTable));
        MapOf(c.map);
        if (c.mapOnTop) {
            OnTop<MapWindow>();
        } else {
            OnTop<MapWindow>();
            OnTop<OtherWindow>();
        }
        MathUtils::random.ScriptForTests(c.draws);
        // Called directly, so neither the timer nor the pause plays a part. No city item exists in
        // this test; the requests are seen by the fixture's listener alone.
        for (int i = 0; i < c.talks; ++i) Bubble::ShowDialoguageNormal();
        EXPECT_EQ(shows, c.cities);
        // The sample table goes back at once, so that a case added after this one would find the
        // kings' lines again.
        if (c.talkTable != nullptr)
            GameCFG::SetConfigForTests("cityMasterTalk",
                                       FileJson(std::string(TEZ_SAMPLE_TABLES) + "/cityMasterTalk.json"));
    }
    EXPECT_EQ(log.Count(platform::LogType::Error), 0) << LogText();
}

TEST_F(CityItemTest, AKingsLineComesFromTheMapsGroupAndTheSideOfThePlayersCities) {
    const std::string root3 = R"({"map_index": 3, "map_id": "root3", "cityValues": {}})";
    // The sample role's own map, which has a group of lines of its own; root3 has none and falls
    // back to the general group.
    const std::string root0 = role["data"]["map_info"].ToJson();
    struct Case {
        const char* name;
        // A reference to one of the two strings above, which outlive the cases.
        const std::string& map;
        const char* king;
        const char* city;
        double draw;
        const char* line;
    };
    // The draw of 1.0 is the upper edge: scaled to a list of n lines it would name entry n, one
    // past the last, yet the last line must come out. The cases of g_zhangfei show that the groups
    // are not mixed: the same king is silent on root0 and speaks on root3.
    const Case cases[] = {
        {"beside the player's capital: near", root3, "g_xiahoudun", "c_fancheng", 0.6,
         "城下之敌，看我一箭！"},
        {"without a city: away", root3, "g_xiahoudun", "", 0.1, "此城固若金汤，谁敢来犯？"},
        {"the map's own group", root0, "g_caocao", "c_xuzhou", 0.1, "宁教我负天下人。"},
        {"the map's group, beside the player's city", root0, "g_xiahoudun", "c_beihai", 0.1,
         "黄巾余党，也敢靠近我的城池？"},
        {"a king only in the general group is silent where the map has its own", root0, "g_zhangfei",
         "c_xuzhou", 0.1, ""},
        {"the general group elsewhere", root3, "g_zhangfei", "c_wancheng", 0.1, "燕人张翼德在此！"},
        {"a king without lines", root0, "g_guanyu", "c_youzhou", 0.1, ""},
        {"a king of no group", root3, "g_nobody", "c_fancheng", 0.1, ""},
        {"a draw of exactly 1 gives the last line", root3, "g_xiahoudun", "c_wancheng", 1.0,
         "城下之敌，看我一箭！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapOf(c.map);
        // One draw is enough, since king and city are given and only the line is left to chance.
        MathUtils::random.ScriptForTests({c.draw});
        EXPECT_EQ(Bubble::GetRandomKingMsg(c.king, c.city), c.line);
    }
    // The line list only grows and keeps its first eight entries.
    EXPECT_GE(Bubble::cacheMsgList.size(), 8u);
}

}  // namespace
}  // namespace tez::test
