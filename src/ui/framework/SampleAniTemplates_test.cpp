// A window shown and closed with type 3 through the sample animator templates of assets/ui, and
// the loading lock's sample overlay.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "tests/support/FileText.h"
#include "ui/framework/AniTestFixture.h"
#include "ui/framework/EasyMotion.h"

namespace tez::test {
namespace {

using platform::RectTransform;

// Serves component templates from the sample folder, so that windows here play the real sample
// animations rather than stand on stubs.
class SampleAniTemplates : public AniTestFixture {
  protected:
    void SetUp() override {
        AniTestFixture::SetUp();
        platform::RegisterPlatformAssets();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        // Drops any earlier installation, then reads each requested path from the sample folder,
        // parses it and instantiates it below the given parent.
        TezModBase::getUIComp_Buff.ResetForTests();
        TezModBase::getUIComp_Buff.Install([](const std::string& path, platform::SceneObject* parent) {
            return platform::TemplateAsset::Parse(path, ReadFileText(std::string(TEZ_SAMPLE_UI) + "/" + path))
                ->Instantiate(parent);
        });
    }
    // Frames until the window takes input, at most `limit`.
    static int FramesUntilInput(TezModBase* mod, int limit) {
        // Gives 0 when the window takes input already, and the limit when it never does, which the
        // callers' upper bound then rejects.
        int frames = 0;
        for (; !mod->CanCLICK() && frames < limit; ++frames) Frame();
        return frames;
    }
};

TEST_F(SampleAniTemplates, AWindowShowsAndClosesWithTypeThree) {
    AnimatedMod::showType = 3;
    AnimatedMod* mod = OpenAni();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(mod->aniName, "LoadMod3");
    EXPECT_FALSE(mod->CanCLICK());
    // The state lasts 0.35 s: 21 frames, and a few more.
    const int shown = FramesUntilInput(mod, 100);
    // 0.35 s at 60 frames a second is 21 frames. Fewer would mean that input opened before the
    // animation ended.
    EXPECT_GE(shown, 21);
    EXPECT_LE(shown, 27);
    EXPECT_EQ(RectTransform::Of(*mod->Object()).LocalScale(), (platform::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(mod->Object()->GetComponent<platform::CanvasGroup>()->Alpha(), 1);

    // Holding the object keeps it valid to ask for IsDestroyed after the window has been released.
    const std::shared_ptr<platform::SceneObject> object = mod->Object()->Handle().lock();
    // The close type is set before ReleaseMe, which picks the closing animation by it.
    AnimatedMod::closeType = 3;
    mod->ReleaseMe();
    EXPECT_EQ(mod->aniName, "CloseMod3");
    int frames = 0;
    for (; !object->IsDestroyed() && frames < 100; ++frames) Frame();
    // 0.25 s: 15 frames, and a few more.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 21);
}

// Only the lock with alpha 1 lets the overlay's entrance play; with 0.5, InitStop holds it back.
TEST_F(SampleAniTemplates, TheLoadingLockDimsTheWindowAndPlaysItsEntranceOnlyWhenOpaque) {
    AnimatedMod* mod = OpenAni();
    for (const float alpha : {0.5F, 1.0F}) {
        SCOPED_TRACE(alpha);
        mod->LockLoading(alpha, "加载中");
        const platform::SceneObject* overlay = mod->Object()->FindChild("LockLoading");
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->GetComponent<EasyMotion>()->InitStop, alpha != 1);
        // The dimming is the same for both alphas: black at 212 / 255, about 0.83.
        EXPECT_EQ(overlay->FindChild("lockImg")->GetComponent<platform::Image>()->GetColor(),
                  (platform::Color{0, 0, 0, 212.0F / 255.0F}));
        EXPECT_TRUE(overlay->FindChild("Loading")->ActiveSelf());
        mod->UnLockLoading();
        Frame();
    }
}

// The freeze covers the screen with the frame's picture for its time, then goes.
TEST_F(SampleAniTemplates, TheScreenFreezeShowsTheCapturedFrameForItsTime) {
    // The template is registered before KeepScreen under the same path that names the freeze
    // object on the canvas.
    UIClass::uiPrefabList[UIClass::keepScreenPath] = platform::TemplateAsset::Parse(
        UIClass::keepScreenPath, ReadFileText(std::string(TEZ_SAMPLE_UI) + "/" + UIClass::keepScreenPath));
    // Destroyed children are passed over, since one may still be listed under the canvas.
    const auto frozen = [this]() -> platform::SceneObject* {
        for (const auto& child : topCanvas->Children())
            if (!child->IsDestroyed() && child->Name() == UIClass::keepScreenPath) return child.get();
        return nullptr;
    };
    UIClass::KeepScreen(0.2F);
    Frame();
    platform::SceneObject* freeze = frozen();
    ASSERT_NE(freeze, nullptr);
    const auto* picture = freeze->GetComponent<platform::RawImage>();
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetTexture(), nullptr);
    EXPECT_TRUE(picture->RaycastTarget()) << "input stays off the frozen screen";
    EXPECT_EQ(RectTransform::Of(*freeze).AnchorMax(), (platform::Vector2{1, 1}));
    // With the frame above this makes 15 frames, or 0.25 s, which is past the 0.2 s of the freeze.
    for (int i = 0; i < 14; ++i) Frame();
    EXPECT_EQ(frozen(), nullptr);
}

}  // namespace
}  // namespace tez::test
