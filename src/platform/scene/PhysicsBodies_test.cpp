// Rigid bodies and character controllers on the stepped clock, over the ground colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/frame/Engine.h"
#include "platform/scene/CharacterController.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Rigidbody.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

// Each test runs on its own fixture and so on its own engine. Thirty steps amount to about one
// second, as the distances below show.
struct PhysicsBodiesTest : ::testing::Test {
    test::FreshEngine engine{30};

    // The default of 100 reaches 50 units from the centre, so bodies that run or walk in these
    // tests stay above the ground.
    static PlaneCollider* Ground(float size = 100) {
        auto* plane = SceneObject::Create("Ground")->AddComponent<PlaneCollider>();
        plane->SetSize(size);
        return plane;
    }
};

TEST_F(PhysicsBodiesTest, AnImpulseMovesARigidBodyAlongIt) {
    Ground();
    SceneObject* man = SceneObject::Create("man");
    auto* body = man->AddComponent<Rigidbody>();
    body->AddForce({10, 0, 0}, ForceMode::Impulse);
    // The impulse acts on the velocity at once, before any step, as impulse / mass.
    EXPECT_EQ(body->velocity(), (Vector3{10, 0, 0}));
    Engine::Step(30);
    // It rests on the ground at y 0 and runs on along +x.
    EXPECT_NEAR(body->position().x, 10, 0.5);
    EXPECT_EQ(body->position().y, 0);
    EXPECT_EQ(body->position().z, 0);
    // A heavier body takes the same impulse more slowly; a kinematic one not at all.
    body->SetMass(4);
    // The old speed is cleared so that the next check sees the new impulse alone: 10 / 4 = 2.5.
    body->SetVelocity({});
    body->AddForce({10, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), (Vector3{2.5f, 0, 0}));
    body->SetIsKinematic(true);
    // Turning kinematic drops the speed the body had.
    EXPECT_EQ(body->velocity(), (Vector3{}));
    const Vector3 kept = body->position();
    body->AddForce({10, 0, 0}, ForceMode::Impulse);
    Engine::Step(15);
    EXPECT_EQ(body->position(), kept);
}

TEST_F(PhysicsBodiesTest, ABodyFallsUnderGravityOntoTheGround) {
    Ground();
    SceneObject* crate = SceneObject::Create("crate");
    crate->GetTransform().SetPosition({0, 3, 0});
    auto* body = crate->AddComponent<Rigidbody>();
    // Six steps are about 0.2 seconds, a fall of roughly 0.2 units, so the crate is still in the
    // air.
    Engine::Step(6);
    EXPECT_LT(body->position().y, 3);
    EXPECT_GT(body->position().y, 0);
    // Falling 3 units takes about 0.8 seconds, or 24 steps, so 60 leave time to land. The exact
    // zeros that follow require the body to be set onto the plane and its fall speed cleared.
    Engine::Step(60);
    EXPECT_EQ(body->position().y, 0);
    EXPECT_EQ(body->velocity().y, 0);
}

TEST_F(PhysicsBodiesTest, MovesTowardAPointGiveDefinedValues) {
    SceneObject* man = SceneObject::Create("man");
    man->GetTransform().SetPosition({4, 0, 0});
    auto* body = man->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->MoveFractionTowards({8, 4, 0}, 0.25f);
    // A quarter of the way on each axis: x = 4 + 4 * 0.25 = 5 and y = 0 + 4 * 0.25 = 1.
    EXPECT_EQ(body->position(), (Vector3{5, 1, 0}));
    // Toward its own position, by no number, or past the end: no NaN, no overshoot.
    body->MoveFractionTowards(body->position(), 0.25f);
    EXPECT_EQ(body->position(), (Vector3{5, 1, 0}));
    body->MoveFractionTowards({8, 4, 0}, NAN);
    body->MovePosition({NAN, 0, 0});
    body->AddForce({INFINITY, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body->position(), (Vector3{5, 1, 0}));
    // A fraction above 1 counts as 1, so the body stops at the target.
    body->MoveFractionTowards({8, 4, 0}, 7);
    EXPECT_EQ(body->position(), (Vector3{8, 4, 0}));
}

TEST_F(PhysicsBodiesTest, ACharacterControllerFallsToTheGroundAndIsGrounded) {
    Ground();
    SceneObject* man = SceneObject::Create("man");
    man->GetTransform().SetPosition({0, 5, 0});
    auto* controller = man->AddComponent<CharacterController>();
    // Nothing has moved the controller yet, so it has not found any ground.
    EXPECT_FALSE(controller->isGrounded());
    int frames = 0;
    // The hook uses locals of this test by reference, so it must not run after they are gone.
    Hook walk = Engine::AddFrameHook([&] {
        ++frames;
        controller->SimpleMove({1, 0, 0});
    });
    Engine::Step(9);
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(man->GetTransform().Position().y, 5);
    // The centre falls from 5 to 1, which takes about 0.9 seconds or 27 steps, well within these
    // 60.
    Engine::Step(60);
    EXPECT_TRUE(controller->isGrounded());
    // Its bottom, a height of 2 below its centre by half, stands on the plane.
    EXPECT_EQ(man->GetTransform().Position().y, 1);
    // At speed 1 the 69 steps so far, about 2.3 seconds, carry it a little over 2 units.
    EXPECT_GT(man->GetTransform().Position().x, 2);
    EXPECT_GT(frames, 60);
    // A move upwards leaves the ground.
    EXPECT_EQ(controller->Move({0, 1, 0}), CollisionFlags::None);
    EXPECT_FALSE(controller->isGrounded());
    // The previous move put the centre at 2; this one asks for 5 down but is stopped by the ground
    // after 1.
    EXPECT_EQ(controller->Move({0, -5, 0}), CollisionFlags::Below);
    EXPECT_EQ(man->GetTransform().Position().y, 1);
}

TEST_F(PhysicsBodiesTest, RayCastsHonourEveryCollidersEnabledFlag) {
    auto* plane = Ground();
    SceneObject* man = SceneObject::Create("man");
    man->GetTransform().SetPosition({0, 1, 0});
    auto* controller = man->AddComponent<CharacterController>();
    auto* box = SceneObject::Create("box")->AddComponent<BoxCollider>();
    box->Object()->GetTransform().SetPosition({0, 3, 0});
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    // From the top down, the ray meets the box at 3.5, the controller at 2 and the plane at 0.
    // Disabling them in that order makes the next one the nearest.
    EXPECT_EQ(Physics::RaycastAll(down).size(), 3u);
    EXPECT_EQ(Physics::Raycast(down)->collider, box);
    box->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(down)->collider, controller);
    // The controller's top is at 1 + 1 = 2, so the ray from 10 travels 8.
    EXPECT_FLOAT_EQ(Physics::Raycast(down)->distance, 8);
    controller->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(down)->collider, plane);
    plane->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(down).has_value());
    // Without its ground a disabled plane lets a body fall through.
    auto* body = SceneObject::Create("crate")->AddComponent<Rigidbody>();
    Engine::Step(15);
    EXPECT_LT(body->position().y, 0);
    test::LogCapture log;
    // A disabled controller does not move: it reports no collision and logs one warning.
    EXPECT_EQ(controller->Move({0, -1, 0}), CollisionFlags::None);
    EXPECT_EQ(log.Count(LogType::Warning, "not active"), 1);
}

}  // namespace
}  // namespace tez::platform
