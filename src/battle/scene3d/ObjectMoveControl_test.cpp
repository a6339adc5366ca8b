/*
 * Drives the long-press drag with simulated touches and a simulated mouse, stepping the engine and
 * checking the control's flags and the box's position. MoverScene builds the world, and the test
 * fixture inherits it so that cases can use its members directly. Input and the UI flag are static
 * and outlive a scene, so the scene resets them when it is built and again when it goes.
 */
#include "battle/scene3d/ObjectMoveControl.h"

#include <gtest/gtest.h>

#include "app/BangsInfo.h"
#include "battle/scene3d/Scene3dTestFixture.h"
#include "platform/input/Input.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Screen.h"
#include "ui/framework/TezUIBase.h"

namespace tez {
namespace {

using platform::Engine;
using platform::Input;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

// A camera straight above the ground plane "ClickPlane" under "MapParent" (scale 2), a box tagged
// "MoveObj" on it at the screen's centre.
struct MoverScene {
    MoverScene() {
        platform::Screen::SetSize(1080, 1920);
        Input::ResetForTests();
        BangsInfo::caseDesktop = false;
        TezUIBase::isDown = false;
        f.rig->SetEnabled(false);  // the camera stays where it is put
        f.CameraTr().SetPosition({0, 50, 0});
        f.CameraTr().SetEulerAngles({90, 0, 0});
        mapParent = SceneObject::Create("MapParent");
        mapParent->GetTransform().SetLocalScale({2, 2, 2});
        SceneObject* plane = SceneObject::Create("ClickPlane", mapParent);
        plane->AddComponent<platform::PlaneCollider>()->SetSize(1000);
        box = SceneObject::Create("Crate", mapParent);
        box->SetTag(ObjectMoveControl::kMoveTag);
        box->GetTransform().SetLocalPosition({0, 0.5f, 0});
        box->AddComponent<platform::BoxCollider>();
        mover = SceneObject::Create("Mover")->AddComponent<ObjectMoveControl>();
        // The control's Start looks up the main camera and "MapParent", so both exist before this
        // first step.
        Engine::Step();
    }
    ~MoverScene() {
        Input::ResetForTests();
        TezUIBase::isDown = false;
    }
    // The ground point under a screen point.
    Vector3 Ground(Vector2 p) const { return mover->GroundPoint({p.x, p.y, 0}); }

    test::Scene3dFixture f;
    SceneObject* mapParent = nullptr;
    SceneObject* box = nullptr;
    ObjectMoveControl* mover = nullptr;
    // Half of the 1080 by 1920 screen set in the constructor. The camera looks straight down from
    // x 0, z 0, so this point lies over the box.
    const Vector2 centre{540, 960};
};

struct ObjectMoveControlTest : ::testing::Test, MoverScene {};

// Held 0.6 s: the pointer 20 pixels off its press point starts the drag, 50 pixels cancels it.
TEST_F(ObjectMoveControlTest, ALongPressNearItsPointPicksTheObjectUp) {
    // The two offsets lie on either side of kHoldRadius, 36.
    for (float off : {20.0f, 50.0f}) {
        SCOPED_TRACE(off);
        MoverScene fresh;
        Input::TouchDown(0, fresh.centre);
        Engine::Step();
        ASSERT_TRUE(fresh.mover->isDown);
        Input::TouchMove(0, fresh.centre + Vector2{off, 0});
        // Two waits of 0.3 s straddle kHoldTime: after the first the press is too young for a
        // drag, after the second it is past 0.5 s and the distance decides.
        Engine::StepSeconds(0.3);
        EXPECT_FALSE(fresh.mover->isMoving);
        Engine::StepSeconds(0.3);
        const bool picked = off < ObjectMoveControl::kHoldRadius;
        EXPECT_EQ(fresh.mover->isMoving, picked);
        EXPECT_EQ(fresh.mover->isDown, picked);
        EXPECT_EQ(TezUIBase::isDown, picked);
        if (!picked) continue;
        // Dragged by the ground's movement over the map's scale, at its present height.
        const Vector2 to = fresh.centre + Vector2{off + 100, 200};
        // The drag counts from where the pointer was at the pick-up, already `off` pixels from the
        // press point. Halving turns the ground's shift into the local units of a parent with
        // scale 2: 4 on the ground is 2 for the box.
        const Vector3 shift = (fresh.Ground(to) - fresh.Ground(fresh.centre + Vector2{off, 0})) / 2.0f;
        Input::TouchMove(0, to);
        Engine::Step();
        const Vector3 at = fresh.box->GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, shift.x, 1e-3);
        EXPECT_NEAR(at.z, shift.z, 1e-3);
        EXPECT_NEAR(at.y, 0.5f, 1e-3);
        // Let go: the height remembered at the pick-up, one above it.
        Input::TouchUp(0);
        Engine::Step(2);
        EXPECT_FALSE(fresh.mover->isMoving);
        // The box started at 0.5, so the remembered height is 0.5 + 1 = 1.5, written as it stands
        // and not scaled.
        EXPECT_EQ(fresh.box->GetTransform().LocalPosition().y, 1.5f);
    }
}

TEST_F(ObjectMoveControlTest, OnlyTaggedObjectsAndASingleTouch) {
    box->SetTag("Untagged");
    Input::TouchDown(0, centre);
    Engine::Step();
    EXPECT_FALSE(mover->isDown);
    Input::TouchUp(0);
    Engine::Step(2);
    // The tag is read only in Press, so giving it back needs a new touch before the box can be
    // picked.
    box->SetTag(ObjectMoveControl::kMoveTag);
    Input::TouchDown(0, centre);
    Engine::Step();
    EXPECT_TRUE(mover->isDown);
    // The count goes from 1 to 2, which releases the press. While two fingers stay down Hold is
    // not called, so waiting past the hold time starts nothing.
    Input::TouchDown(1, centre + Vector2{300, 0});
    Engine::Step();
    EXPECT_FALSE(mover->isDown);
    Engine::StepSeconds(0.6);
    EXPECT_FALSE(mover->isMoving);
}

TEST_F(ObjectMoveControlTest, AMapScaleOfZeroHoldsTheObject) {
    mover->isTouch = 0;  // a desktop's mouse
    Input::SetMousePosition(centre);
    Input::SetMouseButton(0, true);
    Engine::Step();
    Engine::StepSeconds(0.6);
    ASSERT_TRUE(mover->isMoving);
    // The scale vanishes after the pick-up. Hold then returns before dividing, so x stays 0
    // although the pointer moves 200 pixels; letting go still works because Release does not use
    // the scale.
    mapParent->GetTransform().SetLocalScale({0, 0, 0});
    Input::SetMousePosition(centre + Vector2{200, 0});
    Engine::Step();
    EXPECT_EQ(box->GetTransform().LocalPosition().x, 0);
    Input::SetMouseButton(0, false);
    Engine::Step();
    EXPECT_FALSE(mover->isMoving);
}

}  // namespace
}  // namespace tez
