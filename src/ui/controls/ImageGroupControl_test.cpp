/*
 * Checks the image groups that show one picture out of a list, mainly the sprite group, with two
 * tests for the one showing whole textures. The pictures differ in width, so a width of 100 or 20
 * tells which sprite is up, while Times and Loads tell whether the old one was given back. A
 * delayed index change needs one frame to refresh and another for an uncached sprite to arrive,
 * hence the pairs of frames.
 */
#include "ui/controls/ImageGroupControl.h"

#include <gtest/gtest.h>

#include "ui/controls/ImageTestFixture.h"
#include "ui/controls/RawImageGroupControl.h"

namespace tez::test {
namespace {

using platform::AssetCatalogue;
using platform::AssetType;
using platform::Color;
using platform::Image;
using platform::RawImage;

constexpr const char* kMissing = "Image/UI/Test[missing]";
// Index 0 is 100 wide, index 1 is 20 wide and index 2 fails to load.
const std::string kThree =
    std::string(ImageTestFixture::kWide) + "," + ImageTestFixture::kSquare + "," + kMissing;

struct ImageGroupTest : ImageTestFixture {
    ImageGroupControl* Group(const std::string& names, int index = 0) {
        return Make<ImageGroupControl, Image>(200, 200, [&](ImageGroupControl& g) {
            g.ImageName = names;
            g.imageIndex = index;
        });
    }
    // As a template stores it: the list already built.
    RawImageGroupControl* RawGroup(std::vector<std::string> names, int index = 0) {
        return Make<RawImageGroupControl, RawImage>(200, 200, [&](RawImageGroupControl& g) {
            g.ImageName = names[0];
            // Joins the names with commas so that ImageName agrees with the list set below. At
            // least one name is needed, as the first is read without a check.
            for (std::size_t i = 1; i < names.size(); ++i) g.ImageName += "," + names[i];
            g.imageIndex = index;
            g.imageNameList = names;
        });
    }
    static float Width(ImageGroupControl* g) {
        const auto& s = g->image()->GetSprite();
        return s != nullptr ? s->rect().width : 0;
    }
};

TEST_F(ImageGroupTest, AnIndexPastTheEndWrapsOnTheNextFrame) {
    ImageGroupControl* g = Group(kThree);
    Frames(2);
    EXPECT_EQ(Width(g), 100);
    g->SetImageIndex(4, false, true);
    // The index wraps within the call, 4 % 3 = 1, although the picture follows only later.
    EXPECT_EQ(g->imageIndex, 1);
    EXPECT_EQ(Width(g), 100) << "refreshed on the next frame";
    Frames(2);
    EXPECT_EQ(Width(g), 20);
    EXPECT_EQ(g->GetImageName(), kSquare);
    EXPECT_EQ(Times(kWide), 0) << "the old picture went back";
    EXPECT_EQ(g->image()->GetColor(), Color::White());
}

TEST_F(ImageGroupTest, IndexChangesInOneFrameLoadOnlyTheLast) {
    // Starting at -1 shows nothing, so a wide sprite loaded later could only come from the first
    // of the two changes below.
    ImageGroupControl* g = Group(kThree, -1);
    Frames(1);
    g->SetImageIndex(0, false, true);
    g->SetImageIndex(1, false, true);
    Frames(2);
    EXPECT_FALSE(AssetCatalogue::IsLoaded(kWide, AssetType::Sprite));
    EXPECT_EQ(Width(g), 20);
}

TEST_F(ImageGroupTest, ANegativeIndexClearsAtOnceWithoutADelay) {
    ImageGroupControl* g = Group(kThree);
    Frames(2);
    // Without a delay the refresh runs inside the call, and an empty name needs no load, so the
    // checks need no frame.
    g->SetImageIndex(-1, false, false);
    EXPECT_EQ(g->image()->GetSprite(), nullptr);
    EXPECT_EQ(g->image()->GetColor(), Color::Clear());
    EXPECT_EQ(g->GetImageName(), "");
    EXPECT_EQ(Times(kWide), 0);
}

TEST_F(ImageGroupTest, TheSameIndexAgain) {
    ImageGroupControl* g = Group(kThree);
    Frames(2);
    g->SetImageIndex(0, false, true);
    EXPECT_FALSE(g->tmpCor.IsRunning()) << "nothing to do";
    // Forcing starts the routine, but the refresh then finds the name already shown and asks for
    // nothing, so the count stays at 1.
    g->SetImageIndex(0, true, true);
    EXPECT_TRUE(g->tmpCor.IsRunning());
    Frames(2);
    EXPECT_EQ(Times(kWide), 1) << "the shown name loads nothing";
}

TEST_F(ImageGroupTest, TheOldPictureStaysWhileTheNewLoadsAndWhenItFails) {
    AssetCatalogue::SetLoadDelay(kSquare, 3);
    ImageGroupControl* g = Group(kThree);
    Frames(2);
    // The request goes out in this call, and the load delay keeps the old sprite up through the
    // next frame.
    g->SetImageIndex(1, false, false);
    Frames(1);
    EXPECT_EQ(Width(g), 100);
    Frames(3);
    EXPECT_EQ(Width(g), 20);

    g->SetImageIndex(2, false, false);
    Frames(3);
    EXPECT_EQ(Width(g), 20) << "a failed load keeps the old picture";
}

TEST_F(ImageGroupTest, NamesReplacedByCodeAndTheGrapLook) {
    ImageGroupControl* g = Group(kWide);
    Frames(2);
    // The index stays 0 while the name at 0 changes from the wide to the square sprite, so the
    // group has to refresh without an index change.
    g->SetImageName(std::string(kSquare) + "," + kWide);
    Frames(2);
    EXPECT_EQ(g->imageNameList.size(), 2u);
    EXPECT_EQ(Width(g), 20);

    g->SetGrap(true);
    ASSERT_TRUE(g->image()->HasOwnMaterial());
    EXPECT_EQ(g->image()->GetMaterial()->shader()->name(), "UI/Grap");
    g->SetGrap(false);
    EXPECT_FALSE(g->image()->HasOwnMaterial());
}

TEST_F(ImageGroupTest, AGroupBackInThePoolOrDestroyedGivesItsPictureBack) {
    ImageGroupControl* pooled = Group(kThree);
    ImageGroupControl* destroyed = Group(kThree);
    Frames(2);
    EXPECT_EQ(Times(kWide), 2);
    pooled->ClearUI();
    // A pooled group clears itself on the next frame, whereas the destroyed one below gives its
    // sprite back within the call. Both have to happen for the count to go from 2 to 0.
    Frames(1);
    EXPECT_EQ(pooled->image()->GetSprite(), nullptr);
    platform::SceneObject::Destroy(destroyed->Object());
    EXPECT_EQ(Times(kWide), 0);
}

TEST_F(ImageGroupTest, AspectLockAndSelfAdaption) {
    ImageGroupControl* g = Make<ImageGroupControl, Image>(200, 200, [](ImageGroupControl& e) {
        e.ImageName = kWide;
        e.sizeLockType = TezUIBase::LockType::byMax;
    });
    Frames(2);
    // The 100 x 50 sprite fits the 200 x 200 box at scale 2 by width and 4 by height; byMax takes
    // 4, so the width becomes 400.
    EXPECT_EQ(g->GetRectTransform().SizeDelta().x, 400);
    // The lock is released first so that the size below comes from the 128 x 64 texture alone.
    g->sizeLockType = TezUIBase::LockType::free;
    g->SelfAdaption();
    EXPECT_EQ(g->GetRectTransform().SizeDelta().x, 128);
    EXPECT_EQ(g->GetRectTransform().SizeDelta().y, 64);
}

TEST_F(ImageGroupTest, ARawGroupLoadsAndGivesBackWholeTextures) {
    RawImageGroupControl* g = RawGroup({kBg, kIcon});
    const std::string names = g->ImageName;
    Frames(3);
    ASSERT_NE(g->image()->GetTexture(), nullptr);
    EXPECT_EQ(g->image()->GetTexture()->width(), 40);
    EXPECT_EQ(Loads(kBg, AssetType::Texture), 1);

    g->SetImageName(kIcon);
    EXPECT_EQ(g->ImageName, names) << "names come from the template only";

    g->SetImageIndex(1, false, true);
    Frames(3);
    EXPECT_EQ(g->image()->GetTexture()->width(), 16);
    // Unlike a sprite returned to the cache, a texture given back is released in the asset
    // service, so its load count falls to 0.
    EXPECT_EQ(Loads(kBg, AssetType::Texture), 0) << "given back";
    EXPECT_TRUE(g->image()->Enabled());

    platform::SceneObject::Destroy(g->Object());
    EXPECT_EQ(Loads(kIcon, AssetType::Texture), 0);
}

TEST_F(ImageGroupTest, ARawGroupDropsTheDesignersPreviewWhenAReplacementExists) {
    WritePicture(std::string("Rep/") + kIcon, 2, 2, {1, 1, 1, 1});
    LaunchManagerVal::RepResPath = "Rep/";
    const auto preview = platform::Texture2D::Create(8, 8);
    const std::string names = std::string(kIcon) + "," + kBg;
    RawImageGroupControl* g = Make<RawImageGroupControl, RawImage>(200, 200, [&](RawImageGroupControl& e) {
        e.ImageName = names;
        e.imageNameList = {kIcon, kBg};
        // The three remembered values match the names and index, as if the preview were already
        // the picture shown. Without the replacement nothing would call for a load.
        e.nowImageName = kIcon;
        e.nowImageGroupName = names;
        e.nowImageIndex = 0;
        e.image()->SetTexture(preview);
    });
    EXPECT_EQ(g->image()->GetTexture(), preview) << "kept until the first frame";
    Frames(1);  // the start hook turns the preview off
    EXPECT_FALSE(g->editorShow);
    EXPECT_EQ(g->imageIndex, 0);
    Frames(3);
    ASSERT_NE(g->image()->GetTexture(), nullptr);
    // Any texture other than the preview shows that the group loaded the name again instead of
    // trusting the remembered one.
    EXPECT_NE(g->image()->GetTexture(), preview);
    EXPECT_TRUE(g->image()->Enabled());
}

}  // namespace
}  // namespace tez::test
