/*
 * Checks how an image element asks for, shares, shows and gives back sprites, and how it fades,
 * greys, sizes itself and takes pointer hits. Frames are stepped by hand, so each stage of a load
 * can be looked at: a name set by code applies on the next frame, and an uncached sprite arrives a
 * frame later unless a delay is set. Most checks rest on two counts. Times follows how many takers
 * of a name the sprite cache still counts, Loads how many loads of it the asset service still
 * holds. Fades move by FixedStep.
 */
#include "ui/controls/ImageControlBase.h"

#include <gtest/gtest.h>

#include "platform/graphics/Sprite.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageTestFixture.h"

namespace tez::test {
namespace {

using platform::AssetCatalogue;
using platform::Image;
using platform::LogType;
using LockType = TezUIBase::LockType;

struct ImageControlTest : ImageTestFixture {
    // The fields are set inside the callback, so a name passed here is already there when the
    // element wakes and its load starts at once. A name given later through SetImageName waits for
    // the next frame.
    ImageControl* Element(std::string name = "", float w = 200, float h = 200,
                          LockType lock = LockType::free) {
        return Make<ImageControl, Image>(w, h, [&](ImageControl& e) {
            e.ImageName = name;
            e.sizeLockType = lock;
        });
    }
    static std::string Shown(ImageControlBase* e) {
        const auto& sprite = e->image()->GetSprite();
        return sprite != nullptr ? sprite->name() : "";
    }
    static float Alpha(ImageControlBase* e) { return e->image()->GetColor().a; }
};

TEST_F(ImageControlTest, TwoElementsAskingForOneNameInAFrameShareOneLoad) {
    ImageControl* a = Element();
    ImageControl* b = Element();
    a->SetImageName(kWide);
    b->SetImageName(kWide);
    Frames(1);  // the names apply and the load starts
    EXPECT_EQ(Loads(kWide), 1);
    EXPECT_EQ(a->image()->GetSprite(), nullptr);
    EXPECT_EQ(Alpha(a), 0) << "empty and transparent while it loads";
    Frames(1);
    EXPECT_EQ(Loads(kWide), 1);
    // Each waiter is counted although only one load ran, so both elements have to give the sprite
    // back before the count is 0 again.
    EXPECT_EQ(Times(kWide), 2);
    ASSERT_NE(a->image()->GetSprite(), nullptr);
    EXPECT_EQ(a->image()->GetSprite(), b->image()->GetSprite());
    EXPECT_EQ(ImageControlBase::cacheSprDic.at(kWide)->sp->Name(), kWide);

    // A third element later takes it from the cache at once.
    ImageControl* c = Element();
    c->SetImageName(kWide);
    // One frame is enough here: the name applies in it and the cached sprite needs no load.
    Frames(1);
    EXPECT_EQ(c->image()->GetSprite(), a->image()->GetSprite());
    EXPECT_EQ(Times(kWide), 3);
    EXPECT_EQ(Loads(kWide), 1);
}

TEST_F(ImageControlTest, TheLastNameOfAFrameWins) {
    ImageControl* e = Element();
    e->SetImageName(kWide);
    e->SetImageName(kSquare);
    EXPECT_EQ(e->ImageName, "") << "applied on the next frame";
    Frames(2);
    EXPECT_EQ(e->ImageName, kSquare);
    // The second call replaced the pending name before any frame ran, so the first name was never
    // asked for.
    EXPECT_FALSE(AssetCatalogue::IsLoaded(kWide, platform::AssetType::Sprite));
    EXPECT_EQ(Times(kSquare), 1);
    EXPECT_EQ(e->image()->GetSprite()->rect().width, 20);
}

TEST_F(ImageControlTest, ALateSpriteIsGivenBackAndTheNewNameShown) {
    AssetCatalogue::SetLoadDelay(kWide, 5);
    ImageControl* e = Element();
    e->SetImageName(kWide);
    Frames(2);
    e->SetImageName(kSquare);
    // The wide sprite is asked for in frame 1 and the square one in frame 3, so the square one is
    // on show by frame 4 while the wide one is still under way.
    Frames(2);
    EXPECT_EQ(e->image()->GetSprite()->rect().width, 20);
    Frames(4);  // the slow one arrives
    // A count left at 1 here would mean the late answer was dropped without being given back, and
    // the cache would go on counting a taker that doesn't exist.
    EXPECT_EQ(Times(kWide), 0) << "counted and given back";
    EXPECT_EQ(Times(kSquare), 1);
    EXPECT_EQ(e->image()->GetSprite()->rect().width, 20);
}

TEST_F(ImageControlTest, AFailedLoadAnswersEveryWaiterWithNothingAndALaterRequestTriesAgain) {
    AssetCatalogue::SetLoadFailure(kWide, "broken");
    int answered = 0;
    int empty = 0;
    const auto count = [&](const ImageControlBase::SpriteRef& sp) {
        ++answered;
        if (sp == nullptr) ++empty;
    };
    // Both requests come before any frame runs, so they wait on the same load; that is why one
    // error is logged for two empty answers.
    ImageControlBase::CacheSprGet(kWide, count);
    ImageControlBase::CacheSprGet(kWide, count);
    Frames(2);
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(empty, 2);
    EXPECT_EQ(log.Count(LogType::Error, std::string("ImageControlBase.CacheSprGet 加载失败：") + kWide), 1);
    // The failed entry has to leave the cache, or the later request would find it there instead of
    // starting a new load.
    EXPECT_FALSE(ImageControlBase::cacheSprDic.contains(kWide));

    AssetCatalogue::ClearLoadControls();
    ImageControlBase::CacheSprGet(kWide, count);
    Frames(2);
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(empty, 2);
    // Only the third request got a sprite; the two failed ones add nothing to the count.
    EXPECT_EQ(Times(kWide), 1);
}

TEST_F(ImageControlTest, AnElementWhoseLoadFailsStaysEmptyAndTransparent) {
    ImageControl* e = Element("Image/UI/Test[missing]");
    Frames(3);
    EXPECT_EQ(e->image()->GetSprite(), nullptr);
    EXPECT_EQ(Alpha(e), 0);
}

TEST_F(ImageControlTest, GivingBackCountsKnownSpritesAndReleasesOthers) {
    ImageControlBase::SpriteRef got;
    ImageControlBase::CacheSprGet(kWide, [&](const ImageControlBase::SpriteRef& sp) { got = sp; });
    Frames(2);
    ASSERT_NE(got, nullptr);
    // Giving back lowers the count from 1 to 0 but does not unload, so the next request for the
    // name can be met from the cache.
    ImageControlBase::CacheSprDis(got);
    EXPECT_EQ(Times(kWide), 0);
    EXPECT_EQ(Loads(kWide), 1) << "the cache keeps what it loaded";
    // Null must be accepted, because a group with nothing on show passes null when it gives its
    // picture back.
    ImageControlBase::CacheSprDis(nullptr);

    // A sprite loaded past the cache goes back to the asset service.
    ImageControlBase::SpriteRef other;
    // Loading directly leaves the cache without an entry for this sprite, so CacheSprDis has to
    // release it to the asset service, and Loads drops from 1 to 0.
    ResManager::LoadAssetAsync(kSquare, platform::AssetType::Sprite, [&](const ResManager::Asset& a) {
        other = platform::AssetAs<platform::SpriteObject>(a);
    });
    Frames(1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Loads(kSquare), 1);
    ImageControlBase::CacheSprDis(other);
    EXPECT_EQ(Loads(kSquare), 0);
}

TEST_F(ImageControlTest, NoRefAndEmptyNames) {
    ImageControl* e = Element(kWide);
    Frames(2);
    ASSERT_NE(e->image()->GetSprite(), nullptr);
    e->SetImageName(ImageControlBase::kNoRef);
    Frames(2);
    EXPECT_EQ(e->nowImageName, ImageControlBase::kNoRef);
    EXPECT_NE(e->image()->GetSprite(), nullptr) << "noRef keeps what is shown";
    EXPECT_EQ(Times(kWide), 1);

    e->SetImageName("");
    Frames(1);
    EXPECT_EQ(e->image()->GetSprite(), nullptr);
    // The count drops although nowImageName was noRef by now, so giving back must not depend on
    // that name.
    EXPECT_EQ(Times(kWide), 0);
    EXPECT_EQ(Alpha(e), 0);
}

TEST_F(ImageControlTest, TheDesignersSpriteStaysUnlessAReplacementExists) {
    const auto designer = platform::Sprite::Whole(platform::Texture2D::Create(8, 8));
    // With both names equal the element counts the designer's sprite as already showing that name,
    // so waking starts no load.
    const auto withDesigner = [&](ImageControl& e) {
        e.ImageName = kWide;
        e.nowImageName = kWide;
        e.image()->SetSprite(designer);
    };
    ImageControl* kept = Make<ImageControl, Image>(200, 200, withDesigner);
    Frames(3);
    EXPECT_EQ(kept->image()->GetSprite(), designer);
    EXPECT_EQ(Loads(kWide), 0);

    // Returned to the pool: a designer's sprite stays.
    kept->ClearUI();
    Frames(1);
    EXPECT_EQ(kept->image()->GetSprite(), designer);

    // The replacement has to exist, and RepResPath has to point at it, before the next element is
    // made, because the element looks for it as it wakes.
    Write("Rep/Image/UI/Test", "texture Test.png\nsprite wide 0 0 10 10\n");
    WritePicture("Rep/Image/UI/Test.png", 16, 16, {1, 1, 1, 1});
    LaunchManagerVal::RepResPath = "Rep/";
    ImageControl* replaced = Make<ImageControl, Image>(200, 200, withDesigner);
    Frames(1);
    EXPECT_EQ(replaced->image()->GetSprite(), nullptr) << "loaded again through the asset service";
    EXPECT_EQ(Loads(kWide), 1);
    Frames(1);
    ASSERT_NE(replaced->image()->GetSprite(), nullptr);
    // The replacement's sprite is 10 wide, yet 100 is expected: its existence only makes the
    // element load the plain name again, and the service answers with the ordinary sprite here.
    EXPECT_EQ(replaced->image()->GetSprite()->rect().width, 100);
}

TEST_F(ImageControlTest, AnElementBackToThePoolGivesItsCachedSpriteBack) {
    ImageControl* e = Element(kWide);
    Frames(2);
    ASSERT_EQ(Times(kWide), 1);
    e->ClearUI();
    EXPECT_EQ(Times(kWide), 0) << "the empty name is applied at once";
    EXPECT_EQ(e->image()->GetSprite(), nullptr);
    // A change still pending would put a picture on an element that already lies in the pool.
    EXPECT_FALSE(e->tmpCor.IsRunning());
}

TEST_F(ImageControlTest, DestructionGivesBackAndEndsThePendingChange) {
    ImageControl* e = Element(kWide);
    Frames(2);
    e->SetImageName(kSquare);
    // The change to the square sprite is still pending here. Destruction has to end it as well as
    // give the wide one back, so the frames below neither load the square sprite nor log a
    // warning.
    platform::SceneObject::Destroy(e->Object());
    EXPECT_EQ(Times(kWide), 0);
    Frames(3);
    EXPECT_FALSE(AssetCatalogue::IsLoaded(kSquare, platform::AssetType::Sprite));
    EXPECT_EQ(log.Count(LogType::Warning, "ImageControl已经释放"), 0);
}

TEST_F(ImageControlTest, APendingChangeOnAnElementThatNeverWokeWarns) {
    platform::SceneObject* o = Box("asleep", parent, 10, 10);
    // Switched off before the components are added, so the element never wakes. Its pending change
    // then outlives the destruction, unlike in the test above, and reports both names when it
    // runs.
    o->SetActive(false);
    o->AddComponent<Image>();
    ImageControl* e = o->AddComponent<ImageControl>();
    e->ImageName = "old";
    e->SetImageName(kWide);
    platform::SceneObject::Destroy(o);
    Frames(1);
    EXPECT_EQ(
        log.Count(LogType::Warning,
                  std::string("ImageControl已经释放，不能更新图片了 ImageName: old tmpImageName: ") + kWide),
        1);
}

TEST_F(ImageControlTest, AspectLocksSizeTheElementToTheSprite) {
    // The sprite is 100 x 50 in a 200 x 200 box, so the scale is 2 by width and 4 by height. The
    // smaller gives 200 x 100, the larger 400 x 200, which overflows the box in width.
    struct Case {
        const char* name;
        LockType lock;
        float w, h;
    } cases[] = {
        {"free", LockType::free, 200, 200},
        {"by width", LockType::byWidth, 200, 100},
        {"by height", LockType::byHeight, 400, 200},
        {"by min: the smaller scale", LockType::byMin, 200, 100},
        {"by mid: as by min", LockType::byMid, 200, 100},
        {"by max: the larger scale", LockType::byMax, 400, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageControl* e = Element(kWide, 200, 200, c.lock);  // a 100 x 50 sprite
        Frames(2);
        EXPECT_EQ(e->GetRectTransform().SizeDelta().x, c.w);
        EXPECT_EQ(e->GetRectTransform().SizeDelta().y, c.h);
    }
}

TEST_F(ImageControlTest, SelfAdaptionTakesTheTexturesPixelSize) {
    ImageControl* e = Element(kWide);
    // Both sizes start in units other than pixels, so the test also sees SelfAdaption switch the
    // unit. The result is the 128 x 64 sheet, not the 100 x 50 sprite cut from it.
    e->Width = ValType(2, SetType::CM);
    e->Height = ValType(50, SetType::Percent);
    Frames(2);
    e->SelfAdaption();
    EXPECT_EQ(e->Width.unit, SetType::Pixel);
    EXPECT_EQ(e->GetRectTransform().SizeDelta().x, 128) << "the atlas sheet's size";
    EXPECT_EQ(e->GetRectTransform().SizeDelta().y, 64);
}

TEST_F(ImageControlTest, PointerHitsNeedANameAndPointerEvents) {
    ImageControl* e = Element(kWide);
    EXPECT_FALSE(e->image()->RaycastTarget());
    e->SetObjName("Ok", true);
    EXPECT_TRUE(e->image()->RaycastTarget());
    // Setting the plain field changes nothing by itself; AdjustInfo carries it over to the
    // graphic.
    e->mouseEvent = false;
    e->AdjustInfo(true);
    EXPECT_FALSE(e->image()->RaycastTarget());

    ImageControl* hits = Make<ImageControl, Image>(20, 20, [](ImageControl& i) {
        i.ImageName = kWide;
        i.alphaHitTest = true;
    });
    EXPECT_EQ(hits->image()->AlphaHitTestMinimumThreshold(), 0.5f);
    Frames(2);  // no load left under way
}

TEST_F(ImageControlTest, ASpriteOnAnEmptyElementFadesInByFixedSteps) {
    ImageControl* e = Element(kWide);  // the load starts as it wakes
    Frames(1);                         // the sprite arrives and the fade takes its first step
    // Each step closes 30% of the gap to 1: 0.44 + 0.3 * 0.56 = 0.608. The eighth would give about
    // 0.954, but the fade ends there and jumps to exactly 1.
    const float expected[] = {0.44f, 0.608f, 0.7256f, 0.80792f, 0.865544f, 0.9058808f, 0.93411656f, 1.0f};
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step + 1);
        // The first value was already reached in the frame above, so step 0 must not advance the
        // fade.
        if (step > 0) FixedStep();
        EXPECT_NEAR(Alpha(e), expected[step], 1e-5f);
    }
    FixedStep();
    EXPECT_EQ(Alpha(e), 1);
}

TEST_F(ImageControlTest, FadesWithoutAnActiveGraphicOrWithoutAlphaIn) {
    ImageControl* noFade = Make<ImageControl, Image>(20, 20, [](ImageControl& e) {
        e.ImageName = kWide;
        e.alphaIn = false;
    });
    Frames(2);
    EXPECT_EQ(Alpha(noFade), 1) << "at once";

    ImageControl* hidden = Element();
    // With its graphic disabled the element doesn't fade, so the sprite must be opaque at once
    // rather than stay transparent.
    hidden->image()->SetEnabled(false);
    hidden->SetSprite(ImageControlBase::SpriteRef(std::make_shared<platform::SpriteObject>(
        "", "", platform::Sprite::Whole(platform::Texture2D::Create(4, 4)))));
    EXPECT_EQ(Alpha(hidden), 1);
}

TEST_F(ImageControlTest, AFadeOutStepsDownToZero) {
    ImageControl* e = Element();
    e->SetAlphaOutColor();
    // The call itself takes the first step, from 1 to 0.9; each later one multiplies by 0.9 again,
    // giving 0.81.
    EXPECT_NEAR(Alpha(e), 0.9f, 1e-6f);
    FixedStep();
    EXPECT_NEAR(Alpha(e), 0.81f, 1e-6f);
    // Multiplying alone would still leave about 0.012 after these steps, so reaching exactly 0
    // shows that the fade cuts off small values. The bound keeps a fade that never ends from
    // hanging the test.
    for (int i = 0; i < 40 && Alpha(e) > 0; ++i) FixedStep();
    EXPECT_EQ(Alpha(e), 0);
    EXPECT_FALSE(e->Object()->GetComponent<Image>() == nullptr);
}

TEST_F(ImageControlTest, GrayLooksShareOneMaterialPerSaturationAndBrightness) {
    ImageControl* a = Element();
    ImageControl* b = Element();
    a->SetGray(true);
    b->SetGray(true);
    ASSERT_TRUE(a->image()->HasOwnMaterial());
    const auto material = a->image()->GetMaterial();
    EXPECT_EQ(material, b->image()->GetMaterial());
    EXPECT_EQ(material->shader()->name(), "UI/Gray");
    EXPECT_EQ(material->GetFloat("_Saturation"), 0);
    EXPECT_EQ(material->GetFloat("_Brightness"), 1);
    EXPECT_EQ(material->GetFloat("_Contrast"), 1);
    // The key is the saturation and the brightness joined by a bar; equal pairs therefore find the
    // same material.
    EXPECT_TRUE(ImageBase::dicMaterial.contains("0|1"));

    a->RefSaturationBrightness(0.5f, 0.8f);
    EXPECT_TRUE(ImageBase::dicMaterial.contains("0.5|0.8"));
    EXPECT_EQ(a->image()->GetMaterial()->GetFloat("_Saturation"), 0.5f);
    a->RefSaturationBrightness(1, 1);
    EXPECT_FALSE(a->image()->HasOwnMaterial()) << "both 1 is the normal look";

    b->SetGray(false);
    EXPECT_FALSE(b->image()->HasOwnMaterial());
}

TEST_F(ImageControlTest, GrayRequestsOfAncestorsAreCountedAndCanBeRecounted) {
    platform::SceneObject* outerObject = Box("outer", parent, 100, 100);
    TezUIBase* outer = outerObject->AddComponent<TezUIBase>();
    platform::SceneObject* innerObject = Box("inner", outerObject, 100, 100);
    TezUIBase* inner = innerObject->AddComponent<TezUIBase>();
    // The element sits under inner, which sits under outer, so it receives the grey requests of
    // both.
    ImageControl* e = Make<ImageControl, Image>(
        20, 20, [](ImageControl&) {}, innerObject);

    outer->SetGray(true);
    inner->SetGray(true);
    EXPECT_EQ(e->grayIndex, 2);
    outer->SetGray(false);
    EXPECT_EQ(e->grayIndex, 1);
    EXPECT_TRUE(e->image()->HasOwnMaterial()) << "still one request";
    inner->SetGray(false);
    EXPECT_EQ(e->grayIndex, 0);
    EXPECT_FALSE(e->image()->HasOwnMaterial());
    // The count is held at 0 or above; a negative one would swallow later requests.
    e->SetGrayIndex(-5);
    EXPECT_EQ(e->grayIndex, 0);

    outer->SetGray(true);
    e->CheckGray();
    EXPECT_EQ(log.Count(LogType::Warning, "灰度一致，无需校正"), 1);
    // The count is spoilt by hand. Only outer is still grey, so the recount from the ancestors has
    // to bring 3 back to 1.
    e->grayIndex = 3;
    e->CheckGray();
    EXPECT_EQ(log.Count(LogType::Warning, "灰度从3较正为1"), 1);
    EXPECT_EQ(e->grayIndex, 1);

    e->ClearUI();
    // The pool resets the count to 0 even though outer still asks for grey.
    EXPECT_EQ(e->grayIndex, 0);
    EXPECT_FALSE(e->image()->HasOwnMaterial());
}

}  // namespace
}  // namespace tez::test
