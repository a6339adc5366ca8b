/*
 * Keeps the parsed tables of the current language in memory, fills them from cache files on first
 * read, and queues changed ones to be written in later frames. A read goes from the debug-only
 * substitution to the stored entry and then to the cache file, whose parsed table is stored for
 * the next read. A store replaces the whole entry and, when asked to, hands the table's text to a
 * single background routine. The settings must be given before the buffer is initialised, and
 * table reads yield null until that has succeeded. The language selects both the branch in memory
 * and the folder on disk.
 */
#include "config/Configures.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "app/ConfigCacheFile.h"
#include "app/ConfigPack.h"
#include "app/FileDir.h"
#include "config/GameCFG.h"
#include "config/internal/JsonKinds.h"
#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

using config::internal::IsObject;
using TezJson::JsonData;

namespace {

constexpr std::string_view kCfg = "cfg";
constexpr std::string_view kJsonString = "jsonString";

// Table files waiting for their write, in the order they were stored (a table stored again moves
// to the end with its new text, so the versions record, stored last, is written last).
struct PendingWrite {
    std::string dir;
    std::string name;
    std::string text;
};
std::vector<PendingWrite>& Pending() {
    static ProgramState<std::vector<PendingWrite>> pending{"Configures.pending"};
    return pending;
}
bool& Flushing() {
    static ProgramState<bool> flushing{"Configures.flushing", false};
    return flushing;
}

// Fallback for a group write that threw. The try block sits inside the loop, so one failing file
// does not keep the ones after it from being written.
void WriteOneByOne(const std::vector<PendingWrite>& files) {
    for (const PendingWrite& file : files) {
        try {
            ConfigCacheFile::Write(file.dir, file.name, file.text);
        } catch (const std::exception& e) {
            // The old file and its check value stay; the table in memory is the new one.
            Logger::Error("[Configure] cache file of " + file.name + " cannot be written: " + e.what());
        }
    }
}

// Writes what waits, as groups of one folder (one check record write each), at most
// Configures::kTablesWrittenPerFrame a frame, so that a large sync never holds one frame long.
platform::Routine WriteCFGToDiskIE() {
    // The store may change the same table again in this frame; the write waits one frame.
    co_await platform::NextFrame();
    while (!Pending().empty()) {
        std::vector<PendingWrite>& pending = Pending();
        // Copied rather than referenced, because the front element is moved from and erased below
        // while the folder is still needed for the write.
        const std::string dir = pending.front().dir;
        std::vector<PendingWrite> batch;
        auto it = pending.begin();
        // Takes only the unbroken run of one folder at the front, so the stored order is kept
        // across folders. With 300 waiting tables of one folder the batches are 128, 128 and 44,
        // one per frame.
        while (it != pending.end() && it->dir == dir && batch.size() < Configures::kTablesWrittenPerFrame) {
            batch.push_back(std::move(*it));
            ++it;
        }
        // The batch leaves the queue before it is written. Tables stored while the routine is
        // suspended therefore join what is left and are picked up by the loop's next check.
        pending.erase(pending.begin(), it);
        std::vector<ConfigCacheFile::Table> tables;
        tables.reserve(batch.size());
        for (const PendingWrite& file : batch) tables.emplace_back(file.name, file.text);
        try {
            ConfigCacheFile::WriteGroup(dir, tables);
        } catch (const std::exception&) {
            // Each on its own, so that each failure is told and the others still land.
            WriteOneByOne(batch);
        }
        if (!Pending().empty()) co_await platform::NextFrame();
    }
    // There is no suspension between the check that found the queue empty and this line, so on the
    // main thread no store can slip in between and be left without a routine to write it.
    Flushing() = false;
}

}  // namespace

// ---- settings and start-up

void Configures::InitConfigSetting(CfgSourceStyle style, std::string lang, std::string appVersion,
                                   std::string extVersion) {
    // The language chooses the branch in memory and the cache folder, and the style and both
    // versions form the identity passed to ConfigPack, so all of them must be set before the
    // buffer is initialised.
    language = std::move(lang);
    cfgSourceStyle = style;
    APP_VER = std::move(appVersion);
    EXTRA_VER = std::move(extVersion);
    settingInited = true;
}

void Configures::SetWebPhpUpdate(bool updateEnable, std::string fullPhp) {
    GET_CFG_TO_CLIENT_PHP = std::move(fullPhp);
    cfgUpdateEnable = updateEnable;
    webPhpUpInited = true;
}

bool Configures::CheckInitSetting() {
    if (settingInited) return true;
    Logger::Error("请在使用配置前调用 Configures.InitConfigSetting 方法");
    return false;
}

bool Configures::CheckSetWebPhpUpdate() {
    if (webPhpUpInited) return true;
    Logger::Error("请在更新配置前调用 Configures.SetWebPhpUpdate 方法");
    return false;
}

std::string Configures::StyleName(CfgSourceStyle style) {
    switch (style) {
        case CfgSourceStyle::unset:
            return "unset";
        case CfgSourceStyle::WebPhpConfigure:
            return "WebPhpConfigure";
        case CfgSourceStyle::ResourceConfig:
            return "ResourceConfig";
        case CfgSourceStyle::AddressableConfig:
            return "AddressableConfig";
    }
    // Reached only by a value outside the four members, for example one cast from an integer: 7
    // becomes "7".
    return std::to_string(static_cast<int32_t>(style));
}

void Configures::InitBuffConfigures(Done callback) {
    // Without an earlier InitConfigSetting this logs and returns; the callback is not run on this
    // path.
    if (!CheckInitSetting()) return;
    if (cfgSourceStyle == CfgSourceStyle::AddressableConfig) {
        // The tables of the catalogue's assets go through the same cache (check values, marker,
        // identity), so a later start of the file-cache style sees that it must rebuild.
        ConfigPack::InitFromAssets(language, {StyleName(cfgSourceStyle), APP_VER, EXTRA_VER},
                                   [callback = std::move(callback)](bool ok) {
                                       // Set before the callback runs, so the callback can already
                                       // read tables. After a failure it is left as it was.
                                       if (ok) bufferInitComplete = true;
                                       if (callback) callback(ok);
                                   });
        return;
    }
    if (cfgSourceStyle != CfgSourceStyle::WebPhpConfigure) {
        // No table source of this style exists in this build.
        Logger::Error("[Configure] table source not available in this build: " + StyleName(cfgSourceStyle));
        if (callback) callback(false);
        return;
    }
    Do_WebPhpInitBuffer(std::move(callback));
}

bool Configures::CaseOverrideClientVersion() {
    return ConfigPack::CaseOverrideClientVersion(language, {StyleName(cfgSourceStyle), APP_VER, EXTRA_VER});
}

void Configures::Do_WebPhpInitBuffer(Done callback) {
    ConfigPack::InitBuffer(language, {StyleName(cfgSourceStyle), APP_VER, EXTRA_VER},
                           [callback = std::move(callback)](bool ok) {
                               // A failed unpack leaves the store unreadable; start-up is told.
                               if (ok) bufferInitComplete = true;
                               if (callback) callback(ok);
                           });
}

void Configures::SetNewClientVersion() {
    ConfigPack::SetNewClientVersion({StyleName(cfgSourceStyle), APP_VER, EXTRA_VER});
}

// ---- paths

std::string Configures::GetCfgLangDir(const std::string& langKey) {
    return ConfigPack::GetCfgLangDir(langKey.empty() ? language : langKey);
}

std::string Configures::GetCfgFullName(const std::string& cfgName) {
    return cfgName + ".bytes";
}

std::string Configures::GetCfgFullPath(const std::string& cfgName, const std::string& langKey) {
    return GetCfgLangDir(langKey) + GetCfgFullName(cfgName);
}

bool Configures::CheckCfgName(std::string_view cfgName) {
    return ConfigPack::CheckCfgName(cfgName);
}

// ---- the in-memory store

JsonData Configures::Branch() {
    // Null means that nothing is stored for the current language yet. The branch is not created
    // here, so a plain lookup leaves the store unchanged; ResetCfgSaveJs is what creates it.
    if (!IsObject(totalCfgs) || !totalCfgs.ContainsKey(language)) return JsonData(nullptr);
    return totalCfgs[language];
}

JsonData Configures::Entry(const std::string& cfgName) {
    JsonData branch = Branch();
    if (branch.IsNull() || !branch.ContainsKey(cfgName)) return JsonData(nullptr);
    // The returned value shares its members with the store, which is why callers can write a table
    // or text through it with SetJsonData or SetString.
    return branch[cfgName];
}

void Configures::ResetCfgSaveJs(const std::string& cfgName) {
    // Creates whichever of the three levels (store, language, table) is missing. An existing entry
    // is kept, so adding the text does not drop the table beside it.
    if (!IsObject(totalCfgs)) totalCfgs = JsonData::NewObject();
    if (!totalCfgs.ContainsKey(language)) totalCfgs.SetJsonData(language, JsonData::NewObject());
    JsonData branch = totalCfgs[language];
    if (!branch.ContainsKey(cfgName) || branch[cfgName].IsNull())
        branch.SetJsonData(cfgName, JsonData::NewObject());
}

JsonData Configures::RepEmptyCFG() {
    // Built once and then shared by every substituted table. The text is made at the same moment,
    // so object and text always agree.
    if (repEmptyCfg_.IsNull()) {
        repEmptyCfg_ = JsonData::NewObject();
        repEmptyCfg_.SetInt("ver", 0);
        repEmptyText_ = repEmptyCfg_.ToJson();
    }
    return repEmptyCfg_;
}

bool Configures::CaseRepEmpty(const std::string& cfgName) {
    auto it = repEmptyDict.find(cfgName);
    // A name that is absent from the dictionary is an ordinary table and is not substituted; only
    // an explicit 0 is.
    return it != repEmptyDict.end() && it->second == 0;
}

bool Configures::CaseDirectCFG(const std::string& cfgId) {
    JsonData list = GetCfgFromTotal(ALL_CFG_LIST);
    return IsObject(list) && list.ContainsKey(cfgId);
}

JsonData Configures::GetCfgFromTotal(const std::string& cfgName) {
    if (!bufferInitComplete) return JsonData(nullptr);
    if (CaseRepEmpty(cfgName)) return RepEmptyCFG();
    return GetStoredCfg(cfgName);
}

JsonData Configures::GetStoredCfg(const std::string& cfgName) {
    if (!bufferInitComplete) return JsonData(nullptr);
    JsonData entry = Entry(cfgName);
    // An entry may hold only the cached text and no parsed table, so its presence alone is not
    // enough. In that case the file is parsed, and storing the result replaces the entry together
    // with its text.
    if (IsObject(entry) && entry.ContainsKey(kCfg) && !entry[kCfg].IsNull()) return entry[kCfg];
    return GetCfgFromDisk(cfgName);
}

std::optional<std::string> Configures::ReadCfgFile(const std::string& cfgName) {
    if (!CheckCfgName(cfgName)) return std::nullopt;
    try {
        // A file that does not match its check value reads as missing, never as part of a table.
        return ConfigCacheFile::Read(GetCfgLangDir(), cfgName);
    } catch (const std::exception& e) {
        Logger::Error("_cfgName--------->" + cfgName + " " + e.what());
        return std::nullopt;
    }
}

JsonData Configures::GetCfgFromDisk(const std::string& cfgName) {
    std::optional<std::string> text = ReadCfgFile(cfgName);
    // An empty file counts as missing and is not recorded in brokenCfgs_, unlike text that fails
    // to parse.
    if (!text || text->empty()) return JsonData(nullptr);
    JsonData table(nullptr);
    std::string failure;
    try {
        table = TezJson::JsonMapper::ToObject(*text);
        // Valid JSON that is not an object, such as [1,2], is treated like a parse error, since
        // the rest of the store relies on tables having members.
        if (!IsObject(table)) failure = "no table in it";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        // A damaged file reads as missing; the next sync lists it with -1 and gets it whole.
        Logger::Error("[Configure] cache file of " + cfgName + " does not parse: " + failure);
        brokenCfgs_.insert(cfgName);
        return JsonData(nullptr);
    }
    // "genCon" keeps its version only in the versions record.
    if (!table.ContainsKey("ver") && cfgName != "genCon") table.SetInt("ver", 0);
    // Stored without a disk write, because the text just came from that file. The "ver" of 0 added
    // above therefore exists in memory only.
    SetCfgToTotal(cfgName, table, false);
    return table;
}

bool Configures::CfgFileUsable(const std::string& cfgName) {
    if (brokenCfgs_.contains(cfgName)) return false;
    // Whole (it matches its check value) and framed as a table, so a sync parses nothing; a file
    // that fails to parse when read is remembered in brokenCfgs_.
    const std::optional<std::string> text = ConfigCacheFile::Read(GetCfgLangDir(), cfgName);
    if (!text) return false;
    // The cast is needed because std::isspace is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    const auto isText = [](char c) { return !std::isspace(static_cast<unsigned char>(c)); };
    const auto first = std::find_if(text->begin(), text->end(), isText);
    const auto last = std::find_if(text->rbegin(), text->rend(), isText);
    // The end check must come first: for blank text both searches find nothing and neither
    // iterator may be dereferenced. Text like " {...} " passes, while a file cut off before its
    // closing brace does not.
    return first != text->end() && *first == '{' && *last == '}';
}

void Configures::ClearCfgFromLocal(const std::string& cfgName, const JsonData& newCfgJs) {
    JsonData branch = Branch();
    if (branch.IsNull() || !branch.ContainsKey(cfgName)) return;
    JsonData entry = branch[cfgName];
    if (IsObject(entry) && entry.ContainsKey(kCfg)) {
        JsonData old = entry[kCfg];
        // A sync merges changes into the stored table and passes that same table back in.
        // Comparing with the new one keeps it from being emptied just before it is stored again.
        if (!old.IsNull() && old != newCfgJs) {
            // The facade must never hand out the old object once it is replaced or emptied.
            GameCFG::configBuff.erase(cfgName);
            // Emptying in place also reaches code that still holds the old object, so it cannot go
            // on reading outdated values. The test looks the name up in the table list, which is
            // why it runs before the entry is removed.
            if (CaseDirectCFG(cfgName) && IsObject(old)) old.ClearForceNoClear();
        }
    }
    // Removes the cached text along with the table, so text belonging to the previous table does
    // not survive a replacement.
    if (IsObject(entry)) entry.Clear();
    branch.Remove(cfgName);
}

void Configures::SetCfgToTotal(const std::string& cfgName, JsonData table, bool toDisk) {
    ClearCfgFromLocal(cfgName, table);
    ResetCfgSaveJs(cfgName);
    // Storing null is a removal from memory only: the entry just created is taken out again, and
    // the cache file is neither deleted nor rewritten.
    if (table.IsNull()) {
        Branch().Remove(cfgName);
        return;
    }
    // Only a store that also writes the file lifts the mark, because that write replaces the text
    // that failed to parse.
    if (toDisk) brokenCfgs_.erase(cfgName);
    if (!table.noClear()) table.SetNoClear(true, 99);
    Entry(cfgName).SetJsonData(kCfg, table);
    if (!toDisk) return;
    Logger::Info("save " + GetCfgFullPath(cfgName));
    if (cfgName == "genCon" && table.ContainsKey("ver")) {
        // The no-clear flag is lifted for the removal and set again afterwards. The text is made
        // after that, so the file has no "ver"; callers that need the version must read it before
        // storing.
        table.SetNoClear(false, 99);
        table.Remove("ver");
        table.SetNoClear(true, 99);
    }
    WriteCFGToDisk(cfgName, table.ToJson());
}

void Configures::WriteCFGToDisk(const std::string& cfgName, std::string text) {
    if (!CheckCfgName(cfgName)) return;
    // The folder is fixed now, so a change of language before the write does not send the table to
    // another folder.
    const std::string dir = GetCfgLangDir();
    std::vector<PendingWrite>& pending = Pending();
    // Only the latest text of a table waits. With A and B queued, storing A again leaves B
    // followed by the new A.
    std::erase_if(pending, [&](const PendingWrite& w) { return w.dir == dir && w.name == cfgName; });
    pending.push_back(PendingWrite{dir, cfgName, std::move(text)});
    // One routine drains the queue. If it is already running it will reach the new element, so a
    // second one is not started. The flag goes up before the start, so it is already set when the
    // routine first runs.
    if (Flushing()) return;
    Flushing() = true;
    platform::RoutineHost::Persistent().Start(WriteCFGToDiskIE()).Detach();
}

size_t Configures::PendingDiskWrites() {
    return Pending().size();
}

void Configures::SetCfgJsonStringToTotal(const std::string& cfgName, const std::string& jsonString) {
    ResetCfgSaveJs(cfgName);
    Entry(cfgName).SetString(kJsonString, jsonString);
}

std::optional<std::string> Configures::TextFromLocal(const std::string& cfgName, bool readDiskIfNull) {
    if (CaseRepEmpty(cfgName)) {
        // Called for its side effect: it fills repEmptyText_ if no one has asked for the empty
        // table yet.
        RepEmptyCFG();
        return repEmptyText_;
    }
    JsonData entry = Entry(cfgName);
    if (IsObject(entry) && entry.ContainsKey(kJsonString)) {
        JsonData text = entry[kJsonString];
        // Empty text stands for "nothing cached". A sync stores "" after changing a table so that
        // this test fails for it.
        if (!text.IsNull() && text.IsString() && !text.GetString().View().empty())
            return std::string(text.GetString().View());
    }
    if (!readDiskIfNull) return std::nullopt;
    std::optional<std::string> text = ReadCfgFile(cfgName);
    if (!text || text->empty()) return std::nullopt;
    // Only the text is cached, without parsing it, so a later read of the table itself still goes
    // through GetCfgFromDisk.
    SetCfgJsonStringToTotal(cfgName, *text);
    return text;
}

std::optional<std::string> Configures::GetCfgJsonStringFromLocal(const std::string& cfgName,
                                                                 bool readDiskIfNull) {
    if (!bufferInitComplete) return std::nullopt;
    return TextFromLocal(cfgName, readDiskIfNull);
}

std::optional<std::vector<uint8_t>> Configures::GetCfgJsonByteStringFromLocal(const std::string& cfgName,
                                                                              bool readDiskIfNull) {
    std::optional<std::string> text = TextFromLocal(cfgName, readDiskIfNull);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

// ---- debug-only tables

void Configures::SetDebugCfgWorked(bool worked) {
    caseDebugCfgWorked = worked;
    RefreshRepEmptyCFGList();
}

void Configures::RefreshRepEmptyCFGList() {
    // Emptied before the list is read, so a substitution left from the previous run cannot replace
    // the list itself with the empty table.
    repEmptyDict.clear();
    JsonData list = GetCfgFromTotal(ALL_CFG_LIST);
    if (!IsObject(list)) return;
    for (const auto& member : list.Members()) {
        const std::string name(member.key.View());
        // Tables without this member never enter the dictionary and are read normally, whatever
        // the debug switch says.
        if (name == "ver" || !IsObject(member.value) || !member.value.ContainsKey("loginDms_w")) continue;
        JsonData dms = member.value["loginDms_w"];
        // Enabled needs both a non-empty array and the switch. With the switch on, [3] gives 1 and
        // [] gives 0; with it off both give 0 and read as the empty table.
        const bool enabled = !dms.IsNull() && dms.IsArray() && dms.Count() > 0 && caseDebugCfgWorked;
        repEmptyDict[name] = enabled ? 1 : 0;
        Logger::Info(name + " 是否生效 = " + (enabled ? "True" : "False"));
    }
}

void Configures::ResetForTests() {
    totalCfgs = JsonData(nullptr);
    language = "simplified";
    cfgSourceStyle = CfgSourceStyle::unset;
    APP_VER = "1.0.0";
    EXTRA_VER = "1.0.0";
    GET_CFG_TO_CLIENT_PHP.clear();
    cfgUpdateEnable = true;
    settingInited = false;
    webPhpUpInited = false;
    bufferInitComplete = false;
    caseDebugCfgWorked = false;
    running = false;
    defaultCfgStyle = 1;
    // A fresh object rather than a clear, so a holder of the previous body does not share members
    // with the new one.
    rfChgBody = JsonData::NewObject();
    rfCfgArr.clear();
    repEmptyDict.clear();
    sw = platform::Stopwatch();
    repEmptyCfg_ = JsonData(nullptr);
    repEmptyText_.clear();
    brokenCfgs_.clear();
    Pending().clear();
    Flushing() = false;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"Configures.ResetForTests", [] { Configures::ResetForTests(); }};
}  // namespace

}  // namespace tez
