/*
 * Holds preloaded assets and inactive instances under string keys until a caller takes them;
 * taking one also removes its entry. The instance pools keep weak pointers, so the cache does not
 * keep an instance alive, and one destroyed while waiting is skipped when taking, counting or
 * clearing.
 */
#include "app/ResCacheManager.h"

#include "core/Logger.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Routine.h"

namespace tez {

using platform::AssetCatalogue;
using platform::SceneObject;

namespace {

// The action is a value parameter so that the coroutine frame owns it across the wait; a reference
// would dangle once CallNextFrame had returned.
platform::Routine NextFrameIE(std::function<void()> action) {
    co_await platform::NextFrame();
    action();
}

bool Alive(const std::shared_ptr<SceneObject>& object) {
    return object != nullptr && !object->IsDestroyed();
}

}  // namespace

ResCacheManager::Asset ResCacheManager::GetAsset(const std::string& key) {
    const auto it = assetCache.find(key);
    if (it == assetCache.end()) return nullptr;
    // Moved out first, because the erase destroys the map's element.
    Asset asset = std::move(it->second);
    assetCache.erase(it);
    return asset;
}

void ResCacheManager::CacheAsset(const std::string& key, const Asset& obj) {
    if (obj == nullptr) {
        Logger::Error("Can't cache asset null:" + key);
        return;
    }
    if (assetCache.contains(key)) {
        AssetCatalogue::Release(obj);
        return;
    }
    assetCache.emplace(key, obj);
}

SceneObject* ResCacheManager::GetInstance(const std::string& key) {
    const auto it = instanceCache.find(key);
    if (it == instanceCache.end()) return nullptr;
    // An instance destroyed while pooled is skipped.
    while (!it->second.empty()) {
        const std::shared_ptr<SceneObject> go = it->second.front().lock();
        // Dead entries are dropped for good on the way: a pool of one dead and one live instance
        // returns the live one and is left empty.
        it->second.pop_front();
        if (Alive(go)) return go.get();
    }
    return nullptr;
}

void ResCacheManager::CacheInstance(const std::string& key, SceneObject* go) {
    if (go == nullptr || go->IsDestroyed()) {
        Logger::Error("Can't cache instance null:" + key);
        return;
    }
    go->SetParent(Object(), true);
    go->SetActive(false);
    instanceCache[key].push_back(go->Handle());
}

void ResCacheManager::ClearAll() {
    for (auto& [key, asset] : assetCache) AssetCatalogue::Release(asset);
    assetCache.clear();
    for (auto& [key, pool] : instanceCache) {
        for (const auto& weak : pool) {
            const std::shared_ptr<SceneObject> go = weak.lock();
            if (!Alive(go)) continue;
            // An instance the catalogue did not make is destroyed all the same.
            if (!AssetCatalogue::ReleaseInstance(go.get())) SceneObject::Destroy(go.get());
        }
        pool.clear();
    }
}

void ResCacheManager::CallNextFrame(std::function<void()> action) {
    // The handle is let go, so a caller cannot cancel the action through it; whatever the action
    // captures must still be valid, or be checked, when it runs.
    platform::RoutineHost::OnObject(Object()).Start(NextFrameIE(std::move(action))).Detach();
}

int ResCacheManager::PooledCount(const std::string& key) const {
    const auto it = instanceCache.find(key);
    if (it == instanceCache.end()) return 0;
    int count = 0;
    // Counts without removing: dead entries stay until GetInstance or ClearAll passes them, so the
    // result can be below the pool's size.
    for (const auto& weak : it->second) count += Alive(weak.lock()) ? 1 : 0;
    return count;
}

}  // namespace tez
