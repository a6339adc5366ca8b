/*
 * LoadRes asks the catalogue for an instance; when it arrives, the call-back keeps a weak handle
 * to it and sets the countdown that Update runs down to UnLoadRes. isLoading marks a request that
 * is still wanted: arrival clears it, UnLoadRes clears it to turn the request down, and LoadRes
 * refuses a second call while it is set.
 */
#include "app/ResLoader.h"

#include "core/Logger.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"

namespace tez {

using platform::AssetCatalogue;
using platform::SceneObject;

SceneObject* ResLoader::resInst() const {
    const auto object = resInst_.lock();
    return object != nullptr && !object->IsDestroyed() ? object.get() : nullptr;
}

void ResLoader::LoadRes(float showDuration) {
    if (asset.empty()) {
        Logger::Error("Resource reference is null. Please check");
        return;
    }
    if (isLoading) {
        Logger::Error("Resource " + asset + " is loading. Don't call again");
        return;
    }
    isLoading = true;
    const platform::AssetLoadHandle load = AssetCatalogue::InstantiateAsync(asset, parent);
    std::weak_ptr<ResLoader*> self = self_;
    // Held weakly, so that the load's own call-back does not keep the load alive.
    std::weak_ptr<platform::AssetLoad> weakLoad = load;
    load->OnCompleted([self, weakLoad, showDuration](platform::AssetLoad& done) {
        SceneObject* instance = done.Instance();
        const auto owner = self.lock();
        if (instance == nullptr) {
            if (const auto held = weakLoad.lock(); held != nullptr && !held->Released())
                AssetCatalogue::Release(held);
            if (owner) (*owner)->isLoading = false;
            return;
        }
        if (owner == nullptr || !(*owner)->isLoading) {
            AssetCatalogue::ReleaseInstance(instance);
            return;
        }
        ResLoader& loader = **owner;
        loader.isLoading = false;
        loader.releaseTime = showDuration;
        loader.resInst_ = instance->Handle();
    });
}

void ResLoader::UnLoadRes() {
    isLoading = false;
    releaseTime = 0;
    if (SceneObject* instance = resInst()) AssetCatalogue::ReleaseInstance(instance);
    resInst_.reset();
}

void ResLoader::Update() {
    // A showDuration of 0 or less starts no countdown, so such an instance stays until UnLoadRes
    // is called or the component is destroyed.
    if (releaseTime <= 0) return;
    releaseTime -= static_cast<float>(platform::Engine::DeltaTime());
    if (releaseTime <= 0) UnLoadRes();
}

}  // namespace tez
