// The reward and detail pop-ups: the style of a request, the reward list window's height,
// close guard and queue rule, the city-capture window and its hand-over during a battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/audio/RU3Sou.h"
#include "generals/growth/base/ModPar_GenEquipInfoMod.h"
#include "platform/frame/Engine.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/CityGetRwdListWindowMod.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/controls/RunRwdListWindow.h"
#include "ui/controls/RwdListTestFixture.h"
#include "ui/controls/RwdListWindowMod.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonData;

// Fixture for the pop-up tests. It adds city data, a readable form of the pending requests and a
// hand-built reward list window to the shared reward list fixture.
class RunRwdListWindowTest : public test::RwdListTest {
  protected:
    // Sounds and login state are static, so what an earlier test left would show up here without
    // these resets.
    RunRwdListWindowTest() {
        RU3Sou::ResetForTests();
        ApplicationState::ResetForTests();
        // The digit in each city id equals its level, so an expectation for "c4" can be read as
        // one for level 4.
        SetTable("allMapInfo", R"({"root0": {"cityDict": {
            "c1": {"cityLv": 1, "cityName": "新野"}, "c3": {"cityLv": 3, "cityName": "宛城"},
            "c4": {"cityLv": 4, "cityName": "襄阳"}, "c5": {"cityLv": 5, "cityName": "江陵"},
            "c6": {"cityLv": 6, "cityName": "洛阳"}}}})");
    }
    ~RunRwdListWindowTest() override { ApplicationState::ResetForTests(); }
    // Gives the pending windows in queue order as "mod by opener", so a single comparison checks
    // which windows were asked for, by whom and in what order.
    static std::vector<std::string> Requests() {
        std::vector<std::string> names;
        for (const auto& request : UIClass::pendingModList)
            names.push_back(request->modName + " by " + request->opener);
        return names;
    }
    // A reward list window as its template builds it: the list under "MidContainer" in "WindowBack".
    RwdListWindowMod& ListWindow(JsonData entries) {
        SceneObject* back = Box("WindowBack", window, 800, 600);
        back->AddComponent<TezUIBase>();
        SceneObject* mid = Box("MidContainer", back, 800, 600);
        mid->AddComponent<TezUIBase>();
        auto& list = IconList(400, 300, 1);
        // Equal limits fix the list at four columns, so the number of entries alone sets the
        // number of rows: 9 entries make 3 rows, 2 entries make 1.
        list.minCol = list.maxCol = 4;
        list.Object()->SetName("RwdScrollList");
        list.Object()->SetParent(mid);
        auto* mod = window->AddComponent<RwdListWindowMod>();
        auto par = std::make_shared<ModPar_RwdListWindowMod>();
        par->rwdDataArr = entries;
        // The entries are handed over before the first engine step, so the window has them when it
        // starts up.
        mod->SetPar(par);
        return *mod;
    }
};

TEST_F(RunRwdListWindowTest, TheStyleChoosesNoticesOrTheWindow) {
    struct Case {
        const char* name;
        int style;
        const char* pmObj;  // nullptr: none
        const char* entries;
        size_t notices;
        std::vector<std::string> windows;
    };
    // In the first row style -1 lets pmObj choose, and two entries give two notices. In the
    // second, style 0 overrules pmObj's 1 and a window is requested. The last row has a valid but
    // empty array, which yields neither.
    const Case cases[] = {
        {"the server asks for notices",
         -1,
         R"({"style": 1})",
         R"([{"type":9,"id":"food","num":3},{"type":9,"id":"gold","num":1}])",
         2,
         {}},
        {"the caller's style wins",
         0,
         R"({"style": 1})",
         R"([{"type":9,"id":"food","num":3}])",
         0,
         {"RwdListWindowMod by Shop"}},
        {"no style: the window",
         -1,
         nullptr,
         R"([{"type":9,"id":"food","num":3}])",
         0,
         {"RwdListWindowMod by Shop"}},
        {"nothing to show", 0, nullptr, "[]", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests and notices pile up in static lists; without clearing both, the two notices of
        // the first row would be counted again in the second.
        UIClass::ResetForTests();
        FlyUpText::Clear();
        RwdShowPm pm;
        pm.style = c.style;
        if (c.pmObj != nullptr) pm.pmObj = Js(c.pmObj);
        pm.rwdDataArr = Js(c.entries);
        RunRwdListWindow::Show("Shop", pm);
        EXPECT_EQ(FlyUpText::flyUpInfoList.size(), c.notices);
        EXPECT_EQ(Requests(), c.windows);
    }
}

TEST_F(RunRwdListWindowTest, ThreeRowsMakeTheListTwoAndAHalfCellsHigh) {
    struct Case {
        int entries;
        float rows;  // the list's height in cell heights; 0: the content's own height
    };
    // Nine entries fill rows of 4, 4 and 1, and the list stops at 2.5 cell heights, leaving the
    // third row half visible. Two entries fit in one row, so the list is as high as its content.
    for (const Case& c : {Case{9, 2.5f}, Case{2, 0}}) {
        SCOPED_TRACE(c.entries);
        auto& mod = ListWindow(Props(c.entries));
        // The height is set while the engine runs its frames, so several steps pass before it is
        // measured.
        for (int i = 0; i < 4; ++i) Engine::Step();
        ASSERT_NE(mod.RwdScrollList, nullptr);
        EXPECT_EQ(RU3Sou::playUICalls.front(), "rwd_get");
        const float height = mod.RwdScrollList->scrollList->GetRectTransform().GetRect().Size().y;
        const float expected =
            c.rows > 0 ? mod.RwdScrollList->GetItemHFinal() * c.rows : mod.RwdScrollList->GetItemListH();
        EXPECT_FLOAT_EQ(height, expected);
        // The next case needs an empty window: ListWindow would otherwise add a second
        // "WindowBack" and a second window component to the same object. The sounds are cleared
        // too, so front() belongs to the case being run.
        SceneObject::Destroy(window);
        Engine::Step();
        window = Box("window", nullptr, 800, 600);
        RU3Sou::ResetForTests();
    }
}

TEST_F(RunRwdListWindowTest, ACloseInTheFirstThreeTenthsOfASecondIsIgnored) {
    auto& mod = ListWindow(Props(1));
    Engine::Step();
    Engine::Step();
    // At 200 ms the close is refused and the window stays. Another 100 ms bring the total advance
    // to 300 ms, and the same call then releases it.
    test::FreshEngine::Clock().AdvanceMilliseconds(200);
    mod.ReleaseMe();
    EXPECT_FALSE(mod.IsRelease());
    test::FreshEngine::Clock().AdvanceMilliseconds(100);
    // The release may destroy the window at once: watch its object, not the window.
    const std::weak_ptr<platform::SceneObject> life = mod.Object()->Handle();
    mod.ReleaseMe();
    // The object may be gone or merely marked as destroyed. The expired() check comes first, so
    // lock() is not followed when nothing is left.
    EXPECT_TRUE(life.expired() || life.lock()->IsDestroyed());
}

TEST_F(RunRwdListWindowTest, OtherOpenersWaitWhileTheRewardWindowsAreOpen) {
    auto& list = ListWindow(Props(1));
    // The second argument is the opener. A request from elsewhere gets 2 and has to wait, while
    // one made by the reward window itself gets 1.
    EXPECT_EQ(list.CanOpenOther("BagMod", "MainMod"), 2);
    EXPECT_EQ(list.CanOpenOther("HelpMod", "RwdListWindowMod"), 1);
    auto* city = Box("city", nullptr, 800, 600)->AddComponent<CityGetRwdListWindowMod>();
    EXPECT_EQ(city->CanOpenOther("BagMod", "MainMod"), 2);
    // The city window follows the same rule, so the reward list it opens itself is not held back.
    EXPECT_EQ(city->CanOpenOther("RwdListWindowMod", "CityGetRwdListWindowMod"), 1);
    EXPECT_TRUE(city->NeedFullFPS());
}

TEST_F(RunRwdListWindowTest, ACityCaptureDuringABattleIsHandedToTheWorldMap) {
    // Needed for the city window: without a game server login only the reward list would be handed
    // over.
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    std::vector<std::string> pushed;
    // The hook keeps names alone, in call order, which is enough to show that the city window goes
    // ahead of the rewards.
    RunRwdListWindow::pushRecordMod.Install(
        [&](const std::string& name, std::shared_ptr<ModPar>) { pushed.push_back(name); });
    const JsonData value = Js(R"({"city": "c4", "genArr": [{"type": 6, "id": "g_guan"}],
                                  "rwdArr": [{"type": 9, "id": "food", "num": 5}]})");
    RunRwdListWindow::battleRunning.Install([] { return true; });
    RunRwdListWindow::ShowCityGetRwdList("CmdRIDWealth", value);
    EXPECT_EQ(pushed, (std::vector<std::string>{"CityGetRwdListWindowMod", "RwdListWindowMod"}));
    EXPECT_TRUE(Requests().empty()) << "nothing opens during the battle";

    // The same value is sent again with no battle running, so the hook's answer is the only thing
    // that changes, and both windows now go to UIClass in the same order.
    RunRwdListWindow::battleRunning.ResetForTests();
    RunRwdListWindow::ShowCityGetRwdList("CmdRIDWealth", value);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"CityGetRwdListWindowMod by CmdRIDWealth",
                                                    "RwdListWindowMod by CmdRIDWealth"}));
}

TEST_F(RunRwdListWindowTest, ACaptureWithoutItsGeneralsShowsTheRestWithAWarning) {
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    // Must exist before the call, since it is what counts the warning.
    test::LogCapture log;
    // With "genArr" absent the generals stay null, yet the handler goes on: one warning is logged
    // and both windows are still requested.
    RunRwdListWindow::ShowCityGetRwdList("CmdRIDWealth",
                                         Js(R"({"rwdArr": [{"type": 9, "id": "food", "num": 5}]})"));
    EXPECT_EQ(log.Count(platform::LogType::Warning, "genArr"), 1);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"CityGetRwdListWindowMod by CmdRIDWealth",
                                                    "RwdListWindowMod by CmdRIDWealth"}));
}

TEST_F(RunRwdListWindowTest, TheCaptureVideoAndTitleFollowTheCity) {
    struct Case {
        const char* city;
        const char* video;
    };
    // Level 1 and a missing city share the first video, levels 3 to 5 the second, and level 6 has
    // the third.
    const Case cases[] = {{"", "chengchi1.mp4"},   {"c1", "chengchi1.mp4"}, {"c3", "chengchi2.mp4"},
                          {"c4", "chengchi2.mp4"}, {"c5", "chengchi2.mp4"}, {"c6", "chengchi3.mp4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        EXPECT_EQ(CityGetRwdListWindowMod::GetVideoName(c.city), c.video);
    }
    SetTable("language", R"({"cityGetRwd_title": "攻占[cityName]", "cityGetRwd_title_noCity": "收获"})");
    ModPar_CityGetRwdListWindowMod par;
    EXPECT_EQ(par.GetTitleText(), "收获");
    // The id is looked up in the city table from the constructor, where c4 is 襄阳, and that name
    // replaces [cityName] in the title.
    par.city = "c4";
    EXPECT_EQ(par.GetTitleText(), "攻占襄阳");
}

TEST_F(RunRwdListWindowTest, TheCaptureWindowShowsItsGeneralsAsNewCards) {
    SceneObject* root = Box("CityGetRwdListWindowMod", nullptr, 800, 600);
    // This block wraps the generals' list, so hiding it removes the whole section and not just the
    // cards.
    SceneObject* block = Box("RwdUI1", root, 400, 200);
    block->AddComponent<TezUIBase>();
    auto& generals = IconList(400, 100, 0);
    generals.Object()->SetName("GenGetRwdScroll");
    generals.Object()->SetParent(block);
    auto* mod = root->AddComponent<CityGetRwdListWindowMod>();
    auto par = std::make_shared<ModPar_CityGetRwdListWindowMod>();
    par->genArr = Js(R"([{"type": 6, "id": "g_guan"}])");
    mod->SetPar(par);
    Engine::Step();
    Engine::Step();
    // Comparing the whole list also proves that the opening plays one sound and no other.
    EXPECT_EQ(RU3Sou::playUICalls, std::vector<std::string>{"rwd_get_city"});
    ASSERT_EQ(generals.rwdArr.Count(), 1);
    // None of these keys is in the data given above, so the window itself must have added them to
    // the entry.
    for (const char* key : {"new", "newGenOpen", "hideNum"})
        EXPECT_EQ(generals.rwdArr[0][key].ToInt(), 1) << key;
    EXPECT_TRUE(block->ActiveSelf());

    // The window shares this par, so replacing its generals and refreshing is enough; no second
    // SetPar is needed.
    par->genArr = Js("[]");
    mod->RefreshUi();
    EXPECT_FALSE(block->ActiveSelf()) << "no generals: the block is hidden";
}

TEST_F(RunRwdListWindowTest, AGeneralsDetailOpensCentredWithoutARecord) {
    std::vector<std::string> shown;
    RunObjDetail::genDetailShowUI.Install(
        [&](SceneObject* at, const std::string& id, float px, float py, float ix, float iy) {
            // Folds the four pivots into one sum: centred means 0.5 each, which std::to_string
            // prints as 2.000000.
            shown.push_back(id + (at == UIClass::topCanvas() ? " on the top canvas" : " elsewhere") + " " +
                            std::to_string(px + py + ix + iy));
        });
    // A null record is allowed for a general, because the tip is centred on the top canvas and
    // needs no cell.
    RunObjDetail::TryRunObjDetail(6, "g_guan", nullptr, "Shop");
    EXPECT_EQ(shown, std::vector<std::string>{"g_guan on the top canvas 2.000000"});
    RunObjDetailPm pm;
    pm.clickGo = window;
    pm.extObj = Js(R"({"type": 6})");
    // Type 9 matches no branch, so the count stays at 1, but the record is still emptied at the
    // end of the call.
    RunObjDetail::TryRunObjDetail(9, "food", &pm, "Shop");
    EXPECT_EQ(shown.size(), 1u) << "resources have no detail";
    EXPECT_EQ(pm.clickGo, nullptr) << "the record is emptied for reuse";
    EXPECT_TRUE(pm.extObj.IsNull());
}

TEST_F(RunRwdListWindowTest, AnEquipmentsDetailOpensItsWindowBesideTheCell) {
    // The size of 64 by 80 comes back below as sizeVec, which shows that the window is given the
    // cell's own rect.
    SceneObject* cell = Box("ObjIcon|0", window, 64, 80);
    RunObjDetailPm pm;
    pm.clickGo = cell;
    pm.extObj = Js(R"({"type": 3, "id": "eq_sword", "ext": {"equipKey": "k7"}})");
    RunObjDetail::TryRunObjDetail(3, "eq_sword", &pm, "BagMod");
    ASSERT_EQ(Requests(), std::vector<std::string>{"GenEquipInfoMod by BagMod"});
    // The request holds its parameters as the base type, so the cast also checks that the
    // equipment window got its own kind.
    auto* par = dynamic_cast<ModPar_GenEquipInfoMod*>(UIClass::pendingModList[0]->modPar.get());
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->equipId, "eq_sword");
    EXPECT_EQ(par->equipKey, "k7");
    EXPECT_EQ(par->style, 1);
    EXPECT_FLOAT_EQ(par->sizeVec.x, 64);
    EXPECT_FLOAT_EQ(par->sizeVec.y, 80);
    EXPECT_TRUE(UIClass::pendingModList[0]->single);
    EXPECT_EQ(pm.clickGo, nullptr);

    // Drops the request made above, so the emptiness check speaks for the second call alone.
    UIClass::ResetForTests();
    test::LogCapture log;
    // A null record counts as having no cell: the call logs one error naming the equipment and
    // requests no window.
    RunObjDetail::TryRunObjDetail(3, "eq_sword", nullptr, "BagMod");
    EXPECT_TRUE(Requests().empty()) << "no cell to open beside";
    EXPECT_EQ(log.Count(platform::LogType::Error, "eq_sword"), 1);
}

}  // namespace
}  // namespace tez
