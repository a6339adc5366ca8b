/*
 * Casts rays through one fixed scene and compares the hits with a table of names and distances in
 * order. The scene stacks boxes over the ground on different layers, with an inactive and a
 * disabled box that must not show up and a turned, scaled one off to the side. Every row also
 * checks that Raycast agrees with the first hit of RaycastAll; points and normals are checked at
 * the end.
 */
#include "platform/scene/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

// One hit a row expects; the position in the row's list is its rank by distance.
struct Expected {
    const char* name;
    float distance;
};

TEST(Physics, RayCastsHitEverythingNearestFirstUnderTheLayerMask) {
    test::FreshEngine engine;
    // The ground on layer 3, a box at height 5 on layer 0 and one at 10 on layer 12, an
    // inactive box and a disabled one above them.
    SceneObject* ground = SceneObject::Create("ground");
    ground->SetLayer(3);
    ground->AddComponent<PlaneCollider>()->SetSize(100);
    // The boxes are 2 high, so their tops lie at y + 1. The object is returned so that callers can
    // switch it off or turn it.
    auto box = [](const char* name, float y, int layer) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition({0, y, 0});
        o->SetLayer(layer);
        o->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        return o;
    };
    box("low", 5, 0);
    box("high", 10, 12);
    // This box and the next lie between the ray's start at 20 and the high box, so either would
    // come first if it were counted.
    box("inactive", 15, 0)->SetActive(false);
    box("disabled", 17, 0)->GetComponent<BoxCollider>()->SetEnabled(false);
    // A turned, scaled box off to the side: 4 wide after scaling, its faces turned 45 degrees.
    SceneObject* turned = box("turned", 0, 0);
    // Moved away from x = 0 so that the vertical rays miss it.
    turned->GetTransform().SetPosition({30, 0, 0});
    turned->GetTransform().SetLocalScale({2, 2, 2});
    turned->GetTransform().SetEulerAngles({0, 45, 0});

    // The tops are at 11, 6 and 0, hence distances of 9, 14 and 20 from here.
    const Ray down{{0, 20, 0}, {0, -1, 0}};
    struct Case {
        const char* name;
        Ray ray;
        float maxDistance;
        int32_t mask;
        std::vector<Expected> hits;
    };
    // Some distances need working out. The turned box is 4 wide, so its edge reaches 2 * sqrt(2) =
    // 2.83 from its centre and is met at 10 - 2.83 = 7.17; that ray runs along the ground plane,
    // which therefore gives no hit. From below, the boxes are met at their undersides, at heights
    // 4 and 9.
    const Case cases[] = {
        {"every layer", down, INFINITY, Physics::kAllLayers, {{"high", 9}, {"low", 14}, {"ground", 20}}},
        {"the ground's layer only", down, INFINITY, 1 << 3, {{"ground", 20}}},
        {"layers 3 and 12 (4104)", down, INFINITY, 4104, {{"high", 9}, {"ground", 20}}},
        {"within 14.5", down, 14.5f, Physics::kAllLayers, {{"high", 9}, {"low", 14}}},
        {"no layer", down, INFINITY, 0, {}},
        {"beside everything", {{60, 20, 0}, {0, -1, 0}}, INFINITY, Physics::kAllLayers, {}},
        {"from inside a box: at once",
         {{0, 5, 0}, {0, -1, 0}},
         INFINITY,
         Physics::kAllLayers,
         {{"low", 0}, {"ground", 5}}},
        {"from below the ground upwards",
         {{0, -1, 0}, {0, 1, 0}},
         INFINITY,
         Physics::kAllLayers,
         {{"ground", 1}, {"low", 5}, {"high", 10}}},
        {"a direction not of length 1 counts as its unit",
         {{0, 20, 0}, {0, -4, 0}},
         10,
         Physics::kAllLayers,
         {{"high", 9}}},
        {"towards the turned box's edge",
         {{20, 0, 0}, {1, 0, 0}},
         INFINITY,
         Physics::kAllLayers,
         {{"turned", 10 - 2 * 1.41421356f}}},
        {"a direction of length 0 hits nothing", {{0, 20, 0}, {0, 0, 0}}, INFINITY, Physics::kAllLayers, {}},
        {"a negative distance hits nothing", down, -1, Physics::kAllLayers, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RaycastHit> hits = Physics::RaycastAll(c.ray, c.maxDistance, c.mask);
        // Stops here on a mismatch, since the loop indexes both lists.
        ASSERT_EQ(hits.size(), c.hits.size());
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].collider->Object()->Name(), c.hits[i].name);
            EXPECT_NEAR(hits[i].distance, c.hits[i].distance, 1e-4f);
        }
        const auto nearest = Physics::Raycast(c.ray, c.maxDistance, c.mask);
        ASSERT_EQ(nearest.has_value(), !c.hits.empty());
        if (nearest) EXPECT_EQ(nearest->collider->Object()->Name(), c.hits.front().name);
    }

    // Points and normals: the top of the high box, the ground from above and from below.
    const auto top = Physics::Raycast(down);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->point, (Vector3{0, 11, 0}));
    EXPECT_EQ(top->normal, (Vector3{0, 1, 0}));
    const auto below = Physics::Raycast({{3, -1, 3}, {0, 1, 0}}, INFINITY, 1 << 3);
    ASSERT_TRUE(below);
    // Seen from below, the plane's normal points down, towards the ray's origin.
    EXPECT_EQ(below->normal, (Vector3{0, -1, 0}));
    EXPECT_EQ(below->point, (Vector3{3, 0, 3}));
}

}  // namespace
}  // namespace tez::platform
