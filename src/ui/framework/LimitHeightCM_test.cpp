/*
 * Checks the limits on a real element laid out under a parent box, with expected heights written
 * as multiples of the pixels in one centimetre. Each test designs a height first and then adds the
 * limiter, because the limiter takes the height it first measures as the designed one. The tests
 * cover the limits themselves, the return to the design on a screen change and an element whose
 * height follows its width.
 */
#include "ui/framework/LimitHeightCM.h"

#include <gtest/gtest.h>

#include "core/Notice.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/UiTestFixture.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {
namespace {

class LimitHeightCMTest : public UiTestFixture {
  protected:
    platform::SceneObject* parent = nullptr;
    TezUIBase* element = nullptr;

    void SetUp() override {
        UiTestFixture::SetUp();
        parent = Box("Parent", nullptr, 1000, 1000);
        platform::SceneObject* o = Box("Element", parent, 100, 100);
        element = o->AddComponent<TezUIBase>();
        element->X = ValType(0, SetType::Pixel);
        element->Y = ValType(0, SetType::Pixel);
        element->Width = ValType(100, SetType::Pixel);
    }
    void TearDown() override {
        platform::SceneObject::ResetForTests();
        UiTestFixture::TearDown();
    }
    // Lays the element out at once, so that its rectangle already has the designed height when
    // Limit measures it.
    void Design(ValType height) {
        element->Height = height;
        element->InitVal();
        element->AdjustInfo(true);
    }
    // The limits are set after the component is added, so the explicit call makes the first pass
    // that sees them.
    LimitHeightCM* Limit(float minCm, float maxCm) {
        auto* limit = element->Object()->AddComponent<LimitHeightCM>();
        limit->limitMinHeight = minCm;
        limit->limitMaxHeight = maxCm;
        limit->ResolutionChange();
        return limit;
    }
    float Height() const { return platform::RectTransform::Of(*element->Object()).GetRect().height; }
};

TEST_F(LimitHeightCMTest, TheLimitsInCentimetres) {
    const float cm = UiConfig::dpc();
    struct Case {
        const char* name;
        float designedPx;
        float minCm;
        float maxCm;
        // Cut to a whole pixel, so 4 * cm has to lie within the 0.01 tolerance of a whole number.
        int screenHeight;
        float expected;
    } const cases[] = {
        {"below the minimum", 2 * cm, 3, 0, 2000, 3 * cm},
        {"a minimum beyond the screen stops at its height", 2 * cm, 5, 0, static_cast<int>(4 * cm), 4 * cm},
        {"above the minimum stays", 4 * cm, 3, 0, 2000, 4 * cm},
        {"above the maximum", 6 * cm, 0, 5, 2000, 5 * cm},
        {"below the maximum stays", 4 * cm, 0, 5, 2000, 4 * cm},
        {"both, below", 1 * cm, 2, 5, 2000, 2 * cm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TezSceneBase::screenHeight = c.screenHeight;
        Design(ValType(c.designedPx, SetType::Pixel));
        LimitHeightCM* limit = Limit(c.minCm, c.maxCm);
        EXPECT_NEAR(Height(), c.expected, 0.01);
        // A limiter keeps the design it backed up first, so each case needs a new one.
        element->Object()->RemoveComponent(limit);
        platform::Engine::Step();
    }
}

TEST_F(LimitHeightCMTest, AScreenChangeRestoresTheDesignedHeightBeforeTheLimitAppliesAgain) {
    const float cm = UiConfig::dpc();
    platform::RectTransform::Of(*parent).SetSizeDelta({1000, 10 * cm});
    Design(ValType(80, SetType::Percent));
    ASSERT_NEAR(Height(), 8 * cm, 0.01);
    // 80 % of 10 cm is 8 cm, so the maximum replaces the percentage with 5 cm in pixels.
    Limit(0, 5);
    EXPECT_NEAR(Height(), 5 * cm, 0.01);
    EXPECT_EQ(element->Height.unit, SetType::Pixel);
    // The parent shrinks: 80 % is now below the maximum.
    platform::RectTransform::Of(*parent).SetSizeDelta({1000, 5 * cm});
    // The event brings the 80 % back first; of 5 cm that is 4 cm, so no limit is written and the
    // unit stays Percent.
    Notice::DispatchEvent("ResolutionChangeEvent");
    EXPECT_NEAR(Height(), 4 * cm, 0.01);
    EXPECT_EQ(element->Height.unit, SetType::Percent);
    EXPECT_FLOAT_EQ(element->Height.val, 80);
    // And grows past it again.
    platform::RectTransform::Of(*parent).SetSizeDelta({1000, 20 * cm});
    // 80 % of 20 cm is 16 cm, so the maximum cuts it to 5 cm once more.
    Notice::DispatchEvent("ResolutionChangeEvent");
    EXPECT_NEAR(Height(), 5 * cm, 0.01);
}

TEST_F(LimitHeightCMTest, AnElementKeptByWidthIsFreedToTakeTheLimit) {
    const float cm = UiConfig::dpc();
    element->KeepScale = TezUIBase::KeepType::byWidth;
    // The width is 100 px, so this ratio gives a height of 6 cm although the designed Height below
    // is 0.
    element->KeepValue = 6 * cm / 100;
    Design(ValType(0, SetType::Pixel));
    ASSERT_NEAR(Height(), 6 * cm, 0.01);
    Limit(0, 5);
    EXPECT_EQ(element->KeepScale, TezUIBase::KeepType::free);
    EXPECT_NEAR(Height(), 5 * cm, 0.01);
}

}  // namespace
}  // namespace tez::test
