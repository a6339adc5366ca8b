/*
 * Loads assets by key and type over several frames and shares one counted entry per type and key
 * between loads. A request is checked, takes a use on each of its entries and is queued; RunPass,
 * a frame hook, then reads the files that are due and completes the loads whose entries have
 * settled. Release gives the uses back and drops entries without users. Scenes go to
 * Scenes::LoadAsync and take no entries, while an instance keeps its template's load until
 * ReleaseInstance. One static State holds all of this.
 */
#include "platform/assets/AssetCatalogue.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/state/ProgramState.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/AssetKey.h"
#include "platform/assets/AssetReaders.h"
#include "platform/assets/UITemplate.h"
#include "platform/assets/internal/StrictJson.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/FaultReport.h"
#include "platform/io/AppPaths.h"

namespace tez::platform {

namespace {

// Loading also covers an entry whose read is not due yet. Failed is not final: the next request of
// the key starts a new read.
enum class EntryState { Loading, Loaded, Failed };

// One asset as shared by its loads. Two loads of the same key and type give uses 2 and a single
// read.
struct Entry {
    EntryState state = EntryState::Loading;
    int uses = 0;
    std::shared_ptr<AssetObject> object;
    // While the entry is Loading, a text here is a failure set through SetLoadFailure; RunPass
    // reports it instead of reading the file.
    std::string error;
    // The first frame whose pass may read the file.
    int64_t dueFrame = 0;
    bool never = false;
};

// Load settings by key, whatever the type. LoadAllAsync copies them into an entry when it starts a
// read, so a later change leaves a read under way as it was.
struct Control {
    int delay = 0;
    std::optional<std::string> failure;
    bool never = false;
};

using EntryKey = std::pair<AssetType, std::string>;

std::string Describe(std::string_view key, AssetType type) {
    return "The asset \"" + std::string(key) + "\" (" + AssetTypeName(type) + ")";
}

}  // namespace

struct AssetCatalogue::State {
    // Empty until SetRoot or the first Root().
    std::optional<std::string> root;
    std::map<EntryKey, Entry> entries;
    // Loads not done yet, in the order asked.
    std::vector<AssetLoadHandle> pending;
    // Every load not released, for releases by asset.
    std::vector<std::weak_ptr<AssetLoad>> live;
    std::unordered_map<std::string, Control> controls;
    std::function<void(std::vector<std::shared_ptr<AssetObject>>&)> batchOrder;
    // Reads that brought an object after their last user had gone.
    int handedBack = 0;
    int unloadRequests = 0;
    int collectRequests = 0;
    // Instances by object id, with the load that holds their template.
    std::unordered_map<int, AssetLoadHandle> instances;
    Hook frameHook;
};

AssetCatalogue::State& AssetCatalogue::S() {
    static State state;  // kept: reset by the catalogue's own reset, which ends its loads first
    return state;
}

namespace {

const StateReset catalogueReset{"AssetCatalogue.state", [] { AssetCatalogue::ResetForTests(); }};

}  // namespace

namespace {

// Why the key names no file of the type in the folder (or no sprite of its atlas); "" when it
// does. `bytes` receives the file (the atlas for a sprite of one).
std::string Locate(const std::string& folder, std::string_view key, AssetType type, std::string* bytes) {
    std::string why;
    std::string_view atlas, sprite;
    // A sprite inside an atlas is looked up through the atlas: that is the file read, and the
    // extension check below does not apply to it.
    const bool inAtlas = type == AssetType::Sprite && AssetKey::SplitSprite(key, atlas, sprite);
    if (std::string refusal = AssetKey::Refusal(key); !refusal.empty())
        return "the key is refused: " + refusal;
    const std::string_view fileKey = inAtlas ? atlas : key;
    const std::optional<std::string> path = AssetFiles::PathOf(folder, fileKey, why);
    if (!path) return "the key is refused: " + why;
    // An empty extension list accepts a key with any extension.
    const auto& extensions = AssetFiles::Extensions(type);
    if (!inAtlas && !extensions.empty() &&
        std::find(extensions.begin(), extensions.end(), AssetKey::Extension(key)) == extensions.end())
        return "its extension is none of a " + std::string(AssetTypeName(type)) + "'s";
    // Read whole even when the caller passes no `bytes`, so each Exists of a key that gets this
    // far costs a file read.
    std::optional<std::string> content = AssetFiles::ReadWhole(*path);
    if (!content) return "no readable file at " + *path;
    if (inAtlas) {
        if (std::string refusal = AssetReaders::AtlasSpriteRefusal(*content, sprite); !refusal.empty())
            return "the atlas " + std::string(atlas) + ": " + refusal;
    }
    if (bytes != nullptr) *bytes = std::move(*content);
    return {};
}

// Gives null with `error` filled when the file is not found or does not read. Exceptions of the
// readers become text here, so one bad file fails its own entry and the pass goes on to the
// others.
std::shared_ptr<AssetObject> ReadAsset(const std::string& folder, const std::string& key, AssetType type,
                                       std::string& error) {
    std::string bytes;
    if (std::string why = Locate(folder, key, type, &bytes); !why.empty()) {
        error = Describe(key, type) + " cannot be loaded: " + why;
        return nullptr;
    }
    try {
        std::string_view atlas, sprite;
        if (type == AssetType::Sprite && AssetKey::SplitSprite(key, atlas, sprite))
            return AssetReaders::ReadAtlasSprite(
                key, std::string(atlas), sprite, bytes, [&folder](const std::string& textureKey) {
                    // The atlas names its texture by a key of its own, resolved in the same
                    // folder; nullopt tells the reader that there is no such file.
                    std::string why;
                    const std::optional<std::string> path = AssetFiles::PathOf(folder, textureKey, why);
                    return path ? AssetFiles::ReadWhole(*path) : std::nullopt;
                });
        return AssetReaders::Read(type, key, bytes);
    } catch (const std::exception& e) {
        error = Describe(key, type) + " cannot be loaded: " + e.what();
        return nullptr;
    }
}

}  // namespace

// Reads not made yet use the new folder, since RunPass asks for the root when it reads. Entries
// already loaded keep their objects.
void AssetCatalogue::SetRoot(std::string folder) {
    S().root = std::move(folder);
}

const std::string& AssetCatalogue::Root() {
    State& s = S();
    // Fixed at the first call: a later change of the streaming path is not seen until the next
    // SetRoot or reset.
    if (!s.root) s.root = AppPaths::StreamingAssetsPath();
    return *s.root;
}

AssetLoadHandle AssetCatalogue::LoadAsync(std::string_view key, AssetType type) {
    AssetLoadHandle load = LoadAllAsync({std::string(key)}, type);
    // Keeps the batch order away from a single load. Clearing it after the call is in time,
    // because a queued load completes in a later frame at the earliest.
    load->batch_ = false;
    return load;
}

AssetLoadHandle AssetCatalogue::LoadAllAsync(const std::vector<std::string>& keys, AssetType type) {
    State& s = S();
    auto load = std::make_shared<AssetLoad>();
    load->type_ = type;
    load->batch_ = true;
    load->askedInFrame_ = Engine::FrameCount();
    // Repeated keys are dropped, the first place kept: a, b, a becomes a, b, with one use each and
    // two results. Release relies on this when it takes one use back per key.
    for (const std::string& key : keys)
        if (std::find(load->keys_.begin(), load->keys_.end(), key) == load->keys_.end())
            load->keys_.push_back(key);

    // One refused key refuses the whole load. This is settled before an entry is touched, so there
    // are no uses to undo.
    std::string refused;
    if (type == AssetType::Scene) refused = "scenes load through LoadSceneAsync";
    for (const std::string& key : load->keys_) {
        if (!refused.empty()) break;
        std::string why = AssetKey::Refusal(key);
        std::string_view atlas, sprite;
        if (why.empty() && type == AssetType::Sprite && AssetKey::SplitSprite(key, atlas, sprite))
            why = AssetKey::Refusal(atlas);
        if (!why.empty()) refused = Describe(key, type) + " cannot be loaded: the key is refused: " + why;
    }
    if (!refused.empty()) {
        // Done on return and not tracked, so RunPass never sees it: a caller must look at IsDone
        // before waiting for a callback, as Instantiate does.
        load->done_ = true;
        load->status_ = AssetLoadStatus::Failed;
        load->error_ = refused;
        EngineLog::LogError(refused);
        return load;
    }

    for (const std::string& key : load->keys_) {
        auto [it, added] = s.entries.try_emplace(EntryKey{type, key});
        Entry& e = it->second;
        ++e.uses;
        // A failed read is tried again: the file may have come since.
        if (added || e.state == EntryState::Failed) {
            const auto control = s.controls.find(key);
            const Control c = control == s.controls.end() ? Control{} : control->second;
            // Loads still waiting on this key through an earlier request now wait for the new read
            // as well.
            e.state = EntryState::Loading;
            e.error.clear();
            // The next frame at the earliest. Asked in frame 10, a delay of 0 or 1 is due in 11
            // and a delay of 3 in 13.
            e.dueFrame = Engine::FrameCount() + std::max(1, c.delay);
            e.never = c.never;
            if (c.failure) e.error = *c.failure;
        }
    }
    // Tells Release that there are uses to give back.
    load->holdsUses_ = true;
    Track(load);
    return load;
}

// Ends a load that was never queued, so it holds no uses.
AssetLoadHandle AssetCatalogue::Failed(AssetLoadHandle load, std::string error) {
    load->done_ = true;
    load->status_ = AssetLoadStatus::Failed;
    load->error_ = std::move(error);
    EngineLog::LogError(load->error_);
    return load;
}

// The keys listed under a label in labels.json that exist as the type, without repeats. The file
// is read afresh at each call. A missing file, an unknown label or a value that is no array gives
// an empty list without a log entry; a file that does not parse is logged.
std::vector<std::string> AssetCatalogue::LabelKeys(std::string_view label, AssetType type) {
    std::vector<std::string> keys;
    std::string why;
    const std::optional<std::string> path = AssetFiles::PathOf(Root(), "labels.json", why);
    const std::optional<std::string> text = path ? AssetFiles::ReadWhole(*path) : std::nullopt;
    if (!text) return keys;
    try {
        const TezJson::JsonData labels = internal::ParseObject(*text, "labels.json");
        if (!labels.ContainsKey(label)) return keys;
        const TezJson::JsonData listed = labels[label];
        if (!listed.IsArray()) return keys;
        for (int i = 0; i < listed.Count(); ++i) {
            if (!listed[i].IsString()) continue;
            std::string key = listed[i].ToString();
            if (Exists(key, type) && std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(std::move(key));
        }
    } catch (const std::exception& e) {
        EngineLog::LogError(std::string("The labels of the catalogue do not read: ") + e.what());
    }
    return keys;
}

// A name that is also the key of an asset of this type brings that asset too, since merging tries
// both.
AssetLoadHandle AssetCatalogue::LoadLabelAsync(std::string_view label, AssetType type) {
    return LoadMergedAsync({std::string(label)}, type, MergeMode::Union);
}

// Each entry stands for the keys of its label, plus itself when it is an asset. With hud holding
// a, b and war holding b, c, Union gives a, b, c and the other modes give b.
AssetLoadHandle AssetCatalogue::LoadMergedAsync(const std::vector<std::string>& keysOrLabels, AssetType type,
                                                MergeMode mode, AssetLoad::AssetCallback eachAsset) {
    std::vector<std::string> merged;
    bool first = true;
    for (const std::string& entry : keysOrLabels) {
        std::vector<std::string> found = LabelKeys(entry, type);
        if (std::find(found.begin(), found.end(), entry) == found.end() && Exists(entry, type))
            found.push_back(entry);
        // The first entry fills the list in either mode; intersecting it with the still empty list
        // would leave nothing.
        if (mode == MergeMode::Union || first) {
            for (std::string& key : found)
                if (std::find(merged.begin(), merged.end(), key) == merged.end())
                    merged.push_back(std::move(key));
        } else {
            std::erase_if(merged, [&found](const std::string& key) {
                return std::find(found.begin(), found.end(), key) == found.end();
            });
        }
        first = false;
    }
    if (merged.empty()) {
        auto load = std::make_shared<AssetLoad>();
        load->type_ = type;
        load->batch_ = true;
        // This load carries the names as asked, since there are no asset keys to carry.
        load->keys_ = keysOrLabels;
        std::string names;
        for (const std::string& entry : keysOrLabels) names += (names.empty() ? "" : ", ") + entry;
        return Failed(load,
                      "No " + std::string(AssetTypeName(type)) + " asset is found under \"" + names + "\"");
    }
    AssetLoadHandle load = LoadAllAsync(merged, type);
    load->OnEachAsset(std::move(eachAsset));
    return load;
}

AssetLoadHandle AssetCatalogue::InstantiateAsync(std::string_view key, SceneObject* parent) {
    return Instantiate(key, parent, nullptr, nullptr);
}

AssetLoadHandle AssetCatalogue::InstantiateAsync(std::string_view key, Vector3 position, Quaternion rotation,
                                                 SceneObject* parent) {
    return Instantiate(key, parent, &position, &rotation);
}

// Queues the template's load and makes the copy in its callback. The load stays in use for as long
// as the instance is tracked.
AssetLoadHandle AssetCatalogue::Instantiate(std::string_view key, SceneObject* parent,
                                            const Vector3* position, const Quaternion* rotation) {
    AssetLoadHandle load = LoadAsync(key, AssetType::Template);
    if (load->IsDone()) return load;
    // The parent may go before the template arrives: then the copy is not made.
    std::weak_ptr<SceneObject> parentHandle =
        parent != nullptr ? parent->Handle() : std::weak_ptr<SceneObject>();
    // Tells a parent that has gone from none asked for, as both lock to null.
    const bool hasParent = parent != nullptr;
    // Copied because the pointers lead to the caller's arguments, which are gone when the callback
    // runs.
    const std::optional<Vector3> at = position ? std::optional<Vector3>(*position) : std::nullopt;
    const std::optional<Quaternion> turn = rotation ? std::optional<Quaternion>(*rotation) : std::nullopt;
    load->callbacks_.push_back([parentHandle, hasParent, at, turn](AssetLoad& done) {
        const auto templ = done.ResultAs<TemplateAsset>();
        const auto under = parentHandle.lock();
        // Without a copy the load still counts as succeeded and keeps its use of the template
        // until it is released.
        if (templ == nullptr || (hasParent && (under == nullptr || under->IsDestroyed()))) return;
        SceneObject* instance = templ->Instantiate(under.get());
        if (instance == nullptr) return;
        if (at) instance->GetTransform().SetPosition(*at);
        if (turn) instance->GetTransform().SetRotation(*turn);
        done.instance_ = instance->Handle();
        // The callback gets a plain reference, but the table needs a shared handle, so the load is
        // looked up among the live ones.
        for (const auto& w : S().live)
            if (const auto l = w.lock(); l.get() == &done) S().instances[instance->InstanceId()] = l;
    });
    return load;
}

// Gives back the template's load along with the instance. An instance destroyed elsewhere is still
// accepted, but its id is read, so the pointer must still be valid. Null or an untracked instance
// gives false.
bool AssetCatalogue::ReleaseInstance(SceneObject* instance) {
    if (instance == nullptr) return false;
    State& s = S();
    const auto it = s.instances.find(instance->InstanceId());
    if (it == s.instances.end()) return false;
    // Held here because erasing the table's handle could otherwise end the load before it is
    // released.
    const AssetLoadHandle load = it->second;
    s.instances.erase(it);
    if (!instance->IsDestroyed()) SceneObject::Destroy(instance);
    return Release(load);
}

// An instance destroyed without ReleaseInstance is still counted.
int AssetCatalogue::TrackedInstanceCount() {
    return static_cast<int>(S().instances.size());
}

// The share of keys that have settled, failed ones included: of 4 keys, 2 loaded and 1 failed give
// 0.75. Scenes and loads without keys stay at 0 until done.
float AssetCatalogue::PercentOf(const AssetLoad& load) {
    if (load.done_) return 1.0f;
    if (load.scene_ || load.keys_.empty()) return 0.0f;
    int settled = 0;
    for (const std::string& key : load.keys_) {
        const auto it = S().entries.find(EntryKey{load.type_, key});
        if (it != S().entries.end() && it->second.state != EntryState::Loading) ++settled;
    }
    return static_cast<float>(settled) / static_cast<float>(load.keys_.size());
}

AssetLoadHandle AssetCatalogue::LoadSceneAsync(std::string_view key, LoadSceneMode mode) {
    auto load = std::make_shared<AssetLoad>();
    load->type_ = AssetType::Scene;
    load->keys_ = {std::string(key)};
    load->askedInFrame_ = Engine::FrameCount();
    // False both for a refused key and for a name without a builder; the message below tells them
    // apart.
    if (!Exists(key, AssetType::Scene)) {
        const std::string why = AssetKey::Refusal(key);
        load->done_ = true;
        load->status_ = AssetLoadStatus::Failed;
        load->error_ = Describe(key, AssetType::Scene) + " cannot be loaded: " +
                       (why.empty() ? "no scene builder is registered as \"" + AssetKey::Stem(key) + "\""
                                    : "the key is refused: " + why);
        EngineLog::LogError(load->error_);
        return load;
    }
    load->scene_ = Scenes::LoadAsync(AssetKey::Stem(key), mode);
    Track(load);
    return load;
}

// The pending list owns the load, so an unfinished one survives its caller dropping the handle;
// the live list only observes it.
void AssetCatalogue::Track(const AssetLoadHandle& load) {
    State& s = S();
    s.pending.push_back(load);
    s.live.push_back(load);
    // Installed again after an engine reset took the hook away.
    if (!s.frameHook.Active()) s.frameHook = Engine::AddFrameHook(&AssetCatalogue::RunPass);
}

void AssetCatalogue::RunPass() {
    State& s = S();
    const int64_t frame = Engine::FrameCount();
    // Reads that are due, then the loads they let complete.
    std::vector<EntryKey> handedBack;
    for (auto& [id, e] : s.entries) {
        if (e.state != EntryState::Loading || e.never || e.dueFrame > frame) continue;
        if (!e.error.empty()) {
            e.error = Describe(id.second, id.first) + " cannot be loaded: " + e.error;
        } else {
            e.object = ReadAsset(Root(), id.second, id.first, e.error);
        }
        e.state = e.object ? EntryState::Loaded : EntryState::Failed;
        // Its users released it during the read. It is noted and erased after the loop, as erasing
        // here would invalidate the iterator.
        if (e.uses == 0) handedBack.push_back(id);
    }
    for (const EntryKey& id : handedBack) {
        if (s.entries[id].object) ++s.handedBack;
        s.entries.erase(id);
    }

    // Callbacks may ask for and release loads: walk a copy.
    const std::vector<AssetLoadHandle> waiting = s.pending;
    for (const AssetLoadHandle& load : waiting) {
        // Done here means that a callback earlier in this pass released it. A load asked in frame
        // 10 completes in 11 at the earliest, even when its entries are already loaded.
        if (load->done_ || load->askedInFrame_ >= frame) continue;
        if (load->scene_) {
            if (!load->scene_->IsDone()) continue;
            load->status_ = load->scene_->Failed() ? AssetLoadStatus::Failed : AssetLoadStatus::Succeeded;
            load->error_ = load->scene_->Error();
        } else {
            // A load without keys passes straight through and succeeds with no results.
            bool settled = true;
            std::vector<std::shared_ptr<AssetObject>> results;
            std::string errors;
            for (const std::string& key : load->keys_) {
                // The entry must exist: a queued load holds a use on each of its keys, and entries
                // in use are not erased.
                const Entry& e = s.entries.at(EntryKey{load->type_, key});
                if (e.state == EntryState::Loading) {
                    settled = false;
                    break;
                }
                if (e.state == EntryState::Failed) {
                    // One failed key fails the whole load. The texts of all its failed keys are
                    // joined, and the assets that did load are not handed out.
                    errors += (errors.empty() ? "" : "; ") + e.error;
                } else {
                    results.push_back(e.object);
                }
            }
            if (!settled) continue;
            if (errors.empty()) {
                load->status_ = AssetLoadStatus::Succeeded;
                if (load->batch_ && s.batchOrder) s.batchOrder(results);
                load->results_ = std::move(results);
                if (load->eachAsset_) {
                    for (const auto& asset : load->results_)
                        FaultReport::Guard("asset load callback", load->eachAsset_, asset);
                }
            } else {
                load->status_ = AssetLoadStatus::Failed;
                load->error_ = std::move(errors);
                EngineLog::LogError(load->error_);
            }
        }
        load->done_ = true;
        s.pending.erase(std::find(s.pending.begin(), s.pending.end(), load));
        // Moved out first, because a callback may release this load, and Release clears
        // callbacks_.
        std::vector<AssetLoad::Callback> callbacks = std::move(load->callbacks_);
        for (auto& callback : callbacks) {
            // Once a callback has released the load, the remaining ones are not run.
            if (load->released_) break;
            FaultReport::Guard("asset load callback", callback, *load);
        }
    }
}

// Gives back one use per key. Null gives false, and so does a second release, which is logged and
// changes no count. results_ is left alone, so a handle that is kept still holds its objects.
bool AssetCatalogue::Release(const AssetLoadHandle& load) {
    State& s = S();
    if (!load) return false;
    if (load->released_) {
        EngineLog::LogError(Describe(load->keys_.empty() ? "" : load->keys_.front(), load->type_) +
                            ": its load is released twice");
        return false;
    }
    load->released_ = true;
    load->callbacks_.clear();
    std::erase_if(s.live, [&load](const std::weak_ptr<AssetLoad>& w) {
        const auto l = w.lock();
        return !l || l == load;
    });
    // A load released early ends as failed, and its callbacks, cleared above, do not run.
    if (!load->done_) {
        load->done_ = true;
        load->status_ = AssetLoadStatus::Failed;
        load->error_ = "The load was released before it completed";
        if (const auto it = std::find(s.pending.begin(), s.pending.end(), load); it != s.pending.end())
            s.pending.erase(it);
    }
    // Refused loads and scenes hold no uses.
    if (!load->holdsUses_) return true;
    for (const std::string& key : load->keys_) {
        const auto it = s.entries.find(EntryKey{load->type_, key});
        if (it == s.entries.end()) continue;
        // A read under way finishes and is handed back (RunPass); one that never completes has
        // nothing to hand back and would hold every later load of the key.
        Entry& e = it->second;
        // With two loads of a key, the first release leaves uses at 1 and the second erases the
        // entry. A normal read under way stays at 0, and a new request in the meantime takes it up
        // again.
        if (--e.uses == 0 && (e.state != EntryState::Loading || e.never)) s.entries.erase(it);
    }
    return true;
}

// Releases the whole load that brought the asset: one asset of a batch gives back the batch. With
// several such loads, each call releases the one asked for first.
bool AssetCatalogue::Release(const std::shared_ptr<AssetObject>& asset) {
    if (!asset) return false;
    for (const auto& w : S().live) {
        const AssetLoadHandle load = w.lock();
        if (!load || load->released_) continue;
        // Must return straight after the release, which erases from the list being walked.
        if (std::find(load->results_.begin(), load->results_.end(), asset) != load->results_.end())
            return Release(load);
    }
    return false;
}

// For files this checks the key, the extension and that the file reads, plus the sprite's name in
// an atlas. The content is not parsed as an asset, so a load can still fail.
bool AssetCatalogue::Exists(std::string_view key, AssetType type) {
    if (type == AssetType::Scene) {
        if (!AssetKey::Refusal(key).empty()) return false;
        const auto& names = Scenes::BuiltInList();
        return std::find(names.begin(), names.end(), AssetKey::Stem(key)) != names.end();
    }
    return Locate(Root(), key, type, nullptr).empty();
}

// 0 means either no entry or a read under way whose users have all released it.
int AssetCatalogue::UseCount(std::string_view key, AssetType type) {
    const auto it = S().entries.find(EntryKey{type, std::string(key)});
    return it == S().entries.end() ? 0 : it->second.uses;
}

bool AssetCatalogue::IsLoaded(std::string_view key, AssetType type) {
    const auto it = S().entries.find(EntryKey{type, std::string(key)});
    return it != S().entries.end() && it->second.state == EntryState::Loaded;
}

int AssetCatalogue::HandedBackCount() {
    return S().handedBack;
}

// Returns how many entries went. Release and RunPass drop settled entries without users
// themselves, so 0 is the ordinary answer.
int AssetCatalogue::UnloadUnusedAssets() {
    State& s = S();
    ++s.unloadRequests;
    // Reads under way are handed back when they arrive (RunPass), never cut short here.
    return static_cast<int>(std::erase_if(s.entries, [](const auto& entry) {
        return entry.second.uses <= 0 && entry.second.state != EntryState::Loading;
    }));
}

int AssetCatalogue::UnloadRequests() {
    return S().unloadRequests;
}

// Only counts the request; no memory is freed.
void AssetCatalogue::CollectGarbage() {
    ++S().collectRequests;
}

int AssetCatalogue::CollectGarbageRequests() {
    return S().collectRequests;
}

// Counted in frames from the request; anything below 1 acts as 1. The key's other settings stay.
void AssetCatalogue::SetLoadDelay(std::string_view key, int frames) {
    S().controls[std::string(key)].delay = frames;
}

// Stays set for later requests of the key too, so trying again fails again until the controls are
// cleared.
void AssetCatalogue::SetLoadFailure(std::string_view key, std::string error) {
    S().controls[std::string(key)].failure = std::move(error);
}

// Loads of the key stay pending until released, and a batch waits along with its one stuck key.
void AssetCatalogue::SetLoadNeverCompletes(std::string_view key) {
    S().controls[std::string(key)].never = true;
}

// Entries already loading keep the settings they copied, so one that never completes still has to
// be released.
void AssetCatalogue::ClearLoadControls() {
    S().controls.clear();
}

// Runs on a batch's results just before they are stored; an empty function leaves them in key
// order.
void AssetCatalogue::SetBatchOrder(std::function<void(std::vector<std::shared_ptr<AssetObject>>&)> reorder) {
    S().batchOrder = std::move(reorder);
}

void AssetCatalogue::ResetForTests() {
    State& s = S();
    s.frameHook.Reset();
    // Loads still under way never complete now: their callbacks, which may hold the loads
    // themselves, go with them.
    for (const AssetLoadHandle& load : s.pending) load->callbacks_.clear();
    // Root, controls, counters and tracked instances go as well, and the next Track installs the
    // hook again.
    s = State{};
}

}  // namespace tez::platform
