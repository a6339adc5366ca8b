/*
 * Steps the raw-texture element through frames and, after each stage, checks what its graphic
 * shows, which name it reports and how many loads are still held for an address. Widths serve as
 * texture identities here: 40 means kBg, 16 means kIcon and 0 means no texture. A load count of 0
 * shows that a texture went back, so most cases pair a width with a count. Load delays place a
 * texture's arrival after a later request, and the frame counts are chosen to run past that
 * arrival.
 */
#include "ui/controls/RawImageControl.h"

#include <gtest/gtest.h>

#include "platform/scene/Camera.h"
#include "ui/controls/ImageTestFixture.h"

namespace tez::test {
namespace {

using platform::AssetCatalogue;
using platform::AssetType;
using platform::LogType;
using platform::RawImage;

struct RawImageTest : ImageTestFixture {
    RawImageControl* Element(float w = 200, float h = 200) {
        return Make<RawImageControl, RawImage>(w, h, [](RawImageControl&) {});
    }
    // Reads 0 when no texture is set, so an empty graphic fails as a wrong width instead of a null
    // dereference. The element must still have a graphic.
    static int Width(RawImageControl* e) {
        const auto& t = e->rawImage()->GetTexture();
        return t != nullptr ? t->width() : 0;
    }
    static int Textures(const std::string& key) { return Loads(key, AssetType::Texture); }
};

TEST_F(RawImageTest, NamesApplyOnTheNextFrameAndTheShownNameCancelsAPendingOne) {
    RawImageControl* e = Element();
    e->SetImageName(kBg);
    Frames(2);
    EXPECT_EQ(Width(e), 40);
    EXPECT_EQ(e->GetImageName(), kBg);

    // No frame passes between the two calls, so kIcon is still pending when the second call
    // arrives. That call stops the routine and starts none of its own, and no load of kIcon is
    // held afterwards.
    e->SetImageName(kIcon);
    e->SetImageName(kBg);  // the name already shown
    EXPECT_FALSE(e->tmpCor.IsRunning());
    Frames(2);
    EXPECT_EQ(Textures(kIcon), 0);
    EXPECT_EQ(Width(e), 40);

    // The same request without a cancelling call does go through. The element holds one load at a
    // time: kIcon's count becomes 1 and kBg's drops to 0.
    e->SetImageName(kIcon);
    Frames(2);
    EXPECT_EQ(Width(e), 16);
    EXPECT_EQ(Textures(kBg), 0) << "the texture loaded before went back";
    EXPECT_EQ(Textures(kIcon), 1);
}

TEST_F(RawImageTest, ALateTextureGoesBackAtOnce) {
    // With a delay of 4, kBg is still loading after the first two frames, when kIcon is requested.
    // The six frames that follow run past kBg's arrival, which must neither replace kIcon nor
    // leave a load held.
    AssetCatalogue::SetLoadDelay(kBg, 4);
    RawImageControl* e = Element();
    e->SetImageName(kBg);
    Frames(2);
    e->SetImageName(kIcon);
    Frames(6);
    EXPECT_EQ(Width(e), 16);
    EXPECT_EQ(Textures(kBg), 0);
}

TEST_F(RawImageTest, ACodeTextureOutlivesALateTemplateTexture) {
    AssetCatalogue::SetLoadDelay(kBg, 4);
    RawImageControl* e =
        Make<RawImageControl, RawImage>(200, 200, [](RawImageControl& r) { r.texture = kBg; });
    // With no key written beside it, the texture's identity is the whole string and so also its
    // last part, the key that is loaded.
    EXPECT_EQ(e->textureGUID, kBg);
    // A request by code claims the element while the template's load is still under way;
    // beCodeLoad is what keeps the late texture off the graphic.
    e->SetImageName(kIcon);
    Frames(2);
    EXPECT_TRUE(e->beCodeLoad);
    EXPECT_EQ(Width(e), 16);
    Frames(4);  // the template texture arrives
    EXPECT_EQ(Width(e), 16);
    EXPECT_EQ(Textures(kBg), 0) << "released unshown";
}

TEST_F(RawImageTest, TheTemplateTexture) {
    RawImageControl* shown = Make<RawImageControl, RawImage>(200, 200, [](RawImageControl& r) {
        // The identity from `texture` replaces the old first part and the key after the comma is
        // kept: "guid-1" with "old," + kBg gives "guid-1," + kBg, and kBg is what loads.
        r.texture = "guid-1";
        r.textureGUID = std::string("old,") + kBg;
    });
    Frames(1);
    EXPECT_EQ(shown->textureGUID, std::string("guid-1,") + kBg);
    EXPECT_EQ(Width(shown), 40);

    // Hidden by the designer: loaded on the first frame all the same.
    RawImageControl* hidden = Make<RawImageControl, RawImage>(200, 200, [](RawImageControl& r) {
        r.texture = "guid-2";
        r.textureGUID = std::string("guid-2,") + kIcon;
        r.editorShow = false;
    });
    Frames(2);
    EXPECT_EQ(Width(hidden), 16);

    // Without a `texture` the written string counts for nothing: it is emptied although it has a
    // key part, and no texture is shown.
    RawImageControl* none =
        Make<RawImageControl, RawImage>(200, 200, [](RawImageControl& r) { r.textureGUID = "x,y"; });
    EXPECT_EQ(none->textureGUID, "");
    EXPECT_EQ(none->rawImage()->GetTexture(), nullptr);
}

TEST_F(RawImageTest, CodeTexturesAndAlpha) {
    RawImageControl* e = Element();
    // With alphaIn off, the default alpha can be read straight after the texture is set, with no
    // frame in between.
    e->alphaIn = false;
    e->SetDefAlpha(0.7f);
    const auto texture = platform::Texture2D::Create(5, 5);
    e->SetRawImageTexture(texture);
    EXPECT_EQ(e->rawImage()->GetTexture(), texture);
    EXPECT_TRUE(e->rawImage()->Enabled());
    EXPECT_FLOAT_EQ(e->rawImage()->GetColor().a, 0.7f);
    // A texture handed over as an object has no address, so the element reports the "noRef"
    // marker.
    EXPECT_EQ(e->GetImageName(), RawImageControlBase::kNoRef);
    e->SetTexture(nullptr);
    EXPECT_FALSE(e->rawImage()->Enabled());

    // No frame is run before SetBeCodeLoad, so the request for kBg is still waiting when it is
    // cancelled, and the reported name changes from kBg to the marker.
    e->SetImageName(kBg);
    e->SetBeCodeLoad();
    EXPECT_FALSE(e->tmpCor.IsRunning()) << "the pending change is cancelled";
    EXPECT_EQ(e->GetImageName(), RawImageControlBase::kBeCodeLoad);
    e->ShowTextureGUID();
    EXPECT_EQ(log.Count(LogType::Warning, "textureGUID: "), 1);
}

TEST_F(RawImageTest, ACameraRendersIntoATargetNamedAfterTheElement) {
    platform::SceneObject* cameraObject = platform::SceneObject::Create("ModelCamera");
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    RawImageControl* e = Element(400, 300);
    // One scale serves both axes: 400 x 300 at 0.5 gives a target of 200 x 150. The instance id as
    // its name tells the targets of different elements apart.
    e->RanderToRawImage(camera, 0.5f);
    const auto target = e->renderTexture;
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->width(), 200);
    EXPECT_EQ(target->height(), 150);
    EXPECT_EQ(target->depth(), 24);
    EXPECT_EQ(target->name(), std::to_string(e->InstanceId()));
    EXPECT_EQ(camera->targetTexture(), target);
    EXPECT_EQ(e->rawImage()->GetTexture(), target);

    // Destroying the element must take the target off the camera and free it, while the camera's
    // own object lives on. The local `target` pointer keeps the object alive so that its state can
    // still be asked.
    platform::SceneObject::Destroy(e->Object());
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_FALSE(target->IsCreated());
}

TEST_F(RawImageTest, ATargetTakenOverFromACopyIsOnlyDetached) {
    platform::SceneObject* cameraObject = platform::SceneObject::Create("ModelCamera");
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    RawImageControl* e = Element(100, 100);
    RawImageControl* copy = Element(100, 100);
    e->RanderToRawImage(camera, 1);
    // The copy gets the target by assignment and never calls RanderToRawImage, so it has no camera
    // of its own. An unforced clear then only empties its graphic; freeing the target would blank
    // the element that still renders into it.
    copy->renderTexture = e->renderTexture;
    copy->SetTexture(e->renderTexture);
    copy->ClearRender(false);
    EXPECT_EQ(copy->rawImage()->GetTexture(), nullptr);
    EXPECT_EQ(camera->targetTexture(), e->renderTexture) << "the original still renders";
    EXPECT_TRUE(e->renderTexture->IsCreated());
}

TEST_F(RawImageTest, TheTextureBuffer) {
    // The delay of 3 frames holds the entry in the loading state while the calls below are tried
    // on it.
    AssetCatalogue::SetLoadDelay(kBg, 3);
    EXPECT_EQ(RawImageControlBase::CaseTextureBuff(kBg), -1);
    RawImageControlBase::SetTextureBuff(kBg);
    EXPECT_EQ(RawImageControlBase::CaseTextureBuff(kBg), 0);
    // An entry whose load is under way cannot be dropped: the call logs an error that includes the
    // state, 0, and changes nothing.
    RawImageControlBase::DisTextureBuff(kBg);
    EXPECT_EQ(log.Count(LogType::Error,
                        std::string("RawimageControl.DisTextureBuff 失败：") + kBg + ", CaseTextureBuff: 0"),
              1);
    EXPECT_EQ(RawImageControlBase::CaseTextureBuff(kBg), 0) << "the entry is kept";
    RawImageControlBase::SetTextureBuff(kBg);
    EXPECT_EQ(
        log.Count(LogType::Error, std::string("RawimageControl.SetTextureBuff 不要重复设置缓存：") + kBg), 1);

    Frames(3);
    EXPECT_EQ(RawImageControlBase::CaseTextureBuff(kBg), 1);
    ASSERT_NE(RawImageControlBase::GetTextureBuff(kBg), nullptr);
    EXPECT_EQ(RawImageControlBase::GetTextureBuff(kBg)->width(), 40);
    // The refused second SetTextureBuff started no load of its own, so a single one is held and a
    // single DisTextureBuff brings the count to 0.
    EXPECT_EQ(Textures(kBg), 1);
    RawImageControlBase::DisTextureBuff(kBg);
    EXPECT_EQ(RawImageControlBase::CaseTextureBuff(kBg), -1);
    EXPECT_EQ(Textures(kBg), 0);

    // A failed load leaves its entry behind in state 0, the same value as a load under way, so the
    // state alone does not tell a caller which of the two it is.
    RawImageControlBase::SetTextureBuff("Image/none.png");
    Frames(2);
    EXPECT_EQ(log.Count(LogType::Error, "RawimageControl.SetTextureBuff 加载失败：Image/none.png"), 1);
    EXPECT_EQ(RawImageControlBase::CaseTextureBuff("Image/none.png"), 0);
}

TEST_F(RawImageTest, PoolAndDestructionReleaseTheLoadedTexture) {
    RawImageControl* pooled = Element();
    RawImageControl* destroyed = Element();
    pooled->SetImageName(kBg);
    destroyed->SetImageName(kIcon);
    Frames(2);
    ASSERT_EQ(Textures(kBg), 1);
    pooled->ClearUI();
    EXPECT_EQ(Textures(kBg), 0) << "the empty name applies at once";
    EXPECT_EQ(pooled->rawImage()->GetTexture(), nullptr);
    // Destruction gives the texture back within the call, as ClearUI does; no frame is run before
    // the count is read.
    platform::SceneObject::Destroy(destroyed->Object());
    EXPECT_EQ(Textures(kIcon), 0);
}

TEST_F(RawImageTest, AspectLockAndSelfAdaption) {
    RawImageControl* e = Make<RawImageControl, RawImage>(
        200, 200, [](RawImageControl& r) { r.sizeLockType = TezUIBase::LockType::byWidth; });
    e->SetImageName(kBg);  // 40 x 30
    Frames(2);
    // The width stays 200 and the height follows the texture's 40 x 30 shape: 200 * 30 / 40 = 150.
    // SelfAdaption below takes the texture's own size instead.
    EXPECT_EQ(e->GetRectTransform().SizeDelta().y, 150);
    e->sizeLockType = TezUIBase::LockType::free;
    e->SelfAdaption();
    EXPECT_EQ(e->GetRectTransform().SizeDelta().x, 40);
    EXPECT_EQ(e->GetRectTransform().SizeDelta().y, 30);
}

}  // namespace
}  // namespace tez::test
