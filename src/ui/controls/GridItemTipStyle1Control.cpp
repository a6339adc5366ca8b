/*
 * Puts a fixed sprite on a corner badge, one frame late, by way of a routine started on the
 * badge's object.
 */
#include "ui/controls/GridItemTipStyle1Control.h"

#include "ui/controls/ImageControl.h"
#include "ui/controls/NamedBelow.h"

namespace tez {

void GridItemTipStyle1Control::SetType(int /*type*/) {
    setTypeCor_ = platform::RoutineHost::OnObject(Object()).Start(SetTypeIE(Object()->Handle()));
}

platform::Routine GridItemTipStyle1Control::SetTypeIE(std::weak_ptr<platform::SceneObject> object) {
    co_await platform::NextFrame();
    const auto alive = object.lock();
    // The badge may be gone after the wait; an expired handle or destroyed object stops the
    // routine before the child search.
    if (alive == nullptr || alive->IsDestroyed()) co_return;
    platform::SceneObject* sprite = NamedBelow(alive.get(), "ImageType");
    if (auto* image = sprite != nullptr ? sprite->GetComponent<ImageControl>() : nullptr)
        image->SetImageName(kRandomSprite);
}

}  // namespace tez
