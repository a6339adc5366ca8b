/*
 * Inspects the skinned meshes below its object and reports to the engine log, changing nothing on
 * the model. It first compares the mesh count with the child count, then goes through the
 * renderers one by one for sub-meshes, materials, vertices and bones, and ends with the vertex
 * total.
 */
#include "battle/scene3d/ModelCheck.h"

#include "platform/frame/EngineLog.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/SkinnedMeshRenderer.h"

namespace tez {

using platform::EngineLog;

// Holds 52 names. Their order has no effect on the check, but adding or removing one changes the
// bone count that models are compared with. A template can replace the list through the bound
// field.
std::vector<std::string> ModelCheck::DefaultBonesName() {
    return {"Hips",
            "Spine",
            "LeftHandThumb1",
            "LeftHandThumb2",
            "LeftHandThumb3",
            "LeftHandIndex1",
            "LeftHandIndex2",
            "LeftHandIndex3",
            "LeftHandMiddle1",
            "LeftHandMiddle2",
            "LeftHandMiddle3",
            "LeftHandRing1",
            "Spine1",
            "LeftHandRing2",
            "LeftHandRing3",
            "LeftHandPinky1",
            "LeftHandPinky2",
            "LeftHandPinky3",
            "RightShoulder",
            "RightArm",
            "RightForeArm",
            "RightHand",
            "RightHandThumb1",
            "Spine2",
            "RightHandThumb2",
            "RightHandThumb3",
            "RightHandIndex1",
            "RightHandIndex2",
            "RightHandIndex3",
            "RightHandMiddle1",
            "RightHandMiddle2",
            "RightHandMiddle3",
            "RightHandRing1",
            "RightHandRing2",
            "Neck",
            "RightHandRing3",
            "RightHandPinky1",
            "RightHandPinky2",
            "RightHandPinky3",
            "LeftUpLeg",
            "LeftLeg",
            "LeftFoot",
            "LeftToeBase",
            "RightUpLeg",
            "RightLeg",
            "Head",
            "RightFoot",
            "RightToeBase",
            "LeftShoulder",
            "LeftArm",
            "LeftForeArm",
            "LeftHand"};
}

void ModelCheck::ShowSodemeInfo() {
    const auto renderers = Object()->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true);
    const int meshes = static_cast<int>(renderers.size());
    // One child is expected to carry no mesh, so 5 children match 4 meshes. An object without
    // children gives -1, which never matches; the mesh count is cast to int above to keep this
    // comparison signed.
    const int nodes = Object()->ChildCount() - 1;
    if (nodes == meshes) {
        EngineLog::LogWarning("mesh数量：" + std::to_string(nodes) + "，与节点数吻合。");
    } else {
        EngineLog::LogError("mesh数量：" + std::to_string(meshes) + "，节点数" + std::to_string(nodes) +
                            "，与节点数不吻合，请检查。");
    }
    int total = 0;
    for (const platform::SkinnedMeshRenderer* renderer : renderers) {
        const std::string& name = renderer->Object()->Name();
        const auto mesh = renderer->sharedMesh();
        // A renderer without a mesh counts as zero sub-meshes and zero vertices, so it passes the
        // sub-mesh test and adds nothing to the total, while its materials and bones are still
        // reported.
        const int subMeshes = mesh != nullptr ? mesh->subMeshCount() : 0;
        const int vertices = mesh != nullptr ? mesh->vertexCount() : 0;
        if (subMeshes > 1) {
            EngineLog::LogError(name + "内部subMesh数量为：" + std::to_string(subMeshes) +
                                "，请检查是否合并了多个mesh进去了，如果这些mesh是公用一个材质，是没问题的，如"
                                "果不是，那会有问题。");
        }
        // Exactly one material is accepted, so a renderer with none is reported as an error too.
        const size_t materials = renderer->sharedMaterials().size();
        if (materials == 1)
            EngineLog::LogWarning(name + ": 材质数量为1，正常");
        else
            EngineLog::LogError(name + ": 材质数量为" + std::to_string(materials) + "，异常，请检查！");
        EngineLog::LogWarning(name + ": 顶点数量为" + std::to_string(vertices));
        const auto bones = renderer->bones();
        EngineLog::LogError(name + ": bones数量（蒙皮骨骼数），为：" + std::to_string(bones.size()));
        // The names are listed only when the counts differ; 52 bones with other names produce no
        // list.
        if (bones.size() != allBonesName.size()) {
            std::string sequence = "当前模型bones序列：";
            // A null bone adds an empty name but keeps its separator, so the later names hold
            // their positions in the list.
            for (const platform::Transform* bone : bones)
                sequence += (bone != nullptr ? bone->Object()->Name() : std::string()) + ", ";
            EngineLog::LogWarning(sequence);
        }
        // Summed per renderer, so a mesh of 100 vertices used by two renderers adds 200.
        total += vertices;
    }
    EngineLog::LogWarning("当前模型总顶点数量为" + std::to_string(total));
}

}  // namespace tez
