#include "platform/assets/AssetLoad.h"

#include "platform/frame/FaultReport.h"

namespace tez::platform {

void AssetLoad::OnCompleted(Callback callback) {
    if (!callback || released_) return;
    if (done_) {
        FaultReport::Guard("asset load callback", callback, *this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

}  // namespace tez::platform
