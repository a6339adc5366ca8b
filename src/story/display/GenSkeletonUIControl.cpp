/*
 * Drives a child skeleton element from a resource folder, a resource style and an animation name.
 * The setters end in SetSkeletonNormal, which settles the style and hands over to RefreshUi; that
 * loads the folder and starts the default animation. The element is known only between IntUiFunc
 * and DisUiFunc, and outside that span values are merely stored.
 */
#include "story/display/GenSkeletonUIControl.h"

#include "story/display/SkeletonResCheck.h"
#include "ui/controls/SkeletonControl.h"

namespace tez {

void GenSkeletonUIControl::SetSkeletonNormal(const std::string& url, int style, bool force) {
    if (style == -1 || force) style = SkeletonResCheck::GetSkeletonResStyle(url);
    // Without force only the folder is compared, so the same folder with another style changes
    // nothing.
    if (!force && url == skeletonUrl) return;
    animationName.clear();
    // url may be skeletonUrl itself, as in SetDefault; the self-assignment leaves it intact.
    skeletonUrl = url;
    resStyle = style;
    RefreshUi();
}

void GenSkeletonUIControl::SetGenSkeleton(const std::string& genId, int style) {
    SetSkeletonNormal(SkeletonResCheck::GetSkeletonUrlOfID(genId), style, false);
}

void GenSkeletonUIControl::SetDefault() {
    if (!skeletonUrl.empty()) SetSkeletonNormal(skeletonUrl, resStyle, true);
}

void GenSkeletonUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (Skeleton == nullptr) return;
    Skeleton->resStyle = resStyle;
    // An empty folder empties the element.
    Skeleton->SetSkeletonName(skeletonUrl, kDefaultAnimation, true, [life = Object()->Handle(), this] {
        const auto object = life.lock();
        if (!object || object->IsDestroyed()) return;
        if (auto* ui = Object()->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
    });
}

void GenSkeletonUIControl::PlayAnimation(const std::string& animation) {
    animationName = animation;
    if (Skeleton != nullptr && !animationName.empty() && animationName != Skeleton->startingAnimation)
        Skeleton->SetAnimation(animationName, true);
}

void GenSkeletonUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Forgetting the folder lets the same one be set again without force.
    skeletonUrl.clear();
}

void GenSkeletonUIControl::IntUiFunc() {
    Skeleton = Object()->GetComponentInChildren<SkeletonControl>(true);
}

void GenSkeletonUIControl::DisUiFunc() {
    // The element is emptied while the pointer is still at hand. skeletonUrl is kept.
    if (Skeleton != nullptr) Skeleton->SetSkeletonName(std::string());
    Skeleton = nullptr;
    animationName.clear();
}

}  // namespace tez
