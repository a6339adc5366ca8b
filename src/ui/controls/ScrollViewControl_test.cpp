/*
 * Drives a scroll list frame by frame and checks which items have elements, where they sit and
 * what goes back to the pool. A test usually builds a list with MakeList, fills it with
 * descriptors from Column, then moves the content and steps the engine so that a refresh pass
 * runs. Results are read from the shown elements, from the descriptors the list wrote to, and from
 * UIClass::UiComBuffDic, the shared pool of idle elements. ExpectAccounted closes many of the
 * steps as a common check on the elements.
 */
#include "ui/controls/ScrollViewControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/frame/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/ScrollListTestFixture.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/EasyMotion.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using platform::Vector2;
using Names = std::vector<std::string>;

// The element shown for the descriptor's name, or null.
TezUIBase* ShownNamed(const ScrollViewControl& list, const std::string& name) {
    // With a repeated name the first match in buffer order is returned.
    for (TezUIBase* e : list.ShownElements()) {
        if (e->objName == name) return e;
    }
    return nullptr;
}

// Checks that the sort type decides the corner where item0 goes and the direction in which the
// rows fill.
TEST_F(ScrollListTest, ArrangementFromEachCornerAndTheHorizontalOnlyList) {
    // 10 items of 100 x 50 in a 300-wide view: rows of three, four rows, 200 high.
    struct Case {
        const char* name;
        int hvType;
        SVSortType sortType;
        Vector2 first;   // item0's descriptor position
        Vector2 second;  // item1's
        Vector2 last;    // item9's
        float contentY;  // after the setting
    };
    // item9 is alone in the fourth row, 9 / 3 = 3 rows of 50 from item0. The top sorts put that
    // row at -150; the bottom sorts put it at 0 and item0's row at -150. They also start scrolled
    // to the end, 200 - 100 = 100. In one column item9 is nine rows down, at -450.
    const Case cases[] = {
        {"LeftTop", 1, SVSortType::LeftTop, {0, 0}, {100, 0}, {0, -150}, 0},
        {"RightTop", 1, SVSortType::RightTop, {200, 0}, {100, 0}, {200, -150}, 0},
        {"LeftBottom", 1, SVSortType::LeftBottom, {0, -150}, {100, -150}, {0, 0}, 100},
        {"RightBottom", 2, SVSortType::RightBottom, {200, -150}, {100, -150}, {200, 0}, 100},
        // Kept as given: one column.
        {"horizontal only", 0, SVSortType::LeftTop, {0, 0}, {0, -50}, {0, -450}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollViewControl& list = MakeList(c.name, 300, 100, c.hvType);
        auto items = Column(10, 100, 50);
        auto ds = std::make_shared<SVSortDS>();
        ds->sortType = c.sortType;
        list.SetTezUIListAndAutoSort(items, true, true, false, ds);
        // Read from the caller's own descriptors, since the arrangement writes its positions into
        // them.
        const auto at = [&](int i) { return Vector2{(*items)[i]->X.val, (*items)[i]->Y.val}; };
        EXPECT_EQ(at(0), c.first);
        EXPECT_EQ(at(1), c.second);
        EXPECT_EQ(at(9), c.last);
        EXPECT_FLOAT_EQ(list.anchoredPosition().y, c.contentY);
        // Null spacings became 0 pixels.
        ASSERT_TRUE(ds->spaceX.has_value());
        EXPECT_EQ(ds->spaceX->val, 0);
        // The shown elements sit where their descriptors say.
        for (TezUIBase* e : list.ShownElements()) {
            // parListIndex leads from a shown element back to the descriptor it was set from.
            const auto& par = *(*items)[e->parListIndex];
            EXPECT_EQ(e->GetRectTransform().AnchoredPosition(), (Vector2{par.X.val, par.Y.val}))
                << e->objName;
        }
        ExpectAccounted(list);
    }
}

// Follows the number of elements as well as the names: a scroll has to reuse what stays in view
// and borrow only for what comes in.
TEST_F(ScrollListTest, OnlyItemsInViewExistAndScrolledOutOnesGoBackToThePool) {
    ScrollViewControl& list = MakeList("List", 300, 100);
    auto items = Column(20, 300, 50);
    list.SetTezUIList(items);
    // Touching the bottom edge counts.
    EXPECT_EQ(ShownNames(list), (Names{"item0", "item1", "item2"}));
    // 20 items of 50.
    EXPECT_FLOAT_EQ(list.GetContentRtf()->GetRect().height, 1000);
    TezUIBase* kept = ShownNamed(list, "item2");
    list.anchoredPosition({0, 100});
    Engine::Step();
    // The view now spans 100 to 200. item1 ends at 100 and item4 starts at 200, so both touch it;
    // item0 ends at 50 and is out.
    EXPECT_EQ(ShownNames(list), (Names{"item1", "item2", "item3", "item4"}));
    EXPECT_EQ(ShownNamed(list, "item2"), kept);
    // An item that stays in view during a scroll keeps its element and isn't refreshed again.
    EXPECT_EQ(static_cast<TestPar&>(*(*items)[2]).refreshes, 1);
    ExpectAccounted(list);
    // item3 and item4 borrow their elements before item0's is given back at the end of the pass.
    // Five elements exist by then, four shown and one idle.
    EXPECT_EQ(UIClass::UiComBuffDic[kItem].size(), 1u);
    list.ClearTezUIList();
    EXPECT_TRUE(list.ShownElements().empty());
    EXPECT_EQ(list.uiParList, nullptr);
    // Clearing takes the items away but leaves the scroll position.
    EXPECT_FLOAT_EQ(list.anchoredPosition().y, 100);
    // The four that were shown join the idle one.
    EXPECT_EQ(UIClass::UiComBuffDic[kItem].size(), 5u);

    // A window that empties its own list before clearing still gets every element back.
    list.SetTezUIList(items);
    items->clear();
    list.ClearTezUIList();
    EXPECT_TRUE(list.ShownElements().empty());
    ExpectAccounted(list);
    // Still five: the second setting borrowed from the pool, and the elements came back although
    // their descriptors had been removed from the list.
    EXPECT_EQ(UIClass::UiComBuffDic[kItem].size(), 5u);
}

// The order of the cases matters, as each search starts from the index the one before it left.
// Item i spans 50i to 50i + 50, so at 1500 the items from 29, which ends at 1500, to 32, which
// starts at 1600, are in view.
TEST_F(ScrollListTest, TheFirstVisibleSearchFollowsScrollsBothWaysAndJumps) {
    ScrollViewControl& list = MakeList("List", 300, 100);
    list.SetTezUIList(Column(40, 300, 50));
    struct Case {
        float y;
        int first;
        size_t shown;
    };
    // An item touching an edge counts as visible.
    const Case cases[] = {
        {100, 1, 4},    // forward from 0
        {0, 0, 3},      // back from 1
        {1500, 29, 4},  // a jump past the remembered run
        {25, 0, 3},     // a jump back: the scan from the start
        {1901, 38, 2},  // the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        list.anchoredPosition({0, c.y});
        Engine::Step();
        // The pass records its first visible item here, which is where the next search begins.
        EXPECT_EQ(list.previousShowFirst, c.first);
        EXPECT_EQ(list.ShownElements().size(), c.shown);
        ExpectAccounted(list);
    }
    // No step is needed: GetShowFirst reads the position itself instead of relying on the last
    // pass.
    list.anchoredPosition({0, 100000});
    EXPECT_EQ(list.GetShowFirst(), 39);  // none visible: the last index
}

// Uses two positions less than a pixel apart with an item's edge between them, so a skipped pass
// shows as an item that is still there.
TEST_F(ScrollListTest, SubPixelMovesAreSkippedUntilForced) {
    ScrollViewControl& list = MakeList("List", 300, 100);
    list.SetTezUIList(Column(20, 300, 50));
    // At 49.6 the first item still touches the view; at 50.4 it is out.
    list.anchoredPosition({0, 49.6f});
    Engine::Step();
    EXPECT_EQ(ShownNames(list).front(), "item0");
    // 0.8 from the 49.6 of the last pass, so this step runs no new one.
    list.anchoredPosition({0, 50.4f});
    Engine::Step();
    EXPECT_EQ(ShownNames(list).front(), "item0");
    list.isForceUpdate = true;
    Engine::Step();
    EXPECT_EQ(ShownNames(list).front(), "item1");
    // The pass that answers a forced update also clears the request.
    EXPECT_FALSE(list.isForceUpdate);
}

TEST_F(ScrollListTest, ADragShowsTheItemsItBringsIn) {
    ScrollViewControl& list = MakeList("List", 300, 100);
    list.SetTezUIList(Column(20, 300, 50));
    Drag("Canvas/Root/List", {0, 200});
    EXPECT_FLOAT_EQ(list.anchoredPosition().y, 200);
    // item3's bottom edge touches the view's top.
    EXPECT_EQ(ShownNames(list), (Names{"item3", "item4", "item5", "item6"}));
    ExpectAccounted(list);
}

// A factor of 1 is used while the list is being set; the rest of the margin follows in steps of
// 0.6 every 0.1 s until the requested 2.8 is reached.
TEST_F(ScrollListTest, MarginGrowsInStepsAfterTheListIsSet) {
    ScrollViewControl& list = MakeList("List", 300, 100);
    list.SetCaseCoincideSacalDelay(2.8f);
    EXPECT_TRUE(list.SortDone);
    list.SetTezUIList(Column(20, 300, 50));
    EXPECT_FLOAT_EQ(list.GetCaseCoincideSacal(), 1);
    const size_t first = list.ShownElements().size();
    // The repeated 2.8 checks that the growth stops there.
    for (float expected : {1.6f, 2.2f, 2.8f, 2.8f}) {
        Engine::StepSeconds(0.1);
        EXPECT_NEAR(list.GetCaseCoincideSacal(), expected, 1e-5f);
    }
    // At 1 the reach is 150 in doubled centre distance, which takes in item0 to item2; at 2.8 it
    // is 420, which takes in item4 as well.
    EXPECT_GT(list.ShownElements().size(), first);
    ExpectAccounted(list);
}

// Three items share a name and one has none. The names are reported once for the list and once for
// the repeated name, not once per item, and the view of 200 holds all four.
TEST_F(ScrollListTest, RepeatedNamesAreReportedOnceAndAllShown) {
    ScrollViewControl& list = MakeList("List", 300, 200);
    auto items = Column(4, 300, 50);
    for (int i : {1, 2, 3}) (*items)[i]->objName = "dup";
    (*items)[0]->objName.clear();
    LogCapture log;
    list.SetTezUIList(items);
    EXPECT_EQ(log.Count(LogType::Error, "送入列表的对象objName不可以重复"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "objName为 dup 的对象"), 1);
    EXPECT_EQ(list.ShownElements().size(), 4u);
}

// Counts frames on both sides of the fifth, so a callback that came early, late or twice would be
// noticed.
TEST_F(ScrollListTest, TheInitCallbackRunsFiveFramesAfterEachSettingEvenForAnEmptyList) {
    ScrollViewControl& list = MakeList("List", 300, 100);
    int calls = 0;
    list.SetCallBackFun([&] { ++calls; });
    for (const auto& items : {Column(0, 300, 50), Column(3, 300, 50)}) {
        // The same callback serves both settings; it is set once and runs again for the second
        // list.
        calls = 0;
        list.SetTezUIList(items);
        Engine::Step(4);
        EXPECT_EQ(calls, 0);
        Engine::Step();
        EXPECT_EQ(calls, 1);
        Engine::Step(10);
        EXPECT_EQ(calls, 1);
    }
    // A second setting before it ran restarts the wait.
    calls = 0;
    list.SetTezUIList(Column(3, 300, 50));
    Engine::Step(3);
    list.SetTezUIList(Column(3, 300, 50));
    // The first wait would have ended in the second of these four frames, so a count of 0 shows
    // that it was dropped.
    Engine::Step(4);
    EXPECT_EQ(calls, 0);
    Engine::Step();
    EXPECT_EQ(calls, 1);
}

// Covers a list whose template isn't loaded yet: the old items go at once, the template is asked
// for, and the new items appear in the first step after it arrives.
TEST_F(ScrollListTest, AListWaitsForItsTemplatesAndIsLaidOutOnce) {
    constexpr const char* kLate = "Prefab/Control/Late.prefab";
    ScrollViewControl& list = MakeList("List", 300, 100);
    list.SetTezUIList(Column(3, 300, 50));
    LogCapture log;
    list.SetTezUIList(Column(5, 300, 50, kLate));
    EXPECT_TRUE(list.ShownElements().empty());
    EXPECT_FALSE(list.SetUIListDone);
    // One request, though five descriptors name the template.
    EXPECT_EQ(bridge->asked, Names{kLate});
    Engine::Step(3);
    EXPECT_TRUE(list.ShownElements().empty());
    AddTemplate(kLate);
    Engine::Step();
    EXPECT_EQ(log.Count(LogType::Warning, "加载完成，开始正式处理滚动框"), 1);
    EXPECT_TRUE(list.SetUIListDone);
    EXPECT_EQ(ShownNames(list), (Names{"item0", "item1", "item2"}));
    // Further frames must not lay the same list out again, which the unchanged warning count
    // shows.
    Engine::Step(3);
    EXPECT_EQ(log.Count(LogType::Warning, "加载完成，开始正式处理滚动框"), 1);
}

// The template of the older list arrives after a newer list has been shown. The older one must
// then stay dropped.
TEST_F(ScrollListTest, AListSetWhileAnotherWaitsForItsTemplatesIsNotReplacedByIt) {
    constexpr const char* kLate = "Prefab/Control/Late.prefab";
    ScrollViewControl& list = MakeList("List", 300, 100);
    list.SetTezUIList(Column(5, 300, 50, kLate));
    auto shown = Column(3, 300, 50);
    // The suffix tells the two lists apart, since Column gives both the same names.
    for (const auto& par : *shown) par->objName += "now";
    list.SetTezUIList(shown);
    AddTemplate(kLate);
    Engine::Step(3);
    // Compares the pointers: the list keeps the very object it was given.
    EXPECT_EQ(list.uiParList, shown);
    EXPECT_EQ(ShownNames(list), (Names{"item0now", "item1now", "item2now"}));
}

// Runs a setting or a clearing inside the refresh pass of another setting, when some elements are
// already in the next buffer and others still wait in the current one.
TEST_F(ScrollListTest, AListSetOrClearedFromAnItemsRefreshLeavesNoElementBorrowedTwice) {
    struct Case {
        const char* name;
        bool clear;
    };
    for (const Case& c : {Case{"replaced", false}, Case{"cleared", true}}) {
        SCOPED_TRACE(c.name);
        ScrollViewControl& list = MakeList(c.name, 300, 200);
        list.SetTezUIList(Column(6, 300, 50));
        const auto fresh = [] { return Fresh(Column(6, 300, 50)); };
        auto next = fresh();
        for (const auto& par : *next) par->objName += "b";
        // The third new item, on its first refresh, swaps the list again (or clears it).
        auto& trigger = static_cast<TestPar&>(*(*next)[2]);
        bool fired = false;
        trigger.onRefresh = [&](TezUIBase&) {
            // One inner change is enough; a later refresh of the same descriptor must not start
            // another.
            if (fired) return;
            fired = true;
            if (c.clear) {
                list.ClearTezUIList();
            } else {
                list.SetTezUIList(fresh());
            }
        };
        list.SetTezUIList(next);
        ASSERT_TRUE(fired);
        ExpectAccounted(list);
        // A view of 200 shows item0 to item4, the last one touching the bottom edge.
        EXPECT_EQ(list.ShownElements().size(), c.clear ? 0u : 5u);
        // Nothing both shown and idle, nothing idle twice.
        std::set<platform::SceneObject*> idle;
        for (const auto& weak : UIClass::UiComBuffDic[kItem]) {
            // insert reports false for an object that is already in the set, so an element given
            // back twice fails here. Entries whose object is gone are passed over.
            if (const auto o = weak.lock()) EXPECT_TRUE(idle.insert(o.get()).second);
        }
        for (TezUIBase* e : list.ShownElements()) EXPECT_FALSE(idle.contains(e->Object()));
        // Later frames must not bring the replaced list back or upset the count.
        Engine::Step(2);
        ExpectAccounted(list);
    }
}

// A CanvasControl that a template can name as a component. It binds no fields, so the template
// needs to give none.
class MovingItem : public CanvasControl {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
};
// The motion counterpart, likewise without fields.
class ItemMotion : public EasyMotion {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
};

// Sends one element through the pool with its motion stopped and checks that borrowing it again
// lifts the stop. The element has to be a CanvasControl, as the pass resets motions for that type
// alone.
TEST_F(ScrollListTest, AnItemTakenFromThePoolHasItsMotionReleased) {
    constexpr const char* kMoving = "Prefab/Control/MovingItem.prefab";
    platform::ComponentTypes::Register<MovingItem>("MovingItem");
    platform::ComponentTypes::Register<ItemMotion>("ItemMotion");
    UIClass::uiPrefabList[kMoving] = platform::TemplateAsset::Parse(
        kMoving,
        R"({"name": "MovingItem", "rect": {}, "components": [{"type": "ItemMotion"}, {"type": "MovingItem"}]})");
    ScrollViewControl& list = MakeList("List", 300, 100);
    list.SetTezUIList(Column(1, 300, 50, kMoving));
    ASSERT_EQ(list.ShownElements().size(), 1u);
    TezUIBase* element = list.ShownElements()[0];
    auto* motion = element->Object()->GetComponent<ItemMotion>();
    ASSERT_NE(motion, nullptr);
    // The motion has found the control beside it on the same object, which is how a reset of the
    // control can reach it.
    EXPECT_EQ(motion->canvasControl, element);
    // Held when it went back, as the loading lock holds motions.
    motion->InitStop = true;
    list.ClearTezUIList();
    list.SetTezUIList(Fresh(Column(1, 300, 50, kMoving)));
    ASSERT_EQ(list.ShownElements().size(), 1u);
    // Without this the last check could pass on a different element whose motion had never been
    // stopped.
    ASSERT_EQ(list.ShownElements()[0], element) << "the same pooled element";
    EXPECT_FALSE(motion->InitStop);
}

// With ArrangeChildren on the content, the arrangement decides the size, and the content's rect
// and its control's Width and Height must agree with it.
TEST_F(ScrollListTest, AnArrangedContentSizesItselfToItsItems) {
    ScrollViewControl& list = MakeList<CanvasControl>("List", 300, 400);
    // Added before the list is set, so that the setting finds it.
    list.GetContentTf()->AddComponent<ArrangeChildren>();
    list.SetTezUIList(Column(3, 100, 50));
    auto* content = list.GetContentTf()->GetComponent<CanvasControl>();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->autoWidth);
    EXPECT_TRUE(content->autoHeight);
    // The extent of the arranged items, not the 100 x 150 of the descriptors.
    float right = 0;
    float bottom = 0;
    for (TezUIBase* e : list.ShownElements()) {
        const platform::RectTransform& r = e->GetRectTransform();
        // The far edges are worked out from the elements themselves. y is negative downwards, so
        // the lowest edge is the smallest value.
        right = std::max(right, r.AnchoredPosition().x + r.GetRect().width);
        bottom = std::min(bottom, r.AnchoredPosition().y - r.GetRect().height);
    }
    // Makes sure the arranged height differs from the descriptors' 3 x 50; otherwise the checks
    // below couldn't tell the two apart.
    EXPECT_NE(-bottom, 150);
    EXPECT_FLOAT_EQ(content->Width.val, right);
    EXPECT_FLOAT_EQ(content->Height.val, -bottom);
    EXPECT_FLOAT_EQ(list.GetContentRtf()->GetRect().height, -bottom);
}

// Lengthens a list by two items from two scroll positions. At 400, the end of the old range, it
// follows to the new end at 500; at 200 it stays where the reader was.
TEST_F(ScrollListTest, KeepBottomStaysAtTheEndOnlyWhenTheListWasThere) {
    struct Case {
        const char* name;
        float from;
        float expected;
    };
    // 10 items make 500 in a 100 view (range 400); 12 make 600 (range 500).
    const Case cases[] = {{"at the end", 400, 500}, {"above the end", 200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollViewControl& list = MakeList(c.name, 300, 100);
        list.keepBottom = true;
        list.SetTezUIList(Column(10, 300, 50));
        list.anchoredPosition({0, c.from});
        // Lets the list take in the new position before it is replaced.
        Engine::Step();
        list.SetTezUIList(Fresh(Column(12, 300, 50)));
        EXPECT_FLOAT_EQ(list.anchoredPosition().y, c.expected);
    }
}

// Centring across needs a list that scrolls one way. With both directions on, the request is
// logged as an error and the content stays at 0.
TEST_F(ScrollListTest, LockCentreAndTheCheckOfTheListKind) {
    ScrollViewControl& list = MakeList("List", 300, 100, 1);
    list.lackCenter = true;
    list.SetTezUIList(Column(4, 100, 50));
    // A vertical list is centred across: (300 - 100) / 2.
    EXPECT_FLOAT_EQ(list.anchoredPosition().x, 100);
    ScrollViewControl& both = MakeList("Both", 300, 100, 2);
    both.lackCenter = true;
    LogCapture log;
    both.SetTezUIList(Column(4, 100, 50));
    EXPECT_EQ(log.Count(LogType::Error, "横竖的滚动都开着"), 1);
    EXPECT_FLOAT_EQ(both.anchoredPosition().x, 0);

    auto mixed = Column(3, 100, 50);
    EXPECT_TRUE(ScrollViewControl::CaseListTypeSame(*mixed));
    (*mixed)[2]->compType = CompType::SECTIONS_COMP;
    EXPECT_FALSE(ScrollViewControl::CaseListTypeSame(*mixed));
    // An empty list has no types that could differ.
    EXPECT_TRUE(ScrollViewControl::CaseListTypeSame(ScrollItemList{}));
}

TEST(ScrollVSort, PacksTheSortAndSpaceTypes) {
    const int packed = ScrollVSort::SetSortType(3) | ScrollVSort::SetSpaceType(1);
    // 19 is 10011 in binary: the two values share one int without overlapping, so each getter gets
    // its own part back.
    EXPECT_EQ(packed, 19);
    EXPECT_EQ(ScrollVSort::GetSortType(packed), 3);
    EXPECT_EQ(ScrollVSort::GetSpaceType(packed), 1);
}

}  // namespace
}  // namespace tez::test
