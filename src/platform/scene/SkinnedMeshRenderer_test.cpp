#include "platform/scene/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

TEST(SkinnedMeshRenderer, FollowsTheSkeletonItsBonesComeFrom) {
    test::FreshEngine engine;
    // The other model's skeleton: hips with a hand one unit up.
    SceneObject* skeleton = SceneObject::Create("Skeleton");
    SceneObject* hips = SceneObject::Create("Hips", skeleton);
    SceneObject* hand = SceneObject::Create("Hand", hips);
    hand->GetTransform().SetLocalPosition({0, 1, 0});

    // A part mesh of two vertices at the hips and one at the hand, bound at that pose.
    auto mesh = Mesh::Create("part");
    mesh->SetVertices({{0, 0, 0}, {0.5f, 0, 0}, {0, 1, 0}});
    mesh->SetBoneIndices({0, 0, 1});
    mesh->SetBindposes({hips->GetTransform().LocalToWorldMatrix().Inverse(),
                        hand->GetTransform().LocalToWorldMatrix().Inverse()});

    SceneObject* body = SceneObject::Create("Body", SceneObject::Create("Model"));
    auto* renderer = body->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetBones({&hips->GetTransform(), &hand->GetTransform()});
    renderer->SetRootBone(&hips->GetTransform());
    EXPECT_EQ(SceneObject::Find("Model")->GetComponentInChildren<Renderer>(), renderer);
    EXPECT_EQ(renderer->rootBone(), &hips->GetTransform());
    EXPECT_EQ(renderer->bounds().max(), (Vector3{0.5f, 1, 0}));

    // The hand moves: the vertex bound to it moves, the others stay.
    hand->GetTransform().SetLocalPosition({0, 3, 2});
    EXPECT_EQ(renderer->SkinnedVertices()[2], (Vector3{0, 3, 2}));
    EXPECT_EQ(renderer->SkinnedVertices()[1], (Vector3{0.5f, 0, 0}));
    EXPECT_EQ(renderer->bounds().max(), (Vector3{0.5f, 3, 2}));
    // The whole skeleton moves.
    skeleton->GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(renderer->bounds().min(), (Vector3{10, 0, 0}));

    // A destroyed bone reads null; its vertex falls back to the renderer's object.
    SceneObject::Destroy(hand);
    EXPECT_EQ(renderer->bones()[1], nullptr);
    EXPECT_EQ(renderer->SkinnedVertices()[2], (Vector3{0, 1, 0}));
    Mesh::Destroy(mesh.get());
    EXPECT_EQ(renderer->sharedMesh(), nullptr);
    EXPECT_EQ(renderer->SkinnedVertices().size(), 1u);
}

}  // namespace
}  // namespace tez::platform
