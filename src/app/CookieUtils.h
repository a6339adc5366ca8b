// The local settings store: one JSON object per scope (device, account, role, short), typed
// reads with defaults, writes by key or key path, and deferred writing of the changed files at
// the next scheduler tick (at most one write per file per tick). Also flushed at pause, focus
// loss and quit, and before another account's file is loaded. Saved account passwords live
// only in the platform's protected storage, never in these files. Several processes may share
// the files: a write takes the folder's lock, reads the file again and puts in only what this
// process changed since it last read or wrote it, so each key keeps its last writer's value and
// keys of the others stay. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/json/StpKeys.h"
#include "core/state/ProgramState.h"

namespace tez {

class CookieUtils {
  public:
    using JsonData = TezJson::JsonData;
    using StpKeys = TezJson::StpKeys;

    static constexpr int32_t OBJ_TYPE_BASIC = 0;
    static constexpr int32_t OBJ_TYPE_CURRENT_ACCOUNT = 1;
    static constexpr int32_t OBJ_TYPE_CURRENT_RID = 2;
    static constexpr int32_t OBJ_TYPE_ACCOUNTS = 3;
    static constexpr int32_t OBJ_TYPE_SHORT = 4;
    static constexpr int32_t VERSION = 2;
    // A settings file longer than this is not read (it reads as absent).
    static constexpr uint64_t kMaxFileBytes = 16 * 1024 * 1024;
    static inline const std::string accountKey = "accounts";

    // A write pass is requested for the next tick.
    static inline ProgramState<bool> flush{"CookieUtils.flush", false};

    // ---- typed access; a key is one member of the scope object, a path is walked from it.
    // Setting an absent value (nullptr) deletes the member.
    static void SetBaseVal(std::string_view key, const JsonData& v);
    static void SetBaseVal(StpKeys* path, const JsonData& v);
    static void SetAccountVal(std::string_view key, const JsonData& v);
    static void SetAccountVal(StpKeys* path, const JsonData& v);
    static void SetRoleVal(std::string_view key, const JsonData& v);
    static void SetRoleVal(StpKeys* path, const JsonData& v);
    static void SetShortVal(std::string_view key, const JsonData& v);
    static void SetShortVal(StpKeys* path, const JsonData& v);

    // The int conversion of the value; `def` when absent. Other kinds throw InvalidCastException.
    static int32_t GetBaseInt(std::string_view key, int32_t def);
    static int32_t GetBaseInt(StpKeys* path, int32_t def);
    static int32_t GetAccountInt(std::string_view key, int32_t def);
    static int32_t GetAccountInt(StpKeys* path, int32_t def);
    static int32_t GetRoleInt(std::string_view key, int32_t def);
    static int32_t GetRoleInt(StpKeys* path, int32_t def);
    static int32_t GetShortInt(std::string_view key, int32_t def);
    static int32_t GetShortInt(StpKeys* path, int32_t def);

    static double GetBaseDouble(std::string_view key, double def);
    static double GetBaseDouble(StpKeys* path, double def);
    static double GetAccountDouble(std::string_view key, double def);
    static double GetAccountDouble(StpKeys* path, double def);
    static double GetRoleDouble(std::string_view key, double def);
    static double GetRoleDouble(StpKeys* path, double def);
    static double GetShortDouble(std::string_view key, double def);
    static double GetShortDouble(StpKeys* path, double def);

    // Device and account: the explicit text conversion ("" when absent without a default; a
    // value that is not text throws).
    static std::string GetBaseString(std::string_view key, std::optional<std::string> def = std::nullopt);
    static std::string GetBaseString(StpKeys* path, std::optional<std::string> def = std::nullopt);
    static std::string GetAccountString(std::string_view key, std::optional<std::string> def = std::nullopt);
    static std::string GetAccountString(StpKeys* path, std::optional<std::string> def = std::nullopt);
    // Role and short: the value's text form (numbers in decimal); none when absent without a default.
    static std::optional<std::string> GetRoleString(std::string_view key,
                                                    std::optional<std::string> def = std::nullopt);
    static std::optional<std::string> GetRoleString(StpKeys* path,
                                                    std::optional<std::string> def = std::nullopt);
    static std::optional<std::string> GetShortString(std::string_view key,
                                                     std::optional<std::string> def = std::nullopt);
    static std::optional<std::string> GetShortString(StpKeys* path,
                                                     std::optional<std::string> def = std::nullopt);

    // The stored value itself (shared), or absent.
    static JsonData GetBaseChild(std::string_view key);
    static JsonData GetBaseChild(StpKeys* path);
    static JsonData GetAccountChild(std::string_view key);
    static JsonData GetAccountChild(StpKeys* path);
    static JsonData GetRoleChild(std::string_view key);
    static JsonData GetRoleChild(StpKeys* path);

    // ---- whole objects; direct changes in them are written after a Flush or a later setter.
    static JsonData basicObj() { return GetObjTypeJsonData(OBJ_TYPE_BASIC); }
    static JsonData currentRoleObj() { return GetObjTypeJsonData(OBJ_TYPE_CURRENT_RID); }
    static JsonData shortObj() { return GetObjTypeJsonData(OBJ_TYPE_SHORT); }
    static JsonData GetObjTypeJsonData(int32_t objType);
    static JsonData GetObjTypeValue(int32_t objType, StpKeys* path, const JsonData& def);
    static void SetObjTypeVal(int32_t objType, StpKeys* path, const JsonData& val);

    // Marks the loaded files and asks for a write pass; `force` writes at once.
    static void Flush(bool force);
    static void ForceInitDataList(const std::function<void()>& initCompCall);
    static void InitEvt();
    static void DisposeEvt();
    static void DisposeShortObj();
    static void Clean() { DisposeShortObj(); }

    // ---- accounts and roles
    static void SaveAccount(const std::string& account, const std::string& pwd);
    static std::string GetAccountPwd(const std::string& account);
    static void DelAccount(const std::string& account);
    static JsonData GetAllAccounts();
    static void SetLastLoginAccountID(const std::string& accId);
    static std::string GetLastLoginAccountID();
    // An absent id deletes "role_id_near_login".
    static void SetLastLoginRoleID(const std::optional<std::string>& roleId);
    static std::string GetLastLoginRoleID();
    static int32_t GetRoleIDLastLoginTimestamp(const std::string& roleId);

    // The identities that pick the account file and the role object ("unset" when empty).
    static std::string curAccID();
    static std::string curRoleID();

    // ---- loading and writing
    static JsonData ReadBasicObjFromDisk(const std::function<void()>& initCompCall);
    static void ReadAccObjFromDisk(const std::string& readAccID);
    // The frame callback: one write pass when requested.
    static void WriteLoopFunc();
    static void WriteCookieJsonData();

    static void ResetForTests();

  private:
    static JsonData ScopeValue(int32_t objType, std::string_view key, const JsonData& def);

    static inline ProgramState<JsonData> _saveBasicObj{"CookieUtils._saveBasicObj", nullptr};
    // The objects as this process last read or wrote them: what differs from them is its own.
    static inline ProgramState<JsonData> _savedBasicObj{"CookieUtils._savedBasicObj", nullptr};
    static inline ProgramState<JsonData> _savedAccObj{"CookieUtils._savedAccObj", nullptr};
    static inline ProgramState<bool> _saveBasicObj_rfNextFrame{"CookieUtils._saveBasicObj_rfNextFrame",
                                                               false};
    static inline ProgramState<JsonData> _saveAccObj{"CookieUtils._saveAccObj", nullptr};
    static inline ProgramState<std::string> _saveAccObj_accID{"CookieUtils._saveAccObj_accID"};
    static inline ProgramState<bool> _saveAccObj_rfNextFrame{"CookieUtils._saveAccObj_rfNextFrame", false};
    static inline ProgramState<JsonData> _ShortObj{"CookieUtils._ShortObj", nullptr};
    static inline ProgramState<bool> evt_exist{"CookieUtils.evt_exist", false};
};

}  // namespace tez
