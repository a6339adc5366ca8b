/*
 * Runs the start-up content update as one coroutine spread over frames, polling each catalogue
 * operation once a frame until it is done. The version check and the redirect setting come first,
 * then the address rule is installed and the carried-content list read, and only then is the
 * catalogue system initialised. The rule is a static function that reads the shared static states
 * on each call, so a later change to them takes effect without installing it again. A failed check
 * or catalogue load is logged and the routine still runs to its closing log line.
 */
#include "app/launch/UpdateManager.h"

#include <charconv>
#include <filesystem>

#include "app/ApplicationConfigure.h"
#include "app/FileDir.h"
#include "app/FileOpUtils.h"
#include "app/LaunchManager.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetKey.h"
#include "platform/frame/Stopwatch.h"

namespace tez {

namespace fs = std::filesystem;
using platform::CatalogueOp;
using platform::CatalogueUpdates;

namespace {

std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    if (out.back() != '/') out.push_back('/');
    return out + std::string(name);
}

std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) out += (out.empty() ? "" : ",") + key;
    return out;
}

}  // namespace

// Slashes are turned before the check, so the stored form matches the forward-slash keys that
// InternalIdTransformFunc looks up. "a.bundle,b\c.bundle,,../x" gives {a.bundle, b/c.bundle} with
// 2 dropped: the empty entry and "../x". Spaces are not trimmed and duplicates collapse in the
// set.
std::set<std::string> UpdateManager::ReadFilesRecord(std::string_view text, int* dropped) {
    std::string slashed(text);
    for (char& c : slashed)
        if (c == '\\') c = '/';
    std::set<std::string> record;
    int refused = 0;
    const auto entries = StringUtils::GetSplitArr(slashed, ",", false);
    for (const std::string& entry : *entries) {
        if (!platform::AssetKey::Refusal(entry).empty()) {
            ++refused;
            continue;
        }
        record.insert(entry);
    }
    if (dropped != nullptr) *dropped = refused;
    return record;
}

platform::Routine UpdateManager::InitStreamingAssetsFilesRecord() {
    // An engaged optional means the list was already tried, even if the set inside is empty.
    if (streamingAssetsFileRecord) co_return;
    // The package's streaming folder is a local folder here: read, not requested.
    std::optional<std::string> text =
        FileOpUtils::SafeReadAllText(Join(LaunchManager::localLoadPath, fileRecordName));
    if (!text) {
        // A missing list becomes an empty set, not an unset optional: the rule then finds nothing
        // carried, and later calls do not try the file again.
        streamingAssetsFileRecord.emplace();
        Logger::Error("[Update]File Record Failed");
        co_return;
    }
    int dropped = 0;
    streamingAssetsFileRecord = ReadFilesRecord(*text, &dropped);
    if (dropped > 0)
        Logger::Error("[Update] " + std::to_string(dropped) +
                      " carried-content entries are no plain keys: left out");
    Logger::Info("[Update]File Record Success");
}

// The order of the tests matters. Ids that do not start with "http" pass unchanged, and a carried
// key wins over the redirect, so packaged content is not fetched again. With no list read yet, the
// carried test is skipped.
std::string UpdateManager::InternalIdTransformFunc(const platform::ResourceLocation& location) {
    const std::string& id = location.InternalId;
    if (!id.starts_with("http")) return id;
    if (streamingAssetsFileRecord && streamingAssetsFileRecord->contains(location.PrimaryKey))
        return Join(LaunchManager::localLoadPath, location.PrimaryKey);
    if (!isRedirectServerPath) return id;
    // The two catalogue files are matched by the end of their address, before the key is used,
    // because their key need not be their file name: ".../catalog_1.0.000.hash" with key
    // "remote_hash" must still end in catalog_1.0.000.hash on the redirect server.
    if (id.ends_with(catalogHashName)) return Join(redirectServerPath, catalogHashName);
    if (id.ends_with(catalogJsonName)) return Join(redirectServerPath, catalogJsonName);
    // A key that is no plain relative path would leave the redirect server's folder.
    if (!platform::AssetKey::Refusal(location.PrimaryKey).empty()) return id;
    return Join(redirectServerPath, location.PrimaryKey);
}

bool UpdateManager::CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion) {
    const auto source = StringUtils::GetSplitArr(sourceVersion, ".", false);
    const auto target = StringUtils::GetSplitArr(targetVersion, ".", false);
    if (source->size() < 3 || target->size() < 3) return false;
    int parts[2][3] = {};
    for (int side = 0; side < 2; ++side) {
        const auto& split = side == 0 ? *source : *target;
        for (int i = 0; i < 3; ++i) {
            const std::string& text = split[static_cast<size_t>(i)];
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parts[side][i]);
            // The end check refuses trailing characters, as in "3a", which from_chars alone would
            // read as 3. Numbers too large for an int are refused through ec.
            if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
                Logger::Error("parse version error. sourceVersion: {0} targetVersion: {1}\n {2}\n{3}",
                              std::string(sourceVersion), std::string(targetVersion),
                              "Input string was not in a correct format.", "");
                return false;
            }
        }
    }
    // The first differing part decides, so "1.9.9" to "2.0.0" is newer although the later parts
    // fall.
    for (int i = 0; i < 3; ++i)
        if (parts[0][i] != parts[1][i]) return parts[1][i] > parts[0][i];
    return false;
}

// Compares the version recorded on disk with the running one. A missing or empty record counts as
// a first start and clears the cache too. An equal or older running version changes neither record
// nor cache, so after a downgrade the record keeps the higher number.
void UpdateManager::CheckClearCache() {
    const std::string target = LaunchManager::config ? LaunchManager::config->appVersion : std::string();
    const std::string path = FileDir::PERSISTENT_DATA_PATH_DIR() + "version.bytes";
    const std::string source = FileOpUtils::SafeReadAllText(path).value_or("");
    Logger::Info("------------------------------persistentAppVersionPath:--------------------------------" +
                 path);
    Logger::Info("[Update] streamingAppVersion = " + target + ", persistentAppVersion = " + source);
    bool newer = false;
    if (!source.empty()) {
        newer = CheckIsNewVersion(source, target);
        Logger::Info(
            std::string("------------------------------init check 0000--------------------------------") +
            (newer ? "True" : "False"));
    }
    if (source.empty() || newer) {
        FileOpUtils::SafeWriteAllText(path, target);
        FileOpUtils::SafeDeleteDir(FileDir::PERSISTENT_DATA_PATH_DIR() + catalogFolder);
        Logger::Info(
            "------------------------------init check catalogJsonName--------------------------------");
    }
}

// Installs the rule and reads the list without starting any catalogue operation or reading the
// redirect setting.
platform::Routine UpdateManager::PreInitForNoNet() {
    CatalogueUpdates::SetInternalIdTransform(&UpdateManager::InternalIdTransformFunc);
    co_await InitStreamingAssetsFilesRecord();
}

platform::Routine UpdateManager::CheckForUpdate(UpdateLoadingMod* loading) {
    // The screen may go while the update runs: reach it through its object each time.
    std::weak_ptr<platform::SceneObject> screen;
    // The raw pointer is used only here, before the first wait; after a wait the component may be
    // gone.
    if (loading != nullptr && loading->Object() != nullptr) screen = loading->Object()->weak_from_this();
    auto withScreen = [screen](auto&& act) {
        auto object = screen.lock();
        // An object can still be owned by someone after it was destroyed, so a successful lock
        // alone is not enough.
        if (!object || object->IsDestroyed()) return;
        if (auto* mod = object->GetComponent<UpdateLoadingMod>()) act(*mod);
    };
    platform::Stopwatch watch;
    watch.Start();
    // Times are counted from the start of the routine, not from the previous line. The captured
    // watch lives in the coroutine frame, so the reference holds across waits.
    auto timed = [&watch](const std::string& line) {
        Logger::Info(line + std::to_string(watch.ElapsedMilliseconds()));
    };

    // Must come before Initialize, so that the old catalogue folder is gone before the catalogue
    // system starts.
    CheckClearCache();
    if (!ApplicationConfigure::redirect_srv_host.empty()) {
        isRedirectServerPath = true;
        redirectServerPath = ApplicationConfigure::redirect_srv_host.Get();
    }
    CatalogueUpdates::SetInternalIdTransform(&UpdateManager::InternalIdTransformFunc);
    timed("[Update]CheckClearCache:");
    co_await InitStreamingAssetsFilesRecord();
    timed("[Update]FilesRecord:");
    CatalogueOp init = CatalogueUpdates::Initialize();
    while (!init->IsDone()) co_await platform::NextFrame();
    timed("[Update]Init:");
    if (ApplicationConfigure::UPDATE_RESOURCE) {
        CatalogueOp check = CatalogueUpdates::CheckForCatalogUpdates();
        while (!check->IsDone()) co_await platform::NextFrame();
        // Up to three retries follow the first check, four checks in all. Each finished operation
        // is released before its handle is replaced, since nothing else here could release it
        // afterwards.
        for (int attempt = 1;
             attempt <= 3 && check->status != platform::CatalogueOperation::Status::Succeeded; ++attempt) {
            timed("[Update]CheckForCatalogUpdates" + std::to_string(attempt) + ":");
            CatalogueUpdates::Release(check);
            check = CatalogueUpdates::CheckForCatalogUpdates();
            while (!check->IsDone()) co_await platform::NextFrame();
        }
        timed("[Update]CheckForCatalogUpdates:");
        if (check->status != platform::CatalogueOperation::Status::Succeeded) {
            Logger::Error("[Update]Check catalog update failed:" + check->StatusName());
        } else if (check->catalogueIds.empty()) {
            Logger::Info("[Update]不需要更新");
        } else {
            Logger::Info("--------------------checkHandle.Result 0------------------------------");
            for (const std::string& id : check->catalogueIds) Logger::Info(id);
            Logger::Info("--------------------checkHandle.Result 1------------------------------");
            CatalogueOp load = CatalogueUpdates::UpdateCatalogs(check->catalogueIds);
            while (!load->IsDone()) co_await platform::NextFrame();
            Logger::Info("[Update]UpdateCatalogs {0}:{1}", load->StatusName(), watch.ElapsedMilliseconds());
            if (load->status != platform::CatalogueOperation::Status::Succeeded) {
                Logger::Error("[Update]更新catalog失败");
                result = UpdateResule::Failed;
            } else {
                const auto catalogues = load->catalogues;
                const int upNum = static_cast<int>(catalogues.size());
                // Each catalogue gets an equal whole-number share of the bar; the zero case avoids
                // a division by zero. With three catalogues the share is 33, so the last one ends
                // at 66 + 33 = 99 and the closing SetProgress(100) fills the rest.
                const int singlePer = upNum == 0 ? 0 : 100 / upNum;
                for (int index = 0; index < upNum; ++index) {
                    const std::vector<std::string> keys = catalogues[static_cast<size_t>(index)]->Keys();
                    CatalogueOp size = CatalogueUpdates::GetDownloadSize(keys);
                    while (!size->IsDone()) co_await platform::NextFrame();
                    Logger::Info("[Update]下载大小为:{0} KB {1}", size->downloadSize / 1000,
                                 watch.ElapsedMilliseconds());
                    // Nothing to fetch: the screen is left alone, but the index still counts, so
                    // the next catalogue starts at its own share. The test is on bytes, so 500
                    // bytes are logged as 0 KB and still downloaded.
                    if (size->downloadSize < 1) continue;
                    withScreen([](UpdateLoadingMod& m) {
                        m.SetText("开始更新");
                        m.SetProgress(0);
                    });
                    int percentage = 0;
                    CatalogueOp download = CatalogueUpdates::DownloadDependencies(keys);
                    while (!download->IsDone()) {
                        const int p = static_cast<int>(download->PercentComplete * 100);
                        // The screen is touched only when the whole percentage changes. As the
                        // count starts at 0, the starting text stays until the first full percent.
                        if (p != percentage) {
                            percentage = p;
                            withScreen([&](UpdateLoadingMod& m) {
                                // The bar shows the overall progress and the text that of this
                                // catalogue: with two catalogues, index 1 at p = 50 gives 50 * 1 +
                                // 50 / 2 = 75 on the bar and "50%" as text.
                                m.SetProgress(static_cast<float>(singlePer * index + p / upNum));
                                m.SetText(std::to_string(p) + "%");
                            });
                        }
                        co_await platform::NextFrame();
                    }
                    // The last step of the fraction arrives with the end.
                    const int p = static_cast<int>(download->PercentComplete * 100);
                    if (p != percentage) {
                        withScreen([&](UpdateLoadingMod& m) {
                            m.SetProgress(static_cast<float>(singlePer * index + p / upNum));
                            m.SetText(std::to_string(p) + "%");
                        });
                    }
                    Logger::Info("[Update]下载单个文件完成：" + JoinKeys(keys));
                    CatalogueUpdates::Release(download);
                }
                withScreen([](UpdateLoadingMod& m) {
                    m.SetProgress(100);
                    m.SetText("更新完成");
                });
                timed("[Update]下载完成!");
            }
            CatalogueUpdates::Release(load);
        }
        CatalogueUpdates::Release(check);
    }
    // Reached with updates switched off as well as after a failed check or load; the tests wait
    // for this line to know that the routine has ended.
    timed("[Update] check Complete:");
}

// Unsetting the list, rather than emptying it, is what lets the next test read its own file. The
// file and folder names and the installed rule are not touched.
void UpdateManager::ResetForTests() {
    result = UpdateResule::None;
    streamingAssetsFileRecord.reset();
    isRedirectServerPath = false;
    redirectServerPath.clear();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"UpdateManager.ResetForTests", [] { UpdateManager::ResetForTests(); }};
}  // namespace

}  // namespace tez
