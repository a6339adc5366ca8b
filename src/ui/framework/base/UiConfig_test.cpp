/*
 * Pins the density, canvas rectangle and card-grid arithmetic with tables of cases. The fixture
 * clears the static state of UiConfig, TezSceneBase and AppDevice around each test, and the tables
 * that measure the device clear it again for each row. Device size and insets go in through
 * AppDevice, density and orientation through Screen. The scene root's size is set directly,
 * because dpc and IsHorizontal read that one.
 */
#include "ui/framework/base/UiConfig.h"

#include <gtest/gtest.h>

#include "app/AppDevice.h"
#include "platform/scene/Screen.h"

namespace tez {
namespace {

struct UiConfigFixture : ::testing::Test {
    // Resetting before as well as after keeps values left by other tests in the process out of the
    // first measurement.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        UiConfig::ResetForTests();
        TezSceneBase::ResetForTests();
        AppDevice::ResetForTests();
    }
};

// One zero among width, height and measured density is enough for the fallback of 120.
TEST_F(UiConfigFixture, DpcFallsBackUntilScreenAndDensityAreKnown) {
    struct Case {
        int w, h;
        float measured, dpc;
    } cases[] = {
        {0, 0, 0, 120}, {0, 0, 160, 120}, {1920, 0, 160, 120}, {1920, 1080, 0, 120}, {1920, 1080, 160, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " measured " << c.measured);
        TezSceneBase::screenWidth = c.w;
        TezSceneBase::screenHeight = c.h;
        UiConfig::measuredDpc = c.measured;
        EXPECT_FLOAT_EQ(UiConfig::dpc(), c.dpc);
        EXPECT_FLOAT_EQ(UiConfig::TranslatePxToCm(480), 480 / c.dpc);
        EXPECT_FLOAT_EQ(UiConfig::TranslateCmToPx(0.7f), 0.7f * c.dpc);
    }
}

// The insets shorten the long side, 1000 - 40 - 20 = 940. Turning the device end for end swaps
// them, so x is 40 or 20 when lying and y is -40 or -20 when upright.
TEST_F(UiConfigFixture, ResetCustScreenTakesTheInsetsOfTheOrientation) {
    using platform::ScreenOrientation;
    // Device insets as held upright: top 40, bottom 20; the stage 1000 x 500 or 500 x 1000.
    struct Case {
        const char* name;
        int w, h;
        ScreenOrientation orientation;
        platform::Rect rect;
    } cases[] = {
        {"landscape right", 1000, 500, ScreenOrientation::LandscapeRight, {40, 0, 940, 500}},
        {"landscape left", 1000, 500, ScreenOrientation::LandscapeLeft, {20, 0, 940, 500}},
        {"portrait", 500, 1000, ScreenOrientation::Portrait, {0, -40, 500, 940}},
        {"upside down", 500, 1000, ScreenOrientation::PortraitUpsideDown, {0, -20, 500, 940}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Neighbouring rows share a stage size, so without this reset the second would be skipped
        // as unchanged and keep the first one's rectangle.
        Reset();
        // The size given here decides whether the screen is horizontal, so it has to match the
        // stage passed below.
        AppDevice::SetCutoutSizeAndStatusBarHeight(0, 0, 40, 20, c.w, c.h);
        platform::Screen::SetOrientation(c.orientation);
        UiConfig::ResetCustScreen(static_cast<float>(c.w), static_cast<float>(c.h), false);
        EXPECT_TRUE(UiConfig::running);
        EXPECT_EQ(UiConfig::StandardCanvasRect, c.rect);
        EXPECT_EQ(UiConfig::GetStandardCanvasPosition(), (platform::Vector2{c.rect.x, c.rect.y}));
        EXPECT_EQ(UiConfig::GetStandardCanvasSizeDelta(), (platform::Vector2{c.rect.width, c.rect.height}));
        EXPECT_EQ(UiConfig::_StageWidth, c.w);
    }
}

TEST_F(UiConfigFixture, ResetCustScreenSkipsTheSameSizeUnlessForced) {
    AppDevice::SetCutoutSizeAndStatusBarHeight(0, 0, 0, 0, 1000, 500);
    UiConfig::ResetCustScreen(1000, 500, false);
    // Blanking the rectangle makes a skipped call visible: it stays empty, where a new measurement
    // would fill it.
    UiConfig::StandardCanvasRect = {};
    UiConfig::ResetCustScreen(1000, 500, false);
    EXPECT_EQ(UiConfig::StandardCanvasRect, platform::Rect{});
    UiConfig::ResetCustScreen(1000, 500, true);
    EXPECT_EQ(UiConfig::StandardCanvasRect, (platform::Rect{0, 0, 1000, 500}));
}

// 254 / 2.54 is 100, and a scale of 1.5 makes it 150. The desktop row reaches 100 from 127 because
// its reading is doubled first. A scale of 0 leaves the reset value of 1 in place.
TEST_F(UiConfigFixture, DensityComesFromTheDeviceDotsPerInch) {
    struct Case {
        const char* name;
        SystemOSType os;
        float dpi, scale, dpc;
    } cases[] = {
        {"phone", SystemOSType::Android, 254, 0, 100},
        {"phone scaled", SystemOSType::Android, 254, 1.5f, 150},
        {"desktop doubles", SystemOSType::Windows, 127, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        AppDevice::systemOSType = c.os;
        platform::Screen::SetDpi(c.dpi);
        UiConfig::SetDpi(c.scale);
        UiConfig::SetDpc();
        EXPECT_FLOAT_EQ(UiConfig::measuredDpc, c.dpc);
        // dpc answers 120 while the scene root has no size, so one is set before the measured
        // value can show.
        TezSceneBase::screenWidth = 1000;
        TezSceneBase::screenHeight = 500;
        EXPECT_FLOAT_EQ(UiConfig::dpc(), c.dpc);
    }
}

TEST_F(UiConfigFixture, OrientationTests) {
    // Equal sides count as horizontal; one pixel less in width turns the answer.
    AppDevice::SetCutoutSizeAndStatusBarHeight(0, 0, 0, 0, 500, 500);
    EXPECT_TRUE(UiConfig::isScreenHorizontal());
    AppDevice::SetCutoutSizeAndStatusBarHeight(0, 0, 0, 0, 499, 500);
    EXPECT_TRUE(UiConfig::isScreenVertical());
    struct Case {
        int w, h;
        bool horizontal;
    } cases[] = {{1300, 1000, true}, {1299, 1000, false}, {0, 0, false}};
    // 1299 / 1000 falls just short of 1.3, and the 0 x 0 row is answered before the division.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        TezSceneBase::screenWidth = c.w;
        TezSceneBase::screenHeight = c.h;
        EXPECT_EQ(UiConfig::IsHorizontal(), c.horizontal);
    }
}

TEST_F(UiConfigFixture, GetColNumAndGapFitsCardsWithSixteenthGaps) {
    struct Case {
        float centerW, cardW;
        int initCols, maxRow, columns;
    } cases[] = {
        {1000, 100, 4, 0, 9},    // x = 1006.25 / 106.25 = 9.47
        {1000, 100, 4, 4, 4},    // maxRow caps
        {1000, 100, 12, 0, 12},  // x below the initial count keeps it
        {1000, 107, 4, 0, 9},    // x = 8.86: the fraction above 0.8 adds one
        {100, 100, 1, 0, 1},     // one column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centerW << " / " << c.cardW << " init " << c.initCols);
        const ColNumAndGap r = UiConfig::GetColNumAndGap(c.centerW, c.cardW, c.initCols, c.maxRow);
        EXPECT_EQ(r.columns, c.columns);
        const float n = static_cast<float>(c.columns);
        // Cards and gaps, with one gap more than cards, must fill the width: a single card in 100
        // is 100 / 1.125 = 88.9 wide with 5.56 on each side. The row capped at 4 widens its cards
        // to 1000 / 4.3125 = 231.9.
        EXPECT_NEAR(r.itemWidth * n + r.gap * (n + 1), c.centerW, 0.01f);
        EXPECT_NEAR(r.gap, r.itemWidth / 16, 0.01f);
    }
}

}  // namespace
}  // namespace tez
