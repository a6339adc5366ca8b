/*
 * Exercises the container through whole layout passes on a small scene built by the fixture, then
 * reads back the rectangle, scale, image and motion state. Most cases set public fields, call
 * AdjustInfo and compare the result with numbers worked out from a 1000 x 800 parent. Recorded
 * units matter throughout: a pass converts a value whose unit differs from the recorded one, so
 * the helper aligns them before the first pass. Frame stepping appears where work is put off to
 * the frame's end or where a motion needs time.
 */
#include "ui/framework/CanvasControl.h"

#include <gtest/gtest.h>

#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/framework/AdjustSize.h"
#include "ui/framework/EasyMotion.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::RectTransform;
using platform::SceneObject;
using LockType = TezUIBase::LockType;

struct CanvasControlTest : UiTestFixture {
    SceneObject* parent = nullptr;

    void TearDown() override { UiTestFixture::TearDown(); }
    void SetUp() override {
        UiTestFixture::SetUp();
        // These sizes are the base of the expected numbers below: the 1000 gives the sized element
        // its width and the 800 its percentage height.
        parent = Box("parent", Box("root", nullptr, 2000, 2000), 1000, 800);
    }
    // A container of w x h pixels at the parent's top-left corner.
    CanvasControl* Container(const char* name, float w, float h, SceneObject* under = nullptr) {
        return Laid(Box(name, under != nullptr ? under : parent, 10, 10)->AddComponent<CanvasControl>(), w,
                    h);
    }
    // Gives the container a fixed pixel rectangle and runs one pass. The units are recorded before
    // AdjustInfo, otherwise w and h could be converted from the units the container had before
    // instead of being taken as pixels.
    static CanvasControl* Laid(CanvasControl* c, float w, float h) {
        c->InitEdit();
        c->X = ValType(0, SetType::Pixel);
        c->Y = ValType(0, SetType::Pixel);
        c->Width = ValType(w, SetType::Pixel);
        c->Height = ValType(h, SetType::Pixel);
        Recorded(c);
        c->AdjustInfo(true);
        return c;
    }
    // The units as given, not converted from the ones before.
    static void Recorded(TezUIBase* ui) {
        ui->_xUnit = ui->X.unit;
        ui->_yUnit = ui->Y.unit;
        ui->_widthUnit = ui->Width.unit;
        ui->_heightUnit = ui->Height.unit;
    }
    static platform::Vector3 Scale(CanvasControl* c) { return c->GetRectTransform().LocalScale(); }
};

// 200 x 100 pixels holding content of 2 x 1 times its own size.
TEST_F(CanvasControlTest, TheLockRuleTiesTheScaleFactors) {
    // The two raw factors are 2 and 1. With free each axis keeps its own, byMin and byMax take the
    // smaller or larger for both, byMid takes the mean (2 + 1) / 2 = 1.5, and byWidth and byHeight
    // copy the factor of their axis to the other.
    struct Case {
        LockType lock;
        float x, y;
    } cases[] = {
        {LockType::free, 2, 1},        {LockType::byMin, 1, 1},   {LockType::byMax, 2, 2},
        {LockType::byMid, 1.5f, 1.5f}, {LockType::byWidth, 2, 2}, {LockType::byHeight, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lock));
        CanvasControl* box = Container("box", 200, 100);
        box->componentWidth = ValType(2, SetType::SameScale);
        box->componentHeight = ValType(1, SetType::SameScale);
        box->sizeLockType = c.lock;
        box->AdjustInfo(true);
        EXPECT_FLOAT_EQ(box->mScaleX, c.x);
        EXPECT_FLOAT_EQ(box->mScaleY, c.y);
        EXPECT_FLOAT_EQ(Scale(box).x, c.x);
        EXPECT_FLOAT_EQ(Scale(box).y, c.y);
        // Each rule gets a fresh container, so no scale or recorded unit is carried from one case
        // into the next.
        SceneObject::Destroy(box->Object());
    }
}

TEST_F(CanvasControlTest, AUnitChangeKeepsTheContentPixelsAndAnEmptyContainerItsScale) {
    CanvasControl* box = Container("box", 200, 100);
    box->componentWidth = ValType(2, SetType::SameScale);
    box->AdjustInfo(true);
    ASSERT_FLOAT_EQ(Scale(box).x, 2);
    // Only the unit changes; the value is still 2 until the pass sees that the recorded unit is
    // SameScale. It then converts 2 x 200 own pixels to 400 and records Pixel, and the factor
    // stays 400 / 200 = 2.
    box->componentWidth.unit = SetType::Pixel;
    box->AdjustInfo(true);
    EXPECT_FLOAT_EQ(box->componentWidth.val, 400);
    EXPECT_EQ(box->_componentWidthUint, SetType::Pixel);
    EXPECT_FLOAT_EQ(Scale(box).x, 2);

    // Width 0: no scale and no image step.
    auto* image = box->Object()->AddComponent<platform::Image>();
    // The image starts disabled while the name set below would switch it on, so finding it still
    // disabled shows that the pass left out the image step.
    image->SetEnabled(false);
    box->objName = "BtnBox";
    box->Width = ValType(0, SetType::Pixel);
    // A content width of 9 makes a skipped pass visible: the factor has to remain the earlier 2,
    // as there is no own width to divide by.
    box->componentWidth = ValType(9, SetType::Pixel);
    box->AdjustInfo(true);
    EXPECT_FLOAT_EQ(Scale(box).x, 2);
    EXPECT_FLOAT_EQ(box->mScaleX, 2);
    EXPECT_FALSE(image->Enabled());
}

TEST_F(CanvasControlTest, TheImageIsTheClickAreaOfANamedElementUntilPinned) {
    CanvasControl* box = Container("box", 200, 100);
    auto* image = box->Object()->AddComponent<platform::Image>();
    image->SetEnabled(false);
    box->objName = "BtnBox";
    box->AdjustInfo(true);
    EXPECT_TRUE(image->Enabled());
    // One condition is taken away at a time: first the mouse events with the name kept, then the
    // name with the mouse events back on. Either one missing is enough to disable the image.
    box->mouseEvent = false;
    box->AdjustInfo(true);
    EXPECT_FALSE(image->Enabled()) << "no mouse events, no click area";
    box->mouseEvent = true;
    box->objName = "";
    box->AdjustInfo(true);
    EXPECT_FALSE(image->Enabled());
    // The name is still empty here, so an unpinned image would be disabled again by the next pass.
    // The pin is what keeps it enabled.
    box->SetImageEnable(true, true);
    box->AdjustInfo(true);
    EXPECT_TRUE(image->Enabled()) << "pinned";
}

TEST_F(CanvasControlTest, AutoHeightCountsTheActiveChildren) {
    auto* box = Box("auto", parent, 10, 10)->AddComponent<CanvasControl>();
    box->InitEdit();
    box->X = ValType(0, SetType::Pixel);
    box->Y = ValType(0, SetType::Pixel);
    box->Width = ValType(300, SetType::Pixel);
    Recorded(box);
    box->autoHeight = true;
    // The height runs from the container's top to the lowest active edge: a ends at 100, b at 120
    // + 80 = 200. The inactive child would reach 450, so counting it would show at once.
    struct Child {
        const char* name;
        float y, h;
        bool active;
    } children[] = {{"a", 0, 100, true}, {"b", -120, 80, true}, {"hidden", -400, 50, false}};
    for (const Child& c : children) {
        SceneObject* o = Box(c.name, box->Object(), 50, c.h);
        RectTransform::Of(*o).SetAnchoredPosition({0, c.y});
        o->SetActive(c.active);
    }
    box->AdjustInfo(true);
    EXPECT_FLOAT_EQ(box->Height.val, 200);
    EXPECT_EQ(box->Height.unit, SetType::Pixel);
    EXPECT_FLOAT_EQ(box->GetRectTransform().SizeDelta().y, 200);
}

TEST_F(CanvasControlTest, AutoSizeContainersAreReMeasuredByTheirChildren) {
    SceneObject* o = Box("auto", parent, 10, 10);
    // The object stays inactive until the container and the child have their fields, so the first
    // passes work with the final values and not with defaults.
    o->SetActive(false);
    auto* box = o->AddComponent<CanvasControl>();
    box->autoWidth = true;
    SceneObject* childObject = Box("child", o, 10, 10);
    auto* child = childObject->AddComponent<TezUIBase>();
    child->X = ValType(0, SetType::Pixel);
    child->Y = ValType(0, SetType::Pixel);
    child->Width = ValType(120, SetType::Pixel);
    child->Height = ValType(10, SetType::Pixel);
    Recorded(child);
    o->SetActive(true);
    // The container is measured at the end of the frame, after the child's pass, so its width can
    // be read only once a frame has run.
    platform::Engine::Step();
    EXPECT_FLOAT_EQ(box->Width.val, 120)
        << "the child's first pass asked for the container's at the frame's end";
    child->Width = ValType(150, SetType::Pixel);
    // No frame is stepped this time: the child's own pass has to lay out the container before it
    // returns.
    child->AdjustInfo(false, false);
    EXPECT_FLOAT_EQ(box->Width.val, 150) << "the child's pass laid the container out again";
}

TEST_F(CanvasControlTest, ClearUITakesTheGrayAway) {
    CanvasControl* box = Container("box", 200, 100);
    box->SetGrayTrue();
    // Checked before the clear as well, so that the last expectation cannot hold merely because
    // the gray was never set.
    EXPECT_TRUE(box->GetGrayTmp());
    box->ClearUI();
    EXPECT_FALSE(box->GetGrayTmp());
}

TEST_F(CanvasControlTest, AdjustSizeTakesSiblingsAndTheOwnOffsetOff) {
    CanvasControl* side = Container("side", 200, 50);
    side->UIID = "side";
    side->X = ValType(500, SetType::Pixel);
    Recorded(side);
    side->AdjustInfo(true);
    SceneObject* o = Box("sized", parent, 10, 10);
    o->SetActive(false);
    auto* ui = o->AddComponent<TezUIBase>();
    ui->X = ValType(40, SetType::Pixel);
    ui->Y = ValType(0, SetType::Pixel);
    auto* sizer = o->AddComponent<AdjustSize>();
    // The width starts from the parent's 1000 and loses the element's own X of 40 and the
    // sibling's width of 200, which leaves 760. The sibling's X of 500 plays no part. The height
    // is 50 percent of 800.
    sizer->decWidth = "selfX,side";
    sizer->decHeight = "nobody";
    sizer->height = ValType(50, SetType::Percent);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(ui->Width.val, 760);
    EXPECT_FLOAT_EQ(ui->Height.val, 400) << "an entry that names no sibling takes nothing off";
    EXPECT_FLOAT_EQ(ui->GetRectTransform().SizeDelta().x, 760);

    // The same subtraction on the wider parent gives 1200 - 40 - 200 = 960, recomputed when the
    // event arrives.
    RectTransform::Of(*parent).SetSizeDelta({1200, 800});
    Notice::DispatchEvent("ResolutionChangeEvent");
    EXPECT_FLOAT_EQ(ui->Width.val, 960);
    SceneObject::Destroy(o);
    // The removed components are released before the event is sent again, so a listener left
    // registered would be called for a component that no longer exists.
    platform::SceneObject::FreeRemovedComponents();
    EXPECT_NO_THROW(Notice::DispatchEvent("ResolutionChangeEvent")) << "the listener went with the component";
}

TEST_F(CanvasControlTest, TheContainerDrivesItsMotionHoldsResetsAndClearsIt) {
    // A layout without a motion on the object settles the lookup from -1 to 0.
    EXPECT_EQ(Container("plain", 200, 100)->MotionType(), 0);

    // A fade-in move from 100 pixels to the left over 300 ms, found at the first layout.
    SceneObject* object = Box("moved", parent, 10, 10);
    // The motion is added before the container's first layout because the lookup is done once and
    // its answer is kept.
    auto* motion = object->AddComponent<EasyMotion>();
    motion->startX = ValType(-100, SetType::Pixel);
    motion->startScale = {1, 1};
    motion->motionTime = 0.3F;
    motion->alphaType = 1;
    CanvasControl* box = Laid(object->AddComponent<CanvasControl>(), 200, 100);
    ASSERT_EQ(box->MotionType(), 1);
    EXPECT_EQ(motion->canvasControl, box);
    EXPECT_EQ(motion->motionRT, &box->GetRectTransform());
    auto* group = object->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "a canvas group is added for the fade";
    EXPECT_EQ(motion->motionCG, group);
    const auto x = [&] { return box->GetRectTransform().AnchoredPosition().x; };

    // Half of the 0.3 seconds brings the move from -100 to -50, while the alpha has already
    // reached 0.75.
    platform::Engine::StepSeconds(0.15);
    EXPECT_NEAR(x(), -50, 0.5);
    EXPECT_NEAR(group->Alpha(), 0.75, 0.01);

    // Without the hold, another 0.1 seconds would bring the position to about -17, well outside
    // the tolerance.
    motion->InitStop = true;
    platform::Engine::StepSeconds(0.1);
    EXPECT_NEAR(x(), -50, 0.5) << "a held motion does not move";

    // A reset releases the hold and brings back the rest state; the next layout starts anew.
    box->ResetEasyMotion(true, false);
    // The reset alone puts the element at its rest position 0; the start offset of -100 returns
    // only with the layout pass after it.
    EXPECT_FALSE(motion->InitStop);
    EXPECT_FLOAT_EQ(x(), 0);
    box->AdjustInfo(true);
    EXPECT_FLOAT_EQ(x(), -100);
    platform::Engine::StepSeconds(0.3);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    // Parked half way: the end state is applied.
    box->ResetEasyMotion(true, false);
    box->AdjustInfo(true);
    platform::Engine::StepSeconds(0.1);
    // Makes sure the motion really is under way, so that the 0 after ClearUI comes from applying
    // the end state and not from a motion that had finished.
    ASSERT_LT(x(), -1);
    box->ClearUI();
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    // A motion taken off the object is no longer touched.
    box->ResetEasyMotion(true, false);
    box->AdjustInfo(true);
    object->RemoveComponent(motion);
    // 7 is neither the start position nor the rest position, so a write by the removed motion
    // would show. The frame step, the reset and SetMotionValue are the three paths that could
    // reach it.
    box->GetRectTransform().SetAnchoredPosition({7, 0});
    platform::Engine::StepSeconds(0.1);
    box->ResetEasyMotion(true, true);
    box->SetMotionValue();
    EXPECT_FLOAT_EQ(x(), 7);
}

}  // namespace
}  // namespace tez::test
