#include "ui/framework/base/UiConfig.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

struct UiConfigFixture : ::testing::Test {
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        UiConfig::ResetForTests();
        TezSceneBase::ResetForTests();
    }
};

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

}  // namespace
}  // namespace tez
