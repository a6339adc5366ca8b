/*
 * Mirrors the role's data tree on disk, one JSON file per root key plus a counter file. The flush
 * calls queue only a folder and a file name; the content is taken from the live tree when the
 * record is written, so one record covers all changes made until then. Init starts the loop that
 * drains the queue, and Dispose stops it and writes the rest at once. Keys whose write failed are
 * remembered in unwrittenKeys_, which GetJsEncode consults when it builds the counter file.
 */
#include "roledata/readers/GameLocalData.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <utility>

#include "app/FileDir.h"
#include "app/FileManager.h"
#include "core/Logger.h"
#include "login/base/AccountCls.h"
#include "platform/io/AtomicFile.h"
#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"

namespace tez {

using TezJson::JsonData;

namespace {

// The role id becomes a folder name: only digits, so no separator or ".." reaches the path.
bool IsDecimalId(std::string_view id) {
    return !id.empty() && id.size() <= 20 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void GameLocalData::Init() {
    // A second call would otherwise start a second loop and lose the handle of the first.
    if (running) return;
    running = true;
    // Temporary files of writes a killed process left behind.
    const std::string dir = GetRIDDir();
    // With an error code, a folder that does not exist yet gives false instead of an exception.
    std::error_code ec;
    if (!dir.empty() && std::filesystem::is_directory(dir, ec)) platform::AtomicFile::RemoveLeftovers(dir);
    writeCor = RDataSystem::startRoutine(WriteLoop());
}

void GameLocalData::Dispose() {
    if (!running) return;
    running = false;
    // The loop is stopped first, then the queue is emptied without waiting for frames. Each record
    // carries its own folder, so this does not depend on the current role.
    writeCor.Stop();
    ForceWriteLocalFileList();
}

platform::Routine GameLocalData::WriteLoop() {
    co_await platform::NextFrame();
    while (true) {
        CheckWriteLocalFile();
        co_await platform::NextFrame();
    }
}

std::string GameLocalData::GetRIDDir(int32_t serverId, std::string_view roleId) {
    if (!IsDecimalId(roleId)) {
        // Remembers the last refused id, because the flush and read calls all pass here and would
        // repeat the error each time.
        if (refusedRole_ != roleId) {
            refusedRole_ = roleId;
            Logger::Error("GameLocalData: role id is no decimal number, no local cache: " +
                          std::string(roleId));
        }
        return {};
    }
    // Server 3 and role "1001" give "GameData/srv3/1001/" below the persistent folder.
    return FileDir::PERSISTENT_DATA_PATH_DIR() + "GameData/srv" + std::to_string(serverId) + "/" +
           std::string(roleId) + "/";
}

std::string GameLocalData::GetRIDDir() {
    const RoleCls* role = AccountCls::current_role();
    // Without a current role the empty id is refused, so the callers get "" and neither read nor
    // write.
    return role != nullptr ? GetRIDDir(role->server_id, role->role_id) : GetRIDDir(0, "");
}

JsonData GameLocalData::GetRIDDtValCountJsObj() {
    const std::string dir = GetRIDDir();
    JsonData js =
        dir.empty() ? JsonData(nullptr) : FileManager::ReadJson(dir, std::string(CHANG_TIMES_VALS), nullptr);
    if (js.IsNull() || !js.IsObject()) return JsonData::NewObject();
    return js;
}

JsonData GameLocalData::GetRIDChildData(std::string_view key) {
    const std::string dir = GetRIDDir();
    if (dir.empty()) return nullptr;
    return FileManager::ReadJson(dir, std::string(key), nullptr);
}

bool GameLocalData::IsRIDChildDataExist(std::string_view key) {
    const std::string dir = GetRIDDir();
    return !dir.empty() && FileManager::IsFileExist(dir, std::string(key));
}

void GameLocalData::SetRIDChildFlush(std::string_view key) {
    const std::string dir = GetRIDDir();
    if (!dir.empty()) WriteToLocalFile(dir, key, false);
}

void GameLocalData::SetRIDValCountFlush() {
    const std::string dir = GetRIDDir();
    if (!dir.empty()) WriteToLocalFile(dir, CHANG_TIMES_VALS, true);
}

// Queues a file unless it is already pending, in which case its record keeps its place. Only the
// first WaitWrLen entries are pending; those behind them are spent records kept for reuse.
void GameLocalData::WriteToLocalFile(const std::string& dir, std::string_view fileName, bool JsRemain) {
    for (int32_t i = WaitWrLen - 1; i >= 0; --i) {
        const GmLcDt::LcWtWrite& w = WaitWrVec[i];
        if (w.dir == dir && w.fileName == fileName) return;
    }
    if (static_cast<int32_t>(WaitWrVec.size()) <= WaitWrLen) WaitWrVec.emplace_back();
    GmLcDt::LcWtWrite& w = WaitWrVec[WaitWrLen];
    w.dir = dir;
    w.fileName = fileName;
    w.JsRemain = JsRemain;
    ++WaitWrLen;
}

// Takes one record out and writes it. From the pending list props, counter file, basic it writes
// basic, then props, then the counter file.
void GameLocalData::CheckWriteLocalFile() {
    if (WaitWrLen <= 0) return;
    // The newest key file first; a counter file waits until its folder has none pending.
    int32_t pick = WaitWrLen - 1;
    for (int32_t i = WaitWrLen - 1; i >= 0; --i) {
        if (!WaitWrVec[i].JsRemain) {
            pick = i;
            break;
        }
    }
    if (WaitWrVec[pick].JsRemain) {
        for (int32_t i = 0; i < WaitWrLen; ++i) {
            if (WaitWrVec[i].JsRemain) {
                pick = i;
                break;
            }
        }
    }
    // Moving the picked record to the end lets the count drop by one without shifting the others;
    // the swap may change their order.
    std::swap(WaitWrVec[pick], WaitWrVec[WaitWrLen - 1]);
    --WaitWrLen;
    // The record now lies in the first spare slot, which the next WriteToLocalFile overwrites.
    // WriteRecord must therefore not use it after queueing another file.
    WriteRecord(WaitWrVec[WaitWrLen]);
}

void GameLocalData::WriteRecord(const GmLcDt::LcWtWrite& record) {
    const JsonData content = GetJsEncode(record.fileName);
    // A key that the tree does not hold is dropped from the queue and its old file stays as it is.
    if (content.IsNull()) return;
    try {
        FileManager::WriteJson(record.dir, record.fileName, content);
        // A successful write lifts the mark, so the next counter file carries the key's real
        // counter again.
        if (!record.JsRemain) unwrittenKeys_.erase(record.fileName);
    } catch (const std::exception& e) {
        Logger::Error("GameLocalData: cache file not written " + record.dir + record.fileName + ": " +
                      e.what());
        // Only the first failure of a key queues the counter file; later ones find the mark
        // already set. A failed counter file is logged and not queued again, or
        // ForceWriteLocalFileList could loop forever.
        if (!record.JsRemain && unwrittenKeys_.insert(record.fileName).second) {
            // The counter file must not claim the new counter for the old file.
            WriteToLocalFile(record.dir, CHANG_TIMES_VALS, true);
        }
    }
}

void GameLocalData::ForceWriteLocalFileList() {
    while (WaitWrLen > 0) CheckWriteLocalFile();
}

JsonData GameLocalData::GetJsEncode(std::string_view name) {
    if (name == CHANG_TIMES_VALS) {
        const JsonData& counts = RDataSystem::RIDValTimeCount;
        if (counts.IsNull() || !counts.IsObject()) return nullptr;
        if (unwrittenKeys_.empty()) return counts;
        // The marks go into a copy, so the counters in memory keep their values: a failed key at 7
        // is written as -1 but stays 7 in RIDValTimeCount.
        JsonData copy = JsonData::NewObject();
        for (const auto& member : counts.Members()) {
            const bool unwritten = unwrittenKeys_.find(member.key.View()) != unwrittenKeys_.end();
            copy.SetJsonData(member.key.View(), unwritten ? JsonData(int64_t{-1}) : member.value);
        }
        return copy;
    }
    RoleDataClass& root = RoleDataClass::Instance();
    // The file name doubles as the property name in the root, which is either a map or a single
    // node.
    const DataProperty* p = root.GetProperty(name);
    if (p == nullptr) return nullptr;
    if (p->kind == DataPropertyKind::Map) {
        const auto& map = p->Ref<std::shared_ptr<DataDictionary>>(root);
        return map ? DataBase::GetDataDicJson(*map) : JsonData(nullptr);
    }
    const std::shared_ptr<DataBase> node = p->getNode(root);
    return node ? DataBase::GetDataBaseJson(*node) : JsonData(nullptr);
}

// Drops pending records without writing them, unlike Dispose.
void GameLocalData::ResetForTests() {
    running = false;
    writeCor.Stop();
    WaitWrVec.clear();
    WaitWrLen = 0;
    unwrittenKeys_.clear();
    refusedRole_.reset();
}

}  // namespace tez
