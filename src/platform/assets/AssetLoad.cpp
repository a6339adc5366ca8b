/*
 * Answers a load's progress and instance queries and runs or queues its completion callbacks.
 */
#include "platform/assets/AssetLoad.h"

#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/FaultReport.h"

namespace tez::platform {

float AssetLoad::PercentComplete() const {
    return AssetCatalogue::PercentOf(*this);
}

SceneObject* AssetLoad::Instance() const {
    const auto object = instance_.lock();
    // The lock ends on return, so the pointer does not keep the object alive; fetch it again
    // instead of storing it.
    return object != nullptr && !object->IsDestroyed() ? object.get() : nullptr;
}

void AssetLoad::OnCompleted(Callback callback) {
    if (!callback || released_) return;
    if (done_) {
        FaultReport::Guard("asset load callback", callback, *this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

}  // namespace tez::platform
