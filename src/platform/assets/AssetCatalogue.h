// The asset catalogue: typed assets by key from a root folder (the program's asset folder, a
// fixture folder in tests), loaded across frames as the engine does. Rules a caller relies on:
// - A key is a relative path inside the root ("Prefab/UI/LoginMod.prefab"; a sprite of an atlas
//   "Image/UI/Public/Common[bar_bl_0]"). A refused key (AssetKey.h) fails its load at once with
//   the reason, and exists for no type; no file outside the root is ever opened.
// - Every load completes on a later frame than the one it was asked in, in the catalogue's frame
//   hook (after the components' Update): reading takes one frame unless a test says otherwise.
//   A key asked again while it loads joins that read; a loaded key is not read again.
// - Each load holds one use of each of its keys until it is released; the last release forgets
//   the asset. An asset whose every use was released while it was read is handed back when it
//   arrives: nothing keeps it, no callback hears of it.
// - A file that is missing, of another type or malformed fails the load with an error naming the
//   key; it never throws to the caller.
// Tests decide per key when a read completes, fails or never completes, and the order in which
// a batch hands out its results. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetLoad.h"
#include "platform/assets/AssetObject.h"
#include "platform/scene/Scenes.h"

namespace tez::platform {

class AssetCatalogue {
  public:
    // The root folder; until set, the shipped asset folder (AppPaths::StreamingAssetsPath).
    static void SetRoot(std::string folder);
    static const std::string& Root();

    // One asset by key (any type but Scene).
    static AssetLoadHandle LoadAsync(std::string_view key, AssetType type);
    // A batch: the union of the keys (each once), all of one type; it succeeds when every key
    // loads, else it fails naming the keys that did not.
    static AssetLoadHandle LoadAllAsync(const std::vector<std::string>& keys, AssetType type);
    // Every asset of the type under a label (labels.json at the root: {"label": ["key", ...]});
    // a label with no such asset fails the load.
    static AssetLoadHandle LoadLabelAsync(std::string_view label, AssetType type);
    // Each entry a key or a label: the assets of any entry (Union) or of every entry
    // (Intersection), each once; `eachAsset` hears of every asset when the load succeeds. No asset
    // at all fails the load.
    static AssetLoadHandle LoadMergedAsync(const std::vector<std::string>& keysOrLabels, AssetType type,
                                           MergeMode mode, AssetLoad::AssetCallback eachAsset = nullptr);
    // The keys of the type that the label lists (existing files only), in the order listed.
    static std::vector<std::string> LabelKeys(std::string_view label, AssetType type);

    // A template instantiated under `parent` (a new root for null) with its own local values, on
    // the frame its load completes; the load's Instance() is the copy. The instance holds the
    // load's use until ReleaseInstance.
    static AssetLoadHandle InstantiateAsync(std::string_view key, SceneObject* parent = nullptr);
    // The same, placed at a world position and rotation.
    static AssetLoadHandle InstantiateAsync(std::string_view key, Vector3 position, Quaternion rotation,
                                            SceneObject* parent);
    // Destroys an instance made by InstantiateAsync and gives back its template's use. False,
    // touching nothing, for any other object.
    static bool ReleaseInstance(SceneObject* instance);
    // Instances made and not yet released.
    static int TrackedInstanceCount();

    // A scene by key: the key's last segment without its extension names the scene builder
    // (Scenes.h); "Scenes/Login.scene" loads "Login". The handle completes with the scene load.
    static AssetLoadHandle LoadSceneAsync(std::string_view key, LoadSceneMode mode = LoadSceneMode::Single);

    // Gives back the handle's uses. A load not done yet is done, failed and silent from here on.
    // A second release of one handle is refused with an error. False when nothing was given back.
    static bool Release(const AssetLoadHandle& load);
    // Gives back one use of the asset through the oldest unreleased load that holds it.
    static bool Release(const std::shared_ptr<AssetObject>& asset);

    // The locator: a file of that type at the key (by its extension; a sprite of an atlas is
    // listed in its atlas), or for Scene a builder of that name.
    static bool Exists(std::string_view key, AssetType type);
    // Unreleased loads holding the key.
    static int UseCount(std::string_view key, AssetType type);
    static bool IsLoaded(std::string_view key, AssetType type);
    // Assets that arrived with no use left and were handed back.
    static int HandedBackCount();
    // Forgets every loaded asset that no load uses any more; returns how many went. Counted.
    static int UnloadUnusedAssets();
    static int UnloadRequests();
    // A garbage collection asked for: nothing here collects, the request is counted.
    static void CollectGarbage();
    static int CollectGarbageRequests();

    // --- test controls, per key (any type); they apply to reads that start afterwards
    // The read completes `frames` frames after it starts (at least 1).
    static void SetLoadDelay(std::string_view key, int frames);
    // The read fails with this error.
    static void SetLoadFailure(std::string_view key, std::string error);
    // The read never completes (its loads stay undone until released).
    static void SetLoadNeverCompletes(std::string_view key);
    static void ClearLoadControls();
    // Reorders every batch's results before they are handed out (a test shuffles them).
    static void SetBatchOrder(std::function<void(std::vector<std::shared_ptr<AssetObject>>&)> reorder);

    // No entries, loads or controls; the root back to its default. Also after each test.
    static void ResetForTests();

  private:
    struct State;
    static State& S();
    static void Track(const AssetLoadHandle& load);
    static AssetLoadHandle Failed(AssetLoadHandle load, std::string error);
    static AssetLoadHandle Instantiate(std::string_view key, SceneObject* parent, const Vector3* position,
                                       const Quaternion* rotation);
    friend class AssetLoad;
    static float PercentOf(const AssetLoad& load);
    static void RunPass();
};

}  // namespace tez::platform
