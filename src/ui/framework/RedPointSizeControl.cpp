/*
 * From Start until OnDestroy, passes each resolution change on to the element that holds the
 * badge.
 */
#include "ui/framework/RedPointSizeControl.h"

#include "core/Notice.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

namespace {
constexpr const char* kResolutionChange = "ResolutionChangeEvent";
}

void RedPointSizeControl::Start() {
    resolutionSub_ =
        Notice::AddListener(kResolutionChange, NoticeCallback::Of<&RedPointSizeControl::ReSize>(this), 0);
}

void RedPointSizeControl::OnDestroy() {
    // The callback is bound to this object, so the subscription must not outlive it.
    resolutionSub_.Reset();
}

void RedPointSizeControl::ReSize(const std::string&, const std::any&) {
    SortAllUI();
}

void RedPointSizeControl::SortAllUI() {
    // The badge hangs below its element; without a parent nothing happens.
    platform::SceneObject* parent = Object() != nullptr ? Object()->Parent() : nullptr;
    if (auto* element = parent != nullptr ? parent->GetComponent<TezUIBase>() : nullptr)
        element->RedPointReSize();
}

}  // namespace tez
