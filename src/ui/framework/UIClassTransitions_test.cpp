/*
 * Tests the screen freeze, the window shake, the transition object and the capture taken before a
 * window opens, on the stage that AniTestFixture sets up. The routines behind them wait on frames,
 * so what a check sees depends on how many frames were stepped before it. Much of the state lives
 * in static members of UIClass, TezModBase and TezSceneBase: the tests write these first, then
 * start the action and read the result back from the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineRandom.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ScreenCapture.h"
#include "platform/graphics/Texture.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/AniTestFixture.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector2;

class UIClassTransitions : public AniTestFixture {
  protected:
    void TearDown() override { AniTestFixture::TearDown(); }
    // Finds the freezes by name under the top canvas, where KeepScreenIE puts its instances.
    // Destroyed ones are left out because they may still be in the child list.
    int FrozenPictures() const {
        int count = 0;
        // Pooled instances are named after their template path.
        for (const auto& child : topCanvas->Children())
            if (!child->IsDestroyed() && child->Name() == UIClass::keepScreenPath) ++count;
        return count;
    }
};

TEST_F(UIClassTransitions, TheTransitionObjectSitsAboveEveryWindowParkedAndFollowsTheScreen) {
    auto texture =
        std::make_shared<platform::TextureAsset>("Image/Tran/a.png", "a", platform::Texture2D::Create(4, 4));
    TezModBase::DefaultTranTexture = texture;
    TezSceneBase::screenWidth = 1280;
    TezSceneBase::screenHeight = 720;
    TezModBase::InitTranAniGameObject();
    // The second call has to find the first object: the root is expected to hold two children, the
    // top canvas and this one.
    TezModBase::InitTranAniGameObject();
    std::shared_ptr<SceneObject> object = TezModBase::tranGameObject.lock();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "TransitionUI");
    EXPECT_EQ(object->Parent(), uiRoot) << "a sibling of the top canvas";
    EXPECT_EQ(uiRoot->ChildCount(), 2) << "made once";
    EXPECT_EQ(object->Layer(), 5);
    const auto* canvas = object->GetComponent<platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 30000);
    EXPECT_FALSE(TezModBase::tranRawImage->RaycastTarget());
    ASSERT_NE(TezModBase::tranMaterial, nullptr);
    EXPECT_EQ(TezModBase::tranRawImage->GetMaterial(), TezModBase::tranMaterial) << "the copy";
    EXPECT_EQ(TezModBase::tranMaterial->GetTexture("_TransitionTex"), texture->texture);
    Engine::Step();
    EXPECT_TRUE(Parked());
    EXPECT_EQ(TezModBase::tranRT->SizeDelta(), (Vector2{1280, 720}));
    TezSceneBase::screenWidth = 720;
    TezSceneBase::screenHeight = 1280;
    // No frame runs between the event and the check, so the object has to be resized within the
    // dispatch itself.
    Notice::DispatchEvent("ResolutionChangeEvent");
    EXPECT_EQ(TezModBase::tranRT->SizeDelta(), (Vector2{720, 1280}));
}

TEST_F(UIClassTransitions, TwoScreenFreezesEndOnTheirOwnTimes) {
    // The template holds no RawImage, so KeepScreenIE finds none to give the picture to; the test
    // needs only an instance to count.
    UIClass::uiPrefabList[UIClass::keepScreenPath] =
        platform::TemplateAsset::Parse(UIClass::keepScreenPath, R"({"name": "KeepScreen", "rect": {}})");
    UIClass::KeepScreen(0.2F);
    EXPECT_EQ(FrozenPictures(), 0) << "from the end of the frame";
    Frame();
    EXPECT_EQ(FrozenPictures(), 1);
    // Starts one frame after the first freeze, with a routine and an instance of its own, since
    // KeepScreen keeps no shared handle. Neither freeze may lengthen or shorten the other.
    UIClass::KeepScreen(0.4F);
    Frame();
    EXPECT_EQ(FrozenPictures(), 2);
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(FrozenPictures(), 1) << "the first after 0.2 s";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(FrozenPictures(), 1);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(FrozenPictures(), 0) << "the second after 0.4 s";
}

TEST_F(UIClassTransitions, AShakeMovesTheObjectForItsFramesThenRestoresIt) {
    platform::EngineRandom::InitState(7);
    // ShakeIE takes 0.1 off the remaining time per frame, whatever the frame's real length, so 2
    // gives 20 frames and 1 gives 10. The last case has a null and a string where whole numbers
    // are wanted, so both values fall back to 2 and 10.
    struct Case {
        const char* json;
        int frames;
        float amount;
        bool nullReference;  // no JSON at all
    } const cases[] = {
        {nullptr, 20, 10, false},
        {nullptr, 20, 10, true},
        {R"({"ShakeSecond": 1, "ShakeAmout": 4})", 10, 4, false},
        {R"({"ShakeSecond": null, "ShakeAmout": "x"})", 20, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json != nullptr ? c.json : c.nullReference ? "null reference" : "no object");
        SceneObject* target = Box("Target", gameCanvas, 10, 10);
        target->GetTransform().SetLocalPosition({5, 6, 7});
        const TezJson::JsonData json = c.json != nullptr ? TezJson::JsonMapper::ToObject(c.json)
                                       : c.nullReference ? TezJson::JsonData(nullptr)
                                                         : TezJson::JsonData();
        int called = 0;
        UIClass::ShakeUI(target, json, [&called](const TezJson::JsonData&) { ++called; });
        // Sent while the first shake runs, so ShakeUI returns at once and drops this callback; if
        // it ran, it would show as 100 more in the count.
        UIClass::ShakeUI(target, json, [&called](const TezJson::JsonData&) { called += 100; });
        int frames = 0;
        // The first offset is in place before the first Frame, because the routine runs up to its
        // first wait when it is started. The cap of 100 ends the loop should the shake not stop.
        while (UIClass::openModShake.IsRunning() && frames < 100) {
            const platform::Vector3 p = target->GetTransform().LocalPosition();
            // The random point lies inside the unit sphere, so no axis moves further than the
            // amount. Depth is held at 0 during the shake and returns to 7 with the rest position.
            EXPECT_LE(std::abs(p.x - 5), c.amount);
            EXPECT_LE(std::abs(p.y - 6), c.amount);
            EXPECT_EQ(p.z, 0);
            Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(target->GetTransform().LocalPosition(), (platform::Vector3{5, 6, 7}));
        EXPECT_EQ(called, json.IsNull() ? 0 : 1) << "the callback with the JSON given only, once";
    }
}

// The capture before a negative show is taken while the new window is parked off-screen: the
// screen as it was (red), not the new window (blue).
TEST_F(UIClassTransitions, ANegativeShowCapturesTheScreenWithoutTheNewWindow) {
    platform::Screen::SetSize(64, 48);
    platform::render::SceneRenderer::ServeScreenCapture(platform::render::TextMode::Cells);
    TezModBase::InitTranAniGameObject();
    OpenNow("BelowMod");
    AnimatedMod::Paint(*Window("BelowMod")->Object(), {1, 0, 0, 1});
    AnimatedMod::showType = -1;
    AnimatedMod::paint = {0, 0, 1, 1};
    OpenAni();
    ASSERT_NE(UIClass::screenTexture2D, nullptr);
    EXPECT_EQ(UIClass::screenTexture2D->width(), 64);
    EXPECT_EQ(UIClass::screenTexture2D->format(), platform::TextureFormat::RGB565);
    // The centre of the 64 by 48 picture. The limits tell red from blue without asking for exact
    // colour values.
    const platform::Color before = UIClass::screenTexture2D->GetPixel(32, 24);
    EXPECT_GT(before.r, 0.9F);
    EXPECT_LT(before.b, 0.1F);
    // Gives the show animation time to end; the transition object is then parked again and a fresh
    // capture shows the new window.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(Parked());
    const platform::Color after = UIClass::GetScreenTex()->GetPixel(32, 24);
    EXPECT_LT(after.r, 0.1F);
    EXPECT_GT(after.b, 0.9F);
}

}  // namespace
}  // namespace tez::test
