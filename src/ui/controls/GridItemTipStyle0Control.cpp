/*
 * Sets a corner badge's kind image through a routine that waits one frame before it touches the
 * scene.
 */
#include "ui/controls/GridItemTipStyle0Control.h"

#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/NamedBelow.h"

namespace tez {

void GridItemTipStyle0Control::SetType(int type) {
    setTypeCor_ = platform::RoutineHost::OnObject(Object()).Start(SetTypeIE(Object()->Handle(), type));
}

platform::Routine GridItemTipStyle0Control::SetTypeIE(std::weak_ptr<platform::SceneObject> object, int type) {
    co_await platform::NextFrame();
    // The routine holds just a weak handle across the wait, so a badge destroyed in the meantime
    // ends it here.
    const auto alive = object.lock();
    if (alive == nullptr || alive->IsDestroyed()) co_return;
    platform::SceneObject* group = NamedBelow(alive.get(), "ImG_type");
    if (auto* images = group != nullptr ? group->GetComponent<ImageGroupControl>() : nullptr) {
        images->SetImageIndex(type, false, true);
    }
}

}  // namespace tez
