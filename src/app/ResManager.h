// The one facade through which the game loads assets, instantiates templates, preloads them and
// gives them back. Every catalogue load takes one use and every release gives one back; on top,
// loads of templates are remembered by key, so a template is taken from the catalogue once however
// often and however concurrently it is asked for, and given back once by Release(path). String
// keys naming "Prefab/" are rewritten for the game variant (RepPrefabGameID); instantiation keys
// are used as given. Callbacks run on the main thread, on a later frame unless said otherwise.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/assets/AssetLoad.h"
#include "platform/assets/AssetObject.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Vector.h"

namespace tez {

class ResManager {
  public:
    using AssetType = platform::AssetType;
    using Asset = std::shared_ptr<platform::AssetObject>;
    using Handle = platform::AssetLoadHandle;
    using SceneObject = platform::SceneObject;
    using AssetCallback = std::function<void(const Asset&)>;
    using InstanceCallback = std::function<void(SceneObject*)>;

    // Template loads remembered by (rewritten) key until Release(path).
    static inline ProgramState<std::unordered_map<std::string, Handle>> asyncOperationHandleDic{
        "ResManager.asyncOperationHandleDic"};

    // With cache and template memory; `caseRepResPath` has no effect (keys are always rewritten).
    static void LoadAssetAsync(std::string key, AssetType type, AssetCallback callback,
                               bool caseRepResPath = true);
    template <class T>
    static void LoadAssetAsync(std::string key, AssetType type,
                               std::function<void(std::shared_ptr<T>)> callback) {
        LoadAssetAsync(std::move(key), type, [callback = std::move(callback)](const Asset& asset) {
            if (callback) callback(platform::AssetAs<T>(asset));
        });
    }
    // A catalogue load by key, for a routine to wait on: no cache, no rewriting, no memory.
    static Handle CoLoadAssetAsync(const std::string& key, AssetType type);
    // Every asset of the label; `callback` gets the list when the load ends (empty on failure).
    // The handle holds the assets' uses until released.
    static Handle LoadAssetsAsync(const std::string& label, AssetType type,
                                  std::function<void(const std::vector<Asset>&)> callback);
    // Several keys or labels, merged; with a game id the entries of `keys` are rewritten in place.
    static Handle LoadAssetsAsync(std::vector<std::string>& keys, AssetType type, AssetCallback callback,
                                  platform::MergeMode mode);
    static Handle CoLoadAssetsAsync(const std::vector<std::string>& keys, AssetType type);
    static Handle CoLoadAssetsAsync(const std::string& label, AssetType type, AssetCallback callback);

    // The remembered template load of `path` (as given, else rewritten) goes back; else nothing.
    static void Release(const std::string& path);
    // One use of a loaded asset.
    static void Release(const Asset& obj);

    // Activation and priority are the engine's scheduling and have no effect here.
    static Handle LoadSceneAsync(const std::string& key, platform::LoadSceneMode loadMode,
                                 bool activateOnLoad = true, int priority = 100);

    // Loads and caches the asset under its rewritten key; `complected(asset != null)`.
    static void PreLoadAssetsAsync(const std::string& key, AssetType type,
                                   std::function<void(bool)> complected);
    static void CacheAsset(const std::string& key, const Asset& obj);
    static Asset GetAssetFromCache(const std::string& key);

    // A pooled instance is handed over in the same call; a new one when its load completes
    // (null on failure).
    static void InstantiateAsync(const std::string& key, InstanceCallback callback);
    // A pooled instance is placed one frame later; a new one when its load completes.
    static void InstantiateAsync(const std::string& key, platform::Vector3 position,
                                 platform::Quaternion rotation, SceneObject* parent,
                                 InstanceCallback callback);
    static void InstantiateAsync(const std::string& key, SceneObject* parent, InstanceCallback callback);
    static Handle CoInstantiateAsync(const std::string& key);
    // Instantiates and pools; `complected(instance != null)`.
    static void PreLoadInstantiateAsync(const std::string& key, std::function<void(bool)> complected);
    // The first pooled instance, activated; null when none.
    static SceneObject* GetInstanceFromCache(const std::string& key);
    // Destroys an instance the catalogue made and gives back its template's use.
    static void ReleaseInstance(SceneObject* instance);
    static void CacheInstance(const std::string& key, SceneObject* go);

    // Every renderer of `go` and its children takes the registered shader of its material's
    // shader name.
    static void EditorSimulate(SceneObject* go);

    static bool ResExists(const std::string& key, AssetType type);
    static bool CaseResExist(const std::string& key, AssetType type) { return ResExists(key, type); }

    // "Prefab/" becomes "Prefab_<GameID>/" when the game information has a game id.
    static std::string RepPrefabGameID(const std::string& _key);

    static void ResetForTests();

  private:
    static void Instantiated(const Handle& load, const InstanceCallback& callback);
    // Template loads not completed yet, with every caller waiting on them.
    struct Pending {
        // Weak: the load holds this record through its callback.
        std::weak_ptr<platform::AssetLoad> load;
        std::vector<AssetCallback> callbacks;
    };
    static inline ProgramState<std::unordered_map<std::string, std::shared_ptr<Pending>>> pendingTemplates_{
        "ResManager.pendingTemplates_"};
    // Loads of other assets, until their asset is given back.
    static inline ProgramState<std::vector<Handle>> heldLoads_{"ResManager.heldLoads_"};
};

}  // namespace tez
