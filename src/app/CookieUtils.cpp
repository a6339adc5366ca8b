#include "app/CookieUtils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <thread>
#include <vector>

#include "app/CookieValueKey.h"
#include "app/FileOpUtils.h"
#include "app/GameTime.h"
#include "app/TimeTaskManager.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"
#include "login/base/AccountCls.h"
#include "platform/frame/Engine.h"
#include "platform/io/SecureStore.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonType;
using TezJson::StpKeys;

namespace {

// Protected-storage entry of an account's saved password; the account name is not secret.
std::string PwdEntry(const std::string& account) {
    return "cookie_account_pwd:" + account;
}

StpKeys* OneKey(std::string_view key) {
    return StpKeys::GetKeys(key);
}

// Pause, focus loss and quit write what is pending, so a killed process loses nothing marked.
struct LifecycleHooks {
    platform::Hook pause, focus, quit;
};
LifecycleHooks& Hooks() {
    static ProgramState<LifecycleHooks> hooks{"CookieUtils.hooks"};
    return hooks;
}

// Parses a settings file; missing, empty, unparsable or oversized text gives absent.
JsonData ParseFile(const std::string& path) {
    const std::optional<uint64_t> size = FileOpUtils::RegularFileSize(path);
    if (!size) return nullptr;
    if (*size > CookieUtils::kMaxFileBytes) {
        // Never read: no settings file of ours comes near this.
        Logger::Error("[CookieUtils] settings file " + path + " is " + std::to_string(*size) +
                      " bytes, more than " + std::to_string(CookieUtils::kMaxFileBytes) + ": not read");
        return nullptr;
    }
    auto text = FileOpUtils::SafeReadAllText(path);
    if (!text || text->empty()) return nullptr;
    try {
        return TezJson::JsonMapper::ToObject(*text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool HasVersion(const JsonData& obj) {
    if (!obj || !obj.IsObject()) return false;
    try {
        return JsonObjectUtils::GetInt(obj, "cookie_data_ver", 0) == CookieUtils::VERSION;
    } catch (const std::exception&) {
        return false;
    }
}

JsonData FreshObject() {
    JsonData obj = JsonData::NewObject();
    obj.SetInt("cookie_data_ver", CookieUtils::VERSION);
    return obj;
}

bool WriteObject(const std::string& path, const JsonData& obj) {
    try {
        FileOpUtils::RemoveFolderInPlaceOf(path);
    } catch (const std::exception& e) {
        Logger::Error("[CookieUtils] the folder in place of " + path + " cannot be removed: " + e.what());
    }
    // Readable by its owner only: it holds the player's accounts.
    return FileOpUtils::SafeWriteAllText(path, obj.ToJson(), 0600);
}

// The settings folder's lock, held while a file is read again and written, so that two
// processes never merge into the same old file. Advisory (flock): it goes with the process.
class FolderLock {
  public:
    explicit FolderLock(const std::string& file) {
        const std::string path = (std::filesystem::path(file).parent_path() / ".settings.lock").string();
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        // A write holds it for milliseconds; one held far longer belongs to a process that hangs.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                Logger::Warning("[CookieUtils] the settings lock " + path +
                                " is held too long: writing without it");
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_ = -1;
};

std::string Text(const JsonData& v) {
    return v ? v.ToJson() : "null";
}

// Puts into `disk` what `ours` changed since `saved`, key by key: objects on both sides are
// merged member by member, anything else replaces (or removes) the other's value.
void ApplyChanges(const JsonData& saved, const JsonData& ours, JsonData disk) {
    auto member = [](const JsonData& obj, std::string_view key, bool& present) {
        present = obj.ContainsKey(key);
        return present ? obj[key] : JsonData(nullptr);
    };
    auto apply = [&](std::string_view key) {
        bool inSaved = false, inOurs = false, onDisk = false;
        const JsonData before = member(saved, key, inSaved);
        const JsonData now = member(ours, key, inOurs);
        const JsonData there = member(disk, key, onDisk);
        if (inSaved && inOurs && before && now && before.IsObject() && now.IsObject() && there &&
            there.IsObject()) {
            ApplyChanges(before, now, there);
        } else if (inSaved != inOurs || Text(before) != Text(now)) {
            if (inOurs)
                disk.SetJsonData(key, JsonObjectUtils::Clone(now));
            else
                disk.Remove(key);
        }
    };
    for (const auto& m : ours.Members()) apply(m.key.View());
    for (const auto& m : saved.Members())
        if (!ours.ContainsKey(m.key.View())) apply(m.key.View());
}

// Writes `ours` to `path` with what other processes wrote there since `saved` was taken; once
// written, `saved` becomes what this process has now (a failed write's changes stay pending).
void WriteMerged(const std::string& path, const JsonData& ours, JsonData& saved) {
    FolderLock lock(path);
    JsonData disk = ParseFile(path);
    bool written = false;
    if (HasVersion(disk) && saved && saved.IsObject()) {
        ApplyChanges(saved, ours, disk);
        written = WriteObject(path, disk);
    } else {
        written = WriteObject(path, ours);
    }
    if (written) saved = JsonObjectUtils::Clone(ours);
}

}  // namespace

// ---- identities

std::string CookieUtils::curAccID() {
    return AccountCls::openid.empty() ? "unset" : AccountCls::openid.Get();
}

std::string CookieUtils::curRoleID() {
    return AccountCls::current_role_id.empty() ? "unset" : AccountCls::current_role_id.Get();
}

// ---- scope objects

JsonData CookieUtils::GetObjTypeJsonData(int32_t objType) {
    switch (objType) {
        case OBJ_TYPE_BASIC:
            return _saveBasicObj ? _saveBasicObj : ReadBasicObjFromDisk(nullptr);
        case OBJ_TYPE_CURRENT_ACCOUNT:
        case OBJ_TYPE_CURRENT_RID: {
            std::string accId = curAccID();
            if (!_saveAccObj || _saveAccObj_accID != accId) ReadAccObjFromDisk(accId);
            if (objType == OBJ_TYPE_CURRENT_ACCOUNT) return _saveAccObj;
            // Creating the role's place does not mark the file.
            if (!_saveAccObj.ContainsKey("ridObjs") || !_saveAccObj["ridObjs"] ||
                !_saveAccObj["ridObjs"].IsObject())
                _saveAccObj.SetJsonData("ridObjs", JsonData::NewObject());
            JsonData rids = _saveAccObj["ridObjs"];
            std::string roleId = curRoleID();
            if (!rids.ContainsKey(roleId) || !rids[roleId] || !rids[roleId].IsObject())
                rids.SetJsonData(roleId, JsonData::NewObject());
            return rids[roleId];
        }
        case OBJ_TYPE_SHORT:
            if (!_ShortObj) _ShortObj = JsonData::NewObject();
            return _ShortObj;
        default:
            return nullptr;
    }
}

JsonData CookieUtils::GetObjTypeValue(int32_t objType, StpKeys* path, const JsonData& def) {
    JsonData obj = GetObjTypeJsonData(objType);
    JsonData leaf(nullptr);
    if (obj) {
        leaf = JsonObjectUtils::GetStpChild(obj, path);
    } else {
        StpKeys::DisKeys(path);
    }
    return leaf ? leaf : def;
}

void CookieUtils::SetObjTypeVal(int32_t objType, StpKeys* path, const JsonData& val) {
    JsonData obj = GetObjTypeJsonData(objType);
    if (!obj) {
        StpKeys::DisKeys(path);
        return;
    }
    try {
        if (val) {
            JsonObjectUtils::SetKeysChild(obj, path, val);
        } else {
            JsonObjectUtils::DeleteKeysChild(obj, path);
        }
    } catch (const InvalidOperationException&) {
        // The path runs through a member that is not an object: the write is ignored.
        return;
    }
    // A store used before the device object was loaded still needs its writer.
    InitEvt();
    if (objType == OBJ_TYPE_BASIC) {
        _saveBasicObj_rfNextFrame = true;
        flush = true;
    } else if (objType == OBJ_TYPE_CURRENT_ACCOUNT || objType == OBJ_TYPE_CURRENT_RID) {
        _saveAccObj_rfNextFrame = true;
        flush = true;
    }
}

JsonData CookieUtils::ScopeValue(int32_t objType, std::string_view key, const JsonData& def) {
    return GetObjTypeValue(objType, OneKey(key), def);
}

// ---- typed access

#define TEZ_COOKIE_SCOPE(Name, Scope)                                           \
    void CookieUtils::Set##Name##Val(std::string_view key, const JsonData& v) { \
        SetObjTypeVal(Scope, OneKey(key), v);                                   \
    }                                                                           \
    void CookieUtils::Set##Name##Val(StpKeys* path, const JsonData& v) {        \
        SetObjTypeVal(Scope, path, v);                                          \
    }                                                                           \
    int32_t CookieUtils::Get##Name##Int(std::string_view key, int32_t def) {    \
        return Get##Name##Int(OneKey(key), def);                                \
    }                                                                           \
    int32_t CookieUtils::Get##Name##Int(StpKeys* path, int32_t def) {           \
        JsonData v = GetObjTypeValue(Scope, path, nullptr);                     \
        return v ? v.ToInt() : def;                                             \
    }                                                                           \
    double CookieUtils::Get##Name##Double(std::string_view key, double def) {   \
        return Get##Name##Double(OneKey(key), def);                             \
    }                                                                           \
    double CookieUtils::Get##Name##Double(StpKeys* path, double def) {          \
        JsonData v = GetObjTypeValue(Scope, path, nullptr);                     \
        return v ? v.ToDouble() : def;                                          \
    }

TEZ_COOKIE_SCOPE(Base, OBJ_TYPE_BASIC)
TEZ_COOKIE_SCOPE(Account, OBJ_TYPE_CURRENT_ACCOUNT)
TEZ_COOKIE_SCOPE(Role, OBJ_TYPE_CURRENT_RID)
TEZ_COOKIE_SCOPE(Short, OBJ_TYPE_SHORT)
#undef TEZ_COOKIE_SCOPE

namespace {

std::string ExplicitText(const JsonData& v, const std::optional<std::string>& def) {
    if (v) return v.ToText();
    return def.value_or("");
}

std::optional<std::string> TextForm(const JsonData& v, const std::optional<std::string>& def) {
    if (v) return v.ToString();
    return def;
}

}  // namespace

std::string CookieUtils::GetBaseString(std::string_view key, std::optional<std::string> def) {
    return GetBaseString(OneKey(key), std::move(def));
}
std::string CookieUtils::GetBaseString(StpKeys* path, std::optional<std::string> def) {
    return ExplicitText(GetObjTypeValue(OBJ_TYPE_BASIC, path, nullptr), def);
}
std::string CookieUtils::GetAccountString(std::string_view key, std::optional<std::string> def) {
    return GetAccountString(OneKey(key), std::move(def));
}
std::string CookieUtils::GetAccountString(StpKeys* path, std::optional<std::string> def) {
    return ExplicitText(GetObjTypeValue(OBJ_TYPE_CURRENT_ACCOUNT, path, nullptr), def);
}
std::optional<std::string> CookieUtils::GetRoleString(std::string_view key, std::optional<std::string> def) {
    return GetRoleString(OneKey(key), std::move(def));
}
std::optional<std::string> CookieUtils::GetRoleString(StpKeys* path, std::optional<std::string> def) {
    return TextForm(GetObjTypeValue(OBJ_TYPE_CURRENT_RID, path, nullptr), def);
}
std::optional<std::string> CookieUtils::GetShortString(std::string_view key, std::optional<std::string> def) {
    return GetShortString(OneKey(key), std::move(def));
}
std::optional<std::string> CookieUtils::GetShortString(StpKeys* path, std::optional<std::string> def) {
    return TextForm(GetObjTypeValue(OBJ_TYPE_SHORT, path, nullptr), def);
}

JsonData CookieUtils::GetBaseChild(std::string_view key) {
    return ScopeValue(OBJ_TYPE_BASIC, key, nullptr);
}
JsonData CookieUtils::GetBaseChild(StpKeys* path) {
    return GetObjTypeValue(OBJ_TYPE_BASIC, path, nullptr);
}
JsonData CookieUtils::GetAccountChild(std::string_view key) {
    return ScopeValue(OBJ_TYPE_CURRENT_ACCOUNT, key, nullptr);
}
JsonData CookieUtils::GetAccountChild(StpKeys* path) {
    return GetObjTypeValue(OBJ_TYPE_CURRENT_ACCOUNT, path, nullptr);
}
JsonData CookieUtils::GetRoleChild(std::string_view key) {
    return ScopeValue(OBJ_TYPE_CURRENT_RID, key, nullptr);
}
JsonData CookieUtils::GetRoleChild(StpKeys* path) {
    return GetObjTypeValue(OBJ_TYPE_CURRENT_RID, path, nullptr);
}

// ---- loading

JsonData CookieUtils::ReadBasicObjFromDisk(const std::function<void()>& initCompCall) {
    InitEvt();
    if (_saveBasicObj) {
        Logger::Warning("[Cookie] InitDataList _saveBasicObj Exist return");
        if (initCompCall) initCompCall();
        return _saveBasicObj;
    }
    Logger::Warning("[Cookie] InitDataList 00");
    JsonData obj = ParseFile(CookieValueKey::basicFileFullPath());
    // Taken before the moves below, so that they count as this process's changes.
    _savedBasicObj = HasVersion(obj) ? JsonObjectUtils::Clone(obj) : FreshObject();
    if (!obj) {
        // The older layout kept the device object under "basic" of one shared file.
        JsonData old = ParseFile(CookieValueKey::cookieFileFullPathOld());
        if (old && old.IsObject() && old.ContainsKey("basic") && old["basic"] && old["basic"].IsObject()) {
            obj = JsonObjectUtils::Clone(old["basic"]);
            obj.SetInt("cookie_data_ver", VERSION);
        }
    }
    if (!HasVersion(obj)) {
        obj = FreshObject();
        _saveBasicObj_rfNextFrame = true;
    }
    _saveBasicObj = obj;

    // Passwords saved in clear by an earlier version move to protected storage.
    JsonData accounts = obj.ContainsKey(accountKey) ? obj[accountKey] : JsonData(nullptr);
    if (accounts && accounts.IsObject()) {
        int moved = 0;
        for (const auto& member : accounts.Members()) {
            JsonData entry = member.value;
            if (!entry || !entry.IsObject() || !entry.ContainsKey("pwd")) continue;
            JsonData pwd = entry["pwd"];
            std::string account(member.key.View());
            if (pwd && !platform::SecureStore::Current().Put(PwdEntry(account), pwd.ToString()))
                Logger::Error("[Cookie] a saved password could not be moved to protected storage");
            entry.Remove("pwd");
            ++moved;
        }
        if (moved > 0) Flush(false);
    }
    if (initCompCall) initCompCall();
    return _saveBasicObj;
}

void CookieUtils::ReadAccObjFromDisk(const std::string& readAccID) {
    // What the previous account changed reaches its own file before another one is loaded.
    if (_saveAccObj && _saveAccObj_rfNextFrame && _saveAccObj_accID != readAccID) {
        _saveAccObj_rfNextFrame = false;
        WriteMerged(CookieValueKey::GetAccFileFullPath(_saveAccObj_accID), _saveAccObj, _savedAccObj);
    }
    _saveAccObj_accID = readAccID;
    _saveAccObj = nullptr;
    JsonData obj = ParseFile(CookieValueKey::GetAccFileFullPath(readAccID));
    _savedAccObj = HasVersion(obj) ? JsonObjectUtils::Clone(obj) : FreshObject();
    if (HasVersion(obj)) {
        _saveAccObj = obj;
        _saveAccObj_rfNextFrame = false;
    } else {
        _saveAccObj = FreshObject();
        _saveAccObj_rfNextFrame = true;
    }
}

void CookieUtils::ForceInitDataList(const std::function<void()>& initCompCall) {
    Logger::Warning("[Cookie] ForceInitDataList 000 ");
    ReadBasicObjFromDisk(initCompCall);
}

// ---- writing

void CookieUtils::InitEvt() {
    if (evt_exist) return;
    evt_exist = true;
    // A static function, taken away by identity in DisEvt.
    TimeTaskManager::AddFrameEvent(WriteLoopFunc).Release();
    auto& hooks = Hooks();
    hooks.pause = platform::Engine::AddPauseListener([](bool paused) {
        if (paused) Flush(true);
    });
    hooks.focus = platform::Engine::AddFocusListener([](bool focused) {
        if (!focused) Flush(true);
    });
    hooks.quit = platform::Engine::AddQuitListener([] { Flush(true); });
}

void CookieUtils::DisposeEvt() {
    if (!evt_exist) return;
    evt_exist = false;
    TimeTaskManager::RemoveFrameEvent(WriteLoopFunc);
    Hooks() = LifecycleHooks{};
}

void CookieUtils::WriteLoopFunc() {
    if (!evt_exist || !flush) return;
    flush = false;
    WriteCookieJsonData();
}

void CookieUtils::WriteCookieJsonData() {
    if (_saveBasicObj_rfNextFrame) {
        _saveBasicObj_rfNextFrame = false;
        if (_saveBasicObj) {
            Logger::Warning("[Cookie] WriteCookie _saveBasicObj === 01");
            WriteMerged(CookieValueKey::basicFileFullPath(), _saveBasicObj, _savedBasicObj);
        }
    }
    if (_saveAccObj_rfNextFrame) {
        _saveAccObj_rfNextFrame = false;
        if (_saveAccObj) {
            Logger::Warning("[Cookie] WriteCookie _saveAccObj === 01 _saveAccObj_accID = " +
                            _saveAccObj_accID + " curAccID = " + curAccID());
            WriteMerged(CookieValueKey::GetAccFileFullPath(_saveAccObj_accID), _saveAccObj, _savedAccObj);
        }
    }
}

void CookieUtils::Flush(bool force) {
    if (_saveBasicObj) _saveBasicObj_rfNextFrame = true;
    if (_saveAccObj) _saveAccObj_rfNextFrame = true;
    flush = true;
    if (force) WriteCookieJsonData();
}

void CookieUtils::DisposeShortObj() {
    if (_ShortObj) _ShortObj.Clear();
}

// ---- accounts and roles

JsonData CookieUtils::GetAllAccounts() {
    JsonData basic = GetObjTypeJsonData(OBJ_TYPE_BASIC);
    if (!basic.ContainsKey(accountKey) || !basic[accountKey] || !basic[accountKey].IsObject())
        basic.SetJsonData(accountKey, JsonData::NewObject());
    return basic[accountKey];
}

void CookieUtils::SaveAccount(const std::string& account, const std::string& pwd) {
    if (account.empty()) return;
    JsonData accounts = GetAllAccounts();
    if (!accounts.ContainsKey(account) || !accounts[account] || !accounts[account].IsObject())
        accounts.SetJsonData(account, JsonData::NewObject());
    JsonData entry = accounts[account];
    entry.SetString("account", account);
    entry.SetInt64("time", GameTime::GetTimestamp());
    if (entry.ContainsKey("pwd")) entry.Remove("pwd");
    auto& store = platform::SecureStore::Current();
    if (pwd.empty() ? !store.Remove(PwdEntry(account)) : !store.Put(PwdEntry(account), pwd))
        Logger::Error("[Cookie] the password of a saved account could not be stored");
    SetBaseVal(accountKey, accounts);
}

std::string CookieUtils::GetAccountPwd(const std::string& account) {
    return platform::SecureStore::Current().Get(PwdEntry(account)).value_or("");
}

void CookieUtils::DelAccount(const std::string& account) {
    JsonData accounts = GetAllAccounts();
    if (!accounts.ContainsKey(account)) return;
    accounts.Remove(account);
    platform::SecureStore::Current().Remove(PwdEntry(account));
    SetBaseVal(accountKey, accounts);
}

void CookieUtils::SetLastLoginAccountID(const std::string& accId) {
    SetBaseVal("accId_near_login", accId);
}

std::string CookieUtils::GetLastLoginAccountID() {
    return GetBaseString("accId_near_login", "");
}

void CookieUtils::SetLastLoginRoleID(const std::optional<std::string>& roleId) {
    SetAccountVal("role_id_near_login", roleId ? JsonData(*roleId) : JsonData(nullptr));
    SetAccountVal(StpKeys::GetKeys("lastLoginTimes", roleId ? *roleId : std::string()),
                  JsonData(static_cast<int64_t>(GameTime::GetTimestamp())));
}

std::string CookieUtils::GetLastLoginRoleID() {
    return GetAccountString("role_id_near_login", "");
}

int32_t CookieUtils::GetRoleIDLastLoginTimestamp(const std::string& roleId) {
    if (roleId.empty()) return 0;
    return GetAccountInt(StpKeys::GetKeys("lastLoginTimes", roleId), 0);
}

void CookieUtils::ResetForTests() {
    DisposeEvt();
    _saveBasicObj = nullptr;
    _savedBasicObj = nullptr;
    _savedAccObj = nullptr;
    _saveBasicObj_rfNextFrame = false;
    _saveAccObj = nullptr;
    _saveAccObj_accID.clear();
    _saveAccObj_rfNextFrame = false;
    _ShortObj = nullptr;
    flush = false;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"CookieUtils.ResetForTests", [] { CookieUtils::ResetForTests(); }};
}  // namespace

}  // namespace tez
