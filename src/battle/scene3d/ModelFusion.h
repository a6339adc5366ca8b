// Dresses a character from interchangeable skinned parts bound to one humanoid skeleton: parts
// load by path into a cache that all characters share, counted per character that lists them,
// then are either copied under the character and re-bound to its skeleton one by one, or merged
// into one skinned mesh on its "Body", optionally with their main textures packed into one atlas
// and one material. A fusion runs at the end of a frame, at most frameFPMax back to back. Part
// paths come from scene values: they follow the asset key rules before any load. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/scene3d/LiveComponent.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SkinnedMeshRenderer.h"

namespace tez::platform {
class TemplateAsset;
}

namespace tez {

class ModelFusion : public platform::Component {
  public:
    using Template = std::shared_ptr<platform::TemplateAsset>;

    // One cached part: its template once loaded; neither loaded nor failed while it loads. A
    // part that failed stays failed until ClearCache drops it, and fusions go on without it.
    struct CachedPart {
        std::string path;
        Template part;
        bool failed = false;
        bool Loading() const { return part == nullptr && !failed; }
    };

    // ---- shared by all characters
    // In the order the parts were first asked for (ClearCache reports in that order).
    static inline ProgramState<std::vector<CachedPart>> partsCache{"ModelFusion.partsCache"};
    static inline ProgramState<std::unordered_map<std::string, int>> referenceCount{
        "ModelFusion.referenceCount"};
    static inline ProgramState<int> frameFPMax{"ModelFusion.frameFPMax", 5};
    static inline ProgramState<int> frameFPCount{"ModelFusion.frameFPCount", 0};
    static void SetFrameFPMax(int _val) { frameFPMax = _val; }
    static constexpr int COMBINE_TEXTURE_MAX = 512;
    static constexpr const char* COMBINE_DIFFUSE_TEXTURE = "_MainTex";
    // Renderers taken into one merge.
    static constexpr int kMaxMergedRenderers = 99;

    // ---- this character
    std::weak_ptr<platform::SceneObject> boydObj;
    // Its first skinned renderer is the reference skeleton.
    LiveComponent<TezAnimatorControlBase> manAnimatorCon;
    std::vector<std::string> nowParts;
    std::shared_ptr<platform::Texture2D> newDiffuseTex;
    std::vector<std::weak_ptr<platform::SceneObject>> transforms;
    std::vector<std::string> transformsName;
    double caseTime = 0;
    platform::RoutineHandle fusionPartsCor;
    std::vector<std::weak_ptr<platform::SceneObject>> disObjList;
    std::unordered_map<std::string, std::vector<LiveComponent<platform::SkinnedMeshRenderer>>>
        skinnedMeshRenderersBuff;
    std::unordered_map<std::string, std::vector<std::vector<std::string>>> bonesNameBuff;

    // Dresses the character with the parts; `_mergeMesh` merges them into one mesh on "Body",
    // `_combine` also packs their textures into one material, whose shader `pipelineFlag`
    // chooses (lit when set, mobile diffuse when clear). `_callBackFun` runs once they are on.
    void FusionParts(const std::vector<std::string>& _parts, bool _combine, bool _mergeMesh,
                     std::function<void()> _callBackFun, bool pipelineFlag);
    // A path not counted yet starts at 0; counting down a path not counted does nothing.
    static void ReferenceCountAdd(const std::string& path);
    static void ReferenceCountAdd(const std::vector<std::string>& paths);
    static void ReferenceCountDec(const std::string& path);
    static void ReferenceCountDec(const std::vector<std::string>& paths);
    // Releases every cached part that no character counts any more.
    static void ClearCache();
    // Whether every part is loaded (or failed); starts at most one new load per call.
    bool CaseCache(const std::vector<std::string>& _parts);
    void DisTex();

    // The entry of a path, or null.
    static CachedPart* FindCached(const std::string& path);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Fusion {
        bool combine = false;
        bool mergeMesh = false;
        std::function<void()> callBackFun;
        bool pipelineFlag = false;
    };
    static platform::Routine FusionPartsIE(LiveComponent<ModelFusion> self, Fusion fusion);
    void FusionPartsRun(const Fusion& fusion);
    void RunMerged(const Fusion& fusion);
    void RunUnmerged(const Fusion& fusion);
    void CombineObject(platform::SceneObject& skeleton,
                       const std::vector<platform::SkinnedMeshRenderer*>& renderers,
                       const std::vector<const std::vector<std::string>*>& bonesNames, bool _combine,
                       bool pipelineFlag);
    void CollectTransforms(platform::SceneObject& object);
    platform::Transform* SkeletonBone(const std::string& name) const;
    // The template of a loaded part; null for one that failed.
    static Template LoadedPart(const std::string& path);
    void CallBack(const Fusion& fusion);
    double ElapsedMs() const;

    // The hidden copies made for merging, destroyed with the character.
    std::vector<std::weak_ptr<platform::SceneObject>> mergeInstances_;
    // Renderers with several materials already reported.
    std::set<std::string> severalMaterialsLogged_;
};

}  // namespace tez
