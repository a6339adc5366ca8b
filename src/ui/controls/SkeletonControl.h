// The skeleton element: loads a skeleton by name through the asset service (Folder/Name loads
// Folder/Name/Name_SkeletonData.asset), shows it on the skeleton graphic in its children, fits
// it into its rectangle, fades it in, plays a named animation and reports completions with the
// skeleton's and the animation's names. A load that arrives after a newer request, or after the
// element is gone, is given back at once. Main thread only.
//
// The fit writes the content element (the first child's element) as pixels and a local scale;
// the canvas container that the framework will give the content is still to come.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/frame/HookList.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "ui/framework/CanvasControl.h"

namespace tez::platform {
class AssetObject;
class Material;
class SkeletonGraphic;
struct SkeletonData;
struct TrackEntry;
}  // namespace tez::platform

namespace tez {

class SkeletonControl : public CanvasControl {
  public:
    using CompleteAction = std::function<void(const std::string& skeletonName, const std::string& animation)>;
    using Action = std::function<void()>;
    static constexpr const char* kSkeletonShader = "Spine/SkeletonGraphic";
    static constexpr float kFadeStep = 0.314f;

    std::string SkeletonName;
    int resStyle = 0;
    bool isIn = true;
    std::string nowSkeletonName;
    KeepType KeepScaleType = KeepType::free;
    bool gray = false;
    int grayIndex = 0;
    bool isResObtainedByLoading = false;
    std::string EXPAND_PATH = "_SkeletonData.asset";
    bool startingLoop = true;
    std::string startingAnimation = "default";
    std::string resFullPath;
    std::shared_ptr<platform::Material> skeletonMaterial;
    platform::Color skeletonColor;
    platform::RoutineHandle skeletonCor;
    bool isAddComplete = false;
    CompleteAction _completeAction;

    // The skeleton and its first animation, as a template names them.
    template <class Table>
    static void BindJsonFields(Table& t) {
        CanvasControl::BindJsonFields(t);
        t.Field("SkeletonName", &SkeletonControl::SkeletonName)
            .Field("resStyle", &SkeletonControl::resStyle)
            .Field("startingAnimation", &SkeletonControl::startingAnimation)
            .Field("startingLoop", &SkeletonControl::startingLoop);
    }

    void SetSkeletonName(const std::string& name);
    void SetSkeletonNameAndCallback(const std::string& name, Action onfinish);
    void SetSkeletonName(const std::string& name, const std::string& anim, bool loop, Action onfinish);
    void SetAnimation(const std::string& anim, bool loop);
    const std::string& GetAnimation() const { return startingAnimation; }
    bool HasAnimation(const std::string& anim);
    void SetCompleteCallback(CompleteAction action) { _completeAction = std::move(action); }
    void CompleteFun(const platform::TrackEntry& entry);
    void addListener();
    void RemoveListener();
    void SetFlipX(bool isFlip);

    void SetGrayIndex(int delta) override;
    // A repair aid: grayIndex set to the gray elements on the object and its ancestors.
    void CheckGray();
    void RefGray();
    void SetSaturation(float v);
    void SetContrast(float v);
    void SetBrightness(float v);
    // The material drawn; made on the skeleton shader on first use. Null without a graphic.
    std::shared_ptr<platform::Material> GetSkeletonMaterial();

    // False when the name is the one shown (nothing to do; onfinish is not called).
    bool UpdateSkeletonName(Action onfinish);
    void UpdateSkeleton(const std::shared_ptr<platform::AssetObject>& asset);
    // "" (logged) for a name without a folder.
    std::string GetSkeletonFullPath(const std::string& subPath) const;
    void RefreshSkeletonCanvas();
    platform::SkeletonGraphic* skeletonGraphic();

    void AdjustOtherInfo() override;
    void ClearUI() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static platform::Routine SkeletonAlphaIn(std::weak_ptr<SkeletonControl*> self);

    platform::SkeletonGraphic* _skeletonGraphic = nullptr;
    std::shared_ptr<platform::AssetObject> loaded_;
    platform::Hook completeHook_;
    platform::RoutineHandle refreshCor_;
    std::shared_ptr<SkeletonControl*> self_ = std::make_shared<SkeletonControl*>(this);
};

}  // namespace tez
