// The reward lists: ownership of the shown array, the icon list's layout, records, taps and
// fly destinations, the text slots and the one-line costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "generals/growth/base/ModPar_GenEquipInfoMod.h"
#include "platform/frame/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/FlyUpGameObject.h"
#include "ui/controls/InfoScrollViewControl.h"
#include "ui/controls/ObjItemTextControlStyle0.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/controls/RwdCompIconListControl.h"
#include "ui/controls/RwdListTestFixture.h"
#include "ui/controls/RwdPreTextListControl.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TezScrollRect.h"
#include "ui/controls/TezUIPar_Grid.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/TezModBase.h"

namespace tez {
namespace {

using platform::SceneObject;
using TezJson::JsonData;

using RwdCompListTest = test::RwdListTest;

// Follows one control through a first array, an equal one, the same one again, a multiplied one
// and teardown. Each step depends on the array the step before left shown.
TEST_F(RwdCompListTest, TheListOwnsWhatItIsHandedAndMultipliesAndSortsIt) {
    auto& list = IconList(400, 100, 0);
    JsonData first = Js(R"([{"type": 9, "id": "food", "num": 3}, {"type": 6, "id": "g_guan", "num": 1}])");
    list.ResetObjListRwd(first, 1, false, false);
    // Here == on JsonData asks whether both are the same array, so this shows that nothing was
    // copied.
    EXPECT_TRUE(list.rwdArr == first) << "times 1 keeps the array itself";
    EXPECT_EQ(list.rwdArr[0]["id"].ToText(), "g_guan") << "generals sort first";

    // Cloned after the sort, so its order matches the shown array as well as its content.
    JsonData equal = TezJson::JsonObjectUtils::Clone(list.rwdArr);
    list.ResetObjListRwd(equal, 1, false, false);
    EXPECT_TRUE(list.rwdArr == first) << "an equal array offered without force changes nothing";
    EXPECT_EQ(equal.Count(), 0) << "and is emptied";

    // The equality check stops this call as well, but the array is the shown one, so the dispose
    // is skipped.
    list.ResetObjListRwd(list.rwdArr, 1, false, false);
    EXPECT_EQ(list.rwdArr.Count(), 2) << "the shown array offered again is not emptied";

    JsonData doubled = Js(R"([{"type": 9, "id": "food", "num": 3}, {"type": 9, "id": "gold", "num": 5}])");
    list.ResetObjListRwd(doubled, 2, true, false);
    EXPECT_EQ(first.Count(), 0) << "the replaced array is emptied";
    EXPECT_EQ(doubled.Count(), 0) << "the multiplied array's source is emptied";
    // 3 * 2 = 6 for the food, and 5 * 2 = 10 for the gold below. Sorting is off for this call.
    EXPECT_EQ(list.rwdArr.ToJson().find("\"num\":6") != std::string::npos, true) << list.rwdArr.ToJson();
    EXPECT_EQ(list.rwdArr.ToJson().find("\"num\":10") != std::string::npos, true) << list.rwdArr.ToJson();

    // A second handle to the same array, kept to look at it after the control has let go of its
    // own.
    JsonData shown = list.rwdArr;
    list.DoClearUICtrl();
    EXPECT_EQ(shown.Count(), 0) << "teardown empties the array";
    EXPECT_TRUE(list.rwdArr.IsNull());
}

TEST_F(RwdCompListTest, TheInfoViewsRewardBlockShowsACopy) {
    RegisterUiControls();
    auto& list = IconList(400, 100, 0);
    JsonData given = Js(R"([{"type": 9, "id": "food", "num": 2}])");
    InfoScrollViewControl::resetObjListRwd(*list.Object(), given);
    ASSERT_EQ(list.rwdArr.Count(), 1);
    EXPECT_EQ(list.rwdArr[0]["num"].ToInt(), 2);
    // The content matched above, so being a different array is what proves the copy.
    EXPECT_FALSE(list.rwdArr == given);
    list.DoClearUICtrl();
    EXPECT_EQ(given.Count(), 1) << "the info view keeps its own";
}

TEST_F(RwdCompListTest, DefaultsComeFromTheTemplateTextFirst) {
    auto& list = IconList(400, 100, 0);
    // With neither template field set there is nothing to show, and SetDefault says so.
    EXPECT_FALSE(list.SetDefault());
    // Both fields are set from here on, so a lookup by id would not give the single food entry
    // expected below.
    list.InputDefRwdID = "no_such_id";
    list.InputDefRwdJsonStr = R"([{"type": 9, "id": "food", "num": 2}])";
    EXPECT_TRUE(list.SetDefault());
    EXPECT_EQ(list.rwdArr.Count(), 1);
    EXPECT_EQ(list.rwdArr[0]["id"].ToText(), "food");
}

TEST_F(RwdCompListTest, GridAndRowPlaceEveryEntryByItsIndex) {
    auto& grid = IconList(400, 300, 1);
    // Equal bounds fix the column count, whatever cell size the width allows.
    grid.minCol = grid.maxCol = 4;
    grid.ResetObjListRwd(Props(6), 1, true, true);
    // Six entries in four columns fill one row and leave two cells in a second.
    EXPECT_EQ(grid.GetColFinal(), 4);
    EXPECT_EQ(grid.GetRowFinal(), 2);
    auto records = Records(grid);
    ASSERT_EQ(records.size(), 6u);
    // One cell and its gap, an eighth of the cell's width.
    const float step = grid.GetItemWFinal() + grid.GetItemWFinal() * 0.125f;
    EXPECT_EQ(records[5]->objName, "ObjIcon|5");
    EXPECT_FLOAT_EQ(records[5]->X.val, step * 1) << "entry 5 in column 1";
    EXPECT_FLOAT_EQ(records[5]->Y.val, -(grid.GetItemHFinal() + grid.GetItemWFinal() * 0.125f))
        << "and row 1";
    EXPECT_EQ(grid.scrollList->HVType, 1);
    // Two rows have one gap between them, and the borders are zero here.
    EXPECT_FLOAT_EQ(grid.GetItemListH(), grid.GetItemHFinal() * 2 + grid.GetItemWFinal() * 0.125f);

    auto& row = IconList(400, 100, 0);
    // Half a cell of border above and below: 100 / (2 * 0.5 + 1) = 50 for the cell, and 50 * 0.5 =
    // 25 for the space at the top.
    row.borderScaleUD = 0.5f;
    row.ResetObjListRwd(Props(5), 1, true, true);
    EXPECT_EQ(row.GetColFinal(), 0);
    EXPECT_FLOAT_EQ(row.GetItemWFinal(), 50) << "the height less the borders";
    EXPECT_EQ(row.scrollList->HVType, 0);
    EXPECT_FLOAT_EQ(row.scrollList->areaStartSize.y, 25);
    for (TezUIPar_Grid* r : Records(row)) EXPECT_EQ(r->Y.val, 0) << r->objName;
    // Entry 4 sits four steps along: 4 * 56.25 = 225.
    EXPECT_FLOAT_EQ(Records(row)[4]->X.val, 4 * (50 + 50 * 0.125f));
}

// The middle entry has a type that gives no grid parameter. The entry after it must keep index 2
// in both its name and its place, or a tap on it would open the wrong reward.
TEST_F(RwdCompListTest, AnUnsupportedEntryLeavesAGapAndIsLogged) {
    auto& list = IconList(400, 100, 0);
    test::LogCapture log;
    list.ResetObjListRwd(
        Js(R"([{"type": 3, "id": "p_med"}, {"type": 77, "id": "x"}, {"type": 3, "id": "p_box"}])"), 1, true,
        true);
    auto records = Records(list);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]->objName, "ObjIcon|2");
    // Two steps of 1.125 cell widths, as if the missing cell were there.
    EXPECT_FLOAT_EQ(records[1]->X.val, 2 * (list.GetItemWFinal() * 1.125f));
    EXPECT_TRUE(log.Contains("未支持的奖励格子参数类型 {\"type\":77,\"id\":\"x\"}"));
}

// The callback and the detail hook write to one vector, so comparing it checks their order as well
// as the calls.
TEST_F(RwdCompListTest, ATapCallsTheCallbackThenOpensTheDetail) {
    struct Case {
        const char* name;
        bool childMouseEvent;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"cells take taps", true, {"click 1 g_guan", "detail g_guan"}},
        {"cells ignore taps", false, {"click 1 g_guan"}},
    };
    std::vector<std::string> calls;
    // Stands in for the detail display, so the test only records which id was asked for.
    RunObjDetail::genDetailShowUI.Install([&](SceneObject*, const std::string& id, float, float, float,
                                              float) { calls.push_back("detail " + id); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        auto& list = IconList(400, 100, 0);
        list.childMouseEvent = c.childMouseEvent;
        list.clickChildEvt = [&](int index, const JsonData& entry) {
            calls.push_back("click " + std::to_string(index) + " " + entry["id"].ToText());
        };
        // Sorting is off, so the general stays at index 1; sorted, it would move to 0 and the
        // expected calls would not match.
        list.ResetObjListRwd(Js(R"([{"type": 9, "id": "food", "num": 1}, {"type": 6, "id": "g_guan"}])"), 1,
                             true, true);
        for (TezUIPar_Grid* r : Records(list)) EXPECT_EQ(r->mouseEvent, c.childMouseEvent);
        // Calls the handler directly, past the router. In the second case it is therefore the
        // handler's own check of childMouseEvent that keeps the detail closed.
        list.ObjIcon_ClickFun({}, "1");
        EXPECT_EQ(calls, c.calls);
        // Teardown also drops the callback, which captures this loop's vector by reference.
        list.DoClearUICtrl();
    }
}

// A player's tap on a shown cell goes through the click router to the list's handler: the
// callback, then the detail of that cell's entry.
TEST_F(RwdCompListTest, AnInjectedTapOnACellReachesTheListsHandler) {
    SceneObject* canvas = Box("GameCanvas", nullptr, 800, 600);
    canvas->AddComponent<platform::Canvas>();
    UIClass::SetGameCanvas(canvas);
    // Points the fixture's window at a box below the canvas, so that the tap has a canvas to go
    // through.
    window = Box("RwdWindow", canvas, 800, 600);
    window->AddComponent<TezModBase>("RwdWindow")->Activation();
    std::vector<std::string> calls;
    RunObjDetail::genDetailShowUI.Install([&](SceneObject*, const std::string& id, float, float, float,
                                              float) { calls.push_back("detail " + id); });
    auto& list = IconList(400, 100, 0);
    list.clickChildEvt = [&](int index, const JsonData& entry) {
        calls.push_back("click " + std::to_string(index) + " " + entry["id"].ToText());
    };
    // Two entries of the same kind, with the second one tapped, so a handler that ignored the
    // index would report g_guan.
    list.ResetObjListRwd(Js(R"([{"type": 6, "id": "g_guan"}, {"type": 6, "id": "g_king"}])"), 1, true, true);
    // The cells are looked up only after a few frames, which gives the scroll list time to build
    // them.
    for (int i = 0; i < 5; ++i) platform::Engine::Step();
    SceneObject* cell = list.GetCellObj("ObjIcon|1");
    ASSERT_NE(cell, nullptr);
    // The hit area, which a real cell's background gives it (the sample cell draws nothing).
    cell->AddComponent<platform::Image>();
    test::ClickAt(test::ScreenCentre(*cell));
    EXPECT_EQ(calls, (std::vector<std::string>{"click 1 g_king", "detail g_king"}));
    list.DoClearUICtrl();
}

// Runs the real detail path for equipment, from the tapped entry to the parameters of the window
// it asks for.
TEST_F(RwdCompListTest, ATappedEquipmentOpensItsWindowBesideItsCell) {
    auto& list = IconList(400, 100, 0);
    list.ResetObjListRwd(Js(R"([{"type": 3, "id": "eq_sword", "ext": {"equipKey": "k9"}}])"), 1, true, true);
    for (int i = 0; i < 5; ++i) platform::Engine::Step();
    ASSERT_NE(list.GetCellObj("ObjIcon|0"), nullptr);
    list.ObjIcon_ClickFun({}, "0");
    // The window is only queued at this point, so its parameters can be read from the pending
    // list.
    ASSERT_EQ(UIClass::pendingModList.size(), 1u);
    auto* par = dynamic_cast<ModPar_GenEquipInfoMod*>(UIClass::pendingModList[0]->modPar.get());
    ASSERT_NE(par, nullptr);
    // The key sits in the entry's "ext" object, so finding it here shows that the whole entry was
    // passed on, not just type and id.
    EXPECT_EQ(par->equipKey, "k9");
    // The size can only match if the handler found the shown cell and passed it as clickGo.
    EXPECT_FLOAT_EQ(par->sizeVec.x, list.GetItemWFinal()) << "placed by the tapped cell";
}

// Each case builds a top window holding just the named objects, then asks where one kind of reward
// would fly. The cases cover the direct targets, the fall back to point 3 and the case where
// neither exists.
TEST_F(RwdCompListTest, FlyDestinationsByKind) {
    struct Case {
        const char* name;
        std::vector<const char*> present;
        int type;
        const char* id;
        bool newGen;
        const char* dest;  // nullptr: no flight
    };
    const Case cases[] = {
        {"a new general",
         {"BottomBtnMidPoint|0", "BottomBtnMidPoint|1"},
         6,
         "g_guan",
         true,
         "BottomBtnMidPoint|0"},
        {"a known general",
         {"BottomBtnMidPoint|0", "BottomBtnMidPoint|1"},
         6,
         "g_guan",
         false,
         "BottomBtnMidPoint|1"},
        {"food to its count", {"Text_food_num", "BottomBtnMidPoint|3"}, 9, "food", false, "Text_food_num"},
        {"food without its count", {"BottomBtnMidPoint|3"}, 9, "food", false, "BottomBtnMidPoint|3"},
        {"a prop", {"BottomBtnMidPoint|3"}, 3, "p_med", false, "BottomBtnMidPoint|3"},
        {"equipment", {"BottomBtnMidPoint|3"}, 11, "eq_sword", false, "BottomBtnMidPoint|3"},
        {"nowhere", {"BottomBtnMidPoint|1"}, 3, "p_med", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* top = Box("Main", nullptr, 800, 600);
        auto* mod = top->AddComponent<TezModBase>();
        for (const char* name : c.present) Box(name, top, 10, 10);
        // The general and the food each come up twice under one key, such as "dest_9_food".
        // Without this, the second case would get the first one's pointer, into a window already
        // destroyed.
        RwdCompIconListControl::flyDestList.clear();
        SceneObject* dest = RwdCompIconListControl::GetFlyDestGo(*mod, c.type, c.id, c.newGen);
        // Null becomes "none", so a wrong result shows a readable name on both sides.
        EXPECT_EQ(dest != nullptr ? dest->Name() : std::string("none"), c.dest != nullptr ? c.dest : "none");
        SceneObject::Destroy(top);
    }
}

// Takes three entries from array to flight: two become cells and fly as copies, while the
// unsupported third has no record and so neither shows nor flies.
TEST_F(RwdCompListTest, CellsShowTheirEntriesAndCopiesOfThemFlyOnTeardown) {
    SceneObject* main = Box("Main", nullptr, 800, 600);
    main->AddComponent<TezModBase>();
    Box("BottomBtnMidPoint|0", main, 10, 10);
    Box("BottomBtnMidPoint|3", main, 10, 10);
    // FlyAll looks for its destinations in the top window; with none it would return without a
    // single flight.
    UIClass::uiModList.push_back(main->Handle());  // the main screen is the top window

    auto& list = IconList(400, 100, 0);
    list.FlyIfDispose = true;
    // Sorting is on, so the general, given second, moves to index 0 and the prop to index 1. Its
    // newGenOpen of 1 sends it to point 0, and the prop goes to point 3.
    list.ResetObjListRwd(
        Js(R"([{"type": 3, "id": "p_med", "num": 2}, {"type": 6, "id": "g_guan", "newGenOpen": 1},
                                {"type": 77, "id": "x"}])"),
        1, false, true);
    // FlyAll copies only cells that are shown, so the frames have to run before the teardown.
    for (int i = 0; i < 5; ++i) platform::Engine::Step();
    SceneObject* general = list.GetCellObj("ObjIcon|0");
    SceneObject* prop = list.GetCellObj("ObjIcon|1");
    ASSERT_NE(general, nullptr);
    ASSERT_NE(prop, nullptr);
    EXPECT_NE(general->GetComponent<GridGenStyle0Control>(), nullptr);
    EXPECT_NE(prop->GetComponent<GridPropStyle0Control>(), nullptr);

    // Emptied first, so that the count below covers this teardown alone.
    FlyUpGameObject::flyUpList.clear();
    list.DoClearUICtrl();
    ASSERT_EQ(FlyUpGameObject::flyUpList.size(), 2u);
    for (const FlyItem& f : FlyUpGameObject::flyUpList) {
        const auto flying = f.gameObject.lock();
        ASSERT_NE(flying, nullptr);
        // The list hands its cells back during the same teardown, so what flies must be another
        // object.
        EXPECT_NE(flying.get(), general) << "the pooled cell stays with the pool";
        EXPECT_NE(flying.get(), prop);
        EXPECT_FALSE(f.disToBuff) << "the copy is destroyed when it lands";
        // The flight time is 0.6 plus a random part of up to 0.2, hence a range and not a fixed
        // value.
        EXPECT_GE(f.endTime - f.startTime, 0.6f);
        EXPECT_LT(f.endTime - f.startTime, 0.8f);
    }
    EXPECT_EQ(list.GetCellObj("ObjIcon|0"), nullptr) << "the list gave its cells back";
    // The list is shared by the whole program, so the entry for this test's window is taken out
    // again.
    UIClass::uiModList.clear();
}

// The number of slots is fixed by the text objects below the holder: five entries fill all three,
// and two entries leave the third hidden.
TEST_F(RwdCompListTest, TextSlotsShowTheFirstEntriesAndHideTheRest) {
    SceneObject* holder = Box("RwdText", window, 300, 100);
    for (const char* name : {"t0", "t1", "t2"})
        MakeText<RichTextControl, platform::RichText>(name, holder, 300, 30);
    auto* list = holder->AddComponent<RwdPreTextListControl>();
    list->ResetObjListRwd(Props(5), 1, true, true);
    ASSERT_EQ(list->textSlots.size(), 3u);
    for (RichTextControl* slot : list->textSlots) EXPECT_TRUE(slot->Object()->ActiveSelf());
    EXPECT_EQ(Shown(list->textSlots[0]), "<color=#4989ff>金创药</color>x1");

    // Going from five entries to two on the same control checks that a slot already shown is
    // hidden again.
    list->ResetObjListRwd(Props(2), 1, true, true);
    EXPECT_TRUE(list->textSlots[1]->Object()->ActiveSelf());
    EXPECT_FALSE(list->textSlots[2]->Object()->ActiveSelf());
}

TEST_F(RwdCompListTest, OneLineCountsCompareWithWhatIsOwned) {
    // Sets what the role owns, 5 food and 1 gold, which the cases below are measured against.
    RoleDataClass::Instance().SetData(Js(R"({"materials": {"food": 5, "gold": 1}})"), "");
    struct Case {
        const char* name;
        int style;
        const char* id;
        int num;
        const char* count;
    };
    // Needing 8 food with 5 owned is short and coloured, and needing 4 is not. Style 3 colours the
    // owned number, style 1 the needed one. Gold stays plain although 1 is less than 8.
    const Case cases[] = {
        {"owned over needed, short", 3, "food", 8, "<color=#ff3c3c>5</color>/8"},
        {"owned over needed, enough", 3, "food", 4, "5/4"},
        {"needed, short", 1, "food", 8, "<color=#ff3c3c>8</color>"},
        {"gold is never coloured", 1, "gold", 8, "8"},
        {"the count alone", 0, "food", 8, "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* holder = Box("Cost", window, 300, 40);
        auto* text = MakeText<RichTextControl, platform::RichText>("item|0", holder, 300, 30);
        auto* line = holder->AddComponent<ObjItemTextControlStyle0>();
        line->numTextFormatStyle = c.style;
        // With pmStyle 2 the line takes its item and count from the two fields below.
        line->pmStyle = 2;
        line->pmStyle2_id = c.id;
        line->pmStyle2_num = c.num;
        ASSERT_TRUE(line->SetDefault());
        const std::string shown = Shown(text);
        // The count follows the last closing link tag; "</link> " is 8 characters long, so adding
        // 8 skips the tag and its space.
        EXPECT_EQ(shown.substr(shown.rfind("</link> ") + 8), c.count) << shown;
        SceneObject::Destroy(holder);
    }
}

// Moves one line through pmStyle 1 without a text, with one, and then to a style that SetDefault
// turns down, reading the result each time.
TEST_F(RwdCompListTest, OneLineForcedTextAndStyles) {
    SceneObject* holder = Box("Cost", window, 300, 40);
    auto* text = MakeText<RichTextControl, platform::RichText>("item|0", holder, 300, 30);
    auto* line = holder->AddComponent<ObjItemTextControlStyle0>();
    line->pmStyle = 1;
    EXPECT_FALSE(line->SetDefault()) << "no forced text";
    line->pmStyle1_forceStr = "免费";
    EXPECT_TRUE(line->SetDefault());
    EXPECT_EQ(Shown(text), "免费");
    // The forced text is still set, so it is the style alone that makes this fail.
    line->pmStyle = 5;
    EXPECT_FALSE(line->SetDefault());
}

}  // namespace
}  // namespace tez
