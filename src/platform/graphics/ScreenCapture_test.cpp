/*
 * Checks what a capture holds with no backend, with a working one and with failing ones. The
 * fixture fixes the screen at 8 x 6, so the tests can address its last pixel as (7, 5). Some cases
 * go through Capture and its texture, the failing ones through DrawScreen directly.
 */
#include "platform/graphics/ScreenCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/frame/FaultReport.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Screen.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

struct ScreenCaptureTest : testing::Test {
    ScreenCaptureTest() { Screen::SetSize(8, 6); }
    test::LogCapture log;
};

TEST_F(ScreenCaptureTest, WithoutABackendTheScreenIsTheFillColour) {
    EXPECT_FALSE(ScreenCapture::HasBackend());
    const auto capture = ScreenCapture::Capture(TextureFormat::RGB565);
    EXPECT_EQ(capture->width(), 8);
    EXPECT_EQ(capture->height(), 6);
    EXPECT_EQ(capture->format(), TextureFormat::RGB565);
    EXPECT_EQ(capture->mipmapCount(), 1);
    EXPECT_FALSE(capture->hasUnappliedChanges());
    // Black is 0 in each colour channel, so RGB565 stores it without rounding and an exact
    // comparison holds.
    for (const Color& c : capture->GetPixels()) EXPECT_EQ(c, ScreenCapture::kFillColor);
}

TEST_F(ScreenCaptureTest, TheBackendDrawsTheScreen) {
    ScreenCapture::SetBackend([](PixelBuffer& screen) {
        EXPECT_EQ(screen.Get(0, 0), ScreenCapture::kFillColor);
        screen.Set(7, 5, {1, 0, 0, 1});
    });
    // Captures read the screen even while a render target is active, and leave it active.
    auto target = RenderTarget::Create(2, 2, 0);
    // The target is 2 x 2, smaller than the screen, so pixel (7, 5) below can only come from the
    // screen.
    RenderTarget::SetActive(target);
    const auto capture = ScreenCapture::Capture();
    EXPECT_EQ(RenderTarget::active(), target);
    EXPECT_EQ(capture->GetPixel(7, 5), (Color{1, 0, 0, 1}));
    EXPECT_EQ(capture->GetPixel(0, 0), ScreenCapture::kFillColor);

    // A null pointer makes an empty std::function, which DrawScreen treats as no backend.
    ScreenCapture::SetBackend(nullptr);
    EXPECT_EQ(ScreenCapture::Capture()->GetPixel(7, 5), ScreenCapture::kFillColor);
}

TEST_F(ScreenCaptureTest, AFailingBackendLeavesTheFill) {
    struct Case {
        const char* name;
        ScreenCapture::Backend backend;
        const char* logged;
    } cases[] = {
        {"throws half-way",
         [](PixelBuffer& screen) {
             // White goes into (0, 0) before the throw, so the check of that pixel would fail if
             // the half-drawn picture were kept.
             screen.Set(0, 0, {1, 1, 1, 1});
             throw std::runtime_error("no device");
         },
         "ScreenCapture.DrawScreen: no device"},
        {"changes the size", [](PixelBuffer& screen) { screen = PixelBuffer(2, 2, TextureFormat::RGBA32); },
         "the backend changed the picture's size or format"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a message from the case before cannot satisfy the check at the
        // end.
        log.Clear();
        ScreenCapture::SetBackend(std::move(c.backend));
        const PixelBuffer screen = ScreenCapture::DrawScreen();
        EXPECT_EQ(screen.width(), 8);
        EXPECT_EQ(screen.Get(0, 0), ScreenCapture::kFillColor);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

}  // namespace
}  // namespace tez::platform
