/*
 * Loads assets, scenes and instances through the asset catalogue. LoadAssetAsync rewrites its key
 * for the current game, then tries the cache of ResCacheManager, the finished template loads and
 * the template loads still running, before it starts a new one. Finished loads are remembered in
 * static containers shared by all callers: templates by key, so that Release can drop them by
 * path, and other types in a plain list until they are released. The methods that return a Handle
 * leave no such record.
 */
#include "app/ResManager.h"

#include <utility>

#include "app/GameInfoBase.h"
#include "app/ResCacheManager.h"
#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Renderer.h"

namespace tez {

using platform::AssetCatalogue;
using platform::AssetLoad;
using platform::AssetLoadStatus;

namespace {

// Gives null for an asset of another type, so a caller is not handed a kind it did not ask for
// when the key was cached or loaded under a different type.
ResManager::Asset OfType(const ResManager::Asset& asset, platform::AssetType type) {
    return asset != nullptr && asset->Type() == type ? asset : nullptr;
}

ResCacheManager& Cache() {
    return *ResCacheManager::instance();
}

}  // namespace

// With the GameID "g7", "Prefab/Effect/Glow.prefab" becomes "Prefab_g7/Effect/Glow.prefab"; a
// second pass finds no "Prefab/" in that and changes nothing. The match is on text, not on whole
// folder names, so "UiPrefab/a" becomes "UiPrefab_g7/a". Without a game or an ID the key comes
// back as it was.
std::string ResManager::RepPrefabGameID(const std::string& _key) {
    const auto& info = GameInfoBase::gameInfo;
    if (info == nullptr || info->GameID.empty()) return _key;
    static const std::string from = "Prefab/";
    const std::string to = "Prefab_" + info->GameID + "/";
    std::string key = _key;
    // The search goes on behind the inserted text. Starting again at the same place would never
    // end for an ID that itself ends in "Prefab".
    for (std::size_t at = key.find(from); at != std::string::npos; at = key.find(from, at + to.size()))
        key.replace(at, from.size(), to);
    return key;
}

void ResManager::LoadAssetAsync(std::string key, AssetType type, AssetCallback callback,
                                bool /*caseRepResPath*/) {
    // The lookups below and the load itself share the rewritten key, so this comes first.
    key = RepPrefabGameID(key);
    if (key.empty()) {
        Logger::Error("加载资源路径不能为空");
        if (callback) callback(nullptr);
        return;
    }
    // GetAsset takes the asset out, so one preload serves one call. Here and in the next branch
    // the call-back runs before this method returns, so callers cannot count on it coming later.
    if (const Asset cached = Cache().GetAsset(key)) {
        if (callback) callback(OfType(cached, type));
        Logger::Error("缓存中创建：" + key);
        return;
    }
    // A repeated request takes no further use of the template: a single Release of the path gives
    // it back for everyone who asked.
    if (const auto known = asyncOperationHandleDic.find(key); known != asyncOperationHandleDic.end()) {
        if (callback) callback(OfType(known->second->Result(), type));
        Logger::Error("已经有啦：" + key);
        return;
    }
    // A template asked for again while it loads waits for that load: one use for all of them.
    if (type == AssetType::Template) {
        if (const auto pending = pendingTemplates_.find(key); pending != pendingTemplates_.end()) {
            pending->second->callbacks.push_back(std::move(callback));
            return;
        }
    }
    const Handle load = AssetCatalogue::LoadAsync(key, type);
    // The record is shared by the pending map and the completion, so later callers can add
    // themselves until the load is done. It points to the load weakly, which keeps the completion
    // from owning its own load.
    auto waiting = std::make_shared<Pending>(Pending{load, {std::move(callback)}});
    // Entered before the completion is attached, so the completion finds its entry whenever it
    // runs.
    if (type == AssetType::Template) pendingTemplates_[key] = waiting;
    load->OnCompleted([key, type, waiting](AssetLoad& done) {
        if (type == AssetType::Template) {
            const auto it = pendingTemplates_.find(key);
            // Erased only if it is still this load's record, since another may stand under the key
            // after a reset. It goes before the call-backs run, so one that asks for the key again
            // does not join a finished list.
            if (it != pendingTemplates_.end() && it->second == waiting) pendingTemplates_.erase(it);
        }
        const Asset result = done.Status() == AssetLoadStatus::Succeeded ? done.Result() : nullptr;
        // The catalogue holds the load while it runs its callbacks.
        const Handle handle = waiting->load.lock();
        if (done.Status() == AssetLoadStatus::Failed) {
            Logger::Error("Load assets failed by key: " + key);
            // Nobody can give a failed load back: give it back here.
            if (handle) AssetCatalogue::Release(handle);
        } else if (handle && type == AssetType::Template && !asyncOperationHandleDic.contains(key)) {
            // Stored before the call-backs run, so one of them can already release the path or ask
            // for the template again.
            asyncOperationHandleDic.emplace(key, handle);
        } else if (handle && type != AssetType::Template) {
            // The catalogue finds the load again by its asset only while someone holds it.
            std::erase_if(heldLoads_, [](const Handle& held) { return held->Released(); });
            // No key leads to these loads; this sweep and the one in Release by asset drop those
            // given back meanwhile.
            heldLoads_.push_back(handle);
        }
        const std::vector<AssetCallback> callbacks = std::move(waiting->callbacks);
        for (const AssetCallback& call : callbacks)
            if (call) call(result);
    });
}

// Uses the key as given and skips the cache. The load is not remembered here, so giving it back is
// up to the caller.
ResManager::Handle ResManager::CoLoadAssetAsync(const std::string& key, AssetType type) {
    return AssetCatalogue::LoadAsync(key, type);
}

ResManager::Handle ResManager::LoadAssetsAsync(const std::string& label, AssetType type,
                                               std::function<void(const std::vector<Asset>&)> callback) {
    const Handle load = AssetCatalogue::LoadLabelAsync(label, type);
    load->OnCompleted([callback = std::move(callback)](AssetLoad& done) {
        if (callback) callback(done.Results());
    });
    return load;
}

ResManager::Handle ResManager::LoadAssetsAsync(std::vector<std::string>& keys, AssetType type,
                                               AssetCallback callback, platform::MergeMode mode) {
    // The caller's own vector is changed and holds the rewritten keys afterwards.
    for (std::string& key : keys) key = RepPrefabGameID(key);
    return AssetCatalogue::LoadMergedAsync(keys, type, mode, std::move(callback));
}

ResManager::Handle ResManager::CoLoadAssetsAsync(const std::vector<std::string>& keys, AssetType type) {
    return AssetCatalogue::LoadMergedAsync(keys, type, platform::MergeMode::Union);
}

ResManager::Handle ResManager::CoLoadAssetsAsync(const std::string& label, AssetType type,
                                                 AssetCallback callback) {
    return AssetCatalogue::LoadMergedAsync({label}, type, platform::MergeMode::Union, std::move(callback));
}

// LoadAssetAsync records only templates under their key, so for other types a path does nothing
// here; they go back through the overload that takes the asset.
void ResManager::Release(const std::string& path) {
    // Callers name the plain key; the load is remembered under the rewritten one.
    auto it = asyncOperationHandleDic.find(path);
    if (it == asyncOperationHandleDic.end()) it = asyncOperationHandleDic.find(RepPrefabGameID(path));
    if (it == asyncOperationHandleDic.end()) return;
    // Moved out because the erase destroys the entry while the catalogue still needs the load.
    const Handle load = std::move(it->second);
    asyncOperationHandleDic.erase(it);
    AssetCatalogue::Release(load);
}

void ResManager::Release(const Asset& obj) {
    AssetCatalogue::Release(obj);
    std::erase_if(heldLoads_, [](const Handle& held) { return held->Released(); });
}

ResManager::Handle ResManager::LoadSceneAsync(const std::string& key, platform::LoadSceneMode loadMode,
                                              bool /*activateOnLoad*/, int /*priority*/) {
    return AssetCatalogue::LoadSceneAsync(key, loadMode);
}

void ResManager::PreLoadAssetsAsync(const std::string& key, AssetType type,
                                    std::function<void(bool)> complected) {
    // Cached under the key that LoadAssetAsync looks for.
    const std::string cacheKey = RepPrefabGameID(key);
    // If the asset is cached already, LoadAssetAsync takes it out and this call-back puts it back,
    // so preloading a key twice with the same type still leaves one cached asset. A failed load
    // caches nothing and reports false.
    LoadAssetAsync(key, type, [cacheKey, complected = std::move(complected)](const Asset& asset) {
        if (asset != nullptr) Cache().CacheAsset(cacheKey, asset);
        if (complected) complected(asset != nullptr);
    });
}

void ResManager::CacheAsset(const std::string& key, const Asset& obj) {
    Cache().CacheAsset(key, obj);
}

ResManager::Asset ResManager::GetAssetFromCache(const std::string& key) {
    return Cache().GetAsset(key);
}

// Common end of the instantiating overloads: the call-back gets the instance, or null when none
// was made.
void ResManager::Instantiated(const Handle& load, const InstanceCallback& callback) {
    std::weak_ptr<AssetLoad> weak = load;
    load->OnCompleted([weak, callback](AssetLoad& done) {
        SceneObject* instance = done.Instance();
        // A load that made no instance is held by nobody: give it back here.
        if (const Handle held = weak.lock(); instance == nullptr && held != nullptr && !held->Released())
            AssetCatalogue::Release(held);
        if (callback) callback(instance);
    });
}

void ResManager::InstantiateAsync(const std::string& key, InstanceCallback callback) {
    // A pooled instance is activated and handed over within this call, still under the cache's
    // object. The overloads with a parent place it one frame later instead.
    if (SceneObject* pooled = GetInstanceFromCache(key)) {
        if (callback) callback(pooled);
        return;
    }
    Instantiated(AssetCatalogue::InstantiateAsync(key), callback);
}

namespace {

// A pooled instance goes to its place one frame later; one destroyed meanwhile is reported as none.
void PlaceNextFrame(platform::SceneObject* pooled, platform::SceneObject* parent,
                    const platform::Vector3* position, const platform::Quaternion* rotation,
                    ResManager::InstanceCallback callback) {
    // Both are held weakly because either can be destroyed during the frame of waiting.
    std::weak_ptr<platform::SceneObject> go = pooled->Handle();
    std::weak_ptr<platform::SceneObject> under =
        parent != nullptr ? parent->Handle() : std::weak_ptr<platform::SceneObject>();
    // The pointers lead to the caller's parameters, which are gone by the next frame, so the
    // values are copied now.
    const std::optional<platform::Vector3> at = position ? std::optional(*position) : std::nullopt;
    const std::optional<platform::Quaternion> turn = rotation ? std::optional(*rotation) : std::nullopt;
    Cache().CallNextFrame([go, under, at, turn, callback = std::move(callback)] {
        const auto object = go.lock();
        if (object == nullptr || object->IsDestroyed()) {
            if (callback) callback(nullptr);
            return;
        }
        const auto p = under.lock();
        // A parent destroyed meanwhile counts as none. The parent is set before position and
        // rotation, so that those have the last word on the placement.
        object->SetParent(p != nullptr && !p->IsDestroyed() ? p.get() : nullptr, false);
        if (at) object->GetTransform().SetPosition(*at);
        if (turn) object->GetTransform().SetRotation(*turn);
        // Activated last, so the instance does not become active at its old place.
        object->SetActive(true);
        if (callback) callback(object.get());
    });
}

}  // namespace

void ResManager::InstantiateAsync(const std::string& key, platform::Vector3 position,
                                  platform::Quaternion rotation, SceneObject* parent,
                                  InstanceCallback callback) {
    // Taken from the cache directly, because GetInstanceFromCache would activate it a frame before
    // it is placed.
    if (SceneObject* pooled = Cache().GetInstance(key)) {
        PlaceNextFrame(pooled, parent, &position, &rotation, std::move(callback));
        return;
    }
    Instantiated(AssetCatalogue::InstantiateAsync(key, position, rotation, parent), callback);
}

void ResManager::InstantiateAsync(const std::string& key, SceneObject* parent, InstanceCallback callback) {
    if (SceneObject* pooled = Cache().GetInstance(key)) {
        PlaceNextFrame(pooled, parent, nullptr, nullptr, std::move(callback));
        return;
    }
    Instantiated(AssetCatalogue::InstantiateAsync(key, parent), callback);
}

ResManager::Handle ResManager::CoInstantiateAsync(const std::string& key) {
    return AssetCatalogue::InstantiateAsync(key);
}

void ResManager::PreLoadInstantiateAsync(const std::string& key, std::function<void(bool)> complected) {
    // Instances are pooled under the key as given, without the game's rewrite. If one is pooled
    // already, it is taken and put back at the end, so preloads made one after another do not grow
    // the pool; three started together on an empty pool add three.
    InstantiateAsync(key, [key, complected = std::move(complected)](SceneObject* go) {
        if (go != nullptr) Cache().CacheInstance(key, go);
        if (complected) complected(go != nullptr);
    });
}

ResManager::SceneObject* ResManager::GetInstanceFromCache(const std::string& key) {
    SceneObject* go = Cache().GetInstance(key);
    if (go != nullptr) go->SetActive(true);
    return go;
}

void ResManager::ReleaseInstance(SceneObject* instance) {
    AssetCatalogue::ReleaseInstance(instance);
}

void ResManager::CacheInstance(const std::string& key, SceneObject* go) {
    Cache().CacheInstance(key, go);
}

// Looks each material's shader up again by name and sets the one found; a name that is not found
// leaves the material alone. The shared material is changed, so other renderers that use it are
// affected too.
void ResManager::EditorSimulate(SceneObject* go) {
    if (go == nullptr) return;
    for (platform::Renderer* renderer : go->GetComponentsInChildren<platform::Renderer>(true)) {
        const auto material = renderer->sharedMaterial();
        if (material == nullptr || material->shader() == nullptr) continue;
        if (auto found = platform::Shader::Find(material->shader()->name()))
            material->SetShader(std::move(found));
    }
}

bool ResManager::ResExists(const std::string& key, AssetType type) {
    return AssetCatalogue::Exists(key, type);
}

// Forgets the loads without giving them back to the catalogue. A load still running finds no
// pending entry to erase when it completes, but still runs the call-backs that wait for it.
void ResManager::ResetForTests() {
    asyncOperationHandleDic.clear();
    pendingTemplates_.clear();
    heldLoads_.clear();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"ResManager.ResetForTests", [] { ResManager::ResetForTests(); }};
}  // namespace

}  // namespace tez
