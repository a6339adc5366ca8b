/*
 * Runs complete fusions on sample characters and checks the resulting objects, the shared cache,
 * the bridge's load and release lists, and the log. A typical test starts a fusion with a callback
 * that sets a flag or counter, steps frames until it changes, and then inspects the character.
 * Waiting is needed because loads spread over frames and a fusion runs only at an end of frame.
 * Tests that clear the cache first change who counts a part, since the counts decide what
 * ClearCache releases.
 */
#include "battle/scene3d/ModelFusion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/scene3d/ModelFusionTestFixture.h"
#include "platform/scene/Mesh.h"

namespace tez {
namespace {

using platform::LogType;
using platform::Mesh;
using platform::SceneObject;
using platform::SkinnedMeshRenderer;
using platform::Transform;
using test::ModelFusionFixture;

using ModelFusionTest = ModelFusionFixture;

// The box's texture coordinates of the sample parts, before and after any merge.
const std::vector<platform::Vector2> kBoxUV = {{0, 0}, {1, 0}, {0, 1}, {1, 1},
                                               {0, 0}, {1, 0}, {0, 1}, {1, 1}};

// Fetched anew after each merge, because a merge removes the renderer on Body and adds another; a
// pointer taken earlier would dangle.
SkinnedMeshRenderer* BodyRenderer(ModelFusion* character) {
    return character->Object()->FindChild("Body")->GetComponent<SkinnedMeshRenderer>();
}

TEST_F(ModelFusionTest, FindsItsBodyAndAnimatorWrapperWhenCreated) {
    ModelFusion* character = Character();
    ASSERT_NE(character, nullptr);
    // These fields are filled by Awake, not by the template's data, so the test needs no fusion to
    // see them.
    EXPECT_EQ(AliveObject(character->boydObj), character->Object()->FindChild("Body"));
    EXPECT_EQ(character->manAnimatorCon.Get(), character->Object()->GetComponent<TezAnimatorControlBase>());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ModelFusionTest, ASecondCallStopsTheFirstAndCountsOnlyItsList) {
    ModelFusion* character = Character();
    int first = 0, second = 0;
    character->FusionParts(
        {kHead, kBody}, false, true, [&] { ++first; }, false);
    EXPECT_TRUE(log.Contains("FusionParts Start: "));
    EXPECT_EQ(log.Count(LogType::Warning, ", False, True"), 1);
    // Called before any frame has been stepped, so the first routine is stopped before it reaches
    // an end of frame. The counts go from head 1, body 1 to 0 and 0, then to head 1, cloak 1.
    character->FusionParts(
        {kHead, kCloak}, true, true, [&] { ++second; }, false);
    EXPECT_EQ(log.Count(LogType::Warning, ", True, True"), 1);

    ASSERT_TRUE(StepUntil([&] { return second == 1; }));
    // Extra frames give a first routine that was not really stopped the time to show itself.
    platform::Engine::Step(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Count(kHead), 1);
    EXPECT_EQ(Count(kBody), 0);
    EXPECT_EQ(Count(kCloak), 1);
    EXPECT_EQ(log.Count(LogType::Log, "FusionPartsIE LoadDone, Time: "), 1);
    EXPECT_EQ(log.Count(LogType::Log, "FusionPartsRun _mergeMesh True"), 1);
    EXPECT_EQ(log.Count(LogType::Log, "FusionParts callBackFun, Time: "), 1);

    // Its parts are counted down when the character goes.
    SceneObject::Destroy(character->Object());
    EXPECT_EQ(Count(kHead), 0);
    EXPECT_EQ(Count(kCloak), 0);
}

TEST_F(ModelFusionTest, CachesOnePartPerCheckAndKeepsSharedPartsUntilBothDrop) {
    ModelFusion* a = Character("A");
    ModelFusion* b = Character("B");
    int dressed = 0;
    // Both lists name the head, which brings its count to 2. The second character finds the head
    // already loading and waits for it instead of starting a load.
    a->FusionParts(
        {kHead, kBody}, false, true, [&] { ++dressed; }, false);
    b->FusionParts(
        {kHead}, false, true, [&] { ++dressed; }, false);
    ASSERT_TRUE(StepUntil([&] { return dressed == 2; }));
    // One load per path, whoever asked for it.
    EXPECT_EQ(bridge->loads, (std::vector<std::string>{kHead, kBody}));

    // Takes the head from 2 to 1 and the body from 1 to 0, so the clearing that follows may drop
    // only the body.
    SceneObject::Destroy(a->Object());
    ModelFusion::ClearCache();
    EXPECT_EQ(log.Count(LogType::Warning, std::string("ClearCache Keep:") + kHead), 1);
    EXPECT_EQ(log.Count(LogType::Warning, std::string("ClearCache Done:") + kBody), 1);
    EXPECT_EQ(bridge->released, (std::vector<std::string>{kBody}));
    ASSERT_NE(ModelFusion::FindCached(kHead), nullptr);
    EXPECT_EQ(ModelFusion::FindCached(kBody), nullptr);

    // The last character that counts the head goes, so this time the cache ends up empty.
    SceneObject::Destroy(b->Object());
    ModelFusion::ClearCache();
    EXPECT_EQ(log.Count(LogType::Warning, std::string("ClearCache Done:") + kHead), 1);
    EXPECT_EQ(bridge->released, (std::vector<std::string>{kBody, kHead}));
    EXPECT_TRUE(ModelFusion::partsCache.empty());
}

TEST_F(ModelFusionTest, APartThatArrivesAfterItsEntryWasClearedIsHandedBack) {
    ModelFusion* character = Character();
    character->FusionParts(
        {kHead}, false, true, [] {}, false);
    // One frame is enough to reach the first poll, which starts the load, but not to finish it;
    // the entry must still be loading for this test to mean anything.
    platform::Engine::Step();
    ASSERT_EQ(bridge->loads, (std::vector<std::string>{kHead}));
    ASSERT_TRUE(ModelFusion::FindCached(kHead)->Loading());
    // An empty list counts the head down to 0 and asks for nothing new. Without it ClearCache
    // would keep the entry, since the character would still count it.
    character->FusionParts(
        {}, false, true, [] {}, false);
    ModelFusion::ClearCache();
    EXPECT_EQ(ModelFusion::FindCached(kHead), nullptr);
    // The release can only come from the load callback: when the cache was cleared, the entry held
    // no template to release.
    ASSERT_TRUE(StepUntil([&] { return !bridge->released.empty(); }));
    EXPECT_EQ(bridge->released, (std::vector<std::string>{kHead}));
    EXPECT_EQ(ModelFusion::FindCached(kHead), nullptr);
}

TEST_F(ModelFusionTest, CountsUpAndDownByPathOrList) {
    // The count of "a" goes 1, 2, 1 and that of "b" stays at 1. The list types are written out
    // because bare braces would not choose between the two overloads: {"a", "b"} can also form a
    // std::string from two pointers.
    ModelFusion::ReferenceCountAdd(std::string("a"));
    ModelFusion::ReferenceCountAdd(std::vector<std::string>{"a", "b"});
    ModelFusion::ReferenceCountDec(std::vector<std::string>{"a"});
    ModelFusion::ReferenceCountAdd(std::vector<std::string>{});
    ModelFusion::ReferenceCountDec(std::vector<std::string>{});
    ModelFusion::ReferenceCountDec(std::string("never counted"));
    EXPECT_EQ(Count("a"), 1);
    EXPECT_EQ(Count("b"), 1);
    // Counting down must not create an entry, which a plain operator[] on the map would do.
    EXPECT_FALSE(ModelFusion::referenceCount.contains("never counted"));
}

TEST_F(ModelFusionTest, AtMostFrameFPMaxFusionsRunAtOneEndOfFrame) {
    // The parts are cached first, so that all three are ready at the same end of frame.
    ModelFusion* warm = Character("Warm");
    bool warmed = false;
    warm->FusionParts(
        {kHead}, false, true, [&] { warmed = true; }, false);
    ASSERT_TRUE(StepUntil([&] { return warmed; }));

    // Two of the three ready characters use up the quota in the first step. The third finds it
    // full, resets the count and follows in the second step.
    ModelFusion::SetFrameFPMax(2);
    int dressed = 0;
    for (const char* name : {"A", "B", "C"})
        Character(name)->FusionParts(
            {kHead}, false, true, [&] { ++dressed; }, false);
    platform::Engine::Step();
    EXPECT_EQ(dressed, 2);
    platform::Engine::Step();
    EXPECT_EQ(dressed, 3);
}

TEST_F(ModelFusionTest, UnmergedBindsPartsWithTheSkeletonsBoneCountAndReportsTheOthers) {
    ModelFusion* character = Character();
    // Taken before the fusion and still valid after it, because the unmerged path leaves the
    // renderer on Body alone.
    SkinnedMeshRenderer* reference = BodyRenderer(character);
    int dressed = 0;
    character->FusionParts(
        {kHead, kCloak}, false, false, [&] { ++dressed; }, false);
    ASSERT_TRUE(StepUntil([&] { return dressed == 1; }));

    EXPECT_EQ(log.Count(LogType::Log, "FusionPartsRun skinnedMeshRenderer Body"), 1);
    SceneObject* head = character->Object()->FindChild("PartHead/head");
    SceneObject* cloak = character->Object()->FindChild("PartCloak/cloak");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(cloak, nullptr);
    auto* headRenderer = head->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(headRenderer->bones(), reference->bones());
    EXPECT_EQ(headRenderer->rootBone(), reference->rootBone());
    // The root bone has to be the character's own Hips, not the Hips inside the part's copy.
    EXPECT_EQ(headRenderer->rootBone(), &character->Object()->FindChild("Hips")->GetTransform());

    // The cloak keeps its own three bones, with the count error and both bone lists.
    auto* cloakRenderer = cloak->GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(cloakRenderer->bones().size(), 3u);
    // Compared with the bone below the cloak's own parent, which shows that it was not bound to
    // the character's skeleton.
    EXPECT_EQ(cloakRenderer->bones()[0], &cloak->Parent()->FindChild("Hips/Spine")->GetTransform());
    EXPECT_EQ(log.Count(LogType::Error, "动作对齐严重出错，骨骼数量不一致（蒙皮骨骼数），cloak是3, Body是52"),
              1);
    EXPECT_EQ(log.Count(LogType::Error, "Name: cloak\nSpine\nSpine1\nSpine2\n"), 1);
    // Only the start of the list for Body is given, as Count also accepts a part of a message; the
    // full list has 52 names.
    EXPECT_EQ(log.Count(LogType::Error, "Name: Body\nHips\nSpine\n"), 1);
    // One error for the differing counts and one for each of the two bone lists; the head adds
    // none.
    EXPECT_EQ(log.Count(LogType::Error), 3);

    // The next fusion takes the previous instances away.
    character->FusionParts(
        {kHead}, false, false, [&] { ++dressed; }, false);
    ASSERT_TRUE(StepUntil([&] { return dressed == 2; }));
    // The old cloak is gone, and the one remaining entry is the new copy of the head.
    EXPECT_EQ(character->Object()->FindChild("PartCloak"), nullptr);
    ASSERT_NE(character->Object()->FindChild("PartHead"), nullptr);
    EXPECT_EQ(character->disObjList.size(), 1u);
}

TEST_F(ModelFusionTest, MergesIntoBodyWithOrWithoutAnAtlas) {
    struct Case {
        const char* name;
        bool combine;
        bool pipelineFlag;
        int subMeshes;
        size_t materials;
        std::string_view shader;
    };
    // Without an atlas the three parts stay three sub-meshes with a material each; with one they
    // fall into a single sub-mesh and material. The flag matters only for the shader of the atlas
    // material.
    const Case cases[] = {
        {"separate materials", false, false, 3, 3, platform::GameShaders::kMobileDiffuse},
        {"atlas, mobile diffuse", true, false, 1, 1, platform::GameShaders::kMobileDiffuse},
        {"atlas, lit", true, true, 1, 1, platform::GameShaders::kCharacterLit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new character for each case, because a merge changes Body for good: it destroys
        // BasicBody and replaces the renderer.
        ModelFusion* character = Character(c.name);
        bool dressed = false;
        character->FusionParts(
            {kHead, kBody, kCloak}, c.combine, true, [&] { dressed = true; }, c.pipelineFlag);
        ASSERT_TRUE(StepUntil([&] { return dressed; }));

        SceneObject* body = character->Object()->FindChild("Body");
        EXPECT_EQ(body->FindChild("BasicBody"), nullptr);
        // Exactly one renderer shows that the one Body started with was removed and not just
        // joined by another.
        ASSERT_EQ(body->GetComponents<SkinnedMeshRenderer>().size(), 1u);
        SkinnedMeshRenderer* merged = body->GetComponent<SkinnedMeshRenderer>();
        const auto mesh = merged->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        // Three boxes of 8 vertices, and 36 indices each for their 12 triangles.
        EXPECT_EQ(mesh->vertexCount(), 24);
        EXPECT_EQ(mesh->subMeshCount(), c.subMeshes);
        EXPECT_EQ(mesh->indexCount(), 3 * 36);
        // 52 + 52 + 3 bones, each the character's own of that name.
        ASSERT_EQ(merged->bones().size(), 107u);
        // Index 45 lies within the first 52 bones, those of the head part, which is listed first.
        // The bone must come from the character's hierarchy, not from the hidden copy.
        EXPECT_EQ(merged->bones()[45],
                  &character->Object()->FindChild("Hips/Spine/Spine1/Spine2/Neck/Head")->GetTransform());
        ASSERT_EQ(merged->sharedMaterials().size(), c.materials);
        EXPECT_EQ(merged->sharedMaterial()->shader()->name(), c.shader);
        if (c.combine) {
            ASSERT_NE(character->newDiffuseTex, nullptr);
            EXPECT_EQ(merged->sharedMaterial()->GetTexture("_MainTex"), character->newDiffuseTex);
            // The head's box drew from its rectangle of the atlas, a part of it.
            const std::vector<platform::Vector2> head(mesh->uv().begin(), mesh->uv().begin() + 8);
            EXPECT_NE(head, kBoxUV);
            for (const platform::Vector2& p : mesh->uv())
                EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1);
        } else {
            EXPECT_EQ(character->newDiffuseTex, nullptr);
        }
        // The hidden copies must have their original coordinates back, or the next merge would map
        // them into an atlas twice. In the case without an atlas they were never changed.
        for (SkinnedMeshRenderer* part : cacheRoot->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            EXPECT_EQ(part->sharedMesh()->uv(), kBoxUV) << part->Object()->Name();
            EXPECT_EQ(part->sharedMesh()->subMeshCount(), 1);
        }
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(log.Count(LogType::Warning, "顶点数"), 0);
        SceneObject::Destroy(character->Object());
        // Its hidden copies and its atlas go with it.
        EXPECT_EQ(cacheRoot->ChildCount(), 0);
        // The templates stay cached after the character is gone, because only ClearCache drops
        // them; the later cases load nothing new.
        EXPECT_EQ(ModelFusion::partsCache.size(), 3u);
    }
}

TEST_F(ModelFusionTest, MergingAgainReusesTheHiddenCopies) {
    ModelFusion* character = Character();
    int dressed = 0;
    character->FusionParts(
        {kHead, kBody}, true, true, [&] { ++dressed; }, false);
    ASSERT_TRUE(StepUntil([&] { return dressed == 1; }));
    // Holding the first atlas keeps it alive, so a new texture cannot appear at the same address
    // and make the comparison below meaningless.
    const auto firstAtlas = character->newDiffuseTex;
    character->FusionParts(
        {kHead}, true, true, [&] { ++dressed; }, false);
    ASSERT_TRUE(StepUntil([&] { return dressed == 2; }));
    // Still two copies: the head's was reused, and the body's is kept although the second list
    // leaves it out. The merged mesh nevertheless has only the head's 8 vertices.
    EXPECT_EQ(cacheRoot->ChildCount(), 2);
    EXPECT_NE(character->newDiffuseTex, firstAtlas);
    EXPECT_EQ(BodyRenderer(character)->sharedMesh()->vertexCount(), 8);
    character->DisTex();
    EXPECT_EQ(character->newDiffuseTex, nullptr);
}

TEST_F(ModelFusionTest, APartThatFailsOrIsRefusedIsLeftOutAndTheCharacterStillDresses) {
    // Set before the first fusion, so that the load of the body ends without a template. The list
    // then covers the three outcomes: loaded, failed and refused.
    platform::AssetCatalogue::SetLoadFailure(kBody, "gone");
    ModelFusion* character = Character();
    int dressed = 0;
    character->FusionParts(
        {kHead, kBody, "../outside.prefab"}, false, true, [&] { ++dressed; }, false);
    ASSERT_TRUE(StepUntil([&] { return dressed == 1; }));
    // Only the head's 8 vertices remain, and the callback has still run once.
    EXPECT_EQ(BodyRenderer(character)->sharedMesh()->vertexCount(), 8);
    EXPECT_EQ(log.Count(LogType::Error, std::string("ModelFusion: the part \"") + kBody + "\" did not load"),
              1);
    EXPECT_EQ(log.Count(LogType::Error, "ModelFusion: the part \"../outside.prefab\" is refused"), 1);
    // The refused path never reached a load.
    EXPECT_EQ(bridge->loads, (std::vector<std::string>{kHead, kBody}));

    // Failed parts are not tried again until the cache lets them go.
    character->FusionParts(
        {kBody}, false, false, [&] { ++dressed; }, false);
    ASSERT_TRUE(StepUntil([&] { return dressed == 2; }));
    // The entry is still marked as failed, so the second fusion settles at once; a new attempt
    // would have logged the error a second time.
    EXPECT_EQ(log.Count(LogType::Error, "did not load"), 1);
}

// A part template of one skinned box row: `vertices` vertices on one bone, two triangles.
std::shared_ptr<platform::TemplateAsset> WidePart(const std::string& key, int vertices) {
    std::string v, bi;
    for (int i = 0; i < vertices; ++i) {
        // Lays the vertices out in rows of 100: number 250 becomes [50,2,0]. The comma goes before
        // each item but the first, which keeps the JSON list valid.
        v += (i ? ",[" : "[") + std::to_string(i % 100) + "," + std::to_string(i / 100) + ",0]";
        // One index per vertex, each 0, which ties the vertex to the part's only bone, Hips.
        bi += i ? ",0" : "0";
    }
    return platform::TemplateAsset::Parse(
        key,
        R"({"name": "Wide", "children": [{"name": "Hips"}, {"name": "wide", "components": [{"type": "SkinnedMeshRenderer",
             "fields": {"vertices": [)" +
            v + R"(], "triangles": [0, 1, 2, 1, 3, 2], "boneIndices": [)" + bi +
            R"(], "bones": ["Hips"], "rootBone": "Hips"}}]}]})");
}

TEST_F(ModelFusionTest, AMergeAboveSixteenBitIndicesWarnsAndUsesThirtyTwo) {
    // Each part is below the 16-bit limit by itself; only the sum of 70000 passes it. The bridge
    // serves them directly, so its callback runs inside the call that starts the load.
    bridge->served["Wide/A"] = WidePart("Wide/A", 35000);
    bridge->served["Wide/B"] = WidePart("Wide/B", 35000);
    ModelFusion* character = Character();
    bool dressed = false;
    character->FusionParts(
        {"Wide/A", "Wide/B"}, false, true, [&] { dressed = true; }, false);
    ASSERT_TRUE(StepUntil([&] { return dressed; }));
    const auto mesh = BodyRenderer(character)->sharedMesh();
    EXPECT_EQ(mesh->vertexCount(), 70000);
    EXPECT_EQ(mesh->indexFormat(), platform::IndexFormat::UInt32);
    // Sub-mesh 1 is the second part. Its last index, 2, is moved past the first part's 35000
    // vertices and becomes 35002.
    EXPECT_EQ(mesh->GetTriangles(1).back(), 35002);
    EXPECT_EQ(log.Count(LogType::Warning, "顶点数（vertexCount），单个mesh上限为65536，当前合并后: 70000"),
              1);
}

TEST_F(ModelFusionTest, IsATemplateComponentType) {
    const auto* type = platform::ComponentTypes::Find("ModelFusion");
    ASSERT_NE(type, nullptr);
    // The type adds no fields because BindJsonFields is empty in the class, so a template can set
    // nothing on this component.
    EXPECT_TRUE(type->fields.empty());
}

}  // namespace
}  // namespace tez
