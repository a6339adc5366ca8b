/*
 * Runs one control through a sequence of arrow types, where each case starts from the state the
 * last one left, then tries a control that has neither arrow nor element.
 */
#include "ui/controls/TitleArrowControl.h"

#include <gtest/gtest.h>

#include "ui/framework/TezUIBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::SceneObject;
using platform::Vector3;

struct TitleArrowControlTest : test::UiTestFixture {};

TEST_F(TitleArrowControlTest, HiddenUpOrDown) {
    SceneObject* title = Box("Title", Box("Header", nullptr, 400, 30), 100, 30);
    auto* element = title->AddComponent<TezUIBase>();
    // The object starts 100 wide and the element asks for 60, so a final width of 60 proves that
    // the layout ran.
    element->Width = {60, SetType::Pixel};
    element->_widthUnit = SetType::Pixel;
    // The arrow sits two levels down, so the search has to look past direct children.
    SceneObject* arrow = Box("Img_arrow", Box("Icons", title, 30, 30), 10, 10);
    TitleArrowControl control(title);

    struct Case {
        int arrowType;
        bool shown;
        Vector3 scale;
    };
    // Hiding keeps the last scale; hiding twice stays hidden.
    const Case cases[] = {
        {0, true, {1, 1, 1}},    {1, true, {1, -1, 1}}, {-1, false, {1, -1, 1}},
        {-1, false, {1, -1, 1}}, {7, true, {1, -1, 1}}, {0, true, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrowType);
        control.SetArrowType(c.arrowType);
        EXPECT_EQ(control.Img_arrow, arrow);
        EXPECT_EQ(arrow->ActiveSelf(), c.shown);
        EXPECT_EQ(arrow->GetTransform().LocalScale(), c.scale);
    }
    // The control's element was laid out again.
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*title).SizeDelta().x, 60);
}

TEST_F(TitleArrowControlTest, NoArrowNoElement) {
    // Without a TezUIBase on the object the layout step is skipped too.
    TitleArrowControl control(Box("Title", nullptr, 100, 30));
    EXPECT_NO_THROW(control.SetArrowType(1));
    EXPECT_EQ(control.Img_arrow, nullptr);
}

}  // namespace
}  // namespace tez
