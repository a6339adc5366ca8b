/*
 * Runs both components in a fresh engine, stepping frames by hand and reading the result from the
 * mesh, the renderer and the transforms. The grid tests share a fixture with a small plane and add
 * ground colliders as they need them. They cover which ground is followed, the layout of the
 * arrays, and how requests behave when repeated or made while inactive. The grass test steps
 * chosen amounts of time to check the schedule.
 */
#include "battle/scene3d/GridGenerator.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/frame/Engine.h"
#include "platform/scene/Physics.h"
#include "tests/support/FreshEngine.h"

namespace tez {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector3;

constexpr float kDefY = 2;

// The grid has 2 by 2 cells of size 1, so its nine vertices stand at -1, 0 and 1 on both axes.
struct GridGeneratorTest : ::testing::Test {
    GridGeneratorTest() {
        plane = SceneObject::Create("ChessPlane");
        filter = plane->AddComponent<platform::MeshFilter>();
        renderer = plane->AddComponent<platform::MeshRenderer>();
        // Off at the start, so that finding it on later proves that the build enabled it.
        renderer->SetEnabled(false);
        grid = plane->AddComponent<GridGenerator>();
        grid->gridSize = 2;
        grid->cellSize = 1;
    }
    // A wide slab on the ground layer whose top lies at `top`.
    void Ground(float top, int layer = 13) {
        auto* ground = SceneObject::Create("Ground");
        ground->SetLayer(layer);
        auto* box = ground->AddComponent<platform::BoxCollider>();
        box->SetSize({100, 1, 100});
        // The slab is 1 thick, so its centre lies half a unit under the wanted top.
        box->SetCenter({0, top - 0.5f, 0});
    }
    std::shared_ptr<platform::Mesh> Shown() const { return filter->sharedMesh(); }

    // As a member it is constructed before the constructor body, which already creates scene
    // objects.
    test::FreshEngine engine{30};
    SceneObject* plane = nullptr;
    platform::MeshFilter* filter = nullptr;
    platform::MeshRenderer* renderer = nullptr;
    GridGenerator* grid = nullptr;
};

TEST_F(GridGeneratorTest, VerticesFollowNearGroundAndIgnoreHolesAndGaps) {
    struct Case {
        const char* name;
        std::optional<float> groundTop;
        int layer;
        float wantY;
    };
    // The hole limit is 2 - 0.6 = 1.4, compared after the lift of 0.1: ground at 1.5 gives 1.6 and
    // is followed, ground at 1 gives 1.1 and is refused.
    const Case cases[] = {
        {"ground 0.5 below is followed, lifted 0.1", kDefY - 0.5f, 13, kDefY - 0.4f},
        {"ground 1 below is a hole", kDefY - 1, 13, kDefY},
        {"ground above is followed", kDefY + 1, 13, kDefY + 1.1f},
        {"no ground", std::nullopt, 13, kDefY},
        {"ground on another layer", kDefY - 0.5f, 3, kDefY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the slab of the previous case, which would otherwise still be hit by the rays.
        for (auto* old = SceneObject::Find("Ground"); old != nullptr; old = SceneObject::Find("Ground"))
            SceneObject::Destroy(old);
        Engine::Step();
        if (c.groundTop) Ground(*c.groundTop, c.layer);
        grid->GenerateAdaptiveGrid(kDefY);
        EXPECT_EQ(Shown(), nullptr);  // nothing before the end of the frame
        Engine::Step();
        auto mesh = Shown();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->name(), "gridGenerator");
        ASSERT_EQ(mesh->vertexCount(), 9);
        for (const Vector3& v : mesh->vertices()) EXPECT_NEAR(v.y, c.wantY, 1e-4);
        EXPECT_TRUE(renderer->Enabled());
        // Dropping the mesh and emptying the filter lets the next case check again that nothing
        // shows before the end of the frame.
        grid->DisMesh();
        filter->SetSharedMesh(nullptr);
    }
}

TEST_F(GridGeneratorTest, TurnedGroundIsHitWhereItLies) {
    // A square of side 2 turned 45 degrees: it covers the centre and the axes' ends at 1, not
    // the corners of the grid.
    auto* ground = SceneObject::Create("Ground");
    ground->SetLayer(13);
    ground->GetTransform().SetPosition({0, kDefY - 0.2f, 0});
    ground->GetTransform().SetEulerAngles({0, 45, 0});
    // The turned square reaches about 1.414 along each axis, so its upright bounding box contains
    // the grid corners at (1, 1) although the square does not. The corners therefore show that the
    // exact intersection decides, not the box.
    ground->AddComponent<platform::PlaneCollider>()->SetSize(2);
    grid->GenerateAdaptiveGrid(kDefY);
    Engine::Step();
    auto mesh = Shown();
    ASSERT_NE(mesh, nullptr);
    for (int corner : {0, 2, 6, 8}) EXPECT_NEAR(mesh->vertices()[corner].y, kDefY, 1e-4) << corner;
    // Ground at kDefY - 0.2 plus the lift of 0.1 gives kDefY - 0.1.
    for (int inside : {1, 3, 4, 5, 7}) EXPECT_NEAR(mesh->vertices()[inside].y, kDefY - 0.1f, 1e-4) << inside;
}

// There is no ground here, so every vertex lies at the base height and the positions can be
// compared exactly.
TEST_F(GridGeneratorTest, LayoutOfVerticesTrianglesAndTextureCoordinates) {
    grid->GenerateAdaptiveGrid(kDefY);
    Engine::Step();
    auto mesh = Shown();
    ASSERT_NE(mesh, nullptr);
    // Row by row from -half: vertex 0 at (-1, -1), vertex 2 at (1, -1), vertex 3 at (-1, 0).
    EXPECT_EQ(mesh->vertices()[0], (Vector3{-1, kDefY, -1}));
    EXPECT_EQ(mesh->vertices()[2], (Vector3{1, kDefY, -1}));
    EXPECT_EQ(mesh->vertices()[3], (Vector3{-1, kDefY, 0}));
    // The first two cells, six indices each; the four cells together make the 24 checked below.
    const std::vector<int> firstCells{0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5};
    const std::vector<int> triangles = mesh->triangles();
    ASSERT_EQ(triangles.size(), 24u);
    EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 12), firstCells);
    EXPECT_EQ(mesh->uv()[0], (platform::Vector2{0, 0}));
    EXPECT_EQ(mesh->uv()[8], (platform::Vector2{1, 1}));
    // Vertex 5 is the last of the middle row: the full width across and half the depth.
    EXPECT_EQ(mesh->uv()[5], (platform::Vector2{1, 0.5f}));
}

TEST_F(GridGeneratorTest, TwoCallsInOneFrameBuildOnceWithTheSecondHeight) {
    grid->GenerateAdaptiveGrid(1);
    grid->GenerateAdaptiveGrid(5);
    Engine::Step();
    auto mesh = Shown();
    ASSERT_NE(mesh, nullptr);
    // Exact comparison works because without ground the base height is stored unchanged.
    for (const Vector3& v : mesh->vertices()) EXPECT_EQ(v.y, 5);
    // The finished routine has emptied its own handle.
    EXPECT_FALSE(grid->generateAdaptiveGridCor.IsRunning());
}

TEST_F(GridGeneratorTest, InactivePlaneBuildsNothingAndDisableDropsTheMesh) {
    plane->SetActive(false);
    // A request made while inactive is lost, not postponed: three active frames later there is
    // still no mesh.
    grid->GenerateAdaptiveGrid(kDefY);
    plane->SetActive(true);
    Engine::Step(3);
    EXPECT_EQ(Shown(), nullptr);
    grid->GenerateAdaptiveGrid(kDefY);
    Engine::Step();
    auto mesh = Shown();
    ASSERT_NE(mesh, nullptr);
    // Disabling goes through OnDisable. The local pointer keeps the mesh object alive so that its
    // destroyed state can be read.
    grid->SetEnabled(false);
    EXPECT_TRUE(mesh->IsDestroyed());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(grid->mesh, nullptr);
}

TEST(GrassBackgroundTest, ShakesOnScheduleAndCatchesUpOnePerFrame) {
    test::FreshEngine engine{30};
    auto* holder = SceneObject::Create("Grass");
    auto* blade = SceneObject::Create("Blade", holder);
    auto* grass = holder->AddComponent<GrassBackground>();
    Engine::Step();  // start
    const float first = grass->nearGrassShakeTime;
    Engine::StepSeconds(0.65);  // past one period: a shake starts
    // Moved by exactly one period, although 0.65 s have passed.
    EXPECT_FLOAT_EQ(grass->nearGrassShakeTime, first + 0.6f);
    Engine::StepSeconds(0.04);  // mid-shake: the blade stretched
    // About half of the 0.08 s shake has passed, where the height scale is near 1.5; the loose
    // bound leaves room for frame timing.
    EXPECT_GT(blade->GetTransform().LocalScale().y, 1.2f);
    EXPECT_EQ(blade->GetTransform().LocalScale().x, 1);
    // A stall of three periods: one new shake per frame until the schedule is ahead again.
    Engine::StepSeconds(3 * 0.6);
    // About 2.49 s after the first mark the schedule stands at 0.6, so this frame moves it to 1.2
    // and the next one to 1.8.
    EXPECT_FLOAT_EQ(grass->nearGrassShakeTime, first + 1.2f);
    Engine::Step();
    EXPECT_FLOAT_EQ(grass->nearGrassShakeTime, first + 1.8f);
}

}  // namespace
}  // namespace tez
