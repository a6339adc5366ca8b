/*
 * Runs ModelCheck's report on sample parts and on a model built by hand, and checks the text and
 * log type of what it writes. The log is the result under test: nothing returned by ShowSodemeInfo
 * is used. The fixture supplies the engine, the asset loading and the log capture.
 */
#include "battle/scene3d/ModelCheck.h"

#include <gtest/gtest.h>

#include "battle/scene3d/ModelFusionTestFixture.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/SkinnedMeshRenderer.h"

namespace tez {
namespace {

using platform::LogType;
using platform::Mesh;
using platform::SceneObject;
using platform::SkinnedMeshRenderer;

using ModelCheckTest = test::ModelFusionFixture;

TEST_F(ModelCheckTest, ComparesTheSampleSkeletonsBoneCount) {
    EXPECT_EQ(ModelCheck::DefaultBonesName().size(), 52u);
    // The head follows all 52 bones; the cloak three of them.
    SceneObject* head = Load(kHead)->Instantiate(nullptr);
    head->GetComponent<ModelCheck>()->ShowSodemeInfo();
    // Compared by position and by total, so one extra message, even one logged while the head
    // loads or is instantiated, fails the test.
    const std::vector<std::pair<std::string, LogType>> expected = {
        {"mesh数量：1，与节点数吻合。", LogType::Warning},
        {"head: 材质数量为1，正常", LogType::Warning},
        {"head: 顶点数量为8", LogType::Warning},
        {"head: bones数量（蒙皮骨骼数），为：52", LogType::Error},
        {"当前模型总顶点数量为8", LogType::Warning},
    };
    ASSERT_EQ(log.Messages().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.Messages()[i].message, expected[i].first);
        EXPECT_EQ(log.Messages()[i].type, expected[i].second);
    }

    log.Clear();
    Load(kCloak)->Instantiate(nullptr)->GetComponent<ModelCheck>()->ShowSodemeInfo();
    EXPECT_EQ(log.Count(LogType::Warning, "当前模型bones序列：Spine, Spine1, Spine2, "), 1);
}

TEST_F(ModelCheckTest, ReportsSubMeshesMaterialsAndChildCount) {
    SceneObject* model = SceneObject::Create("Model");
    auto* check = model->AddComponent<ModelCheck>();
    SceneObject* part = SceneObject::Create("part", model);
    auto mesh = Mesh::Create("part");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // One mesh of four vertices holds two sub-meshes of one triangle each, and the renderer gets
    // no material and no bones. That gives the sub-mesh and material errors below.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({1, 3, 2}, 1);
    auto* renderer = part->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    check->ShowSodemeInfo();
    // With the part as the model's only child the reported node count is 0, which one mesh does
    // not match.
    EXPECT_EQ(log.Count(LogType::Error, "mesh数量：1，节点数0，与节点数不吻合，请检查。"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "part内部subMesh数量为：2，请检查是否合并了多个mesh进去了"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "part: 材质数量为0，异常，请检查！"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "当前模型bones序列："), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "当前模型总顶点数量为4"), 1);
}

}  // namespace
}  // namespace tez
