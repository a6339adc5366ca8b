/*
 * Drives a live scroll list through its position calls and compares where the content ends up.
 * Most tests walk a table of cases; those sharing the fixture's list move to a known position in
 * each case, because the list keeps its state between them. Direct scrolls are checked at once,
 * while elements for a moved view, resizes and drags need engine steps before their results show.
 * Captured warnings count how often a routine scrolled or rearranged.
 */
#include <gtest/gtest.h>

#include "platform/frame/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ScrollListTestFixture.h"
#include "ui/controls/ScrollViewControl.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using platform::Vector2;

// A 300 x 400 view over 20 items of 300 x 50: content 1000 high, vertical range 600.
class ScrollPositionTest : public ScrollListTest {
  protected:
    ScrollPositionTest() : list(MakeList("List", 300, 400)), items(Column(20, 300, 50)) {
        list.SetTezUIList(items);
    }
    ScrollViewControl& list;
    // Shared with the list, which does not copy it, so a test can rename a descriptor in place.
    std::shared_ptr<ScrollItemList> items;
};

TEST_F(ScrollPositionTest, ClampingIntoTheScrollRange) {
    EXPECT_EQ(list.GetScrollMaxVal(), (Vector2{0, 600}));
    struct Case {
        Vector2 to;
        Vector2 expected;
    };
    const Case cases[] = {
        {{50, -20}, {0, 0}},
        {{-30, 250}, {0, 250}},  // the content is no wider than the view
        {{0, 900}, {0, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.y);
        list.ScrollTo(c.to);
        EXPECT_EQ(list.GetScrollNowVal(), c.expected);
    }
    list.ResetScrollPos();
    EXPECT_EQ(list.GetScrollNowVal(), (Vector2{0, 0}));
    EXPECT_EQ(list.previousShowFirst, -1);
}

TEST_F(ScrollPositionTest, BringingASpanIntoViewMovesTheLeast) {
    struct Case {
        const char* name;
        float from;
        float y, h;
        float expected;
    };
    // Traced: 700 + 200 - 400 = 500; 300 is cut to the top at 100; 400..450 already lies in
    // 300..700; for 200..800 the bottom asks for 400, then the top limit brings it to 200.
    const Case cases[] = {
        {"bottom edge to the view's bottom", 0, 700, 200, 500},
        {"top edge to the view's top", 300, 100, 50, 100},
        {"already inside", 300, 400, 50, 300},
        {"taller than the view: its top wins", 0, 200, 600, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.anchoredPosition({0, c.from});
        list.ScrollToY(c.y, c.h);
        EXPECT_FLOAT_EQ(list.anchoredPosition().y, c.expected);
    }
    // Across: the left edge first, the right edge for a span wider than the view.
    list.anchoredPosition({0, 0});
    list.ScrollToX(500, 100);
    EXPECT_FLOAT_EQ(list.anchoredPosition().x, -300);
    // From -300 the left edge first moves x to -100, then the right edge, 100 + 500 - 300 = 300,
    // pulls it back.
    list.ScrollToX(100, 500);
    EXPECT_FLOAT_EQ(list.anchoredPosition().x, -300);
}

TEST_F(ScrollPositionTest, ScrollToANamedItemByEachMatchingRule) {
    (*items)[12]->objName = "OnClickGeneral|12";
    struct Case {
        const char* wanted;
        int fuzzyMatching;
        std::vector<std::string> controlList;
        float expectedY;
    };
    // An exact match fails on the full name with its suffix, so y stays 0. In the fallback case
    // "none" finds nothing and item15, 750..800, needs 800 - 400 = 400.
    const Case cases[] = {
        {"OnClickGeneral", 1, {}, 250},  // item 12 spans 600..650: its bottom at the view's bottom
        {"OnClickGeneral", 0, {}, 0},   {"OnClick*|1?", 2, {}, 250}, {"missing", 0, {"none", "item15"}, 400},
        {"anything", 3, {}, 0},  // every item matches: the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wanted) + " " + std::to_string(c.fuzzyMatching));
        list.anchoredPosition({0, 0});
        LogCapture log;
        list.ScrollToObj(c.wanted, c.fuzzyMatching, c.controlList);
        EXPECT_FLOAT_EQ(list.anchoredPosition().y, c.expectedY);
        // Passes the routine's 0.1 second wait, so it compares the geometry; the second step would
        // expose another scroll. The exact case finds no item and logs nothing, hence at most one.
        Engine::StepSeconds(0.1);
        Engine::StepSeconds(0.1);
        // The geometry held still: one scroll, then the routine ended.
        EXPECT_LE(log.Count(LogType::Warning, "滚动到UIPar"), 1);
    }
}

TEST_F(ScrollPositionTest, ScrollToAShownObject) {
    // The view shows 170..570; item11 (550..600) is cut by its bottom edge.
    list.anchoredPosition({0, 170});
    // The refresh pass has to create item11 at the new position before it can be found.
    Engine::Step();
    platform::SceneObject* shown = nullptr;
    for (TezUIBase* e : list.ShownElements()) {
        if (e->objName == "item11") shown = e->Object();
    }
    ASSERT_NE(shown, nullptr);
    list.ScrollToObj(shown);
    EXPECT_FLOAT_EQ(list.anchoredPosition().y, 200);
    // Already inside: nothing moves.
    list.ScrollToObj(shown);
    EXPECT_FLOAT_EQ(list.anchoredPosition().y, 200);
}

TEST_F(ScrollPositionTest, AnItemGrowingAboveTheViewKeepsTheVisibleItemsStill) {
    // item4 (200..250) is cut by the view's top at 220; item8 (400..450) is inside.
    struct Case {
        const char* name;
        const char* item;
        float expectedY;
    };
    // The 40 pixels item4 gains lie above the visible items, so the position moves from 220 to
    // 260; item8 grows inside the view and leaves it alone.
    const Case cases[] = {{"above", "item4", 260}, {"inside", "item8", 220}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollViewControl& l = MakeList(c.name, 300, 400);
        auto column = Column(20, 300, 50);
        auto ds = std::make_shared<SVSortDS>();
        l.SetTezUIListAndAutoSort(column, true, true, false, ds);
        l.anchoredPosition({0, 220});
        Engine::Step();
        LogCapture log;
        l.SetItemSize(c.item, {300, 90});
        // The repeat finds the size already set, so one rearrangement serves all three calls.
        l.SetItemSize(c.item, {300, 90});
        l.SetItemSize("item9", {300, 50});  // the same size: nothing
        Engine::Step();
        EXPECT_EQ(log.Count(LogType::Warning, "有东西尺寸变了，需要重新排序。False"), 1);
        EXPECT_FLOAT_EQ(l.anchoredPosition().y, c.expectedY);
        EXPECT_FLOAT_EQ(l.GetContentRtf()->GetRect().height, 1040);
        Engine::Step(3);
        EXPECT_EQ(log.Count(LogType::Warning, "有东西尺寸变了"), 1);
    }
}

TEST_F(ScrollPositionTest, MarginsAndRightAlignmentTakeEffectAtTheNextSetting) {
    list.SetAreaSpaceTop(10.0f);
    list.SetAreaSpaceLeft(ValType{10, SetType::Percent});  // of the list's parent, 800 wide
    list.SetAreaSpaceBottom(20.0f);
    list.SetAreaSpaceRight(5.0f);
    EXPECT_EQ(list.areaStartSize, (Vector2{80, 10}));
    list.SetTezUIList(Fresh(Column(2, 100, 50)));
    // 80 + 100 + 5 across and 10 + 2 * 50 + 20 down.
    EXPECT_EQ(list.maxWH, (Vector2{185, 130}));
    EXPECT_EQ(ShownNames(list).size(), 2u);
    EXPECT_EQ(list.ShownElements().front()->GetRectTransform().AnchoredPosition().y, -10.0f);

    ScrollViewControl& right = MakeList("Right", 300, 400);
    right.SetRightScroll(true);
    auto narrow = Column(2, 100, 50);
    right.SetTezUIList(narrow);
    // 300 - 100 is left over; the shift is written into the caller's descriptors.
    EXPECT_FLOAT_EQ(right.rightMoveVal, 200);
    EXPECT_FLOAT_EQ((*narrow)[0]->X.val, 200);
    EXPECT_FLOAT_EQ(right.maxWH.x, 300);
}

TEST_F(ScrollPositionTest, PullingPastAnEdgeCallsBackAtTheDragsEndOrAtOnce) {
    // Elastic movement lets a drag carry the content past its edge, which the callback needs.
    list.GetScrollRect()->SetMovementType(platform::ScrollRect::MovementType::Elastic);
    struct Case {
        const char* name;
        bool now;
        Vector2 drag;
        Vector2 direction;
    };
    const Case cases[] = {
        {"past the top, at the end", false, {0, -120}, {0, -1}},
        {"past the top, at once", true, {0, -120}, {0, -1}},
        {"inside the range", false, {0, 60}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector2> calls;
        list.SetOutCallback([&](Vector2 d) { calls.push_back(d); }, {0, 20}, 0, c.now);
        list.anchoredPosition({0, 0});
        Engine::Step();
        Drag("Canvas/Root/List", c.drag, 4);
        const std::vector<Vector2> expected =
            c.direction == Vector2{0, 0} ? std::vector<Vector2>{} : std::vector<Vector2>{c.direction};
        if (c.now) {
            // With an interval of 0 the callback may come again during the drag, so just the first
            // is checked.
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.front(), c.direction);
        } else {
            EXPECT_EQ(calls, expected);
        }
        EXPECT_FALSE(list.isDragging);
        // The callback holds a reference to calls, so it must go before that vector does; the
        // steps after it let the content spring back before the next case.
        list.ClearOutCallback();
        Engine::Step(30);
    }
    // The bounds of -1 and 1 count as zero, and the second argument has no effect.
    EXPECT_TRUE(ScrollViewControl::IsZero(-1));
    EXPECT_FALSE(ScrollViewControl::IsZero(1.5f, 7));
}

}  // namespace
}  // namespace tez::test
