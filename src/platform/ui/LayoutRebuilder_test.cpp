#include "platform/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include "platform/frame/Routine.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/UiTesting.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

using testing::AddChildren;
using testing::Placed;
using testing::PlacedIn;

// The test's locals outlive both routines.
Routine ReadLastAtTheEnd(const std::vector<RectTransform*>& children, float& left) {
    co_await EndOfFrame();
    left = PlacedIn(*children.back()).left;
}

Routine WidenAtTheEnd(RectTransform& element) {
    co_await EndOfFrame();
    element.SetSizeDelta({300, 100});
}

class LayoutRebuilderTest : public ::testing::Test {
  protected:
    // A row of 200 x 100 children, spacing 20, along the top of a screen canvas.
    static HorizontalLayoutGroup& RowOnACanvas() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        RectTransform& row = RectTransform::Of(*SceneObject::Create("row", canvas));
        row.SetAnchors({0, 1}, {1, 1});
        row.SetPivot({0, 1});
        row.SetSizeDelta({0, 100});
        auto* group = row.Object()->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(20);
        group->SetChildControlWidth(false);
        group->SetChildControlHeight(false);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        return *group;
    }
};

// The pass runs after the late pass and before the routines waiting for the end of the frame.
TEST_F(LayoutRebuilderTest, TheLayoutPassRunsOnceAFrameBeforeTheEndOfTheFrame) {
    test::FreshEngine engine;
    HorizontalLayoutGroup& group = RowOnACanvas();
    SceneObject& row = *group.Object();
    auto children = AddChildren(row, 2, {200, 100});
    EXPECT_EQ(PlacedIn(*children[1]).left, 860) << "centred as made: nothing is laid out outside a frame";
    Engine::Step();
    EXPECT_EQ(PlacedIn(*children[1]).left, 220);

    // Added by a late hook: laid out in the same frame, and seen so at its end.
    Hook late = Engine::AddLateFrameHook([&] {
        if (children.size() == 2) children.push_back(AddChildren(row, 1, {200, 100})[0]);
    });
    float seenAtTheEnd = -1;
    RoutineHandle watch = RoutineHost::Persistent().Start(ReadLastAtTheEnd(children, seenAtTheEnd));
    Engine::Step();
    EXPECT_EQ(seenAtTheEnd, 440);

    // A child's size changed at the end of a frame is laid out in the next frame.
    RoutineHandle grow = RoutineHost::Persistent().Start(WidenAtTheEnd(*children[0]));
    Engine::Step();
    EXPECT_EQ(PlacedIn(*children[1]).left, 220);
    Engine::Step();
    EXPECT_EQ(PlacedIn(*children[1]).left, 320);

    // A new screen width reaches the stretched row and the group in the same frame.
    group.SetChildAlignment(ChildAlignment::UpperRight);
    Screen::SetSize(1080, 1920);
    Engine::Step();
    EXPECT_EQ(PlacedIn(*children[2]), (Placed{1080 - 200, 0, 200, 100}));
}

// Rows that fit their children inside a column that stacks the rows: the rows' sizes are worked
// out before the column uses them, and the rows are placed before their children.
TEST_F(LayoutRebuilderTest, NestedGroupsAreLaidOutFromTheOutermostRoot) {
    RectTransform& column = testing::MakeBox("column", {1000, 1000});
    auto* stack = column.Object()->AddComponent<VerticalLayoutGroup>();
    stack->SetSpacing(10);
    stack->SetChildControlWidth(true);
    stack->SetChildControlHeight(true);
    stack->SetChildForceExpandWidth(false);
    stack->SetChildForceExpandHeight(false);
    std::vector<RectTransform*> rows;
    for (int count : {3, 1}) {
        RectTransform& row = testing::MakeBox("row", {5, 5}, column.Object());
        auto* group = row.Object()->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(20);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        AddChildren(*row.Object(), count, {1, 1}, {-1, -1}, {200, 40.0f * static_cast<float>(count)});
        rows.push_back(&row);
    }
    // Also a group of its own below an element that is not in a layout.
    RectTransform& loose = testing::MakeBox("loose", {300, 300}, rows[1]->Object());
    loose.Object()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform& inner = testing::MakeBox("inner", {300, 50}, loose.Object());
    inner.Object()->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
    const auto innerChildren = AddChildren(*inner.Object(), 2, {1, 1}, {-1, -1}, {100, 50});

    LayoutRebuilder::RebuildAll();
    EXPECT_EQ(PlacedIn(*rows[0]), (Placed{0, 0, 640, 120}));
    EXPECT_EQ(PlacedIn(*rows[1]), (Placed{0, 130, 200, 40}));
    EXPECT_EQ(PlacedIn(*RectTransform::Find(rows[0]->Object()->GetChild(2))), (Placed{440, 0, 200, 120}));
    EXPECT_EQ(PlacedIn(*innerChildren[1]), (Placed{100, 0, 100, 50}));
}

}  // namespace
}  // namespace tez::platform
