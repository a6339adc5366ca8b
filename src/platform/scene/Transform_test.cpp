/*
 * Checks against hand-worked numbers that world values follow the chain of parents and can be
 * written back, and that a move to another parent keeps either the world or the local placement.
 * Both tests are tables: each row creates its own objects, places them through the helper,
 * compares within a tolerance and ends with ResetForTests.
 */
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace tez::platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation.
void ExpectSameRotation(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // so this tolerance lets through a difference of about half a degree.
    EXPECT_NEAR(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f, 1e-5f);
}

// An empty initialiser means no move, no turn and a scale of 1; a row may stop early, as {{10, 0,
// 0}} does, and keep the other defaults.
struct Placement {
    Vector3 position{};
    Vector3 euler{};
    Vector3 scale{1, 1, 1};
};

void Place(SceneObject* object, const Placement& p) {
    Transform& t = object->GetTransform();
    t.SetLocalPosition(p.position);
    t.SetLocalEulerAngles(p.euler);
    t.SetLocalScale(p.scale);
}

class TransformTest : public ::testing::Test {
  protected:
};

// A child at local (1, 0, 0) under a grandparent and a parent; the expected world point is
// worked out by hand (a turn of 90 degrees about y takes +x to -z, about z takes +x to +y).
TEST_F(TransformTest, WorldValuesFollowTheChainAndRoundTrip) {
    struct Case {
        const char* name;
        Placement grandparent;
        Placement parent;
        Vector3 world;  // of the child's local point (1, 0, 0)
        Vector3 lossyScale;
    };
    // The last row from the inside out: the parent's scale leaves (1, 0, 0), its turn gives (0, 1,
    // 0), its position (1, 1, 0), and the grandparent's scale ends at (3, 1, 0). No row scales an
    // axis to 0, because the round trips below could not undo that.
    const Case cases[] = {
        {"no placement", {}, {}, {1, 0, 0}, {1, 1, 1}},
        {"moved parent", {}, {{10, 0, 0}}, {11, 0, 0}, {1, 1, 1}},
        {"scaled parent", {}, {{}, {}, {2, 3, 4}}, {2, 0, 0}, {2, 3, 4}},
        {"parent turned about y", {}, {{}, {0, 90, 0}}, {0, 0, -1}, {1, 1, 1}},
        {"parent turned about z", {}, {{}, {0, 0, 90}}, {0, 1, 0}, {1, 1, 1}},
        {"turned and moved grandparent, scaled parent",
         {{5, 1, 0}, {0, 90, 0}},
         {{}, {}, {2, 2, 2}},
         {5, 1, -2},
         {2, 2, 2}},
        {"scaled grandparent, turned and moved parent",
         {{}, {}, {3, 1, 1}},
         {{1, 0, 0}, {0, 0, 90}, {1, 2, 1}},
         {3, 1, 0},
         {3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* grandparent = SceneObject::Create("grandparent");
        SceneObject* parent = SceneObject::Create("parent", grandparent);
        SceneObject* child = SceneObject::Create("child", parent);
        Place(grandparent, c.grandparent);
        Place(parent, c.parent);
        Transform& t = child->GetTransform();
        t.SetLocalPosition({1, 0, 0});
        // The child's own turn must not move its origin; it keeps the rotation and point checks
        // from running on an identity.
        t.SetLocalEulerAngles({10, 20, 30});

        ExpectNear(t.Position(), c.world);
        ExpectNear(parent->GetTransform().TransformPoint({1, 0, 0}), c.world);
        ExpectNear(t.LossyScale(), c.lossyScale);
        ExpectSameRotation(t.Rotation(), parent->GetTransform().Rotation() * t.LocalRotation());

        // Points both ways.
        const Vector3 point{0.5f, -2, 3};
        ExpectNear(t.InverseTransformPoint(t.TransformPoint(point)), point);
        ExpectNear(t.TransformPoint(t.InverseTransformPoint(point)), point);
        // World values written read back, and the local ones follow.
        t.SetPosition({7, 8, 9});
        ExpectNear(t.Position(), {7, 8, 9});
        ExpectNear(parent->GetTransform().TransformPoint(t.LocalPosition()), {7, 8, 9});
        t.SetEulerAngles({30, 60, 0});
        ExpectSameRotation(t.Rotation(), Quaternion::Euler(30, 60, 0));
        ExpectNear(t.EulerAngles(), {30, 60, 0}, 2e-3f);
        ExpectNear(t.LocalEulerAngles(), t.LocalRotation().EulerAngles());
        SceneObject::ResetForTests();
    }
}

TEST_F(TransformTest, ReparentKeepsTheWorldOrTheLocalPlacement) {
    struct Case {
        const char* name;
        Placement newParent;
        bool worldPositionStays;
        Vector3 localPosition;  // expected after the move
        Vector3 localScale;
    };
    // First row: (2, 2, 3) less the target's position is (2, 2, -7), undoing the turn gives (7, 2,
    // 2), and halving gives (3.5, 1, 1).
    const Case cases[] = {
        {"keeps the world under a moved, turned, scaled parent",
         {{0, 0, 10}, {0, 90, 0}, {2, 2, 2}},
         true,
         {3.5f, 1, 1},
         {0.5f, 1, 1.5f}},
        {"keeps the local values", {{0, 0, 10}, {0, 90, 0}, {2, 2, 2}}, false, {2, 2, 3}, {1, 2, 3}},
        {"an axis scaled to 0 keeps its local scale", {{}, {}, {0, 2, 1}}, true, {0, 1, 3}, {1, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* mover = SceneObject::Create("mover");
        Place(mover, {{2, 2, 3}, {0, 0, 0}, {1, 2, 3}});
        SceneObject* target = SceneObject::Create("target");
        Place(target, c.newParent);
        const Vector3 worldBefore = mover->GetTransform().Position();

        mover->SetParent(target, c.worldPositionStays);
        const Transform& t = mover->GetTransform();
        ExpectNear(t.LocalPosition(), c.localPosition);
        ExpectNear(t.LocalScale(), c.localScale);
        // Under an x scale of 0 the mover's world x collapses to 0, so its old world placement
        // cannot be kept.
        if (c.worldPositionStays && c.newParent.scale.x != 0) {
            ExpectNear(t.Position(), worldBefore);
            ExpectSameRotation(t.Rotation(), Quaternion{});
            ExpectNear(t.LossyScale(), {1, 2, 3});
        }
        // Back to the roots keeping the world: local values are the world ones.
        const Vector3 world = t.Position();
        // The check below relies on the default second argument keeping the world placement. In
        // the second row, local (2, 2, 3) stands at world (6, 4, 6), which becomes the local
        // position.
        mover->SetParent(nullptr);
        ExpectNear(t.LocalPosition(), world);
        SceneObject::ResetForTests();
    }
}

}  // namespace
}  // namespace tez::platform
