/*
 * Checks the number, bar width and picture that SetProgress produces, then its handling of bad
 * styles and absent parts. The parts are real controls below a plain root object, and the control
 * under test is built directly on that root and finds them by name. Expected widths are the ratio
 * times the default contentWidth of 105.6, so 5 of 10 gives 52.8 percent.
 */
#include "ui/controls/CommonProgressControl.h"

#include <gtest/gtest.h>

#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/PreRichText.h"

namespace tez {
namespace {

using platform::SceneObject;

// The bar sits one level deeper than the number, so the lookup has to search below the direct
// children. The track's width of 200 is what the percentages are taken from.
struct CommonProgressControlTest : test::ControlsTest {
    // A 200-wide bar track holding the bar, and the number beside it.
    CommonProgressControlTest() {
        root = Box("Progress", nullptr, 300, 40);
        SceneObject* track = Box("Track", root, 200, 20);
        content = Box("Img_content", track, 200, 20)->AddComponent<ImageControl>();
        num = MakePreRichText("PreText_Num", root, 60, 20);
    }
    SceneObject* root = nullptr;
    ImageControl* content = nullptr;
    PreRichText* num = nullptr;
};

TEST_F(CommonProgressControlTest, BarWidthPictureAndNumber) {
    struct Case {
        const char* name;
        int num0, num1, imgType;
        float percent;
        const char* picture;
    };
    // The picture turns on num0 < num1 alone: 3 of 0 is not less and so counts as full although
    // its bar is empty. Style 1 uses entries 2 and 3 of the table, so 1 of 4 picks entry 3.
    const Case cases[] = {
        {"half of style 0 is partial", 5, 10, 0, 52.8f, "Image/UI/Public/Common[blood_bar_02]"},
        {"over the top is capped and full", 12, 10, 1, 105.6f, "Image/UI/Public/Common[bar_bl_0]"},
        {"no total is empty with the full picture", 3, 0, 0, 0, "Image/UI/Public/Common[blood_bar_0]"},
        {"exactly full", 10, 10, 1, 105.6f, "Image/UI/Public/Common[bar_bl_0]"},
        {"partial of style 1", 1, 4, 1, 26.4f, "Image/UI/Public/Common[bar_bl_2]"},
        // The ratio is kept below 0 as authored.
        {"negative count", -5, 10, 0, -52.8f, "Image/UI/Public/Common[blood_bar_02]"},
    };
    // One control serves all cases, so each call must replace the width, unit and picture left by
    // the one before.
    CommonProgressControl control(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.SetProgress(c.num0, c.num1, c.imgType);
        EXPECT_EQ(ShownBelow(num), std::to_string(c.num0));
        EXPECT_EQ(content->Width.unit, SetType::Percent);
        EXPECT_FLOAT_EQ(content->Width.val, c.percent);
        EXPECT_EQ(content->tmpImageName, c.picture);
        // The layout pass put the width in pixels of the 200-wide track.
        EXPECT_NEAR(platform::RectTransform::Of(*content->Object()).SizeDelta().x, 2 * c.percent, 0.01f);
    }
}

TEST_F(CommonProgressControlTest, StyleOutsideTheTableAndMissingParts) {
    CommonProgressControl control(root);
    // Style 2 would need entry 5 of a table of four. Style -1 is caught by its own test, before
    // the conversion to an unsigned index.
    EXPECT_THROW(control.SetProgress(1, 2, 2), std::out_of_range);
    EXPECT_THROW(control.SetProgress(1, 2, -1), std::out_of_range);

    // Style 0 is valid, so these calls get past the range check and reach the lookups, which find
    // nothing below an empty object or a null one.
    CommonProgressControl bare(Box("Bare", nullptr, 10, 10));
    EXPECT_NO_THROW(bare.SetProgress(1, 2, 0));
    CommonProgressControl none(nullptr);
    EXPECT_NO_THROW(none.SetProgress(1, 2, 0));
}

}  // namespace
}  // namespace tez
