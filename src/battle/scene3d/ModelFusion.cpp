/*
 * Swaps a character's list of part paths, waits until the shared cache has settled each path, then
 * builds the look from the cached templates. FusionParts moves the reference counts and starts a
 * routine; at each end of frame the routine polls CaseCache, which also starts the loads, and then
 * runs the merged or the unmerged path once. Loads finish in callbacks that know only the path, so
 * entries may be cleared and characters destroyed while a load is under way. Counts alone free
 * nothing: templates are released by ClearCache, or on arrival when no entry waits for them.
 */
#include "battle/scene3d/ModelFusion.h"

#include <utility>

#include "core/Logger.h"
#include "core/TextFormat.h"
#include "platform/assets/AssetKey.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Mesh.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::Mesh;
using platform::SceneObject;
using platform::SkinnedMeshRenderer;
using platform::Texture2D;
using platform::Transform;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// In seconds; ElapsedMs turns the difference from caseTime into milliseconds.
double Now() {
    return platform::Engine::RealtimeSinceStartup();
}

}  // namespace

// ---- the shared cache and its counts

ModelFusion::CachedPart* ModelFusion::FindCached(const std::string& path) {
    // The result points into the vector, so it holds only until the next push_back or ClearCache.
    // That is why the load callback looks its path up again instead of keeping a pointer.
    for (CachedPart& entry : partsCache)
        if (entry.path == path) return &entry;
    return nullptr;
}

ModelFusion::Template ModelFusion::LoadedPart(const std::string& path) {
    const CachedPart* entry = FindCached(path);
    // Null also stands for a path that is still loading or not in the cache, so callers skip the
    // part on null without asking which case it is.
    return entry != nullptr ? entry->part : nullptr;
}

void ModelFusion::ReferenceCountAdd(const std::string& path) {
    ++referenceCount[path];
}

void ModelFusion::ReferenceCountAdd(const std::vector<std::string>& paths) {
    // A path listed twice counts twice. The same list must be counted down later for the numbers
    // to balance.
    for (const std::string& path : paths) ReferenceCountAdd(path);
}

void ModelFusion::ReferenceCountDec(const std::string& path) {
    // An entry that reaches 0 stays in the map; ClearCache treats it like a path that was never
    // counted.
    if (auto count = referenceCount.find(path); count != referenceCount.end()) --count->second;
}

void ModelFusion::ReferenceCountDec(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) ReferenceCountDec(path);
}

void ModelFusion::ClearCache() {
    std::vector<CachedPart> kept;
    for (CachedPart& entry : partsCache) {
        const auto count = referenceCount.find(entry.path);
        // Entries still loading are dropped too when nobody counts them; their callback then finds
        // no entry and hands the asset back. A failed entry that is still counted is kept, so it
        // is not tried again while a character lists it.
        if (count == referenceCount.end() || count->second < 1) {
            if (entry.part != nullptr) BridgingClass::Current().Release(entry.part);
            Logger::Warning("ClearCache Done:" + entry.path);
        } else {
            Logger::Warning("ClearCache Keep:" + entry.path);
            kept.push_back(std::move(entry));
        }
    }
    partsCache = std::move(kept);
}

// Loads run one after another for a list. With {head, body} and an empty cache, the first call
// starts head and returns false, later calls return false until head arrives, the next one starts
// body, and only a call that finds both settled returns true. Several characters may poll the same
// path, because a loading entry makes them wait without a second load.
bool ModelFusion::CaseCache(const std::vector<std::string>& _parts) {
    for (const std::string& path : _parts) {
        if (const CachedPart* entry = FindCached(path)) {
            if (entry->Loading()) return false;
            continue;
        }
        // A path that would leave the catalogue never reaches a load.
        if (const std::string refusal = platform::AssetKey::Refusal(path); !refusal.empty()) {
            Logger::Error("ModelFusion: the part \"" + path + "\" is refused: " + refusal);
            // Stored as failed so that the list can still settle, and so that the refusal is
            // logged once rather than at each poll.
            partsCache.push_back(CachedPart{path, nullptr, true});
            continue;
        }
        // The entry must exist before the load starts: the callback may run inside LoadAssetAsync,
        // and it hands back an asset for which it finds no loading entry.
        partsCache.push_back(CachedPart{path, nullptr, false});
        BridgingClass::Current().LoadAssetAsync(
            path, platform::AssetType::Template,
            [path](const BridgingClass::Asset& asset) {
                // Gives null both for a null asset and for one that is not a template; both count
                // as a failed load below.
                auto part = std::dynamic_pointer_cast<platform::TemplateAsset>(asset);
                CachedPart* entry = FindCached(path);
                // The second test covers a path that was cleared and asked for again while its
                // first load was still running. Whichever load arrives first fills the entry, and
                // the other is released here.
                if (entry == nullptr || !entry->Loading()) {
                    // Cleared while it loaded: nothing holds it any more.
                    if (asset != nullptr) BridgingClass::Current().Release(asset);
                    return;
                }
                if (part == nullptr) {
                    // Kept as failed, so the characters that list it still finish dressing.
                    Logger::Error("ModelFusion: the part \"" + path + "\" did not load");
                    entry->failed = true;
                    return;
                }
                entry->part = std::move(part);
            },
            true);
        // False even if the callback has already run inside the call; the next poll sees the
        // settled entry and goes on to the following path.
        return false;
    }
    return true;
}

// ---- one character

void ModelFusion::Awake() {
    if (SceneObject* body = Object()->FindChild("Body")) boydObj = body->Handle();
    // The template names no component: the wrapper is the character's own.
    if (!manAnimatorCon.Held())
        manAnimatorCon = Object()->GetComponentInChildren<TezAnimatorControlBase>(true);
}

void ModelFusion::OnDestroy() {
    // Balances the count made by the last FusionParts. The merge copies need their own loop
    // because they sit under the cache root, or under no parent, and so do not go with the
    // character.
    ReferenceCountDec(nowParts);
    DisTex();
    for (const auto& instance : mergeInstances_)
        if (SceneObject* object = AliveObject(instance)) SceneObject::Destroy(object);
    mergeInstances_.clear();
}

void ModelFusion::DisTex() {
    newDiffuseTex.reset();
}

double ModelFusion::ElapsedMs() const {
    return (Now() - caseTime) * 1000.0;
}

void ModelFusion::FusionParts(const std::vector<std::string>& _parts, bool _combine, bool _mergeMesh,
                              std::function<void()> _callBackFun, bool pipelineFlag) {
    // The old list must be counted down before it is overwritten. A path in both lists may touch 0
    // for a moment, which is harmless because nothing clears the cache between the two steps.
    ReferenceCountDec(nowParts);
    nowParts = _parts;
    ReferenceCountAdd(nowParts);
    caseTime = Now();
    Logger::Warning("FusionParts Start: " + TextFormat::FloatToText(static_cast<float>(caseTime)) + ", " +
                    TrueFalse(_combine) + ", " + TrueFalse(_mergeMesh));
    // The replaced routine never gets to its callback; only the latest request for this character
    // is carried out.
    fusionPartsCor.Stop();
    fusionPartsCor = platform::RoutineHost::OnObject(Object()).Start(
        FusionPartsIE(this, Fusion{_combine, _mergeMesh, std::move(_callBackFun), pipelineFlag}));
}

// Static, with its arguments taken by value: they live in the coroutine's frame, so the callback
// and flags outlast the FusionParts call, and the character is reached only through a handle that
// can go null.
platform::Routine ModelFusion::FusionPartsIE(LiveComponent<ModelFusion> self, Fusion fusion) {
    frameFPCount = 0;
    co_await platform::EndOfFrame();
    for (;;) {
        // Looked up again after each wait, since the character may have been destroyed in between.
        ModelFusion* me = self.Get();
        if (me == nullptr) co_return;
        // CaseCache stands first so that loading goes on even when the frame's quota is used up.
        // With a maximum of 2 and three ready characters, the first two raise the count to 2; the
        // third fails 2 < 2, resets the count to 0 and runs at the next end of frame.
        if (me->CaseCache(me->nowParts) && frameFPCount < frameFPMax) {
            Logger::Info("FusionPartsIE LoadDone, Time: " + TextFormat::DoubleToText(me->ElapsedMs()));
            me->caseTime = Now();
            ++frameFPCount;
            // The callback may start the next fusion: this one is no longer the running one.
            me->fusionPartsCor.Detach();
            me->FusionPartsRun(fusion);
            co_return;
        }
        frameFPCount = 0;
        co_await platform::EndOfFrame();
    }
}

void ModelFusion::FusionPartsRun(const Fusion& fusion) {
    Logger::Info(std::string("FusionPartsRun _mergeMesh ") + TrueFalse(fusion.mergeMesh));
    if (fusion.mergeMesh)
        RunMerged(fusion);
    else
        RunUnmerged(fusion);
}

void ModelFusion::CallBack(const Fusion& fusion) {
    // Restarted here so that the log line below times the callback alone, not the fusion before
    // it.
    caseTime = Now();
    if (fusion.callBackFun) fusion.callBackFun();
    Logger::Info("FusionParts callBackFun, Time: " + TextFormat::DoubleToText(ElapsedMs()));
}

void ModelFusion::RunMerged(const Fusion& fusion) {
    std::vector<SkinnedMeshRenderer*> renderers;
    std::vector<const std::vector<std::string>*> bonesNames;
    for (const std::string& path : nowParts) {
        const Template part = LoadedPart(path);
        if (part == nullptr) continue;
        // Each part is copied once per character, and later merges reuse the copy and its bone
        // names. The buffer entry is made only after Instantiate succeeds, so a failed copy is
        // tried again by the next fusion.
        if (!skinnedMeshRenderersBuff.contains(path)) {
            SceneObject* cacheRoot = UIClass::uiCacheRoot();
            SceneObject* instance = part->Instantiate(cacheRoot);
            if (instance == nullptr) continue;
            // Without the cache root the copy hides itself.
            if (cacheRoot == nullptr) instance->SetActive(false);
            mergeInstances_.push_back(instance->Handle());
            auto& buff = skinnedMeshRenderersBuff[path];
            auto& names = bonesNameBuff[path];
            for (SkinnedMeshRenderer* renderer :
                 instance->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
                buff.emplace_back(renderer);
                // One name list per renderer, in the same order as buff, so that index i means the
                // same renderer in both. The names, not the copy's own bones, are what link the
                // part to the character's skeleton later.
                std::vector<std::string>& boneNames = names.emplace_back();
                for (Transform* bone : renderer->bones())
                    boneNames.push_back(bone != nullptr ? bone->Object()->Name() : std::string());
            }
        }
        const auto& buff = skinnedMeshRenderersBuff[path];
        const auto& names = bonesNameBuff[path];
        // The limit applies to the whole merge, not to each part: with 97 renderers taken and a
        // part that has five, two more go in and the rest are left out.
        for (size_t i = 0; i < buff.size() && renderers.size() < static_cast<size_t>(kMaxMergedRenderers);
             ++i) {
            SkinnedMeshRenderer* renderer = buff[i].Get();
            if (renderer == nullptr) continue;
            renderers.push_back(renderer);
            // These pointers stay valid while later paths are added: an unordered_map does not
            // move its elements on insertion, and a path's lists are filled only once, before
            // anything points to them.
            bonesNames.push_back(&names[i]);
        }
    }
    SceneObject* body = AliveObject(boydObj);
    // Ends before CallBack, so the caller's function does not run for a character without a body.
    // CombineObject relies on this check.
    if (body == nullptr) {
        Logger::Error("ModelFusion: \"" + Object()->Name() + "\" has no \"Body\" to merge its parts into");
        return;
    }
    if (SceneObject* basic = body->FindChild("BasicBody")) SceneObject::Destroy(basic);
    SceneObject* skeleton = manAnimatorCon ? manAnimatorCon->Object() : Object();
    CombineObject(*skeleton, renderers, bonesNames, fusion.combine, fusion.pipelineFlag);
    CallBack(fusion);
}

void ModelFusion::RunUnmerged(const Fusion& fusion) {
    // Found before any new part is instantiated below, so that a renderer of the new parts cannot
    // become the reference.
    SkinnedMeshRenderer* reference =
        manAnimatorCon ? manAnimatorCon->Object()->GetComponentInChildren<SkinnedMeshRenderer>(true)
                       : nullptr;
    if (reference == nullptr) {
        Logger::Error("ModelFusion: \"" + Object()->Name() +
                      "\" has no skinned renderer to bind its parts to");
        return;
    }
    const std::string& referenceName = reference->Object()->Name();
    Logger::Info("FusionPartsRun skinnedMeshRenderer " + referenceName);
    const std::vector<Transform*> referenceBones = reference->bones();
    std::vector<std::weak_ptr<SceneObject>> made;
    for (const std::string& path : nowParts) {
        // A part that failed to load was reported once, when it failed.
        const Template part = LoadedPart(path);
        if (part == nullptr) continue;
        SceneObject* instance = part->Instantiate(Object());
        if (instance == nullptr) {
            Logger::Error("FusionPartsRun Instantiate Error");
            continue;
        }
        made.push_back(instance->Handle());
        for (SkinnedMeshRenderer* renderer : instance->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            const std::vector<Transform*> bones = renderer->bones();
            // Vertices refer to bones by index, so a part can take over the reference list only if
            // both have the same length and order. Only the length is checked here; the parts must
            // list their bones in the reference's order. A part with another count stays on the
            // character with its own bones.
            if (bones.size() == referenceBones.size()) {
                renderer->SetRootBone(reference->rootBone());
                renderer->SetBones(referenceBones);
                continue;
            }
            const std::string& name = renderer->Object()->Name();
            Logger::Error("动作对齐严重出错，骨骼数量不一致（蒙皮骨骼数），" + name + "是" +
                          std::to_string(bones.size()) + ", " + referenceName + "是" +
                          std::to_string(referenceBones.size()));
            for (const auto& [owner, list] :
                 {std::pair{&name, &bones}, std::pair{&referenceName, &referenceBones}}) {
                std::string text = "Name: " + *owner + "\n";
                for (const Transform* bone : *list)
                    text += (bone != nullptr ? bone->Object()->Name() : "") + "\n";
                Logger::Error(text);
            }
        }
    }
    // The previous instances go only after the new ones are in place and the callback has run. If
    // the callback starts another fusion, that one first waits for an end of frame, so disObjList
    // already holds the new instances when it is read again.
    CallBack(fusion);
    for (const auto& old : disObjList)
        if (SceneObject* object = AliveObject(old)) SceneObject::Destroy(object);
    disObjList = std::move(made);
}

// ---- the merge

void ModelFusion::CollectTransforms(SceneObject& object) {
    // Two parallel lists in depth-first order, parent before children; SkeletonBone depends on
    // their indices matching.
    transforms.push_back(object.Handle());
    transformsName.push_back(object.Name());
    for (const auto& child : object.Children()) CollectTransforms(*child);
}

Transform* ModelFusion::SkeletonBone(const std::string& name) const {
    for (size_t i = 0; i < transformsName.size(); ++i)
        if (transformsName[i] == name) {
            // The first object with the name decides: if it has been destroyed the result is null,
            // and later objects of the same name are not tried.
            SceneObject* bone = AliveObject(transforms[i]);
            return bone != nullptr ? &bone->GetTransform() : nullptr;
        }
    return nullptr;
}

void ModelFusion::CombineObject(SceneObject& skeleton, const std::vector<SkinnedMeshRenderer*>& renderers,
                                const std::vector<const std::vector<std::string>*>& bonesNames, bool _combine,
                                bool pipelineFlag) {
    // The skeleton is walked once per character and then kept, so objects added or renamed after
    // the first merge are not found by name.
    if (transforms.empty()) CollectTransforms(skeleton);

    std::vector<std::shared_ptr<platform::Material>> materials;
    std::vector<platform::CombineInstance> entries;
    // The texture each entry draws with: its renderer's first material's.
    std::vector<std::shared_ptr<Texture2D>> textures;
    std::vector<Transform*> bones;
    int vertexCount = 0;
    for (size_t i = 0; i < renderers.size(); ++i) {
        SkinnedMeshRenderer& renderer = *renderers[i];
        const auto& own = renderer.sharedMaterials();
        materials.insert(materials.end(), own.begin(), own.end());
        // The insert succeeds only the first time a name is seen, which limits the warning to one
        // per renderer name for this character.
        if (own.size() > 1 && severalMaterialsLogged_.insert(renderer.Object()->Name()).second) {
            Logger::Warning("CombineObject: " + renderer.Object()->Name() + " has " +
                            std::to_string(own.size()) +
                            " materials; it is merged with its first material's texture");
        }
        const std::shared_ptr<Mesh> mesh = renderer.sharedMesh();
        if (mesh == nullptr) continue;
        // Writes the whole triangle list back as one, because the entry below takes sub-mesh 0
        // only.
        mesh->SetTriangles(mesh->triangles());
        entries.push_back(platform::CombineInstance{mesh, 0});
        // One texture is pushed per entry, null if there is none, so that the packed rectangles
        // can be matched to the meshes by index.
        const auto material = renderer.sharedMaterial();
        textures.push_back(material != nullptr ? std::dynamic_pointer_cast<Texture2D>(
                                                     material->GetTexture(COMBINE_DIFFUSE_TEXTURE))
                                               : nullptr);
        vertexCount += mesh->vertexCount();
        // Bones follow the order of the meshes, as the merged mesh does. Parts with 52, 52 and 3
        // bones give a list of 107 in which skeleton bones repeat; removing the repeats would
        // shift the indices that the vertices use.
        for (const std::string& name : *bonesNames[i])
            if (Transform* bone = SkeletonBone(name)) bones.push_back(bone);
    }
    if (vertexCount > Mesh::kMaxUInt16Vertices) {
        Logger::Warning("顶点数（vertexCount），单个mesh上限为65536，当前合并后: " +
                        std::to_string(vertexCount));
    }

    std::shared_ptr<platform::Material> combined;
    std::vector<std::vector<platform::Vector2>> savedUV;
    if (_combine) {
        combined = BridgingClass::Current().GetMaterial(std::string(
            pipelineFlag ? platform::GameShaders::kCharacterLit : platform::GameShaders::kMobileDiffuse));
        // A missing material does not stop the merge: combined stays null, and everything below
        // follows the path of separate materials.
        if (combined == nullptr)
            Logger::Error("CombineObject: no material for the atlas; the parts keep their own");
    }
    if (combined != nullptr) {
        DisTex();
        newDiffuseTex = Texture2D::Create(COMBINE_TEXTURE_MAX, COMBINE_TEXTURE_MAX,
                                          platform::TextureFormat::RGBA32, true);
        const std::vector<platform::Rect> rects = newDiffuseTex->PackTextures(textures, 0);
        combined->SetTexture(COMBINE_DIFFUSE_TEXTURE, newDiffuseTex);
        savedUV.reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            Mesh& mesh = *entries[i].mesh;
            savedUV.push_back(mesh.uv());
            const platform::Rect rect = i < rects.size() ? rects[i] : platform::Rect{};
            std::vector<platform::Vector2> uv = mesh.uv();
            // Moves each coordinate from the whole texture into the part's rectangle. With x = 0.5
            // and width = 0.5, a u of 0 becomes 0.5 and a u of 1 stays 1.
            for (platform::Vector2& p : uv) p = {p.x * rect.width + rect.x, p.y * rect.height + rect.y};
            mesh.SetUV(std::move(uv));
        }
    }

    SceneObject& body = *AliveObject(boydObj);
    for (SkinnedMeshRenderer* old : body.GetComponents<SkinnedMeshRenderer>()) body.RemoveComponent(old);
    auto* merged = body.AddComponent<SkinnedMeshRenderer>();
    auto mesh = Mesh::Create();
    // The same limit as the warning above, and set before the indices are written: two parts of
    // 35000 vertices give 70000, more than 16-bit indices can address.
    if (vertexCount > Mesh::kMaxUInt16Vertices) mesh->SetIndexFormat(platform::IndexFormat::UInt32);
    // With the atlas all entries become one sub-mesh for the single material; without it each
    // entry keeps a sub-mesh of its own, to be drawn with its own material.
    mesh->CombineMeshes(entries, combined != nullptr, false);
    merged->SetSharedMesh(std::move(mesh));
    merged->SetBones(bones);
    if (combined == nullptr) {
        merged->SetSharedMaterials(std::move(materials));
        return;
    }
    merged->SetSharedMaterial(combined);
    // The atlas coordinates were written into the parts' own meshes, which the next merge uses
    // again. Left in place they would be mapped twice: with x = 0.5 and width = 0.5, a u of 0
    // would become 0.5 and then 0.75. This has to come after CombineMeshes has read them.
    for (size_t i = 0; i < entries.size(); ++i) entries[i].mesh->SetUV(std::move(savedUV[i]));
}

}  // namespace tez
