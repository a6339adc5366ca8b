/*
 * Drives the selection widget from outside: a request goes in through SetSelectList, taps arrive
 * as cell positions in text form, and the slots are read back as object names. The first fixture
 * puts the widget on a bare object, so its tests look at records and slots only. The last test
 * sets it beside a real scroll list and steps the engine, so that drawing can be counted. Request
 * hooks serve as probes that record calls or refuse single objects.
 */
#include "ui/controls/ScrollListSelectUIControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/ScrollListTestFixture.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/ModManage.h"

namespace tez::test {
namespace {

using scroll_select::ListObject;
using scroll_select::ObjectList;
using scroll_select::ScrollListSelectParam;
using scroll_select::ScrollListSelectUIControl;
using scroll_select::SelectItemPar;
using Strings = std::vector<std::string>;

// Requests here are built from the same six pointers, A to F. The widget compares by instance, so
// equal names in fresh strings would not count as the same object.
class ScrollListSelectTest : public ControlsTest {
  protected:
    ScrollListSelectTest() {
        root = platform::SceneObject::Create("SelectList", nullptr);
        widget = root->AddComponent<ScrollListSelectUIControl>();
        for (const char* name : {"A", "B", "C", "D", "E", "F"})
            objects.push_back(std::make_shared<std::string>(name));
    }

    // A request over the objects with that many slots, recording overflows.
    std::shared_ptr<ScrollListSelectParam> Request(int selectNum) {
        auto p = std::make_shared<ScrollListSelectParam>();
        p->selectNum = selectNum;
        p->itemPath = "Prefab/Cell.prefab";
        p->list_init(std::make_shared<ObjectList>(objects.begin(), objects.end()));
        p->selectNumOverflowFunc = [this] { log.push_back("overflow"); };
        return p;
    }
    // The slots as names, "-" for an empty one.
    Strings Slots() const {
        // GetListSelected fills a buffer given by reference and the loop runs over the returned
        // reference, so the buffer is a named local.
        Strings out;
        ObjectList slots;
        for (const ListObject& o : widget->GetListSelected(slots, false))
            out.push_back(o == nullptr ? "-" : *std::static_pointer_cast<std::string>(o));
        return out;
    }
    // The position counts cells in list_show, which matches the index in objects only while
    // canShowFunc hides nothing.
    void Tap(int position) { widget->SelectItemDef_ClickFun({}, std::to_string(position)); }

    platform::SceneObject* root = nullptr;
    ScrollListSelectUIControl* widget = nullptr;
    std::vector<std::shared_ptr<std::string>> objects;
    Strings log;
};

// With a single slot, a tap on another cell takes the slot over instead of overflowing. Cancelling
// leaves a null entry in the slot, hence "-" and not an empty list.
TEST_F(ScrollListSelectTest, OneSlotReplacesAndASecondTapEmpties) {
    widget->SetSelectList(Request(1));
    Tap(0);
    EXPECT_EQ(Slots(), (Strings{"A"}));
    Tap(1);
    EXPECT_EQ(Slots(), (Strings{"B"}));
    EXPECT_FALSE(widget->CaseSelected(objects[0]));
    Tap(1);
    EXPECT_EQ(Slots(), (Strings{"-"}));
    EXPECT_EQ(widget->GetNumSelected(), 0);
    // The six records have positions 0 to 5, so 99 and -1 miss on either side and "x" is no
    // number.
    Tap(99);
    Tap(-1);
    widget->SelectItemDef_ClickFun({}, "x");
    EXPECT_EQ(Slots(), (Strings{"-"})) << "a position outside the records does nothing";
}

TEST_F(ScrollListSelectTest, FullSlotsCallTheOverflowHook) {
    auto p = Request(3);
    int changes = 0;
    p->itemListSelectChangeFunc = [&] { ++changes; };
    p->canCancelSelectFunc = [](const ListObject& o, bool) {
        return *std::static_pointer_cast<std::string>(o) != "C";
    };
    widget->SetSelectList(p);
    for (int i : {0, 1, 2}) Tap(i);
    EXPECT_EQ(Slots(), (Strings{"A", "B", "C"}));
    Tap(3);
    EXPECT_EQ(log, (Strings{"overflow"}));
    EXPECT_EQ(Slots(), (Strings{"A", "B", "C"}));
    // The log still holds the entry from Tap(3); its staying at one entry shows that this call
    // added none.
    widget->DoOnKeySelect();
    EXPECT_EQ(log, (Strings{"overflow"})) << "one-key selection with every slot taken calls nothing";
    Tap(2);
    EXPECT_EQ(Slots(), (Strings{"A", "B", "C"})) << "the owner refused the cancel";
    Tap(0);
    EXPECT_EQ(Slots(), (Strings{"-", "B", "C"}));
    // Cancelling A leaves a hole instead of closing up, so C keeps slot 2. Asking with exceptEmpty
    // set drops the hole and gives two objects.
    EXPECT_EQ(widget->GetSelectedIndex(objects[2]), 2);
    ObjectList kept;
    EXPECT_EQ(widget->GetListSelected(kept, true).size(), 2u);
    // A lower bound, not a count: four taps changed a slot, and the hook is expected to run more
    // often than that.
    EXPECT_GE(changes, 5);
}

TEST_F(ScrollListSelectTest, OneKeySelectionTakesTheFirstAcceptableCells) {
    auto p = Request(3);
    // If the hook is asked while the request is being set, it must be asked silently. It is
    // removed before the tap, so the check covers the setting only.
    p->canSelectFunc = [](const ListObject& o, bool showMessage) {
        EXPECT_FALSE(showMessage);
        return *std::static_pointer_cast<std::string>(o) != "B";
    };
    widget->SetSelectList(p);
    p->canSelectFunc = nullptr;
    Tap(3);
    p->canSelectFunc = [](const ListObject& o, bool) {
        return *std::static_pointer_cast<std::string>(o) != "B";
    };
    // D already holds slot 0, which leaves two free. In list order A is taken, B is refused and C
    // takes the last slot; filling up exactly is no overflow.
    widget->DoOnKeySelect();
    EXPECT_EQ(Slots(), (Strings{"D", "A", "C"}));
    EXPECT_TRUE(log.empty());
}

// A column step is itemW + itemDisX = 110 and a row step is itemH + itemDisY = 60; itemGapLR and
// itemGapUD are the margins. With 4 columns, cell 5 is in row 5 / 4 = 1 and column 5 % 4 = 1, so X
// is 120 and Y is -65, negative because rows run downwards. With itemCol 0 the same cell sits at X
// 560.
TEST_F(ScrollListSelectTest, CellsSitOnTheGrid) {
    struct Case {
        int itemCol;
        int cell;
        float x;
        float y;
    } cases[] = {
        {4, 0, 10, -5},             // first cell: the margins
        {4, 5, 10 + 110, -5 - 60},  // row 1, column 1
        {0, 5, 10 + 5 * 110, -5},   // one row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemCol);
        SCOPED_TRACE(c.cell);
        auto p = Request(1);
        p->itemCol = c.itemCol;
        p->itemW = 100;
        p->itemH = 50;
        p->itemDisX = 10;
        p->itemDisY = 10;
        p->itemGapLR = 10;
        p->itemGapUD = 5;
        widget->SetSelectList(p);
        ASSERT_EQ(widget->GetItemListLen(), 6);
        const SelectItemPar* record = widget->RecordAt(std::to_string(c.cell));
        ASSERT_NE(record, nullptr);
        EXPECT_FLOAT_EQ(record->X.val, c.x);
        EXPECT_FLOAT_EQ(record->Y.val, c.y);
        EXPECT_EQ(record->objName, "SelectItemDef|" + std::to_string(c.cell));
        EXPECT_EQ(record->comName, "Prefab/Cell.prefab");
    }
}

TEST_F(ScrollListSelectTest, SelectionSurvivesANewRequest) {
    auto first = Request(2);
    widget->SetSelectList(first);
    Tap(1);
    Tap(4);
    auto second = Request(2);
    // Hiding A moves B from position 1 to position 0 and leaves five records. The selection has to
    // follow the object, not the position.
    second->canShowFunc = [](const ListObject& o) {
        return *std::static_pointer_cast<std::string>(o) != "A";
    };
    widget->SetSelectList(second);
    EXPECT_EQ(Slots(), (Strings{"B", "E"}));
    // The selection has passed to the new request, and the replaced one is left without a list.
    EXPECT_EQ(first->list_selected, nullptr);
    EXPECT_EQ(widget->GetItemListLen(), 5);
    const SelectItemPar* b = widget->RecordAt("0");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->selected);
    EXPECT_EQ(b->index, 0);
    widget->DoClearUICtrl();
    EXPECT_EQ(widget->param, nullptr);
    EXPECT_EQ(Slots(), Strings{});
}

TEST_F(ScrollListSelectTest, RequestListsAndClear) {
    ScrollListSelectParam p;
    p.selectNum = 2;
    auto list = std::make_shared<ObjectList>(ObjectList{objects[0], objects[1]});
    // The same list passed twice gives A, B, A, B. Duplicates are kept, and without a canShowFunc
    // all four are shown.
    p.list_init(list);
    p.list_init(list);
    EXPECT_EQ(p.list_init()->size(), 4u) << "a set list is appended";
    p.Sort();
    EXPECT_EQ(p.list_show->size(), 4u);
    EXPECT_EQ(p.list_selected->size(), 2u);
    // Going from two slots to one keeps A in slot 0 and drops B.
    p.selectNum = 1;
    (*p.list_selected)[0] = objects[0];
    (*p.list_selected)[1] = objects[1];
    p.Sort();
    EXPECT_EQ(*p.list_selected, ObjectList{objects[0]}) << "cut from the end";
    p.list_init(nullptr);
    EXPECT_EQ(p.list_init(), nullptr);
    p.canShowFunc = [](const ListObject&) { return true; };
    p.Clear();
    EXPECT_FALSE(p.canShowFunc);
    EXPECT_EQ(p.list_selected, nullptr);
    EXPECT_EQ(p.list_show, nullptr);
}

TEST_F(ScrollListSelectTest, ClicksArriveThroughTheRouter) {
    root->AddComponent<scroll_select::ScrollListSelectClicks>();
    auto p = Request(1);
    Strings pressed;
    p->itemLongPressFunc = [&](SelectItemPar& record, const ListObject& o) {
        pressed.push_back(record.objName + "=" + *std::static_pointer_cast<std::string>(o));
    };
    widget->SetSelectList(p);
    ModManage::ObjClick(ModManage::kNoMod, "SelectItemDef|2", {}, root);
    EXPECT_EQ(Slots(), (Strings{"C"}));
    widget->SelectItemDef_LongPressFun({}, "3");
    EXPECT_EQ(pressed, (Strings{"SelectItemDef|3=D"}));
}

// The widget on a real scroll list: the shown cells are drawn by the owner and redrawn at once
// when their marks change.
using ScrollListSelectOnList = ScrollListTest;

TEST_F(ScrollListSelectOnList, ShownCellsRedrawWhenTheirMarksChange) {
    ScrollViewControl& list = MakeList("Select", 200, 300);
    auto* widget = list.Object()->AddComponent<ScrollListSelectUIControl>();
    std::vector<std::shared_ptr<std::string>> objects;
    for (const char* name : {"A", "B", "C"}) objects.push_back(std::make_shared<std::string>(name));
    auto p = std::make_shared<ScrollListSelectParam>();
    p->itemPath = kItem;
    p->itemW = 100;
    p->itemH = 50;
    p->list_init(std::make_shared<ObjectList>(objects.begin(), objects.end()));
    Strings drawn;
    p->itemRfFunc = [&](TezUIBase& element, SelectItemPar& record) {
        drawn.push_back(element.Object()->Name() + "=" +
                        *std::static_pointer_cast<std::string>(record.param) + (record.selected ? "*" : ""));
    };
    widget->SetSelectList(p);
    for (int i = 0; i < 3; ++i) platform::Engine::Step();
    EXPECT_EQ(widget->scrollView, &list);
    EXPECT_EQ(drawn, (Strings{"SelectItemDef|0=A", "SelectItemDef|1=B", "SelectItemDef|2=C"}));
    drawn.clear();
    widget->SelectItemDef_ClickFun({}, "1");
    // The tap raises the list's force flag, so the new mark is drawn in the coming frames without
    // any scrolling.
    EXPECT_TRUE(list.isForceUpdate);
    for (int i = 0; i < 2; ++i) platform::Engine::Step();
    EXPECT_EQ(drawn, (Strings{"SelectItemDef|1=B*"})) << "only the changed cell is drawn again";
    widget->DoClearUICtrl();
    EXPECT_EQ(widget->scrollView, nullptr);
    EXPECT_EQ(widget->GetItemListLen(), 0);
}

}  // namespace
}  // namespace tez::test
