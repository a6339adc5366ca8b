// One load of the asset catalogue: a key, a batch of keys or a scene. The catalogue completes it
// on a later frame (AssetCatalogue.h); the caller polls it or subscribes, and gives it back with
// AssetCatalogue::Release once it no longer needs what it loaded. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetObject.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace tez::platform {

enum class AssetLoadStatus { None, Succeeded, Failed };

// How a load by several keys (or labels) picks its assets: those of any key, or those of all.
enum class MergeMode { Union, Intersection };

class AssetLoad {
  public:
    using Callback = std::function<void(AssetLoad& load)>;

    AssetType Type() const { return type_; }
    // The keys asked for, each once, in the order first asked.
    const std::vector<std::string>& Keys() const { return keys_; }
    bool IsBatch() const { return batch_; }

    bool IsDone() const { return done_; }
    AssetLoadStatus Status() const { return status_; }
    // Why it failed; "" otherwise.
    const std::string& Error() const { return error_; }
    // The loaded asset of a single load; null until it succeeded.
    std::shared_ptr<AssetObject> Result() const { return results_.empty() ? nullptr : results_.front(); }
    template <class T>
    std::shared_ptr<T> ResultAs() const {
        return AssetAs<T>(Result());
    }
    // The assets of a batch, one per key, in no promised order (match them by name); empty until
    // it succeeded.
    const std::vector<std::shared_ptr<AssetObject>>& Results() const { return results_; }
    // The scene load behind a scene's handle; null for other loads.
    const std::shared_ptr<const SceneLoad>& SceneLoading() const { return scene_; }
    bool Released() const { return released_; }

    // Done: 1; otherwise the share of its keys whose reads have settled.
    float PercentComplete() const;

    // Called once, on the frame the load completes (at once when it is done already); never
    // after Release. An exception from a callback is reported and the others still run.
    void OnCompleted(Callback callback);
    // Called with each asset of a load that succeeds, before its completion callbacks; set it
    // before the load completes.
    using AssetCallback = std::function<void(const std::shared_ptr<AssetObject>& asset)>;
    void OnEachAsset(AssetCallback callback) { eachAsset_ = std::move(callback); }

    // The instance of an instantiation (AssetCatalogue::InstantiateAsync) once it is made; null
    // before, for other loads, when it failed or once it was destroyed.
    SceneObject* Instance() const;

  private:
    friend class AssetCatalogue;
    AssetType type_ = AssetType::Text;
    std::vector<std::string> keys_;
    bool batch_ = false;
    bool done_ = false;
    bool released_ = false;
    bool holdsUses_ = false;
    AssetLoadStatus status_ = AssetLoadStatus::None;
    std::string error_;
    std::vector<std::shared_ptr<AssetObject>> results_;
    std::shared_ptr<const SceneLoad> scene_;
    int64_t askedInFrame_ = 0;
    std::vector<Callback> callbacks_;
    AssetCallback eachAsset_;
    std::weak_ptr<SceneObject> instance_;
};

using AssetLoadHandle = std::shared_ptr<AssetLoad>;

}  // namespace tez::platform
