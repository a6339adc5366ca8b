/*
 * Checks the snapshot's size, format and last draw, and the state in which a capture leaves the
 * camera, the raw image and the component. Make builds an inactive object and activates it last,
 * so the layer starts with its camera, image and options in place. Camera::RenderAll then drives
 * the post-render route, and Engine::Step the end-of-frame one. Target counts and format support
 * are static state, so the fixture resets them before and after each test.
 */
#include "ui/controls/GaussianBlurLayer.h"

#include <gtest/gtest.h>

#include "battle/board/base/AdvancedRenderScaler.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RawImage.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/ImageEffectsTestFixture.h"

namespace tez {
namespace {

using platform::Camera;
using platform::RenderTarget;
using platform::SceneObject;
using platform::TextureFormat;

struct GaussianBlurLayerTest : test::EffectMaterialsFixture {
    void SetUp() override {
        EffectMaterialsFixture::SetUp();
        RenderTarget::ResetForTests();
        // With the default DownSampleNum of 2 this size gives the 200 by 150 snapshot that the
        // tests expect.
        platform::Screen::SetSize(800, 600);
    }
    void TearDown() override {
        RenderTarget::ResetForTests();
        EffectMaterialsFixture::TearDown();
    }
    // A camera object with the blur layer and a raw image below it.
    static GaussianBlurLayer* Make(bool endOfFrame = false) {
        SceneObject* o = SceneObject::Create("BlurCamera");
        // Kept inactive while it is built, because OnEnable reads captureAtEndOfFrame and would
        // otherwise miss the value set below.
        o->SetActive(false);
        // Blit looks for the render scaler on the main camera's object, so the tag lets a test add
        // the scaler to this same object.
        o->SetTag(Camera::kMainCameraTag);
        o->AddComponent<Camera>();
        SceneObject::Create("Backdrop", o)->AddComponent<platform::RawImage>();
        auto* blur = o->AddComponent<GaussianBlurLayer>();
        blur->captureAtEndOfFrame = endOfFrame;
        o->SetActive(true);
        return blur;
    }
};

TEST_F(GaussianBlurLayerTest, CapturesOnceThroughTheCameraAndBlursByIterations) {
    struct Case {
        int iterations;
        int lastPass;
        float lastDownSample;
    };
    // One iteration draws with 0.25 * 3 = 0.75, and the third with 0.75 + 2 = 2.75. With no
    // iterations the last draw is a plain copy, recorded as pass -1 without a material.
    const Case cases[] = {{0, -1, 0}, {1, 2, 0.75f}, {3, 2, 2.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iterations);
        GaussianBlurLayer* blur = Make();
        // Early enough after Make, since Blit reads the count only when the camera renders.
        blur->BlurIterations = c.iterations;
        Camera::RenderAll();
        ASSERT_NE(blur->m_rt, nullptr);
        EXPECT_EQ(blur->m_rt->width(), 200);
        EXPECT_EQ(blur->m_rt->height(), 150);
        EXPECT_EQ(blur->m_rt->format(), TextureFormat::RGB111110Float);
        // The last draw into the final target shows where the chain ended: each iteration runs
        // pass 1 and then pass 2, so pass 2 is expected whenever there is an iteration.
        const RenderTarget::Draw& last = blur->m_rt->draws().back();
        EXPECT_EQ(last.pass, c.lastPass);
        if (c.iterations == 0) {
            EXPECT_EQ(last.material, nullptr);
        } else {
            ASSERT_NE(last.material, nullptr);
            EXPECT_FLOAT_EQ(last.material->GetFloat("_DownSampleValue"), c.lastDownSample);
        }
        EXPECT_EQ(blur->rImg->GetTexture(), blur->m_rt);
        EXPECT_EQ(blur->rImg->GetColor(), platform::Color::White());
        EXPECT_FALSE(blur->Enabled());
        EXPECT_FALSE(blur->m_camera->Enabled());
        // Only the snapshot is still taken from the pool.
        EXPECT_EQ(RenderTarget::TemporaryInUse(), 1);
        SceneObject::Destroy(blur->Object());
        // The count below drops to 0 only if the destroyed layer has handed its snapshot back,
        // which its OnDestroy does through Cleanup.
        SceneObject::FreeRemovedComponents();
        EXPECT_EQ(RenderTarget::TemporaryInUse(), 0);
    }
}

TEST_F(GaussianBlurLayerTest, EnablingAgainDropsTheSnapshotAndCapturesAnew) {
    GaussianBlurLayer* blur = Make();
    Camera::RenderAll();
    const auto first = blur->m_rt;
    ASSERT_NE(first, nullptr);
    // The first capture disabled the component, so this is a real change of state and runs
    // OnEnable again.
    blur->SetEnabled(true);
    EXPECT_EQ(blur->m_rt, nullptr);
    EXPECT_EQ(blur->rImg->GetTexture(), nullptr);
    EXPECT_EQ(blur->rImg->GetColor().a, 0);
    EXPECT_TRUE(blur->m_camera->Enabled());
    // The count follows what was released to the pool, not who still points at a target: first
    // still holds the old one here.
    EXPECT_EQ(RenderTarget::TemporaryInUse(), 0);
    Camera::RenderAll();
    EXPECT_NE(blur->m_rt, nullptr);
    EXPECT_FALSE(blur->Enabled());
}

TEST_F(GaussianBlurLayerTest, FormatFallsBackWithAWarning) {
    struct Case {
        bool packed, rgb565, ushort;
        TextureFormat format;
        const char* warning;
    };
    // Each row withdraws one more format, so Blit moves one step further down its list. In the
    // last row nothing else is supported and RGBA32 is used unchecked.
    const Case cases[] = {
        {true, true, true, TextureFormat::RGB111110Float, nullptr},
        {false, true, true, TextureFormat::RGB565, "gaussianBlur use RGB565"},
        {false, false, true, TextureFormat::RGBA64, "gaussianBlur use RGBAUShort"},
        {false, false, false, TextureFormat::RGBA32, "gaussianBlur use Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::FormatName(c.format));
        RenderTarget::ResetForTests();
        RenderTarget::SetFormatSupportedForTests(TextureFormat::RGB111110Float, c.packed);
        RenderTarget::SetFormatSupportedForTests(TextureFormat::RGB565, c.rgb565);
        RenderTarget::SetFormatSupportedForTests(TextureFormat::RGBA64, c.ushort);
        test::LogCapture log;
        GaussianBlurLayer* blur = Make();
        Camera::RenderAll();
        ASSERT_NE(blur->m_rt, nullptr);
        EXPECT_EQ(blur->m_rt->format(), c.format);
        // Counts by the prefix common to the three warnings, so a second fallback warning from the
        // same capture would fail the test as well.
        EXPECT_EQ(log.Count(platform::LogType::Warning, "gaussianBlur use"), c.warning != nullptr ? 1 : 0);
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.Contains(c.warning));
        }
        SceneObject::Destroy(blur->Object());
    }
}

TEST_F(GaussianBlurLayerTest, HalfAlphaUnderTheBoardsRenderScaler) {
    GaussianBlurLayer* blur = Make();
    blur->m_color = {0.2f, 0.4f, 0.6f, 1};
    // Can be added after Make, because Blit looks for the scaler at the time of the capture.
    blur->Object()->AddComponent<AdvancedRenderScaler>();
    Camera::RenderAll();
    EXPECT_EQ(blur->rImg->GetColor(), (platform::Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(GaussianBlurLayerTest, EndOfFrameCaptureReadsTheScreen) {
    GaussianBlurLayer* blur = Make(true);
    EXPECT_FALSE(blur->m_camera->Enabled());  // the camera stops before the frame ends
    EXPECT_EQ(blur->m_rt, nullptr);
    // The camera is already off, so the snapshot can only come from the routine that resumes at
    // the end of this frame.
    platform::Engine::Step();
    ASSERT_NE(blur->m_rt, nullptr);
    EXPECT_EQ(blur->m_rt->width(), 200);
    EXPECT_EQ(blur->m_rt->height(), 150);
    EXPECT_FALSE(blur->Enabled());
}

}  // namespace
}  // namespace tez
