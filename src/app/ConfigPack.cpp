#include "app/ConfigPack.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <stdexcept>
#include <system_error>

#include "app/ConfigCacheFile.h"
#include "app/CookieUtils.h"
#include "app/FileDir.h"
#include "app/FileManager.h"
#include "app/FileOpUtils.h"
#include "app/FileReader.h"
#include "core/GZlib.h"
#include "core/HashUtils.h"
#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Routine.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"

namespace tez {

namespace {

constexpr const char* kStyleKey = "CLIENT_CFG_STYLE_1";
constexpr const char* kVerKey = "CLIENT_VER_1";
constexpr const char* kResVerKey = "CLIENT_RES_VER_1";
constexpr const char* kBufferVerKey = "CLIENT_local_cfg_buffer_ver_1";

ConfigPack::ResourceLoader& Loader() {
    static ProgramState<ConfigPack::ResourceLoader> loader{"ConfigPack.loader"};
    return loader;
}

void ReadFromAssetFolder(const std::string& path,
                         const std::function<void(std::optional<ConfigPack::Bytes>)>& done) {
    done(FileOpUtils::SafeReadAllBytes(platform::AppPaths::StreamingAssetsPath() + "/" + path));
}

std::string BasicString(const char* key, const char* def) {
    return TezJson::JsonObjectUtils::GetString(CookieUtils::basicObj(), key, def);
}

std::string& RebuildReasonRef() {
    static ProgramState<std::string> reason{"ConfigPack.rebuildReason"};
    return reason;
}

std::string PackDigest(const ConfigPack::Bytes& pack) {
    return HashUtils::Sha256Hex(std::string_view(reinterpret_cast<const char*>(pack.data()), pack.size()));
}

// Enough of a digest for a person to tell two packs apart.
std::string ShortDigest(const std::string& digest) {
    return digest.substr(0, 12);
}

ConfigPack::Failure& LastFailureRef() {
    static ProgramState<ConfigPack::Failure> failure{"ConfigPack.lastFailure"};
    return failure;
}

void SetFailure(ConfigPack::Failure::Kind kind, std::string folder = {}, std::string error = {}) {
    LastFailureRef() = ConfigPack::Failure{kind, std::move(folder), std::move(error)};
}

// One table of the pack inflated to the text its cache file holds, with the text's check value,
// kept as the inflated bytes: a copy of megabytes of tables costs more than it seems. Built on
// any thread; Finish, which logs, runs on the caller's.
struct TableText {
    GZlib::Bytes bytes;
    ConfigCacheFile::Check check;

    explicit TableText(std::span<const uint8_t> value)
        : bytes(GZlib::DeCompressBytes1(value)), check(ConfigCacheFile::CheckOf(View())) {}
    std::string_view View() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
    // "genCon" is kept without its "ver".
    void Finish(const std::string& name) {
        if (name != "genCon") return;
        TezJson::JsonData obj = TezJson::JsonMapper::ToObject(View());
        int32_t ver = obj["ver"].ToInt();
        obj.Remove("ver");
        // A trace of the stripped version, not a failure: every good pack holds one.
        Logger::Info("del Ver " + name + " ver = " + std::to_string(ver));
        const std::string text = obj.ToJson();
        bytes.assign(text.begin(), text.end());
        check = ConfigCacheFile::CheckOf(View());
    }
};

// Tables inflated a few ahead of their writes on other threads, so that inflating overlaps the
// disk; each comes back in pack order, a failure with the table it belongs to.
class TablesAhead {
  public:
    explicit TablesAhead(std::vector<const std::vector<uint8_t>*> values) : values_(std::move(values)) {}

    TableText Take(size_t i) {
        while (launched_.size() < std::min(values_.size(), i + kAhead)) {
            const std::vector<uint8_t>* value = values_[launched_.size()];
            const auto inflate = [value] { return TableText(*value); };
            try {
                launched_.push_back(std::async(std::launch::async, inflate));
            } catch (const std::system_error&) {
                // No thread to be had: inflated when taken.
                launched_.push_back(std::async(std::launch::deferred, inflate));
            }
        }
        return launched_[i].get();
    }

  private:
    static constexpr size_t kAhead = 4;
    std::vector<const std::vector<uint8_t>*> values_;
    // Futures of std::async wait for their work when destroyed, so none outlives the pack.
    std::vector<std::future<TableText>> launched_;
};

// Runs a cache write step: a failure of the file system is the cache folder's, any other the
// source's (the pack, or a table asset). False (logged, LastFailure set) on failure.
template <class F>
bool CacheStep(const std::string& dir, const std::string& pack, F&& step,
               std::string_view source = "the built-in configuration pack") {
    try {
        step();
        SetFailure(ConfigPack::Failure::Kind::None);
        return true;
    } catch (const std::filesystem::filesystem_error& e) {
        Logger::Error("[InitBuffConfigures] the configuration cache {0} cannot be written: {1}", dir,
                      e.what());
        SetFailure(ConfigPack::Failure::Kind::CacheNotWritable, dir, e.code().message());
    } catch (const std::exception& e) {
        Logger::Error("[InitBuffConfigures] unpacking {0} {1} failed: {2}", std::string(source), pack,
                      e.what());
        SetFailure(ConfigPack::Failure::Kind::PackDamaged, pack, e.what());
    }
    return false;
}

// Loads the built-in pack of `lang`, then hands it to `use` (none when it is missing).
std::string PackPath(const std::string& lang) {
    return "Cfgs/" + lang + "/allcfg";
}

void LoadPack(const std::string& lang, std::function<void(std::optional<ConfigPack::Bytes>)> use) {
    const std::string path = PackPath(lang);
    ConfigPack::ResourceLoader load = Loader() ? Loader() : ConfigPack::ResourceLoader(ReadFromAssetFolder);
    load(path, [path, use = std::move(use)](std::optional<ConfigPack::Bytes> bytes) {
        Logger::Info("[InitBuffConfigures] 工程目录配置加载完成 ============ ");
        if (!bytes) {
            Logger::Error("[InitBuffConfigures] built-in configuration pack not found: {0}", path);
            SetFailure(ConfigPack::Failure::Kind::PackMissing, path);
        }
        use(std::move(bytes));
    });
}

}  // namespace

std::string ConfigPack::GetCfgLangDir(const std::string& lang) {
    return FileDir::PERSISTENT_DATA_PATH_DIR() + "Cfgs_v123/" + lang + "/";
}

std::string ConfigPack::OverrideReason(const std::string& lang, const Identity& id) {
    std::string dir = GetCfgLangDir(lang);
    // Usable: there, with a check record, and whole.
    if (!ConfigCacheFile::Usable(dir, basicCfgName)) return "no complete cache";
    if (!ConfigCacheFile::Usable(dir, CFG_VERS)) return "the cache's versions record is missing or damaged";
    if (BasicString(kBufferVerKey, "") != local_cfg_buffer_ver || BasicString(kStyleKey, "998") != id.style ||
        BasicString(kVerKey, "") != id.appVer || BasicString(kResVerKey, "") != id.extraVer)
        return "the cache was built for another client version";
    return {};
}

bool ConfigPack::CaseOverrideClientVersion(const std::string& lang, const Identity& id) {
    return !OverrideReason(lang, id).empty();
}

namespace {

void RebuildFrom(const ConfigPack::Bytes& pack, const std::string& lang, const ConfigPack::Identity& id,
                 const ConfigPack::Done& done) {
    Logger::Info(" 开始拷贝工程目录配置================");
    FileManager::TryDeleteDir(FileDir::PERSISTENT_DATA_PATH_DIR() + "Cfgs_v123");
    const bool ok = ConfigPack::Unpack(pack, lang);
    if (ok) ConfigPack::SetNewClientVersion(id);
    if (done) done(ok);
}

}  // namespace

void ConfigPack::InitBuffer(const std::string& lang, const Identity& id, Done done) {
    SetFailure(Failure::Kind::None);
    RebuildReasonRef() = OverrideReason(lang, id);
    if (!RebuildReasonRef().empty()) {
        Logger::Info("[InitBuffConfigures] rebuilding the cache: " + RebuildReasonRef());
        Rebuild(lang, id, std::move(done));
        return;
    }
    // The cache is whole and for this client: it is kept when it was built from this pack.
    LoadPack(lang, [lang, id, done = std::move(done)](std::optional<Bytes> bytes) {
        const std::string dir = GetCfgLangDir(lang);
        if (!bytes) {
            // Nothing to compare with: a whole cache is all there is, a damaged one cannot be mended.
            if (!ConfigCacheFile::Damaged(dir).empty()) {
                if (done) done(false);
                return;
            }
            SetFailure(Failure::Kind::None);
            Logger::Warning(
                "[InitBuffConfigures] no built-in pack to check the cache against; the cache is kept");
            Logger::Info(" 不需要重写配置缓存目录================");
            if (done) done(true);
            return;
        }
        const std::string digest = PackDigest(*bytes);
        const std::optional<std::string> builtFrom = ConfigCacheFile::Read(dir, PACK_DIGEST);
        if (builtFrom != digest) {
            RebuildReasonRef() = builtFrom ? "the built-in pack changed: " + ShortDigest(digest) +
                                                 ", the cache was built from " + ShortDigest(*builtFrom)
                                           : "the cache does not record the pack it was built from";
            Logger::Info("[InitBuffConfigures] rebuilding the cache: " + RebuildReasonRef());
            RebuildFrom(*bytes, lang, id, done);
            return;
        }
        const std::vector<std::string> damaged = ConfigCacheFile::Damaged(dir);
        if (!damaged.empty()) {
            std::string names;
            for (const std::string& n : damaged) names += (names.empty() ? "" : ", ") + n;
            Logger::Warning(
                "[InitBuffConfigures] cache files missing or damaged, taken again from the pack: " + names);
            const bool ok = Repair(*bytes, lang, damaged);
            if (done) done(ok);
            return;
        }
        Logger::Info(" 不需要重写配置缓存目录================");
        if (done) done(true);
        Logger::Info("[Do_WebPhpInitBuffer] _action?.Invoke");
    });
}

void ConfigPack::Rebuild(const std::string& lang, const Identity& id, Done done) {
    Logger::Info(" 开始拷贝工程目录配置================");
    FileManager::TryDeleteDir(FileDir::PERSISTENT_DATA_PATH_DIR() + "Cfgs_v123");
    LoadPack(lang, [lang, id, done = std::move(done)](std::optional<Bytes> bytes) {
        const bool ok = bytes && Unpack(*bytes, lang);
        if (ok) SetNewClientVersion(id);
        if (done) done(ok);
    });
}

bool ConfigPack::CheckCfgName(std::string_view cfgName) {
    // Asked on every table look-up (the mission timer's many per tick): one table read a byte.
    static constexpr auto allowed = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        return table;
    }();
    bool ok = !cfgName.empty() && cfgName.size() <= 64;
    for (size_t i = 0; ok && i < cfgName.size(); ++i) ok = allowed[static_cast<unsigned char>(cfgName[i])];
    if (!ok) Logger::Error("[Configure] table name refused: " + TezJson::JsonData(cfgName).ToJson());
    return ok;
}

bool ConfigPack::Unpack(const Bytes& pack, const std::string& lang) {
    const std::string dir = GetCfgLangDir(lang);
    return CacheStep(dir, PackPath(lang), [&] {
        BytesDic dic = FileReader::ReadFile_BytesDic(pack);
        Logger::Info("开始写入配置文件到硬盘：{0}", static_cast<int64_t>(dic.size()));
        ConfigCacheFile::Checks checks;
        {
            // One flush for all the tables; the check record and the marker follow once they are on disk.
            platform::AtomicFile::Group tables;
            std::vector<const std::string*> names;
            std::vector<const std::vector<uint8_t>*> values;
            for (const auto& [name, value] : dic) {
                if (!CheckCfgName(name)) continue;
                names.push_back(&name);
                values.push_back(&value);
            }
            TablesAhead ahead(std::move(values));
            for (size_t i = 0; i < names.size(); ++i) {
                TableText table = ahead.Take(i);
                table.Finish(*names[i]);
                FileManager::WriteJsonString(dir, GetCfgFullName(*names[i]), table.View());
                checks[*names[i]] = table.check;
            }
            tables.Commit();
        }
        const std::string digest = PackDigest(pack);
        FileManager::WriteJsonString(dir, GetCfgFullName(PACK_DIGEST), digest);
        checks[PACK_DIGEST] = ConfigCacheFile::CheckOf(digest);
        Logger::Info("写入配置文件到硬盘完毕");
        const std::string marker = "{}";
        checks[basicCfgName] = ConfigCacheFile::CheckOf(marker);
        ConfigCacheFile::WriteChecks(dir, checks);
        // Written last: a cache without it is never taken for complete.
        FileManager::WriteJsonString(dir, GetCfgFullName(basicCfgName), marker);
    });
}

bool ConfigPack::Repair(const Bytes& pack, const std::string& lang, const std::vector<std::string>& names) {
    const std::string dir = GetCfgLangDir(lang);
    return CacheStep(dir, PackPath(lang), [&] {
        std::vector<std::string> repaired;
        std::vector<ConfigCacheFile::Table> tables;
        for (const auto& [name, value] : FileReader::ReadFile_BytesDic(pack)) {
            if (std::find(names.begin(), names.end(), name) == names.end() || !CheckCfgName(name)) continue;
            TableText table(value);
            table.Finish(name);
            tables.emplace_back(name, std::string(table.View()));
            repaired.push_back(name);
        }
        ConfigCacheFile::WriteGroup(dir, tables);
        // The pack's copy may be older than the version recorded for it.
        const std::optional<std::string> versText = ConfigCacheFile::Read(dir, CFG_VERS);
        TezJson::JsonData vers =
            versText ? TezJson::JsonMapper::ToObject(*versText) : TezJson::JsonData(nullptr);
        if (vers.IsNull() || !vers.IsObject()) vers = TezJson::JsonData::NewObject();
        for (const std::string& name : repaired) vers.SetInt(name, -1);
        ConfigCacheFile::Write(dir, CFG_VERS, vers.ToJson());
        // A table the pack lacks stays unreadable until a sync brings it (it is listed with -1):
        // its check value goes, so that later starts do not look for it in the pack again.
        ConfigCacheFile::Checks checks = ConfigCacheFile::ReadChecks(dir).value_or(ConfigCacheFile::Checks{});
        for (const std::string& name : names) {
            if (std::find(repaired.begin(), repaired.end(), name) == repaired.end()) checks.erase(name);
        }
        ConfigCacheFile::WriteChecks(dir, checks);
        Logger::Info("[InitBuffConfigures] cache files taken again from the pack: {0}",
                     static_cast<int64_t>(repaired.size()));
    });
}

namespace {

// One table asset: its name (the file's stem) and key, and the bytes of its file.
struct TableAsset {
    std::string name;
    std::string key;
    std::shared_ptr<platform::AssetObject> asset;
};

// The table's text from its asset: the length field is skipped unread, the rest inflated.
TableText TextOfAsset(const TableAsset& t) {
    const auto* file = dynamic_cast<const platform::TextAsset*>(t.asset.get());
    if (file == nullptr) throw std::runtime_error("not a byte file");
    if (file->text.size() < 4) throw std::runtime_error("shorter than its length field");
    const auto* data = reinterpret_cast<const uint8_t*>(file->text.data());
    TableText table(std::span<const uint8_t>(data + 4, file->text.size() - 4));
    table.Finish(t.name);
    return table;
}

// The tables the versions record names that no asset holds; throws when two assets hold one table
// (`tables` in name order) or the record is missing or is no object.
std::vector<std::string> MissingTables(const std::vector<TableAsset>& tables) {
    const auto twice =
        std::adjacent_find(tables.begin(), tables.end(),
                           [](const TableAsset& a, const TableAsset& b) { return a.name == b.name; });
    if (twice != tables.end())
        throw std::runtime_error("two assets hold the table " + twice->name + ": " + twice->key + ", " +
                                 (twice + 1)->key);
    const auto vers = std::find_if(tables.begin(), tables.end(),
                                   [](const TableAsset& t) { return t.name == ConfigPack::CFG_VERS; });
    if (vers == tables.end())
        throw std::runtime_error("no asset holds the versions record " + ConfigPack::CFG_VERS);
    const TableText text = TextOfAsset(*vers);
    const TezJson::JsonData record = TezJson::JsonMapper::ToObject(text.View());
    if (record.IsNull() || !record.IsObject()) throw std::runtime_error("the versions record is no object");
    std::vector<std::string> missing;
    for (const auto& member : record.Members()) {
        const std::string name(member.key.View());
        if (name == "ver") continue;
        const bool held = std::any_of(tables.begin(), tables.end(),
                                      [&name](const TableAsset& t) { return t.name == name; });
        if (!held) missing.push_back(name);
    }
    return missing;
}

// Writes the tables a few a frame, then the marker and the identity; the load's use is given back
// at the end, whatever the outcome.
platform::Routine WriteAssetTables(std::vector<TableAsset> tables, platform::AssetLoadHandle load,
                                   std::string lang, ConfigPack::Identity id, ConfigPack::Done done) {
    const std::string dir = ConfigPack::GetCfgLangDir(lang);
    const std::string label = "label \"" + ConfigPack::ASSET_LABEL + "\"";
    bool ok = CacheStep(
        dir, label,
        [&] {
            const std::vector<std::string> missing = MissingTables(tables);
            if (missing.empty()) return;
            std::string names;
            for (const std::string& n : missing) names += (names.empty() ? "" : ", ") + n;
            throw std::runtime_error("tables of the versions record without an asset: " + names);
        },
        "the configuration assets of the");
    if (ok) {
        Logger::Info(" 开始拷贝工程目录配置================");
        FileManager::TryDeleteDir(FileDir::PERSISTENT_DATA_PATH_DIR() + "Cfgs_v123");
        Logger::Info("开始写入配置文件到硬盘：{0}", static_cast<int64_t>(tables.size()));
    }
    for (size_t first = 0; ok && first < tables.size(); first += ConfigPack::kAssetTablesPerFrame) {
        if (first > 0) co_await platform::NextFrame();
        const size_t end = std::min(tables.size(), first + ConfigPack::kAssetTablesPerFrame);
        std::vector<ConfigCacheFile::Table> batch;
        for (size_t i = first; ok && i < end; ++i) {
            // Each table on its own step, so that a failure names its asset.
            ok = CacheStep(
                dir, tables[i].key,
                [&] { batch.emplace_back(tables[i].name, std::string(TextOfAsset(tables[i]).View())); },
                "the configuration asset");
        }
        // One write of the check record a frame.
        if (ok)
            ok = CacheStep(
                dir, label, [&] { ConfigCacheFile::WriteGroup(dir, batch); },
                "the configuration assets of the");
    }
    if (ok) {
        Logger::Info("写入配置文件到硬盘完毕");
        // Written last: a cache without it is never taken for complete.
        ok = CacheStep(
            dir, label,
            [&] { ConfigCacheFile::Write(dir, ConfigPack::basicCfgName, std::string_view("\0\0\0\0", 4)); },
            "the configuration assets of the");
    }
    if (load != nullptr) platform::AssetCatalogue::Release(load);
    if (ok) ConfigPack::SetNewClientVersion(id);
    if (done) done(ok);
}

}  // namespace

void ConfigPack::InitFromAssets(const std::string& lang, const Identity& id, Done done) {
    SetFailure(Failure::Kind::None);
    RebuildReasonRef() = "the tables are read from the configuration assets";
    platform::AssetLoadHandle load =
        platform::AssetCatalogue::LoadLabelAsync(ASSET_LABEL, platform::AssetType::Text);
    // Weak: the load keeps its callbacks until they have run.
    const auto onLoaded = [lang, id, done = std::move(done),
                           weak = std::weak_ptr<platform::AssetLoad>(load)](platform::AssetLoad& loaded) {
        Logger::Info("[InitBuffConfigures] 工程目录配置加载完成 ============ ");
        if (loaded.Status() != platform::AssetLoadStatus::Succeeded) {
            Logger::Error("[InitBuffConfigures] the configuration assets of label \"{0}\" do not load: {1}",
                          ASSET_LABEL, loaded.Error());
            SetFailure(Failure::Kind::PackMissing, "label \"" + ASSET_LABEL + "\"", loaded.Error());
            if (done) done(false);
            return;
        }
        std::vector<TableAsset> tables;
        for (const auto& asset : loaded.Results()) {
            if (asset == nullptr || !CheckCfgName(asset->Name())) continue;
            tables.push_back(TableAsset{asset->Name(), asset->Key(), asset});
        }
        // In name order, the versions record's place in the pack; the catalogue's order is none.
        std::sort(tables.begin(), tables.end(),
                  [](const TableAsset& a, const TableAsset& b) { return a.name < b.name; });
        platform::RoutineHost::Persistent()
            .Start(WriteAssetTables(std::move(tables), weak.lock(), lang, id, done))
            .Detach();
    };
    load->OnCompleted(onLoaded);
}

const std::string& ConfigPack::LastRebuildReason() {
    return RebuildReasonRef();
}

const ConfigPack::Failure& ConfigPack::LastFailure() {
    return LastFailureRef();
}

void ConfigPack::SetNewClientVersion(const Identity& id) {
    TezJson::JsonData basic = CookieUtils::basicObj();
    basic.SetString(kStyleKey, id.style);
    basic.SetString(kVerKey, id.appVer);
    basic.SetString(kResVerKey, id.extraVer);
    basic.SetString(kBufferVerKey, local_cfg_buffer_ver);
    // Written now, not at the next frame: another start on the folder may look at the cache as
    // soon as this one lets go of it, and must find the record of the version it was built for.
    CookieUtils::Flush(true);
}

void ConfigPack::SetResourceLoader(ResourceLoader loader) {
    Loader() = std::move(loader);
}

void ConfigPack::ResetForTests() {
    Loader() = nullptr;
    RebuildReasonRef().clear();
    SetFailure(Failure::Kind::None);
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"ConfigPack.ResetForTests", [] { ConfigPack::ResetForTests(); }};
}  // namespace

}  // namespace tez
