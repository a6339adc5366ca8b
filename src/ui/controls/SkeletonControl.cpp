/*
 * Takes a skeleton element from a name to a picture: a changed name drops the old asset, hides the
 * graphic and starts a load, whose callback installs the data, hooks completions, fits the content
 * and starts the fade. A layout pass enters the same path, or schedules a refresh when the name is
 * unchanged. The load callback, the completion listener and the routines hold weak copies of
 * self_, so resetting it in OnDestroy cuts them off. skeletonColor carries the fade's alpha
 * between refreshes, and startingAnimation keeps the last requested animation even while no
 * skeleton is ready to play it.
 */
#include "ui/controls/SkeletonControl.h"

#include "app/ResManager.h"
#include "core/Logger.h"
#include "platform/assets/AssetObject.h"
#include "platform/graphics/Material.h"
#include "platform/media/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/GrayCheck.h"
#include "ui/controls/SkeletonAlphaTransition.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::RectTransform;
using platform::Vector2;

void SkeletonControl::Awake() {
    CanvasControl::Awake();
    isIn = true;
}

void SkeletonControl::OnDestroy() {
    skeletonCor.Stop();
    refreshCor_.Stop();
    RemoveListener();
    if (loaded_ != nullptr) {
        ResManager::Release(loaded_);
        loaded_.reset();
    }
    isIn = false;
    if (platform::SkeletonGraphic* g = skeletonGraphic()) g->Clear();
    // Weak copies of this handle stop locking from here on, so a load that arrives later only
    // releases its asset, and a late completion does nothing.
    self_.reset();
    CanvasControl::OnDestroy();
}

void SkeletonControl::ClearUI() {
    RemoveListener();
    CanvasControl::ClearUI();
}

platform::SkeletonGraphic* SkeletonControl::skeletonGraphic() {
    // Searches the children again while nothing is cached or the cached graphic has no object, so
    // callers ask here each time and must expect null.
    if (_skeletonGraphic == nullptr || _skeletonGraphic->Object() == nullptr)
        _skeletonGraphic =
            Object() != nullptr ? Object()->GetComponentInChildren<platform::SkeletonGraphic>(true) : nullptr;
    return _skeletonGraphic;
}

// --- names and loads

void SkeletonControl::SetSkeletonName(const std::string& name) {
    SkeletonName = name;
    UpdateSkeletonName(nullptr);
}

void SkeletonControl::SetSkeletonNameAndCallback(const std::string& name, Action onfinish) {
    SkeletonName = name;
    UpdateSkeletonName(std::move(onfinish));
}

void SkeletonControl::SetSkeletonName(const std::string& name, const std::string& anim, bool loop,
                                      Action onfinish) {
    SkeletonName = name;
    startingAnimation = anim;
    startingLoop = loop;
    // A changed name picks up the stored animation when its load arrives. The same name starts no
    // load, so the animation is switched directly.
    if (!UpdateSkeletonName(std::move(onfinish))) SetAnimation(anim, loop);
}

std::string SkeletonControl::GetSkeletonFullPath(const std::string& subPath) const {
    if (subPath.empty()) return "";
    const size_t slash = SkeletonName.rfind('/');
    // A trailing slash leaves no file name, so "Skel/" is refused just like "Hero". The checks and
    // the file part read SkeletonName while the folder comes from subPath, so both should hold the
    // same name.
    if (slash == std::string::npos || slash + 1 == SkeletonName.size()) {
        Logger::Error("Skeleton path is illegal:" + subPath);
        return "";
    }
    const std::string file = resStyle != 0 ? std::string("default") : SkeletonName.substr(slash + 1);
    return subPath + "/" + file + EXPAND_PATH;
}

bool SkeletonControl::UpdateSkeletonName(Action onfinish) {
    if (SkeletonName == nowSkeletonName) return false;
    // Stored before the load starts, so a layout pass that comes while the load is under way sees
    // the name as handled and does not request it again.
    nowSkeletonName = SkeletonName;
    UpdateSkeleton(nullptr);
    if (SkeletonName.empty()) return true;
    if (platform::SkeletonGraphic* g = skeletonGraphic()) {
        skeletonColor = g->color();
        // Alpha 0 hides the graphic until the new data is installed; the fade then starts from
        // this stored value.
        skeletonColor.a = 0;
        g->SetColor(skeletonColor);
    }
    const std::string path = GetSkeletonFullPath(SkeletonName);
    if (path.empty()) return true;
    resFullPath = path;
    std::weak_ptr<SkeletonControl*> self = self_;
    ResManager::LoadAssetAsync(
        path, platform::AssetType::SkeletonData,
        [self, path, onfinish = std::move(onfinish)](const ResManager::Asset& asset) {
            auto s = self.lock();
            // Comparing paths tells a stale request from the current one: asking for Mage and then
            // Hero leaves Hero's path in resFullPath, so Mage's load fails the test.
            if (s == nullptr || !(*s)->isIn || (*s)->resFullPath != path) {
                // Replaced by a newer request, or the element is gone: the load goes back.
                if (asset != nullptr) ResManager::Release(asset);
            } else if (asset != nullptr) {
                SkeletonControl& c = **s;
                // Must run before loaded_ takes the new asset: UpdateSkeleton releases whatever
                // loaded_ holds from an earlier load, and would otherwise give back the asset it
                // is about to show.
                c.UpdateSkeleton(asset);
                c.loaded_ = asset;
                c.isResObtainedByLoading = true;
                if (platform::SkeletonGraphic* g = c.skeletonGraphic())
                    g->SetAllowMultipleCanvasRenderers(true);
            } else {
                (*s)->UpdateSkeleton(nullptr);
            }
            // Runs for a failed or replaced load too, so onfinish says that the request has ended,
            // not that its skeleton is on screen.
            if (onfinish) onfinish();
        },
        true);
    return true;
}

// Installs the data, or empties and disables the graphic when asset is null or is not skeleton
// data. An asset held from an earlier load is released first, after the graphic has let go of it.
void SkeletonControl::UpdateSkeleton(const std::shared_ptr<platform::AssetObject>& asset) {
    platform::SkeletonGraphic* g = skeletonGraphic();
    if (loaded_ != nullptr && isResObtainedByLoading) {
        if (g != nullptr) {
            g->Clear();
            g->SetSkeletonDataAsset(nullptr);
        }
        ResManager::Release(loaded_);
        loaded_.reset();
        isResObtainedByLoading = false;
    }
    if (g == nullptr) return;
    auto data = std::dynamic_pointer_cast<platform::SkeletonDataAsset>(asset);
    if (data != nullptr) {
        g->SetSkeletonDataAsset(data);
        // The starting animation and loop flag are set before Initialize, which builds the
        // skeleton from them.
        g->SetStartingAnimation(startingAnimation);
        g->SetStartingLoop(startingLoop);
        g->Initialize(true);
        g->SetEnabled(true);
        g->SetRaycastTarget(false);
        if (data->HasAnimation(startingAnimation)) {
            addListener();
        } else if (_completeAction) {
            // Waiting callers never hang on an animation the skeleton does not have.
            _completeAction(nowSkeletonName, startingAnimation);
        }
        g->AdvanceTime(0);
    } else {
        g->SetSkeletonDataAsset(nullptr);
        g->Clear();
        g->SetEnabled(false);
    }
    RefreshSkeletonCanvas();
}

// --- animations

bool SkeletonControl::HasAnimation(const std::string& anim) {
    platform::SkeletonGraphic* g = skeletonGraphic();
    return g != nullptr && g->skeletonDataAsset() != nullptr && g->skeletonDataAsset()->HasAnimation(anim);
}

void SkeletonControl::SetAnimation(const std::string& anim, bool loop) {
    // Stored before the validity check, so a call made while the skeleton is still loading takes
    // effect when UpdateSkeleton installs the data.
    startingAnimation = anim;
    startingLoop = loop;
    platform::SkeletonGraphic* g = skeletonGraphic();
    if (g == nullptr || !g->IsValid()) return;
    if (HasAnimation(anim)) {
        g->SetAnimation(0, anim, loop);
        addListener();
    } else if (_completeAction) {
        _completeAction(nowSkeletonName, startingAnimation);
    }
}

void SkeletonControl::CompleteFun(const platform::TrackEntry& /*entry*/) {
    // A copy: the action may replace or clear itself while it runs.
    const CompleteAction action = _completeAction;
    if (action) action(nowSkeletonName, startingAnimation);
}

void SkeletonControl::addListener() {
    // One subscription serves all later animations, because CompleteFun reads the current names
    // when it fires. A second one would report each completion twice.
    if (isAddComplete) return;
    platform::SkeletonGraphic* g = skeletonGraphic();
    if (g == nullptr) return;
    std::weak_ptr<SkeletonControl*> self = self_;
    completeHook_ = g->AddCompleteListener([self](const platform::TrackEntry& entry) {
        if (auto s = self.lock()) (*s)->CompleteFun(entry);
    });
    isAddComplete = true;
}

void SkeletonControl::RemoveListener() {
    if (isAddComplete) {
        completeHook_ = {};
        isAddComplete = false;
    }
    // Cleared even when no listener was attached, so a caller must set its callback again after
    // this.
    _completeAction = nullptr;
}

void SkeletonControl::SetFlipX(bool isFlip) {
    platform::SkeletonGraphic* g = skeletonGraphic();
    if (g == nullptr) return;
    const float x = g->skeletonScaleX();
    // Only the sign changes, so the size of the scale survives: 0.8 becomes -0.8, and a repeated
    // call with the same flag leaves it there.
    if ((x > 0 && isFlip) || (x < 0 && !isFlip)) g->SetSkeletonScaleX(-x);
}

// --- gray and the material

void SkeletonControl::RefGray() {
    // Either the element's own gray flag or a count of at least 1 takes the colour out.
    SetSaturation(gray ? 0.0f : (grayIndex < 1 ? 1.0f : 0.0f));
}

void SkeletonControl::SetGrayIndex(int delta) {
    // Requests add up, and the count stops at 0: from 1, a delta of -3 gives 0, so surplus
    // removals do not swallow the next gray request.
    grayIndex = std::max(0, grayIndex + delta);
    RefGray();
}

void SkeletonControl::CheckGray() {
    if (CorrectGrayIndex(*this, grayIndex)) RefGray();
}

std::shared_ptr<platform::Material> SkeletonControl::GetSkeletonMaterial() {
    platform::SkeletonGraphic* g = skeletonGraphic();
    if (g == nullptr) return nullptr;
    if (skeletonMaterial == nullptr) g->SetMaterial(platform::Material::Create(kSkeletonShader));
    // Read back on each call, so the setters below write to the material the graphic currently
    // renders with.
    skeletonMaterial = g->materialForRendering();
    return skeletonMaterial;
}

void SkeletonControl::SetSaturation(float v) {
    if (auto m = GetSkeletonMaterial()) m->SetFloat("_Saturation", v);
}

void SkeletonControl::SetContrast(float v) {
    if (auto m = GetSkeletonMaterial()) m->SetFloat("_Contrast", v);
}

void SkeletonControl::SetBrightness(float v) {
    if (auto m = GetSkeletonMaterial()) m->SetFloat("_Brightness", v);
}

// --- the fit and the fade-in

void SkeletonControl::RefreshSkeletonCanvas() {
    platform::SkeletonGraphic* g = skeletonGraphic();
    if (g == nullptr || !g->IsValid()) return;
    KeepScale = KeepType::free;
    KeepValue = 1;
    RectTransform& graphicRect = RectTransform::Of(*g->Object());
    graphicRect.SetAnchors({0, 1});
    const Vector2 p = graphicRect.Pivot();
    const Vector2 s = graphicRect.SizeDelta();
    // The offset cancels the pivot and puts the graphic's top left corner on the anchor point:
    // pivot (0.5, 0.5) and size 200 x 300 give (100, -150).
    graphicRect.SetAnchoredPosition({p.x * s.x, (p.y - 1) * s.y});
    CanvasControl* content = Object()->ChildCount() > 0
                                 ? Object()->GetChild(0)->GetComponentInChildren<CanvasControl>(true)
                                 : nullptr;
    // A graphic of no size has nothing to fit (the scale would divide by zero).
    if (content != nullptr && s.x > 0 && s.y > 0) {
        content->adjustInfoPause = true;
        content->Width = ValType(s.x, SetType::Pixel);
        content->Height = ValType(s.y, SetType::Pixel);
        content->_widthUnit = content->_heightUnit = SetType::Pixel;
        float w = Val2Pix(Width.val, Width.unit, 0, 1, nullptr);
        float h = Val2Pix(Height.val, Height.unit, 1, 1, nullptr);
        adjustInfoPause = true;
        if (KeepScaleType == KeepType::byWidth) {
            // Keeps the graphic's shape: an element 100 wide with a 200 x 300 graphic gets h = 300
            // * (100 / 200) = 150, so both scales below are 0.5. With KeepType::free and a height
            // of 100 they would be 0.5 and 0.33.
            h = s.y * (w / s.x);
            Height.val = Pix2Val(h, Height.unit, 1, 1);
        } else if (KeepScaleType == KeepType::byHeight) {
            w = s.x * (h / s.y);
            Width.val = Pix2Val(w, Width.unit, 0, 1);
        }
        adjustInfoPause = false;
        content->componentWidth = ValType(w / s.x, SetType::SameScale);
        content->componentHeight = ValType(h / s.y, SetType::SameScale);
        content->_componentWidthUint = content->_componentHeightUint = SetType::SameScale;
        // The pause ends before AdjustInfo, which then lays the content out once from the complete
        // set of values.
        content->adjustInfoPause = false;
        content->AdjustInfo(true);
    }
    skeletonColor.r = skeletonColor.g = skeletonColor.b = 1;
    // A fade still running would step the same alpha alongside the new one and finish too early.
    skeletonCor.Stop();
    if (Object()->ActiveInHierarchy()) {
        skeletonCor = UIClass::StartRoutine(SkeletonAlphaIn(self_));
    } else {
        // Only the stored alpha changes; the graphic keeps the colour it has until a refresh while
        // active writes this one.
        skeletonColor.a = 1;
    }
}

platform::Routine SkeletonControl::SkeletonAlphaIn(std::weak_ptr<SkeletonControl*> self) {
    for (;;) {
        {
            // The locked handle lives only inside this block. Held across the wait, it would keep
            // self_'s target alive after OnDestroy, and the next pass would use a destroyed
            // element.
            auto s = self.lock();
            if (s == nullptr) co_return;
            SkeletonControl& c = **s;
            platform::SkeletonGraphic* g = c.skeletonGraphic();
            if (g == nullptr) co_return;
            float a = c.skeletonColor.a;
            // Already at 1 (kept while the element was inactive): shown at once.
            if (a < 1) {
                // Each step closes 31.4% of the remaining gap: 0, 0.314, 0.529 and so on. The
                // eighth step reaches 0.951, which the next line turns into 1 so that the routine
                // ends.
                a = a + (1 - a) * kFadeStep;
                if (a > 0.95f) a = 1;
                c.skeletonColor.a = a;
            }
            g->SetColor(c.skeletonColor);
            if (a >= 1) co_return;
        }
        co_await platform::NextFrame();
    }
}

void SkeletonControl::AdjustOtherInfo() {
    CanvasControl::AdjustOtherInfo();
    // At most one refresh waits at a time, however many layout passes run before the next frame.
    if (!UpdateSkeletonName(nullptr) && !refreshCor_.IsRunning()) {
        // The handle is a parameter, not a capture: parameters are copied into the coroutine's
        // frame, while the lambda itself is gone once this method returns.
        auto later = [](std::weak_ptr<SkeletonControl*> self) -> platform::Routine {
            co_await platform::NextFrame();
            if (auto s = self.lock()) (*s)->RefreshSkeletonCanvas();
        };
        refreshCor_ = platform::RoutineHost::OnObject(Object()).Start(later(self_));
    }
    if (auto* transition = Object()->GetComponent<SkeletonAlphaTransition>()) {
        if (std::shared_ptr<platform::Material> m = GetSkeletonMaterial())
            transition->SetAlphaTransition(*m, GetRectTransform());
    }
}

}  // namespace tez
