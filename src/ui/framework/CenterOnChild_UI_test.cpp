/*
 * Drives a carousel component directly and checks where it places the scroll content, which child
 * it takes as the centre, and how it scales and masks the children. The fixture builds a view with
 * a scroll area, a content box and the children, and adds the component last. A test then calls
 * StartLayout itself or lets the first engine step start the layout, and steps frames until the
 * motion flags drop. Expected positions are worked out by hand from the view size, child sizes and
 * spacing.
 */
#include "ui/framework/CenterOnChild_UI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using platform::RectTransform;
using platform::SceneObject;

// Chooses the layout group MakeCarousel puts on the content; None leaves the content without one,
// for the error case.
enum class Layout { Horizontal, Vertical, Grid, None };

class CenterOnChild : public UiTestFixture {
  protected:
    // A view of that size with a scroll area whose content holds children of the sizes given.
    CenterOnChild_UI* MakeCarousel(ScrollDir_UI dir, Layout layout, platform::Vector2 view,
                                   const std::vector<platform::Vector2>& children, float spacing = 20,
                                   bool autoStart = false) {
        // The tree is built first and the component configured last, with no frame stepped in
        // between, so the carousel's first frame already sees its children and the settings below.
        SceneObject* object = Box("View", nullptr, view.x, view.y);
        auto* area = object->AddComponent<platform::ScrollRect>();
        content = Box("Content", object, 0, 0);
        area->SetContent(&RectTransform::Of(*content));
        switch (layout) {
            case Layout::Horizontal:
                content->AddComponent<platform::HorizontalLayoutGroup>()->SetSpacing(spacing);
                break;
            case Layout::Vertical:
                content->AddComponent<platform::VerticalLayoutGroup>()->SetSpacing(spacing);
                break;
            case Layout::Grid: {
                auto* grid = content->AddComponent<platform::GridLayoutGroup>();
                // front() on an empty vector is undefined, hence the 100 by 100 fallback. One cell
                // size serves the whole grid, so the grid cases list children of equal size.
                grid->SetCellSize(children.empty() ? platform::Vector2{100, 100} : children.front());
                grid->SetSpacing({spacing, spacing});
                break;
            }
            case Layout::None:
                break;
        }
        // Children are made in list order, so children[i] becomes content child i, the index that
        // positions, masks and reports are checked by.
        for (size_t i = 0; i < children.size(); ++i)
            Box(("Item" + std::to_string(i)).c_str(), content, children[i].x, children[i].y);
        auto* carousel = object->AddComponent<CenterOnChild_UI>();
        carousel->Dir = dir;
        carousel->NeedAutoStartLayout = autoStart;
        // The callback captures the fixture and appends, so reported keeps the order in which
        // centres were announced; the carousel must not call it after the fixture is gone.
        carousel->centerChanged = [this](int index) { reported.push_back(index); };
        return carousel;
    }
    float ContentX() const { return content->GetTransform().LocalPosition().x; }
    // Ends a drag whose last movement was dx sideways. The y part stays 0, so this suits
    // horizontal carousels.
    static void EndDragBy(CenterOnChild_UI& carousel, float dx) {
        platform::PointerEventData data;
        data.delta = {dx, 0};
        carousel.OnEndDrag(data);
    }

    // Content of the carousel made last; another MakeCarousel call overwrites it.
    SceneObject* content = nullptr;
    std::vector<int> reported;
};

TEST_F(CenterOnChild, CentringPositionsFollowTheRowOrTheGrid) {
    struct Case {
        const char* name;
        ScrollDir_UI dir;
        Layout layout;
        platform::Vector2 view;
        std::vector<platform::Vector2> children;
        std::vector<float> expected;
    };
    // Across a row, a position is half the view minus the distance to the child's centre: 300 -
    // 100 = 200, then 220 less per child (200 wide plus 20 spacing), giving -20 and -240. With
    // mixed widths the step is both half widths plus the spacing, 50 + 20 + 150 = 220, so 250 is
    // followed by 30. Down a column the signs flip: 50 - 300 = -250, then 170 more gives -80.
    const Case cases[] = {
        {"three 200 wide, spacing 20, in 600",
         ScrollDir_UI::Horizontal,
         Layout::Horizontal,
         {600, 100},
         {{200, 50}, {200, 50}, {200, 50}},
         {200, -20, -240}},
        {"mixed widths",
         ScrollDir_UI::Horizontal,
         Layout::Horizontal,
         {600, 100},
         {{100, 50}, {300, 50}},
         {250, 250 - (20 + 150 + 50)}},
        {"a column",
         ScrollDir_UI::Vertical,
         Layout::Vertical,
         {100, 600},
         {{50, 100}, {50, 200}},
         {50 - 300, 50 - 300 + 20 + 100 + 50}},
        {"a grid across",
         ScrollDir_UI::Horizontal,
         Layout::Grid,
         {600, 100},
         {{150, 80}, {150, 80}},
         {300 - 75, 300 - 75 - 170}},
        {"a grid down",
         ScrollDir_UI::Vertical,
         Layout::Grid,
         {100, 600},
         {{80, 150}, {80, 150}},
         {75 - 300, 75 - 300 + 170}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CenterOnChild_UI* carousel = MakeCarousel(c.dir, c.layout, c.view, c.children);
        // A fresh capture for each case keeps one case's errors out of the next one's count.
        LogCapture log;
        carousel->StartLayout();
        EXPECT_EQ(log.Count(LogType::Error), 0);
        // A fatal check, because the loop below indexes _childrenPos by the expected count and
        // would read past the end of a shorter list.
        ASSERT_EQ(carousel->_childrenPos.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_FLOAT_EQ(carousel->_childrenPos[i], c.expected[i]) << i;
        // StartLayout must also lift the scroll area's own limits: centring the first child holds
        // the content at offsets such as 200, beyond its resting edge.
        EXPECT_EQ(carousel->Object()->GetComponent<platform::ScrollRect>()->GetMovementType(),
                  platform::ScrollRect::MovementType::Unrestricted);
        SceneObject::Destroy(carousel->Object());
    }
}

TEST_F(CenterOnChild, AWrongOrMissingSetUpIsLoggedAndLeavesNoPositions) {
    struct Case {
        const char* name;
        ScrollDir_UI dir;
        Layout layout;
        std::vector<std::string> errors;
    };
    // A horizontal view without a layout group expects two messages: the one for the missing group
    // and also the one about a vertical group.
    const Case cases[] = {
        {"a row across a vertical view",
         ScrollDir_UI::Vertical,
         Layout::Horizontal,
         {"错误：Vertical ScrollView正在使用HorizontalLayoutGroup"}},
        {"a column in a horizontal view",
         ScrollDir_UI::Horizontal,
         Layout::Vertical,
         {"错误：Horizontal ScrollView正在使用VerticalLayoutGroup"}},
        {"no layout group",
         ScrollDir_UI::Horizontal,
         Layout::None,
         {"错误：LayoutGroup Component为空", "错误：Horizontal ScrollView正在使用VerticalLayoutGroup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CenterOnChild_UI* carousel = MakeCarousel(c.dir, c.layout, {600, 600}, {{100, 100}});
        LogCapture log;
        carousel->StartLayout();
        // The total is compared as well as each message, so an extra, unlisted error fails the
        // case too.
        EXPECT_EQ(log.Count(LogType::Error), static_cast<int>(c.errors.size()));
        for (const std::string& error : c.errors) EXPECT_EQ(log.Count(LogType::Error, error), 1) << error;
        EXPECT_TRUE(carousel->_childrenPos.empty());
        SceneObject::Destroy(carousel->Object());
    }
    // Without a scroll area StartLayout has to stop at the first error: a total of one shows that
    // it does not go on to complain about the layout group.
    SceneObject* bare = Box("Bare", nullptr, 100, 100);
    auto* alone = bare->AddComponent<CenterOnChild_UI>();
    LogCapture log;
    alone->StartLayout();
    EXPECT_EQ(log.Count(LogType::Error, "错误：ScrollRect为空"), 1);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(CenterOnChild, AFlickSnapsToTheChildNearestItsExtendedDropPointAndTiesGoLow) {
    CenterOnChild_UI* carousel = MakeCarousel(ScrollDir_UI::Horizontal, Layout::Horizontal, {600, 100},
                                              {{200, 50}, {200, 50}, {200, 50}}, 20, true);
    // NeedAutoStartLayout is on here, so the first frame lays out and centres child 0 without a
    // StartLayout call.
    Engine::Step();
    EXPECT_EQ(reported, std::vector<int>{0}) << "child 0 centred when it starts";
    EXPECT_EQ(carousel->CurCenterChildItem(), content->GetChild(0));
    // The frame limit keeps a carousel that never settles from hanging the test; the position
    // check after it then fails instead.
    for (int i = 0; i < 60 && carousel->_isCentering; ++i) Engine::Step();
    EXPECT_NEAR(ContentX(), 200, 0.01f);

    platform::PointerEventData data;
    // Starting a drag drops the current centre, so there is no centre item until OnDrag or
    // OnEndDrag picks one again.
    carousel->OnBeginDrag(data);
    EXPECT_EQ(carousel->CurCenterChildItem(), nullptr);
    // The finger moved the content to 150; its last move was 30 px to the left.
    platform::Vector3 p = content->GetTransform().LocalPosition();
    // Moving the content by hand stands for the finger. At 150 it is 50 away from child 0's
    // position and 170 from child 1's, so dragging highlights child 0.
    p.x = 150;
    content->GetTransform().SetLocalPosition(p);
    carousel->OnDrag(data);
    EXPECT_EQ(carousel->_curCenterChildIndex, 0) << "the highlight follows the content";
    // The drop point is extended by the last movement times AccelerationPar: 150 - 300 = -150.
    // That is 90 from -240 but 130 from -20, so the snap skips child 1 and goes to child 2.
    EndDragBy(*carousel, -30);
    EXPECT_EQ(carousel->_curCenterChildIndex, 2) << "150 - 300 lies nearest -240";
    EXPECT_FLOAT_EQ(carousel->_targetPos, -240);
    for (int i = 0; i < 120 && carousel->_isCentering; ++i) Engine::Step();
    EXPECT_FALSE(carousel->_isCentering);
    EXPECT_NEAR(ContentX(), -240, 0.01f);
    EXPECT_EQ(reported.back(), 2);

    // Without the factor the same drop stays with the nearer child.
    p.x = 150;
    content->GetTransform().SetLocalPosition(p);
    // With a factor of 0 the drop point stays at 150, nearest to 200, although the movement is the
    // same -30.
    carousel->AccelerationPar = 0;
    EndDragBy(*carousel, -30);
    EXPECT_EQ(carousel->_curCenterChildIndex, 0);

    // Starts at a value that is no child's index, so the checks prove that the call writes it. At
    // -130 the distances to -20 and -240 are again both 110, and the lower index wins.
    int index = 5;
    EXPECT_FLOAT_EQ(carousel->FindClosestChildPos(90, index), 200) << "110 from both 200 and -20";
    EXPECT_EQ(index, 0);
    EXPECT_FLOAT_EQ(carousel->FindClosestChildPos(-130, index), -20);
    EXPECT_EQ(index, 1);
    // With no positions the search answers 0 and sets the index to -1, so a caller has to look at
    // the index to tell this from a real position of 0.
    carousel->_childrenPos.clear();
    EXPECT_FLOAT_EQ(carousel->FindClosestChildPos(10, index), 0);
    EXPECT_EQ(index, -1);
}

TEST_F(CenterOnChild, TheCentreGrowsAndItsMaskClearsWhileTheOthersDarken) {
    CenterOnChild_UI* carousel = MakeCarousel(ScrollDir_UI::Horizontal, Layout::Horizontal, {600, 100},
                                              {{200, 50}, {200, 50}, {200, 50}});
    std::vector<platform::Image*> masks;
    for (int i = 0; i < 3; ++i) {
        SceneObject* mask = SceneObject::Create("Mask", content->GetChild(i));
        masks.push_back(mask->AddComponent<platform::Image>());
        // Each mask starts at alpha 0.4, the value the masks away from the centre must still show
        // when scaling ends, while the centre's has to fade to 0.01 or less.
        masks.back()->SetColor({1, 1, 1, 0.4f});
        // Masks are paired with children by position in ChildMasks, so they are added in child
        // order.
        carousel->ChildMasks.push_back({ImageType_UI::Image, mask->Handle()});
    }
    carousel->AddMask = true;
    EXPECT_TRUE(carousel->MaskCheck());
    carousel->StartLayout();
    carousel->SetCenterChild(1);
    for (int i = 0; i < 200 && carousel->_isScaling; ++i) Engine::Step();
    EXPECT_FALSE(carousel->_isScaling) << "stops once the centre's mask is clear";
    EXPECT_LE(masks[1]->GetColor().a, 0.01f);
    EXPECT_NEAR(masks[0]->GetColor().a, 0.4f, 1e-4f);
    // The tolerance is wider than for the other children because scaling stops when the centre's
    // mask is clear, which can be slightly before the scale reaches 1.3.
    EXPECT_NEAR(content->GetChild(1)->GetTransform().LocalScale().x, 1.3f, 0.02f);
    EXPECT_NEAR(content->GetChild(0)->GetTransform().LocalScale().y, 1, 1e-4f);

    // Without masks switched on, every mask is made clear.
    carousel->AddMask = false;
    // Scaling has already stopped, so changing AddMask alone would not be applied; ScaleChanged
    // sets it going again. One frame then has to bring each mask to exactly 0, with no gradual
    // fade.
    carousel->ScaleChanged();
    Engine::Step();
    for (platform::Image* mask : masks) EXPECT_FLOAT_EQ(mask->GetColor().a, 0);
}

TEST_F(CenterOnChild, MissingMasksAreLoggedOnceAndStopBeingDriven) {
    CenterOnChild_UI* carousel = MakeCarousel(ScrollDir_UI::Horizontal, Layout::Horizontal, {600, 100},
                                              {{200, 50}, {200, 50}, {200, 50}});
    SceneObject* mask = SceneObject::Create("Mask", content->GetChild(0));
    mask->AddComponent<platform::Image>();
    carousel->ChildMasks.push_back({ImageType_UI::Image, mask->Handle()});
    carousel->AddMask = true;
    EXPECT_FALSE(carousel->MaskCheck()) << "fewer masks than children";
    carousel->StartLayout();
    carousel->SetCenterChild(0);
    // Captured only now, so the count covers just the five frames. The first failed check switches
    // AddMask off, which is why the later frames do not log again.
    LogCapture log;
    Engine::Step(5);
    EXPECT_EQ(log.Count(LogType::Error, "错误：没有找到遮罩资源或者部分子组件缺少遮罩资源"), 1);
    EXPECT_FALSE(carousel->AddMask);

    // Three entries may share one image: the check asks for enough entries with a living image,
    // not for different ones.
    carousel->ChildMasks.assign(3, ScrollViewImage{ImageType_UI::Image, mask->Handle()});
    EXPECT_TRUE(carousel->MaskCheck());
    // The entries hold handles, so after the object is destroyed they no longer lead to an image
    // and the check fails although the list is still long enough.
    SceneObject::Destroy(mask);
    EXPECT_FALSE(carousel->MaskCheck()) << "a mask whose image went";
    // A null target must be ignored; getting past this call is the whole check.
    CenterOnChild_UI::SetChildOpacity(nullptr, 1);
}

TEST_F(CenterOnChild, TemplatesSetItsSettings) {
    // The template names its component by a string, so the type has to be registered before the
    // template is instantiated.
    RegisterUiFramework();
    const auto asset = platform::TemplateAsset::Parse(
        "Prefab/Control/Carousel.prefab",
        R"({"name": "Carousel", "rect": {}, "components": [{"type": "CenterOnChild_UI", "fields":
            {"Dir": 1, "AccelerationPar": 5, "AddMask": true, "NeedAutoStartLayout": false, "MaskOpacity": 0.5}}]})");
    SceneObject* made = asset->Instantiate(nullptr);
    const auto* carousel = made->GetComponent<CenterOnChild_UI>();
    // Fatal, since the checks below dereference the component. In the template Dir is a number,
    // and 1 is read as Vertical.
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->Dir, ScrollDir_UI::Vertical);
    EXPECT_FLOAT_EQ(carousel->AccelerationPar, 5);
    EXPECT_TRUE(carousel->AddMask);
    EXPECT_FALSE(carousel->NeedAutoStartLayout);
    EXPECT_FLOAT_EQ(carousel->MaskOpacity, 0.5f);
    SceneObject::Destroy(made);
}

}  // namespace
}  // namespace tez::test
