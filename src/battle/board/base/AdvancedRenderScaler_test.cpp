/*
 * Runs the scaler on a small scene with a main and a UI camera, and reads the results from render
 * targets, frame counters and the screen draw record. The fixture registers the shaders and the UI
 * camera before the scaler is added, because Awake looks both up once. Most tests then step the
 * engine, as the target first appears in Update. They cover target size, render order, resizing,
 * teardown and absent cameras.
 */
#include "battle/board/base/AdvancedRenderScaler.h"

#include <gtest/gtest.h>

#include "battle/scene3d/BattleScene3dRegistration.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Screen.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StatesReset.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using platform::Camera;
using platform::Engine;
using platform::RenderTarget;
using platform::SceneObject;
using platform::Screen;

// A main camera that will carry the scaler and a UI camera known to the window manager, on a
// 1920 x 1080 screen with the game's shaders.
struct ScalerFixture {
    // The order matters in one place: UIClass must know the UI camera before Add() is called. The
    // screen size can still change until the first step.
    ScalerFixture() {
        platform::GameShaders::Register();
        RenderTarget::ResetForTests();
        Screen::SetSize(1920, 1080);
        SceneObject* ui = SceneObject::Create("UICamera");
        uiCamera = ui->AddComponent<Camera>();
        uiCamera->SetDepth(10);
        UIClass::SetCamera(uiCamera);
        mainObject = SceneObject::Create("GameCamera");
        mainObject->SetTag(Camera::kMainCameraTag);
        mainCamera = mainObject->AddComponent<Camera>();
    }
    ~ScalerFixture() {
        // The scale is static and would carry over into the next test.
        AdvancedRenderScaler::renderScale = 1;
        // Cleared before the scene objects are reset, so UIClass is not left pointing at a camera
        // that is gone.
        UIClass::SetCamera(nullptr);
        RenderTarget::ResetForTests();
        SceneObject::ResetForTests();
    }

    // Awake runs within this call: the UI camera is already disabled when it returns, while the
    // target is still null until a step.
    AdvancedRenderScaler* Add() { return mainObject->AddComponent<AdvancedRenderScaler>(); }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the engine is there whenever the fixture makes or resets scene objects.
    test::FreshEngine engine{30};
    test::LogCapture log;
    Camera* uiCamera = nullptr;
    SceneObject* mainObject = nullptr;
    Camera* mainCamera = nullptr;
};

TEST(AdvancedRenderScalerTest, TargetIsTheScaledScreenAndNeverOfNoPixels) {
    struct Case {
        float scale;
        int screenW, screenH;
        int w, h;
    };
    // 0.5 x 1920 gives 960 and 0.5 x 1080 gives 540. A screen of 0 gives 0, raised to 1; 0.001 x
    // 800 is 0.8, which the cast cuts to 0 and the minimum raises to 1.
    for (const Case& c : {Case{0.5f, 1920, 1080, 960, 540}, Case{1, 1920, 1080, 1920, 1080},
                          Case{0.5f, 0, 0, 1, 1}, Case{0.001f, 800, 600, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.scale) + " " + std::to_string(c.screenW));
        // Each case starts where a test starts, not where the last case left the shaders.
        test::ResetStatesKeepingFolders();
        ScalerFixture f;
        // Set before the step, since the scale is read when the target is made.
        AdvancedRenderScaler::renderScale = c.scale;
        Screen::SetSize(c.screenW, c.screenH);
        auto* scaler = f.Add();
        Engine::Step();
        const auto& rt = scaler->renderTarget();
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->width(), c.w);
        EXPECT_EQ(rt->height(), c.h);
        EXPECT_EQ(rt->depth(), 24);
        EXPECT_EQ(rt->filterMode(), platform::FilterMode::Bilinear);
        // Awake logs an error when the shader is not found, so a count of 0 shows the lookup
        // worked.
        EXPECT_EQ(f.log.Count(platform::LogType::Error), 0);
    }
}

TEST(AdvancedRenderScalerTest, CameraRendersIntoTheTargetCopiedToTheScreenThenTheUiOnce) {
    ScalerFixture f;
    auto* scaler = f.Add();
    // No step has run yet; disabling the camera is the work of Awake.
    EXPECT_FALSE(f.uiCamera->Enabled());
    ASSERT_NE(scaler->blitMaterial(), nullptr);
    EXPECT_EQ(scaler->blitMaterial()->shader()->name(), platform::GameShaders::kUnlitTexture);
    Engine::Step();
    // The first frame has its target made in the update, before the cameras render.
    const int64_t uiFrames = f.uiCamera->renderedFrames();
    EXPECT_EQ(uiFrames, 1);
    Camera::RenderAll();
    EXPECT_EQ(f.uiCamera->renderedFrames(), uiFrames + 1);  // by hand, not by the frame as well
    const auto& rt = scaler->renderTarget();
    ASSERT_FALSE(rt->draws().empty());
    EXPECT_EQ(f.mainCamera->targetTexture(), nullptr);  // back to the screen after rendering
    ASSERT_TRUE(RenderTarget::lastScreenDraw().has_value());
    // The source is the name that MakeResources gives the target, which shows that the copy came
    // from it and not from another texture.
    EXPECT_EQ(RenderTarget::lastScreenDraw()->source, "AdvancedRenderScaler");
    ASSERT_NE(RenderTarget::lastScreenDraw()->material, nullptr);
    EXPECT_EQ(RenderTarget::lastScreenDraw()->material->shader()->name(),
              platform::GameShaders::kUnlitTexture);
    // One copy for the step and one for RenderAll; the UI camera's own renders do not count here.
    EXPECT_EQ(RenderTarget::screenDrawCount(), 2);
}

TEST(AdvancedRenderScalerTest, ScreenChangeMakesANewTargetNextFrameAndReleasesTheOld) {
    ScalerFixture f;
    AdvancedRenderScaler::renderScale = 0.5f;
    auto* scaler = f.Add();
    Engine::Step();
    // A copy of the pointer, not a reference: renderTarget() returns the scaler's own member,
    // which would show the new target after the resize. It also keeps the old target alive for the
    // IsCreated check.
    const std::shared_ptr<RenderTarget> first = scaler->renderTarget();
    Engine::Step();
    EXPECT_EQ(scaler->renderTarget(), first);  // same size: kept
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(scaler->renderTarget(), first);  // not before the next frame
    Engine::Step();
    const auto& second = scaler->renderTarget();
    ASSERT_NE(second, first);
    // 0.5 x 1080 = 540 and 0.5 x 1920 = 960, the sides swapped with the screen.
    EXPECT_EQ(second->width(), 540);
    EXPECT_EQ(second->height(), 960);
    EXPECT_FALSE(first->IsCreated());
    EXPECT_TRUE(second->IsCreated());
}

TEST(AdvancedRenderScalerTest, DestructionReEnablesTheUiCameraAndFreesBoth) {
    ScalerFixture f;
    auto* scaler = f.Add();
    Engine::Step();
    const std::shared_ptr<RenderTarget> rt = scaler->renderTarget();
    // Weak, so that the test itself does not keep the material alive.
    const std::weak_ptr<platform::Material> material = scaler->blitMaterial();
    f.mainObject->RemoveComponent(scaler);
    Engine::Step();
    EXPECT_TRUE(f.uiCamera->Enabled());
    EXPECT_FALSE(rt->IsCreated());
    EXPECT_EQ(material.lock(), nullptr);
    EXPECT_EQ(f.mainCamera->targetTexture(), nullptr);
    const int64_t screenDraws = RenderTarget::screenDrawCount();
    Camera::RenderAll();  // the UI camera is the frame's again, and nothing goes to the old target
    // With the hooks gone, both cameras render without any copy to the screen.
    EXPECT_EQ(RenderTarget::screenDrawCount(), screenDraws);
    // Only the test's own pointer is left; neither the scaler nor the camera still holds the
    // target.
    EXPECT_EQ(rt.use_count(), 1);
}

TEST(AdvancedRenderScalerTest, WithoutAUiCameraOrOnAnObjectWithoutCameraNothingBreaks) {
    ScalerFixture f;
    // Done before Add(), so Awake finds no UI camera and leaves the fixture's one enabled.
    UIClass::SetCamera(nullptr);
    auto* scaler = f.Add();
    SceneObject* bare = SceneObject::Create("Bare");
    // With no camera on its object this scaler installs no hooks, yet its Update still makes a
    // target.
    auto* lone = bare->AddComponent<AdvancedRenderScaler>();
    Engine::Step();
    EXPECT_TRUE(f.uiCamera->Enabled());
    EXPECT_NE(scaler->renderTarget(), nullptr);
    EXPECT_NE(lone->renderTarget(), nullptr);
    // The single copy comes from the scaler on the main camera.
    EXPECT_EQ(RenderTarget::screenDrawCount(), 1);
    // Takes the teardown path with a null main camera, where ReleaseTarget must skip the
    // detaching.
    SceneObject::Destroy(bare);
    Engine::Step();
}

TEST(AdvancedRenderScalerTest, IsATemplateComponentType) {
    test::FreshEngine engine;
    // Makes the type known by name, which the lookup below relies on.
    RegisterBattleScene3d();
    EXPECT_NE(platform::ComponentTypes::Find("AdvancedRenderScaler"), nullptr);
}

}  // namespace
}  // namespace tez
