// The city resource-point window opened by name from its sample templates through the window
// manager, with the world map's registration and the sample tables: the left tabs from the
// city's levels and the types' begin levels, the free and occupied lists from the city's
// records as the game link's pushes deliver them, the refresh pushes of this and other cities,
// the 5 s time-out; and, against the in-process stand-in, an attack through the fight preview.
#include "worldmap/CityResPointListMod.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "battle/board/GenModelTestFixture.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/TextStyleCFG.h"
#include "config/tables/ResPointCFG.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "main/standin/LocalServers.h"
#include "net/LinkTestFixture.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RBasic.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/FileText.h"
#include "tests/support/UiInput.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextBase.h"
#include "ui/controls/TextButton.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ResPointItemControls.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;

// In seconds: SetUp hands the game clock this value times 1000, while the records' t and the
// countdown ends are built from it unscaled.
constexpr int64_t kNow = 1'767'300'000;
// Has to be a key of root0's cityDict in the sample map table, because Configure edits that entry.
// The expected texts show this city as 涿郡.
constexpr const char* kCity = "c_zhuojun";

// Parses the file anew on each call, so a caller can edit the result without the edits of an
// earlier call piling up in it.
JsonData SampleTable(const std::string& name) {
    return JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_TABLES) + "/" + name + ".json"));
}

// One held point as the server sends it. The time t lies ten seconds before kNow, so the
// occupation counts as finished; a point still being occupied needs a t in the future and is
// written by hand in its test. An owner of 1001 is the player, 9001 stands for another lord.
std::string Record(const std::string& id, int lv, int i, int64_t owner, const std::string& city = kCity) {
    return R"({"role_id":)" + std::to_string(owner) + R"(,"t":)" + std::to_string(kNow - 10) +
           R"(,"city":")" + city + R"(","id":")" + id + R"(","lv":)" + std::to_string(lv) + R"(,"i":)" +
           std::to_string(i) + "}";
}

// The key a record is stored under, for example rp_root0_c_zhuojun_wood_lv3_i4. It must name the
// same city, type, level and index as the Record beside it; a point with no record under its key
// counts as free.
std::string Key(const std::string& id, int lv, int i, const std::string& city = kCity) {
    return "rp_root0_" + city + "_" + id + "_lv" + std::to_string(lv) + "_i" + std::to_string(i);
}

// Nearly everything the window reads is static: tables, role data, clock, connection and message
// lists. SetUp therefore fills all of it for each test and TearDown empties it, so no test may
// rely on what another one left.
struct CityResPointListModTest : GenModelTest {
    void SetUp() override {
        // what a suite before left in the window queue
        UIClass::ResetForTests();
        GenModelTest::SetUp();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        // Ownership is decided against this id: records with role_id 1001 count as the player's
        // own in the lists, counts and rows.
        AccountCls::current_role_id = "1001";
        GameTime::ReTimeSyns(0, kNow * 1000);
        // The tests open the window by its name alone, so the registrations have to be done before
        // the first Open.
        RegisterConfig();
        RegisterWorldMapBase();
        RegisterWorldMap();
        // These tables have a sample file of the same name. The three set after them come from
        // files named differently, so they can't join this loop.
        for (const char* table : {"allMapInfo", "mapListConfig", "basic", "postwar", "genCon", "prefabInfo"})
            GameCFG::SetConfigForTests(table, SampleTable(table));
        GameCFG::SetConfigForTests("language", SampleTable("language_ui"));
        GameCFG::SetConfigForTests("rwdListCon", SampleTable("rwdListCon_role"));
        GameCFG::SetConfigForTests("barriers", SampleTable("barriers_child_root0"));
        const JsonData role =
            JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_STANDIN) + "/role.json"));
        RoleDataClass::Instance().Init();
        // Only these two roots come from the sample role. A test that needs others, such as
        // strings, has to override them itself before it opens the window.
        for (const char* root : {"map_info", "armys"})
            RoleDataClass::Instance().DoRootChildOverride(root, role["data"][root]);
        DataManage::gameData = RoleDataClass::Instance().shared_from_this();
        MessageManager::ResetForTests();
        // Switched on after the reset, for the tests that read the shown and shownConfirm lists to
        // see which boxes were asked for.
        MessageManager::recordShown = true;
        RCityResPoints::instance().Start();
        // Loaded ahead so that the one-second waits for the lock and for the list items are not
        // spent on loading their prefabs.
        Preload({TezModBase::kLockLoadingPath, CityResPointListMod::LeftItemPath,
                 CityResPointListMod::RightItemPath, "Prefab/Control/Component/Tabs/TabTextGroup1.prefab"});
    }
    void TearDown() override {
        // The handle is weak, so a window the test already closed is skipped here, and one left
        // open, by design or by a failed assertion, is destroyed.
        if (const auto o = handle.lock(); o != nullptr && !o->IsDestroyed()) SceneObject::Destroy(o.get());
        // the time-out's box, and the fight preview, are windows of their own
        for (const char* name : {MessageManager::kModName, FightPreviewMod::kModName})
            if (TezModBase* box = ModManage::GetModBaseByName(name)) box->ReleaseMe(false, true);
        // A window still queued would otherwise be opened by the frames stepped next, in the
        // middle of the clean-up.
        UIClass::pendingModList.clear();
        // Lets the destroyed windows finish while the tables and the role data are still in place;
        // the resets that take those away come afterwards.
        Engine::Step(2);
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        MessageManager::ResetForTests();
        FlyUpText::ResetForTests();
        GameCFG::ResetForTests();
        // The shared pointer taken in SetUp is given up before the role data itself is reset.
        DataManage::gameData = nullptr;
        RoleDataClass::ResetForTests();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        GameTime::ResetForTests();
        AccountCls::current_role_id.clear();
        GameInfoBase::gameInfo.reset();
        GenModelTest::TearDown();
    }
    // The city offers the levels (each with `num` points of a type); the types and their begin
    // levels in that order; the free list's length.
    static void Configure(const std::string& levels, const std::string& nums, const std::string& types,
                          const std::vector<std::pair<std::string, int>>& beginLv, int showNum) {
        // Starts from the sample file and not from the registered table, so a second call does not
        // inherit the first one's changes. Call it before Open, since the window builds its tabs
        // from these values.
        JsonData maps = SampleTable("allMapInfo");
        JsonData city = maps["root0"]["cityDict"][kCity];
        // The two arrays run in parallel: levels [1,3] with nums [2,2] mean two points of each
        // type at level 1 and two at level 3.
        city.SetJsonData("resPointLv", JsonMapper::ToObject(levels));
        city.SetJsonData("resPointNum", JsonMapper::ToObject(nums));
        GameCFG::SetConfigForTests("allMapInfo", maps);
        JsonData basic = SampleTable("basic");
        JsonData rp = basic["resPoint"];
        // The order of the types is the order of the tabs within one level.
        rp.SetJsonData("resPIDs", JsonMapper::ToObject(types));
        // A type has no tab below its begin level: with iron at 2, a city offering levels 1 and 3
        // shows iron at 3 only. Types not listed keep the sample's begin level.
        for (const auto& [type, lv] : beginLv) rp.SetInt("resPBeginLv_" + type, lv);
        // Caps the free list: with 5, a city with eight free points lists indexes 0 to 4. The
        // occupied list is not cut by it.
        rp.SetInt("noOwnerShowNum", showNum);
        GameCFG::SetConfigForTests("basic", basic);
    }
    // A push of the game server with that value, through the game link's dispatch.
    static void Push(const std::string& cmd, const std::string& value) {
        // The value must be complete JSON, as it is pasted into the envelope unchanged. The
        // dispatch has run when this returns, so a test can check the next-frame flags straight
        // after a push and before any frame.
        LongConnection::ReceiveCommand(PushText(cmd, R"([{"area":1,"key":"","value":)" + value + "}]"));
    }
    // Null while no window of that name exists or when it is of another class, which lets the
    // tests use it to wait for closing as well as for opening.
    static CityResPointListMod* Mod() {
        return dynamic_cast<CityResPointListMod*>(ModManage::GetModBaseByName(CityResPointListMod::kModName));
    }
    // Opened for the sample city; waits until it asks the server.
    CityResPointListMod* Open(int rightTab = 0) {
        // The right tab is 0 for the free list and 1 for the occupied one. It goes in with the
        // parameters so that the first build of the list already uses it.
        auto par = std::make_shared<ModPar_CityResPointListMod>();
        par->city = kCity;
        par->rightTabIndex = rightTab;
        UIClass::OpenUIMod(CityResPointListMod::kModName, par, "test");
        // Being found by name is not enough: the window can be registered while its opening is
        // still under way, so both are waited for.
        EXPECT_TRUE(StepUntil([] { return Mod() != nullptr && !UIClass::ModOpening(); }, 5));
        CityResPointListMod* mod = Mod();
        if (mod == nullptr) return nullptr;
        // Kept at once, so that TearDown can destroy the window even if the wait below or a later
        // assertion fails.
        handle = mod->Object()->Handle();
        // The loading lock marks the request as waiting for its answer. From here the test has
        // under five seconds of game time to call Answer before the time-out message comes.
        EXPECT_TRUE(StepUntil([mod] { return mod->IsLockLoading(); }, 1)) << "waiting for the city";
        return mod;
    }
    // The city's answer with these records; the lists are built on the next frame.
    static void Answer(CityResPointListMod* mod, const std::string& rps) {
        // The records are the inside of a JSON object, each as a quoted key, a colon and a Record,
        // joined by commas. An empty string gives an empty object, a city where nobody holds a
        // point.
        Push("s2c_resPoint_get_info", R"({"city":")" + std::string(kCity) + R"(","rps":{)" + rps + "}}");
        // The unlocked window alone does not prove that the list exists, because it is built a
        // frame later; the tests read the list right after this.
        EXPECT_TRUE(StepUntil([mod] { return !mod->IsLockLoading() && mod->itemListRight != nullptr; }, 1));
    }
    // Turns the left list into text that can be compared in one go: the item's name, level and
    // type, with a star on the selected tab, as in "RpTab|0 lv3 wood *". It reads the list's data
    // and not the drawn objects, so it needs no frame in between.
    static std::vector<std::string> LeftTabs(const CityResPointListMod* mod) {
        std::vector<std::string> tabs;
        if (mod->itemListLeft == nullptr) return tabs;
        for (const auto& entry : *mod->itemListLeft) {
            const auto& e = static_cast<const TezUIParExtend&>(*entry);
            // Throws std::bad_any_cast if an entry carries another kind of value, so a changed
            // parameter type fails the test instead of being read wrongly.
            const auto& val = std::any_cast<const std::shared_ptr<ResPointLeftVal>&>(e.param);
            tabs.push_back(e.objName + " lv" + std::to_string(val->lv) + " " + val->id +
                           (val->selected ? " *" : ""));
        }
        return tabs;
    }
    // An object that does not exist also counts as not shown, so false does not tell hidden from
    // absent. It looks at the object's own active flag.
    static bool Shown(const CityResPointListMod* mod, const std::string& name) {
        const SceneObject* o = mod->GetObjByName(name);
        return o != nullptr && o->ActiveSelf();
    }
    // Looks inside one item, because each row or tab holds children of the same names and a search
    // from the window could return another item's.
    static bool Shown(const TezCtrlExtend* item, const std::string& name) {
        const SceneObject* o = item->GetObjByName(name);
        return o != nullptr && o->ActiveSelf();
    }
    // The text drawn below an object.
    static std::string TextBelow(const SceneObject* o) {
        const auto* text = o != nullptr ? o->GetComponentInChildren<platform::TextGraphic>(true) : nullptr;
        // A visible placeholder, so that a missing text never compares equal to an expected empty
        // one.
        return text != nullptr ? text->text() : std::string("<none>");
    }
    static platform::Color ColorBelow(const SceneObject* o) {
        // Takes the colour from the text control and not from the graphic that TextBelow reads.
        // Without a control the result is a default colour.
        const auto* text = o != nullptr ? o->GetComponentInChildren<TextBase>(true) : nullptr;
        return text != nullptr ? text->ColorVal() : platform::Color{};
    }
    // Brings the configured style colour into the type ColorBelow returns, so that the two can be
    // compared directly.
    static platform::Color StyleOf(TextStyleCFG::IndexColorVal& c) {
        const TextStyleCFG::Color& v = c.color();
        return {v.r, v.g, v.b, v.a};
    }
    template <class Item>
    static Item* ItemNamed(CityResPointListMod* mod, const std::string& name) {
        // The items' objects appear only after the list's data is built, so this waits up to a
        // second. The result is null when the object or its component is missing, which is why
        // callers assert on it before use.
        EXPECT_TRUE(StepUntil([&] { return mod->GetObjByName(name) != nullptr; }, 1)) << name;
        SceneObject* o = mod->GetObjByName(name);
        return o != nullptr ? o->GetComponent<Item>() : nullptr;
    }

    // The window opened last. Weak, so the fixture never keeps a closed window alive.
    std::weak_ptr<SceneObject> handle;
};

// The numbering runs on across levels: level 3 gives wood as 0 and iron as 1, then level 1 gives
// wood as 2, where iron is left out because 1 is below its begin level 2.
TEST_F(CityResPointListModTest, LeftTabsGoFromTheHighestLevelAndEachTypeFromItsBeginLevel) {
    Configure("[1,3]", "[2,2]", R"(["wood","iron"])", {{"wood", 0}, {"iron", 2}}, 5);
    CityResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    Answer(mod, "");
    EXPECT_EQ(LeftTabs(mod),
              (std::vector<std::string>{"RpTab|0 lv3 wood *", "RpTab|1 lv3 iron", "RpTab|2 lv1 wood"}));
    // The static level list keeps the table's rising order; only the tabs run from the highest
    // level down.
    EXPECT_EQ(CityResPointListMod::resPointLv, (std::vector<int>{1, 3}));
    // a left click selects the tab and rebuilds the right list from its type and level
    mod->RpTab_ClickFun(std::any(), "2");
    EXPECT_EQ(LeftTabs(mod)[2], "RpTab|2 lv1 wood *");
    EXPECT_EQ(mod->curPar->tabIndex, 2);
    // Tab 2 is level 1 wood, which has two points and no records, so both are free.
    EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{0, 1}));
}

// Eight points of level 3 wood, show 5; who holds which, the tab, the attacked point.
TEST_F(CityResPointListModTest, TheFreeAndOccupiedListsInTheirOrder) {
    struct Case {
        const char* name;
        std::string records;
        int tab;
        int attacked;  // -1 none
        std::vector<int> indexes;
        bool noFree;
    };
    // Gives the quoted key with its colon, ready to stand in front of a Record.
    const auto key = [](int i) { return "\"" + Key("wood", 3, i) + "\":"; };
    // Deliberately out of order: the records arrive as 4, 1, 2, and the list must read 1, 4, 2,
    // the player's by index first and the other lord's last, even though 2 lies between them.
    const std::string held = key(4) + Record("wood", 3, 4, 1001) + "," + key(1) + Record("wood", 3, 1, 1001) +
                             "," + key(2) + Record("wood", 3, 2, 9001);
    std::string allOwned;
    for (int i = 0; i < 8; ++i) allOwned += (i > 0 ? "," : "") + key(i) + Record("wood", 3, i, 9001);
    // The attacked point is added to the free tab in two situations: when it lies beyond the cap,
    // as index 6 does after 0 to 4, and when it is already owned, as index 3 is with all eight
    // held. Index 2 is listed anyway and must not appear twice.
    const Case cases[] = {
        {"all free: the first five by index", "", 0, -1, {0, 1, 2, 3, 4}, false},
        {"the seventh under attack: sixth, once", "", 0, 6, {0, 1, 2, 3, 4, 6}, false},
        {"under attack within the first five: once", "", 0, 2, {0, 1, 2, 3, 4}, false},
        {"the player's first, then the others'", held, 1, -1, {1, 4, 2}, false},
        {"every point owned: none free", allOwned, 0, -1, {}, true},
        {"every point owned, the occupied tab", allOwned, 1, -1, {0, 1, 2, 3, 4, 5, 6, 7}, false},
        {"owned but under attack stays on the free tab", allOwned, 0, 3, {3}, false},
    };
    Configure("[3]", "[8]", R"(["wood"])", {{"wood", 0}}, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CityResPointListMod* mod = Open(c.tab);
        ASSERT_NE(mod, nullptr);
        // Set between opening and answering, because the first build of the right list uses the
        // mark up. Set after Answer it would come too late for the list checked below.
        if (c.attacked >= 0) mod->curPar->SetFightingRP(kCity, "wood", 3, c.attacked);
        Answer(mod, c.records);
        EXPECT_EQ(mod->RightIndexes(), c.indexes);
        // The notice needs both an empty list and the free tab, so the same eight owned points
        // show it on tab 0 and not on tab 1.
        EXPECT_EQ(Shown(mod, "NoFree"), c.noFree);
        EXPECT_TRUE(mod->curPar->selectK.empty()) << "emptied by the rebuild";
        // the attacked point shows once: a rebuild without a new attack drops it again
        mod->RefreshRightScroll(c.tab, true);
        // Checked for index 6 alone, where dropping the mark changes the list: it falls from six
        // entries back to the five under the cap.
        if (c.attacked == 6) EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{0, 1, 2, 3, 4}));
        mod->ReleaseMe(true, true);
        // The next case opens the window under the same name, so the old one has to be gone or Mod
        // would return it.
        ASSERT_TRUE(StepUntil([] { return Mod() == nullptr; }, 2));
        EXPECT_TRUE(RCityResPoints::cacheCityRpDict.empty()) << "closing clears the cache";
    }
}

TEST_F(CityResPointListModTest, OnlyThisCitysPushRebuildsTheRightListOnTheNextFrame) {
    Configure("[0]", "[2]", R"(["wood"])", {{"wood", 0}}, 5);
    CityResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    Answer(mod, "");
    ASSERT_EQ(mod->RightIndexes(), (std::vector<int>{0, 1}));
    // Holding the old list keeps its memory in use, so a rebuilt list can't land at the same
    // address and the pointer comparisons below are sound.
    const std::shared_ptr<ScrollItemList> built = mod->itemListRight;
    // Same type, level and index as a point of this city; the city is the only difference, so only
    // that can keep the list from being rebuilt.
    Push("s2c_resPoint_rf_info", R"({"rps":{")" + Key("wood", 0, 0, "c_pingyuan") + R"(":)" +
                                     Record("wood", 0, 0, 9001, "c_pingyuan") + "}}");
    EXPECT_FALSE(mod->rfRightNextFrame);
    // One frame more than a rebuild needs, so a delayed one would have shown by now.
    Engine::Step(2);
    EXPECT_EQ(mod->itemListRight, built) << "another city's push leaves the list";
    Push("s2c_resPoint_rf_info",
         R"({"rps":{")" + Key("wood", 0, 0) + R"(":)" + Record("wood", 0, 0, 9001) + "}}");
    EXPECT_TRUE(mod->rfRightNextFrame);
    EXPECT_EQ(mod->itemListRight, built) << "not within the push";
    Engine::Step(1);
    EXPECT_NE(mod->itemListRight, built);
    // Index 0 has just gone to another lord, which leaves index 1 as the only free point.
    EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{1}));
    // the occupied tab has it now
    EXPECT_TRUE(mod->TypeTabList_TabClickFun(std::any(), "", 1));
    EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{0}));
    EXPECT_FALSE(Shown(mod, "NoFree"));
}

TEST_F(CityResPointListModTest, WithoutAnAnswerTheMessageComesAfterFiveSecondsAndClosesTheWindow) {
    CityResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    // This stop and the next lie on either side of the limit: nothing at 4.5 s, the message by 5.5
    // s.
    StepFor(4.5);
    EXPECT_TRUE(MessageManager::shown.empty());
    StepFor(1);
    // An assertion, since the lines below index the first entry.
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].opener, CityResPointListMod::kModName);
    EXPECT_EQ(MessageManager::shown[0].msg, "未能取得涿郡的资源点信息，请稍后再试");
    EXPECT_TRUE(mod->IsLockLoading()) << "the lock stays until the window closes";
    ASSERT_TRUE(MessageManager::shown[0].confirmFun);
    // Runs what the box's confirm button would run; that callback is what closes the window.
    MessageManager::shown[0].confirmFun();
    EXPECT_TRUE(StepUntil([] { return Mod() == nullptr; }, 2));
    // a late answer finds no window
    EXPECT_NO_FATAL_FAILURE(Push("s2c_resPoint_get_info", R"({"city":"c_zhuojun","rps":{}})"));
}

// The right row of a point whose record a push removes draws as free, not from the copy it held.
TEST_F(CityResPointListModTest, ARowWhoseRecordIsGoneDrawsAsFree) {
    Configure("[0]", "[2]", R"(["wood"])", {{"wood", 0}}, 5);
    // Opened on the occupied tab, since the point has an owner at first and would not be listed
    // among the free ones.
    CityResPointListMod* mod = Open(1);
    ASSERT_NE(mod, nullptr);
    Answer(mod, "\"" + Key("wood", 0, 1) + "\":" + Record("wood", 0, 1, 9001));
    ASSERT_EQ(mod->RightIndexes(), (std::vector<int>{1}));
    ASSERT_TRUE(StepUntil([mod] { return mod->GetObjByName("ReInfo|1") != nullptr; }, 1));
    auto* row = mod->GetObjByName("ReInfo|1")->GetComponent<ResInfoItemRightControl>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GoNotMy, nullptr);
    EXPECT_TRUE(row->GoNotMy->ActiveSelf());
    SceneObject* owner = row->GetObjByName("PlayerInfoUI");
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->ActiveSelf());
    // A null value under a key takes the record away, whereas an object there stores one.
    Push("s2c_resPoint_rf_info", R"({"rps":{")" + Key("wood", 0, 1) + R"(":null}})");
    // Called directly with no frame in between: the push also leads to a rebuild of the occupied
    // list, which would no longer have a row for this point.
    row->RefreshUi();
    // The row has looked its record up again, so its old copy with owner 9001 is gone.
    EXPECT_TRUE(row->rpObj.IsNull());
    EXPECT_FALSE(owner->ActiveSelf()) << "free: no owner shown";
}

// The title's count, each left tab's name in its three forms with the selected styles, and the
// line under the right list.
TEST_F(CityResPointListModTest, TheTitleAndTheLeftTabsCountTheCitysHolders) {
    struct Case {
        const char* name;
        std::string records;
        int myNum;
        std::string counts;  // what follows the tab's name; {G} the green count
    };
    const auto key = [](int i) { return "\"" + Key("wood", 0, i) + "\":"; };
    // The count in brackets is held points over all points. The player's share is green and the
    // others' follows after a plus sign: one each out of three gives a green 1, then +1/3. A share
    // of zero is left out, so with only another lord's point it reads (1/3).
    const Case cases[] = {
        {"nobody's", "", 0, "(0/3)"},
        {"another lord's only", key(1) + Record("wood", 0, 1, 9001), 0, "(1/3)"},
        {"all held the player's",
         key(0) + Record("wood", 0, 0, 1001) + "," + key(2) + Record("wood", 0, 2, 1001), 2, "({G}/3)"},
        {"the player's and another's",
         key(0) + Record("wood", 0, 0, 1001) + "," + key(2) + Record("wood", 0, 2, 9001), 1, "({G}+1/3)"},
    };
    Configure("[0]", "[3]", R"(["wood","iron"])", {{"wood", 0}, {"iron", 0}}, 5);
    // Computed from the role's VIP level by the table's own function, so the test does not depend
    // on the number the sample table holds.
    const int limit = ResPointCFG::GetResPLmt_perCity(RBasic::GetVip());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CityResPointListMod* mod = Open();
        ASSERT_NE(mod, nullptr);
        Answer(mod, c.records);
        // Unlike the tabs, the title writes the player's count in green even when it is 0.
        EXPECT_EQ(
            TextBelow(mod->GetObjByName("PreText_CityName")),
            "涿郡资源 占领：" + LanguageCFG::Green0(std::to_string(c.myNum)) + "/" + std::to_string(limit));
        auto* wood = ItemNamed<ResTabItemLeftControl>(mod, "RpTab|0");
        ASSERT_NE(wood, nullptr);
        std::string counts = c.counts;
        if (const size_t at = counts.find("{G}"); at != std::string::npos)
            counts.replace(at, 3, LanguageCFG::Green0(std::to_string(c.myNum)));
        EXPECT_EQ(TextBelow(wood->PreText_NameFull->Object()), ResPointCFG::GetRpLvName("wood", 0) + counts);
        EXPECT_EQ(TextBelow(wood->PreText_NameS->Object()), ResPointCFG::GetRpLvOutputSpeedStr("wood", 0));
        EXPECT_EQ(TextBelow(mod->GetObjByName("PreText_DownInfo")), ResPointCFG::GetRpOccupyTimeStr(0));
        mod->ReleaseMe(true, true);
        ASSERT_TRUE(StepUntil([] { return Mod() == nullptr; }, 2));
    }
    // the selected tab in gold with its mark, the others grey; a tap moves the selection
    CityResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    Answer(mod, "");
    auto* wood = ItemNamed<ResTabItemLeftControl>(mod, "RpTab|0");
    auto* iron = ItemNamed<ResTabItemLeftControl>(mod, "RpTab|1");
    ASSERT_TRUE(wood != nullptr && iron != nullptr);
    // Gives the tabs frames to draw their styles before the colours are read.
    Engine::Step(2);
    struct Look {
        ResTabItemLeftControl* tab;
        bool selected;
    };
    // The tab's name takes the first colour of its list and the output line below it the second,
    // gold when selected and grey otherwise.
    const auto expectLooks = [&](std::initializer_list<Look> looks) {
        for (const Look& l : looks) {
            SCOPED_TRACE(l.tab->id);
            EXPECT_EQ(Shown(l.tab, "GoSelected"), l.selected);
            EXPECT_EQ(ColorBelow(l.tab->PreText_NameFull->Object()),
                      StyleOf(l.selected ? TextStyleCFG::goldColorList[0] : TextStyleCFG::grayColorList[0]));
            EXPECT_EQ(ColorBelow(l.tab->PreText_NameS->Object()),
                      StyleOf(l.selected ? TextStyleCFG::goldColorList[1] : TextStyleCFG::grayColorList[1]));
        }
    };
    expectLooks({{wood, true}, {iron, false}});
    mod->RpTab_ClickFun(std::any(), "1");
    Engine::Step(1);
    expectLooks({{wood, false}, {iron, true}});
    // a tab's text that is no index changes nothing
    mod->RpTab_ClickFun(std::any(), "x");
    // The selection stays on 1 from the tap before, so the text "x" has not been read as index 0.
    EXPECT_EQ(mod->curPar->tabIndex, 1);
    // a refresh push redraws the tab of its point's type and level only, on the next frame
    Push("s2c_resPoint_rf_info",
         R"({"rps":{")" + Key("wood", 0, 2) + R"(":)" + Record("wood", 0, 2, 1001) + "}}");
    EXPECT_TRUE(wood->rfNextFrame);
    // Iron has the same level and city as the pushed point, so the type alone keeps its tab from
    // being redrawn.
    EXPECT_FALSE(iron->rfNextFrame);
    Engine::Step(1);
    EXPECT_FALSE(wood->rfNextFrame);
    // This window was answered without records, so the count goes from 0 to 1 through the push
    // alone.
    EXPECT_EQ(TextBelow(wood->PreText_NameFull->Object()),
              ResPointCFG::GetRpLvName("wood", 0) + "(" + LanguageCFG::Green0("1") + "/3)");
}

// One row per kind of point: free, another lord's, the player's done with and without a
// garrison, the player's still being occupied.
TEST_F(CityResPointListModTest, EachRowDrawsItsPointsStateOwnerAndButtons) {
    const int64_t garrisonEnd = kNow + 3600;
    struct Case {
        const char* name;
        std::string record;  // none: free
        bool garrisoned;
        int tab;
        std::vector<std::string> groups;  // of GoNotMy, GoMy, Go_CD_Tt, Go_CD_Atk those shown
        std::string button;               // the text of BtnATK under GoNotMy, of BtnTuntian under GoMy
        bool grey;
        bool mine;
        bool owner;  // the owner's head shown, the owner line at the top
    };
    // The last case is the odd one: the point is the player's but its t is still 600 s ahead, so
    // the row uses the not-mine group with a greyed button and a countdown, while the background
    // and the owner line already treat it as his.
    const Case cases[] = {
        {"free", "", false, 0, {"GoNotMy"}, "占领", false, false, false},
        {"another lord's", Record("copper", 0, 0, 9001), false, 1, {"GoNotMy"}, "抢夺", false, false, true},
        {"the player's, done", Record("copper", 0, 0, 1001), false, 1, {"GoMy"}, "采铜", false, true, true},
        {"the player's, garrisoned",
         Record("copper", 0, 0, 1001),
         true,
         1,
         {"GoMy", "Go_CD_Tt"},
         "采铜中",
         false,
         true,
         true},
        {"the player's, still occupying",
         R"({"role_id":1001,"t":)" + std::to_string(kNow + 600) +
             R"(,"city":"c_zhuojun","id":"copper","lv":0,"i":0})",
         false,
         1,
         {"GoNotMy", "Go_CD_Atk"},
         "占领中",
         true,
         true,
         true},
    };
    // the sample's types, whose names and actions the tables give in that order
    Configure("[0]", "[1]", R"(["copper","wood","iron","stone","food"])", {}, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The team's state alone separates the garrisoned case from the others: 3 with a garrison,
        // 0 without. Its working_time is the same each time and only shows as a countdown in state
        // 3.
        RoleDataClass::Instance().DoRootChildOverride(
            "armys", JsonMapper::ToObject(R"({"team0":{"index":0,"city":"c_zhuojun","state":)" +
                                          std::string(c.garrisoned ? "3" : "0") + R"(,"working_time":)" +
                                          std::to_string(garrisonEnd) + "}}"));
        // The first value is JSON kept as text inside JSON, hence the doubled quoting; unpacked it
        // is an object whose K is the point's key. It ties team 0 to this very point, and is set
        // before the window opens so that the first drawing sees it.
        RoleDataClass::Instance().DoRootChildOverride(
            "strings",
            JsonMapper::ToObject(R"({"ft_0_state_ext_stateObj":{"value":"{\"K\":\")" + Key("copper", 0, 0) +
                                 R"(\"}"},"ft_0_state_ext_id":{"value":"copper"}})"));
        CityResPointListMod* mod = Open(c.tab);
        ASSERT_NE(mod, nullptr);
        Answer(mod, c.record.empty() ? "" : "\"" + Key("copper", 0, 0) + "\":" + c.record);
        auto* row = ItemNamed<ResInfoItemRightControl>(mod, "ReInfo|0");
        ASSERT_NE(row, nullptr);
        // Collected in the order in which the cases list their groups, so the two vectors can be
        // compared as they are.
        std::vector<std::string> shown;
        for (const char* group : {"GoNotMy", "GoMy", "Go_CD_Tt", "Go_CD_Atk"})
            if (Shown(row, group)) shown.push_back(group);
        EXPECT_EQ(shown, c.groups);
        // The first group tells which button is on view: the garrison button under GoMy, the
        // attack button under GoNotMy.
        const TextButton* button = c.groups[0] == "GoMy" ? row->BtnTuntian : row->BtnATK;
        EXPECT_EQ(TextBelow(button->Object()), c.button);
        EXPECT_EQ(button->GetGrayTmp(), c.grey);
        if (c.garrisoned) EXPECT_EQ(row->CD_Tt->endTimestamp, garrisonEnd);
        // Go_CD_Atk is the last name collected, so looking at the last group is enough to find the
        // occupying case.
        if (c.groups.back() == "Go_CD_Atk") {
            const auto* occupy = row->GetComponentByObjName<CountDownCompStyle0TextControl>("CD_Occupy");
            ASSERT_NE(occupy, nullptr);
            // The countdown ends at the record's own t, kNow + 600, with nothing added.
            EXPECT_EQ(occupy->endTimestamp, kNow + 600);
        }
        EXPECT_EQ(row->ImG_Back->imageIndex, c.mine ? 1 : 0);
        EXPECT_EQ(Shown(row, "PlayerInfoUI"), c.owner);
        const std::string ownerLine = TextBelow(row->PreText_Owner->Object());
        if (c.mine) EXPECT_EQ(ownerLine, "我的资源点");
        if (!c.owner) EXPECT_EQ(ownerLine, "无主资源点");
        if (c.owner && !c.mine)
            EXPECT_EQ(ownerLine, "9001") << "the role id stands for the nick until the role cache";
        // With an owner the line hangs from the top to leave room beside the head; without one it
        // is centred at 0.5.
        EXPECT_FLOAT_EQ(platform::RectTransform::Of(*row->PreText_Owner->Object()).Pivot().y,
                        c.owner ? 1.0f : 0.5f);
        EXPECT_EQ(ColorBelow(row->PreText_Owner->Object()),
                  StyleOf(c.mine ? TextStyleCFG::blackColorList[0] : TextStyleCFG::whiteColorList[0]));
        // the player's buttons ask first: release, and the garrison's end
        if (c.mine && c.groups[0] == "GoMy") {
            // Emptied first, so that the counts below cover only the buttons pressed here.
            MessageManager::shownConfirm.clear();
            row->BtnDel_ClickFun(std::any(), "");
            if (c.garrisoned) {
                EXPECT_TRUE(MessageManager::shownConfirm.empty()) << "a garrisoned point is not released";
                EXPECT_FALSE(FlyUpText::flyUpInfoList.empty()) << "the team's business said instead";
                // While a garrison is at work this button asks to stop it, and the question names
                // the action of the point's type, here 采铜 for copper.
                row->BtnTuntian_ClickFun(std::any(), "");
                ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
                EXPECT_EQ(MessageManager::shownConfirm[0].msg, "确定停止采铜吗？");
            } else {
                ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
                EXPECT_EQ(MessageManager::shownConfirm[0].msg,
                          "确定放弃涿郡的" + ResPointCFG::GetRpLvName("copper", 0) + "吗？");
            }
            MessageManager::shownConfirm.clear();
            // the box closed as its button does, once it has opened
            ASSERT_TRUE(StepUntil(
                [] {
                    // Released only once its opening is complete; a box still on its way in might
                    // otherwise appear after the release.
                    return ModManage::GetModBaseByName(MessageManager::kModName) != nullptr &&
                           !UIClass::ModOpening();
                },
                1));
            ModManage::GetModBaseByName(MessageManager::kModName)->ReleaseMe(false, true);
            // The box must be gone before the next case, which opens the resource window again and
            // may ask for a box of the same name.
            ASSERT_TRUE(StepUntil(
                [] { return ModManage::GetModBaseByName(MessageManager::kModName) == nullptr; }, 1));
        }
        mod->ReleaseMe(true, true);
        ASSERT_TRUE(StepUntil([] { return Mod() == nullptr; }, 2));
    }
}

// The left tabs, the free and occupied tabs and the mask answer taps through the event system.
TEST_F(CityResPointListModTest, TheTabsAndTheMaskAnswerTaps) {
    Configure("[0]", "[2]", R"(["wood","iron"])", {{"wood", 0}, {"iron", 0}}, 5);
    CityResPointListMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    // Only iron's index 1 is held, so each tap below gives its own list: the iron tab leaves 0
    // free, and its occupied tab shows 1.
    Answer(mod, "\"" + Key("iron", 0, 1) + "\":" + Record("iron", 0, 1, 9001));
    StepFor(0.2);
    SceneObject* ironTab = mod->GetObjByName("RpTab|1");
    ASSERT_NE(ironTab, nullptr);
    // Goes by screen position and not by handler, so the tab has to be laid out and uncovered at
    // its centre for the tap to reach it.
    ClickAt(ScreenCentre(*ironTab));
    EXPECT_EQ(mod->curPar->tabIndex, 1);
    EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{0}));
    ASSERT_NE(mod->TypeTabList, nullptr);
    SceneObject* occupied = mod->TypeTabList->GetTabGameObject(1);
    ASSERT_NE(occupied, nullptr);
    ClickAt(ScreenCentre(*occupied));
    EXPECT_EQ(mod->curPar->rightTabIndex, 1);
    EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{1}));
    EXPECT_FALSE(Shown(mod, "NoFree"));
    SceneObject* mask = mod->GetObjByName("MaskBack");
    ASSERT_NE(mask, nullptr);
    // a corner of the mask, outside the panel
    const auto corners = platform::RectTransform::Of(*mask).GetWorldCorners();
    // Moved 5 units in from the corner so that the point is still on the mask. The conversion uses
    // the camera that serves the mask's events, as the tap is given in screen coordinates.
    ClickAt(platform::ScreenPoints::WorldToScreenPoint(platform::EventSystem::EventCamera(*mask),
                                                       {corners[0].x + 5, corners[0].y + 5, corners[0].z}));
    EXPECT_TRUE(StepUntil([] { return Mod() == nullptr; }, 2));
}

// Through the in-process stand-in: the city's points arrive, a free point is attacked through
// the fight preview, the stand-in makes the player its holder and the list follows.
TEST_F(CityResPointListModTest, AnAttackThroughThePreviewMovesThePointToTheOccupiedTab) {
    standin::LocalServers servers{TEZ_SAMPLE_TABLES, TEZ_SAMPLE_STANDIN};
    // a wall-clock bounded pump that keeps the game clock nearly still, far from the 5 s time-out
    const auto pump = [](const std::function<bool()>& done) {
        // The limit is real time and not game time, because the answers come from a server whose
        // pace does not follow the game clock.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Each round adds 2 ms of game time, so 500 rounds cost one second of the window's
            // five.
            Engine::StepSeconds(0.002);
        }
        return true;
    };
    LongConnectionManager::ConnectServer(servers.GameUrl());
    // The window sends its request as it opens, so the link must be up first.
    ASSERT_TRUE(pump([] { return LongConnectionManager::isConnecting.Get(); }));
    // team 0 of the sample role stands in the city and is the current team
    RoleDataClass::Instance().DoRootChildUpdate("armys",
                                                JsonMapper::ToObject(R"({"team0":{"city":"c_zhuojun"}})"));
    auto par = std::make_shared<ModPar_CityResPointListMod>();
    par->city = kCity;
    UIClass::OpenUIMod(CityResPointListMod::kModName, par, "test");
    ASSERT_TRUE(
        pump([] { return Mod() != nullptr && Mod()->itemListRight != nullptr && !Mod()->IsLockLoading(); }));
    CityResPointListMod* mod = Mod();
    handle = mod->Object()->Handle();
    // the sample city's types at level 0; wood i0 is the player's, iron i0 another lord's
    ASSERT_EQ(LeftTabs(mod).size(), 3u);
    EXPECT_EQ(LeftTabs(mod)[0], "RpTab|0 lv0 copper *");
    EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{0, 1}));
    ASSERT_TRUE(pump([mod] { return mod->GetObjByName("ReInfo|0") != nullptr; }));
    auto* row = mod->GetObjByName("ReInfo|0")->GetComponent<ResInfoItemRightControl>();
    ASSERT_NE(row, nullptr);
    // The attack is made with the current team, so without one the button press below could not
    // lead to the preview.
    ASSERT_NE(RFightTeams::GetCurFightTeamDicCls(), nullptr);
    row->BtnATK_ClickFun(std::any(), "");
    // The three checks make sure that the attack was not turned down with a notice, a message or a
    // question; the streamed text shows which one if it was.
    EXPECT_TRUE(FlyUpText::flyUpInfoList.empty());
    EXPECT_TRUE(MessageManager::shown.empty())
        << (MessageManager::shown.empty() ? "" : MessageManager::shown[0].msg);
    EXPECT_TRUE(MessageManager::shownConfirm.empty())
        << (MessageManager::shownConfirm.empty() ? "" : MessageManager::shownConfirm[0].msg);
    // the preview's request, for this window; the test stands for the player's confirmation
    ASSERT_EQ(UIClass::pendingModList.size(), 1u);
    // The entry is copied before the list is cleared, which keeps the request alive while the
    // queue forgets it. The preview therefore never opens, and the test calls its callback itself.
    const auto pending = UIClass::pendingModList[0];
    UIClass::pendingModList.clear();
    EXPECT_EQ(pending->modName, FightPreviewMod::kModName);
    EXPECT_EQ(pending->opener, CityResPointListMod::kModName);
    auto previewPar = std::dynamic_pointer_cast<ModPar_FightPreviewMod>(pending->modPar);
    ASSERT_NE(previewPar, nullptr);
    EXPECT_EQ(previewPar->fightType, "res1");
    EXPECT_EQ(previewPar->barrierID, "root0_resPoint_Lv0_0");
    ASSERT_TRUE(previewPar->confirmCallFunc);
    // This is what sends the attack and marks the point. The preview's real argument is replaced
    // by a null value.
    EXPECT_TRUE(previewPar->confirmCallFunc(JsonData(nullptr)));
    EXPECT_EQ(mod->curPar->select_index, 0) << "the attack marks the point";
    // Waits for the push that makes the player the holder, since the list can only change once
    // that record has arrived.
    ASSERT_TRUE(pump([] { return RCityResPoints::instance().CaseRpMy(Key("copper", 0, 0)); }))
        << "the stand-in's refresh push";
    // the rebuild on the next frame
    for (int f = 0; f < 3; ++f) Engine::StepSeconds(0.002);
    // Index 0 is now owned, so only the attack mark keeps it among the free points, as with the
    // owned and attacked point in the table test above.
    EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{0, 1}))
        << "the attacked point kept once on the free tab";
    EXPECT_TRUE(mod->TypeTabList_TabClickFun(std::any(), "", 1));
    EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{0}));
    mod->RefreshRightScroll(0, true);
    // The earlier rebuild used up the mark, so this one lists index 1 alone.
    EXPECT_EQ(mod->RightIndexes(), (std::vector<int>{1})) << "then only the free one";
}

}  // namespace
}  // namespace tez::test
