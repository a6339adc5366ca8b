/*
 * Checks the scaling, unit conversion, hiding and playback of the particle element on real scene
 * objects. The layout tests go through Make, which gives a 200 x 100 pixel element under a shared
 * parent, and then force a pass with AdjustInfo. The playback test builds its own tree, because
 * the systems must exist before the element is added.
 */
#include "ui/controls/ParticleContainerControl.h"

#include <gtest/gtest.h>

#include "platform/media/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::SceneObject;
using platform::Vector3;

struct ParticleContainerControlTest : test::UiTestFixture {
    SceneObject* parent = nullptr;

    void SetUp() override {
        UiTestFixture::SetUp();
        parent = Box("parent", nullptr, 600, 400);
    }
    // The recorded units are set along with the sizes, so that a pass sees no unit change in them.
    ParticleContainerControl* Make(float w, float h) {
        SceneObject* o = Box("particles", parent, 10, 10);
        auto* c = o->AddComponent<ParticleContainerControl>();
        c->Width = {w, SetType::Pixel};
        c->Height = {h, SetType::Pixel};
        c->_widthUnit = SetType::Pixel;
        c->_heightUnit = SetType::Pixel;
        return c;
    }
};

// With the 200 x 100 element, a designed size of 100 x 150 pixels gives the ratios 0.5 and 1.5,
// and each lock picks from these two. A designed size of 1 in SameScale is the element's own size,
// hence scale 1.
TEST_F(ParticleContainerControlTest, ScalesToTheDesignedSizeByLock) {
    using Lock = TezUIBase::LockType;
    struct Case {
        const char* name;
        ValType cw, ch;
        Lock lock;
        float mirrorX;
        float sx, sy;
    };
    const Case cases[] = {
        {"default content keeps scale 1",
         {1, SetType::SameScale},
         {1, SetType::SameScale},
         Lock::free,
         1,
         1,
         1},
        {"pixels over the layout size",
         {100, SetType::Pixel},
         {50, SetType::Pixel},
         Lock::free,
         1,
         0.5f,
         0.5f},
        {"free", {100, SetType::Pixel}, {150, SetType::Pixel}, Lock::free, 1, 0.5f, 1.5f},
        {"by width", {100, SetType::Pixel}, {150, SetType::Pixel}, Lock::byWidth, 1, 0.5f, 0.5f},
        {"by height", {100, SetType::Pixel}, {150, SetType::Pixel}, Lock::byHeight, 1, 1.5f, 1.5f},
        {"by max", {100, SetType::Pixel}, {150, SetType::Pixel}, Lock::byMax, 1, 1.5f, 1.5f},
        {"by min", {100, SetType::Pixel}, {150, SetType::Pixel}, Lock::byMin, 1, 0.5f, 0.5f},
        {"by mid", {100, SetType::Pixel}, {150, SetType::Pixel}, Lock::byMid, 1, 0.5f, 0.5f},
        {"mirrored stays mirrored", {1, SetType::SameScale}, {1, SetType::SameScale}, Lock::free, -1, -1, 1},
        {"mirrored under a lock", {100, SetType::Pixel}, {150, SetType::Pixel}, Lock::byMax, -1, -1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleContainerControl* p = Make(200, 100);
        p->componentWidth = c.cw;
        p->componentHeight = c.ch;
        // Without this, the pixel cases would count as a change from SameScale, and 100 would be
        // converted as a multiple of the element's size.
        p->_componentWidthUint = c.cw.unit;
        p->_componentHeightUint = c.ch.unit;
        p->sizeLockType = c.lock;
        // Set before the pass, which takes the mirror sign from the scale it finds.
        p->Object()->GetTransform().SetLocalScale({c.mirrorX, 1, 1});
        p->AdjustInfo(true);
        const Vector3 s = p->Object()->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(s.x, c.sx);
        EXPECT_FLOAT_EQ(s.y, c.sy);
        EXPECT_FLOAT_EQ(p->mScaleX, c.sx);
        SceneObject::Destroy(p->Object());
    }
}

TEST_F(ParticleContainerControlTest, UnitChangeKeepsTheRenderedSize) {
    ParticleContainerControl* p = Make(200, 100);
    p->componentWidth = {0.5f, SetType::SameScale};
    p->_componentWidthUint = SetType::SameScale;
    p->AdjustInfo(true);
    EXPECT_FLOAT_EQ(p->Object()->GetTransform().LocalScale().x, 0.5f);
    // The recorded unit is still SameScale, so the pass reads 0.5 * 200 = 100 pixels and stores
    // 100. The ratio 100 / 200 leaves the scale at 0.5.
    p->componentWidth.unit = SetType::Pixel;  // the value still reads 0.5 of the element
    p->AdjustInfo(true);
    EXPECT_FLOAT_EQ(p->componentWidth.val, 100);
    EXPECT_FLOAT_EQ(p->Object()->GetTransform().LocalScale().x, 0.5f);
}

// The group sits on the parent, so this also covers the walk up the tree. An alpha of 0.1 must not
// hide the element; only zero does.
TEST_F(ParticleContainerControlTest, TransparentGroupMovesItOffScreen) {
    auto* group = parent->AddComponent<platform::CanvasGroup>();
    ParticleContainerControl* p = Make(200, 100);
    group->SetAlpha(0.1f);
    p->AdjustInfo(true);
    EXPECT_GT(p->Object()->GetTransform().Position().x, -1000);
    group->SetAlpha(0);
    p->AdjustInfo(true);
    EXPECT_EQ(p->Object()->GetTransform().Position().x, ParticleContainerControl::kOffScreen);
    EXPECT_EQ(p->Object()->GetTransform().Position().y, ParticleContainerControl::kOffScreen);
}

// The element's own object and its active child count, the inactive child does not, which makes
// two.
TEST_F(ParticleContainerControlTest, PlaysAndStopsTheSystemsFoundAtCreation) {
    SceneObject* o = Box("fx", parent, 10, 10);
    auto* own = o->AddComponent<platform::ParticleSystem>();
    SceneObject* child = SceneObject::Create("spark", o);
    auto* below = child->AddComponent<platform::ParticleSystem>();
    SceneObject* off = SceneObject::Create("off", o);
    off->SetActive(false);
    off->AddComponent<platform::ParticleSystem>();
    auto* p = o->AddComponent<ParticleContainerControl>();
    EXPECT_EQ(p->ParticleCount(), 2u);

    // Moves one system ahead, so that the time of 0 checked below shows that playing rewinds it.
    own->Simulate(3);
    p->PlayAllParticle(2);
    for (platform::ParticleSystem* ps : {own, below}) {
        EXPECT_TRUE(ps->isPlaying());
        EXPECT_FLOAT_EQ(ps->simulationSpeed(), 2);
        EXPECT_FLOAT_EQ(ps->time(), 0);
    }
    SceneObject::Destroy(child);
    // Frees the removed component as well, so stopping has to rely on the weak handle and must not
    // touch the stored pointer.
    SceneObject::FreeRemovedComponents();
    p->StopAllParticle();  // skips the destroyed one
    EXPECT_TRUE(own->isStopped());
}

}  // namespace
}  // namespace tez
