// The two small caches beside the asset loader: preloaded assets waiting to be taken once, and
// pools of inactive instances per template key (first in, first out). A component singleton
// under the shared host object; pooled instances are its children. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/SingletonComponent.h"
#include "platform/assets/AssetObject.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class ResCacheManager : public SingletonComponent<ResCacheManager> {
  public:
    static constexpr std::string_view ClassName = "ResCacheManager";
    using Asset = std::shared_ptr<platform::AssetObject>;

    // Takes the asset out of the cache (each cached asset is handed out once); null when none.
    Asset GetAsset(const std::string& key);
    // A second asset under a cached key is given back to the catalogue at once; the first stays.
    void CacheAsset(const std::string& key, const Asset& obj);
    // The first pooled instance of the key, still inactive; null when none.
    platform::SceneObject* GetInstance(const std::string& key);
    // Moves the instance under the cache's object (world placement kept), deactivated, to the end
    // of the key's pool.
    void CacheInstance(const std::string& key, platform::SceneObject* go);
    // Gives back every cached asset and every pooled instance (destroyed); the empty pools stay.
    void ClearAll();
    // `action` one frame later, on the cache's object.
    void CallNextFrame(std::function<void()> action);

    int CachedAssetCount() const { return static_cast<int>(assetCache.size()); }
    // Pooled instances of the key that are still alive.
    int PooledCount(const std::string& key) const;

    std::unordered_map<std::string, Asset> assetCache;
    std::unordered_map<std::string, std::deque<std::weak_ptr<platform::SceneObject>>> instanceCache;
};

}  // namespace tez
