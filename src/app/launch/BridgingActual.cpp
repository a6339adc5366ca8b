/*
 * Answers the window framework's requests by passing them on to the resource, audio, account,
 * clock and font services, and runs the start-up loads as coroutines that look at a load handle
 * once a frame through WaitFor. Loaded templates go into UIClass::uiPrefabList under their prefab
 * path, and TryGetUICompAsset copies an entry from there to UIClass::comList when it is first
 * asked for. Batch results are matched to their keys by name in StoreBatchByName. PreloadRes ends
 * with either UIClass::preloadResDone or UIClass::preloadResFailed set, so whoever waits for it
 * has to look at both.
 */
#include "app/launch/BridgingActual.h"

#include "ui/controls/TextStyleFormat.h"

#include <utility>

#include "app/GameTime.h"
#include "app/ResCacheManager.h"
#include "app/ResManager.h"
#include "app/audio/AudioManager.h"
#include "app/launch/GameInfo.h"
#include "config/PreResLoadCFG.h"
#include "core/Logger.h"
#include "login/base/AccountCls.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/UITemplate.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// The name a batch result bears for its key: the file name without ".prefab".
std::string ResultName(const std::string& key) {
    // A key without a slash works too: npos + 1 wraps to 0 and the whole key is taken.
    // "Prefab/UI/AMod.prefab" gives "AMod"; the 7 is the length of ".prefab".
    std::string name = key.substr(key.find_last_of('/') + 1);
    if (name.ends_with(".prefab")) name.resize(name.size() - 7);
    return name;
}

// "Prefab_<game id>/..." back to "Prefab/...", as the table keys are written.
std::string WithoutGameId(const std::string& path) {
    // For "Prefab_12/UI/A.prefab" the slash is at 9 and the result is "Prefab/UI/A.prefab". A path
    // without the prefix or without a slash comes back unchanged.
    const size_t slash = path.find('/');
    if (path.starts_with("Prefab_") && slash != std::string::npos) return "Prefab" + path.substr(slash);
    return path;
}

// Ends when the load is done, whether it succeeded or not, so callers check the status themselves.
// A null handle ends it at once. The handle is taken by value, which keeps the load alive in the
// coroutine across frames.
platform::Routine WaitFor(platform::AssetLoadHandle load) {
    while (load != nullptr && !load->IsDone()) co_await platform::NextFrame();
}

}  // namespace

// Replaces the shared settings object: creating a second bridge discards the settings the first
// one made.
BridgingActual::BridgingActual() {
    GameInfoBase::gameInfo = std::make_shared<GameInfo>();
}

// The list is cleared after the releases, so a second call does not give the same loads back
// twice.
void BridgingActual::ReleaseGameStarPreload() {
    for (const platform::AssetLoadHandle& load : m_GameStartHandle) platform::AssetCatalogue::Release(load);
    m_GameStartHandle.clear();
}

void BridgingActual::AudioManagerClick(const std::string& id) {
    if (AudioManager* audio = AudioManager::instance()) audio->Click(id);
}

// Looks in comList first, then in uiPrefabList, and remembers a template found there in comList.
// Null means that neither table has a usable template; nothing is loaded here.
BridgingClass::Template BridgingActual::TryGetUICompAsset(const std::string& path) {
    if (const auto com = UIClass::comList.find(path);
        com != UIClass::comList.end() && com->second != nullptr) {
        return com->second;
    }
    const auto loaded = UIClass::uiPrefabList.find(path);
    if (loaded == UIClass::uiPrefabList.end() || loaded->second == nullptr) return nullptr;
    // An entry that is present at this point must be a null one, since a usable one has returned
    // above. It is logged and then filled again.
    if (UIClass::comList.contains(path))
        Logger::Error("comList为空，说明之前已经释放了，需要再次赋值 " + path);
    UIClass::comList[path] = loaded->second;
    return loaded->second;
}

void BridgingActual::SetBGVolumeLower(bool lower) {
    if (AudioManager* audio = AudioManager::instance()) audio->SetBGVolumeLower(lower);
}

void BridgingActual::Release(const Asset& asset) {
    ResManager::Release(asset);
}

void BridgingActual::LoadAssetAsync(const std::string& key, AssetType type, AssetCallback callback,
                                    bool caseRepResPath) {
    ResManager::LoadAssetAsync(key, type, std::move(callback), caseRepResPath);
}

// Not a coroutine itself: the scene load starts during this call, and the returned routine only
// waits for it. The reference `key` therefore need not outlive the call.
platform::Routine BridgingActual::LoadSceneAsync(const std::string& key, platform::LoadSceneMode mode,
                                                 bool activateOnLoad, int priority) {
    return WaitFor(ResManager::LoadSceneAsync(key, mode, activateOnLoad, priority));
}

void BridgingActual::LoadAssetsAsync(const std::string& key, AssetType type,
                                     std::function<void(const std::vector<Asset>&)> callback) {
    ResManager::LoadAssetsAsync(key, type, std::move(callback));
}

void BridgingActual::PreLoadAssetsAsync(const std::string& key, std::function<void(bool)> callback) {
    ResManager::PreLoadAssetsAsync(key, AssetType::Template, std::move(callback));
}

void BridgingActual::PreLoadInstantiateAsync(const std::string& key, std::function<void(bool)> callback) {
    ResManager::PreLoadInstantiateAsync(key, std::move(callback));
}

void BridgingActual::CatalogRelease(const Asset& asset) {
    platform::AssetCatalogue::Release(asset);
}

// `path` is taken by value because it is used again after the wait, when a caller's string could
// be gone. A failed load stores nothing and logs nothing here.
platform::Routine BridgingActual::CoPreLoadUICompAsync(std::string path) {
    if (UIClass::TryGetUICompAsset(path) != nullptr) co_return;
    const platform::AssetLoadHandle load = ResManager::CoLoadAssetAsync(path, AssetType::Template);
    co_await WaitFor(load);
    if (load->Status() != platform::AssetLoadStatus::Succeeded) co_return;
    if (auto tpl = load->ResultAs<platform::TemplateAsset>()) UIClass::uiPrefabList[path] = tpl;
}

// The search for a key begins behind the last match and wraps round, so results in key order are
// found at the first try, and two keys with the same file name take two different results. With
// keys Point, Blackout, Tips and results Tips, Point: Point is found at 1 and start becomes 2,
// Blackout is logged as missing, and Tips wraps round to 0.
void BridgingActual::StoreBatchByName(const std::vector<std::string>& keys, const std::vector<Asset>& results,
                                      const std::function<std::string(const std::string&)>& storeKey) {
    size_t start = 0;
    for (const std::string& key : keys) {
        const std::string name = ResultName(key);
        bool found = false;
        // With no results the loop body never runs, so the modulo below cannot divide by zero.
        for (size_t step = 0; step < results.size(); ++step) {
            const size_t at = (start + step) % results.size();
            auto tpl = platform::AssetAs<platform::TemplateAsset>(results[at]);
            if (tpl == nullptr || tpl->Name() != name) continue;
            // try_emplace keeps a template already stored under the key, unlike
            // CoPreLoadUICompAsync, which overwrites it.
            UIClass::uiPrefabList.try_emplace(storeKey(key), std::move(tpl));
            start = at + 1;
            found = true;
            break;
        }
        if (!found) Logger::Error("批量加载时，有资源没有加载到：" + key);
    }
}

platform::Routine BridgingActual::LoadWizard() {
    const platform::AssetLoadHandle load = platform::AssetCatalogue::LoadMergedAsync(
        kWizardPaths, AssetType::Template, platform::MergeMode::Union);
    co_await WaitFor(load);
    if (load->Status() != platform::AssetLoadStatus::Succeeded) co_return;
    const std::vector<Asset>& results = load->Results();
    // A wrong count is only logged; the templates that did arrive are still stored below, and the
    // missing ones are named there.
    if (results.size() != kWizardPaths.size()) {
        Logger::Error(
            "预加载出错了！！！加载返回数量不对头！！！ list.Count:" + std::to_string(kWizardPaths.size()) +
            ", goHandle.Result.Count:" + std::to_string(results.size()));
    }
    StoreBatchByName(kWizardPaths, results, [](const std::string& key) { return key; });
}

platform::Routine BridgingActual::PreloadRes() {
    std::vector<std::string> paths;
    const TezJson::JsonData cfg = PreResLoadCFG::GetPreResInfoCFG();
    // No table, or one without "Start": nothing to preload, which is not a failure.
    if (cfg.IsNull()) {
        Logger::Warning("PreloadRes: nothing to preload, the table " +
                        std::string(PreResLoadCFG::PRELOAD_RES) + " has no " +
                        std::string(PreResLoadCFG::preResVersion));
    } else if (cfg.IsObject() && cfg.ContainsKey("Start") && cfg["Start"].IsArray()) {
        // Entries that are not strings are skipped, so a list holding nothing else counts as
        // empty.
        for (const TezJson::JsonData& each : cfg["Start"].Elements()) {
            if (each.IsString()) paths.push_back(each.ToString());
        }
    }
    // Comes before the early return, so it is also done when there is nothing to preload.
    TezModBase::InitTranAniGameObject();
    if (paths.empty()) {
        UIClass::preloadResDone = true;
        co_return;
    }
    std::string error;
    // With kPreloadRetries at 3 this makes up to four attempts, numbered 1 to 4 in the log.
    for (int attempt = 0; attempt <= kPreloadRetries; ++attempt) {
        // Each attempt starts from a fresh copy of the table's paths. The copy handed to the
        // loader is also the one matched against the results, with WithoutGameId turning its keys
        // back to the table's form.
        std::vector<std::string> keys = paths;
        const platform::AssetLoadHandle load =
            ResManager::LoadAssetsAsync(keys, AssetType::Template, nullptr, platform::MergeMode::Union);
        co_await WaitFor(load);
        if (load != nullptr && load->Status() == platform::AssetLoadStatus::Succeeded) {
            // The flag is set before the templates are stored, but no wait lies between the two,
            // so other main-thread code sees both or neither. An added co_await here would break
            // that.
            UIClass::preloadResDone = true;
            StoreBatchByName(keys, load->Results(), &WithoutGameId);
            co_return;
        }
        error = load != nullptr ? load->Error() : std::string("no load was started");
        Logger::Error("PreloadRes: the start-up templates did not load, attempt " +
                      std::to_string(attempt + 1) + ": " + error);
    }
    // The error text is in place before the flag that announces it.
    UIClass::preloadResError = error;
    UIClass::preloadResFailed = true;
}

// Swaps the transition texture, with no default texture set while the new one loads. The old load
// is taken out of tranTextureLoad first and released only at the end, so the material can go on
// using it until it has been given the new texture.
platform::Routine BridgingActual::PreLoadTranTexture(std::string path) {
    if (path == LastTranTexturePath) co_return;
    TezModBase::DefaultTranTexture = nullptr;
    const platform::AssetLoadHandle aside = std::exchange(tranTextureLoad.Get(), nullptr);
    const platform::AssetLoadHandle load = platform::AssetCatalogue::LoadAsync(path, AssetType::Texture);
    co_await WaitFor(load);
    if (load->Status() == platform::AssetLoadStatus::Succeeded) {
        tranTextureLoad = load;
        TezModBase::DefaultTranTexture = load->ResultAs<platform::TextureAsset>();
        if (TezModBase::tranMaterial != nullptr && TezModBase::DefaultTranTexture != nullptr) {
            TezModBase::tranMaterial->SetTexture("_TransitionTex", TezModBase::DefaultTranTexture->texture);
        }
        // Leaves one frame between the material's change and the release of the old texture.
        co_await platform::NextFrame();
    }
    if (aside != nullptr) platform::AssetCatalogue::Release(aside);
    // Recorded after a failure as well, so asking for the same missing path again returns at once
    // without another load.
    LastTranTexturePath = path;
}

// Null when no shader has that name; otherwise each call makes a new material, which callers do
// not share.
std::shared_ptr<platform::Material> BridgingActual::GetMaterial(const std::string& shaderName) {
    auto shader = platform::Shader::Find(shaderName);
    return shader != nullptr ? std::make_shared<platform::Material>(shader) : nullptr;
}

void BridgingActual::ResCacheManagerClearAll() {
    if (ResCacheManager* cache = ResCacheManager::instance()) cache->ClearAll();
}

std::string BridgingActual::GetAccountClsUid() {
    return AccountCls::openid;
}
std::string BridgingActual::GetAccountClsRoleid() {
    return AccountCls::current_role_id;
}
int32_t BridgingActual::GetAccountClsSrvIndex() {
    return AccountCls::current_srv_index;
}
int64_t BridgingActual::GetTimestamp() {
    return GameTime::GetTimestamp();
}

}  // namespace tez

namespace tez {

// The caches hand out shared read-only fonts; the bridge's signature is the catalogue's.
BridgingClass::Asset BridgingActual::GetFontAsset(const std::string& fontName) {
    return std::const_pointer_cast<platform::FontData>(TextStyleFormat::GetFontAsset(fontName));
}

BridgingClass::Asset BridgingActual::GetFont(const std::string& fontName) {
    return std::const_pointer_cast<platform::FontData>(TextStyleFormat::GetFont(fontName));
}

// An assembly-qualified name may go on after the module (", Version=..."): only the module counts.
const ExtendTypes::Type* BridgingActual::GetType(const std::string& typeName) {
    // Strips spaces only. Once a first other character is found, a last one exists as well, so the
    // length cannot go wrong.
    const auto trim = [](std::string_view v) {
        const size_t first = v.find_first_not_of(' ');
        if (first == std::string_view::npos) return std::string_view{};
        return v.substr(first, v.find_last_not_of(' ') - first + 1);
    };
    const std::string_view name = typeName;
    const size_t comma = name.find(',');
    const std::string_view fullName = trim(name.substr(0, comma));
    if (comma == std::string_view::npos) return ExtendTypes::FindByFullName(fullName);
    const std::string_view rest = name.substr(comma + 1);
    return ExtendTypes::Find(trim(rest.substr(0, rest.find(','))), fullName);
}

}  // namespace tez
