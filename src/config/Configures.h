// The configuration store: every table (a JSON object with an int "ver") of one language, kept
// in memory once read and cached as a JSON text file under "Cfgs_v123/<language>/" with its check
// value (a file that does not match it reads as missing and is sent with -1), rebuilt
// from the built-in pack when the cache does not fit this build, and kept in step with the
// configuration server by version. Every sync ends with exactly one "GAME_CONFIGS_REFRESHED"
// event, also after a failure. Everything else reads tables through GameCFG. Main thread only.
//
// A table name becomes a file name only when it matches [A-Za-z0-9_]{1,64}; any other name is
// refused (logged), whether it comes from the server, the versions record or a merge rule.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Stopwatch.h"

namespace tez {

enum class CfgSourceStyle : int32_t {
    unset = -1,
    WebPhpConfigure = 0,
    ResourceConfig = 1,
    AddressableConfig = 2
};

class Configures {
  public:
    using JsonData = TezJson::JsonData;

    static inline const std::string GAME_CONFIGS_REFRESHED = "GAME_CONFIGS_REFRESHED";
    static inline const std::string GAME_CONFIGS_REFRESHED_ERROR = "GAME_CONFIGS_REFRESHED_ERROR";
    static inline const std::string ALL_CFG_LIST = "allCfgList";
    static inline const std::string CFG_VERS = "___cfgVers";
    static constexpr int32_t CODE_VERSION = 1;
    static inline const std::string local_cfg_buffer_ver = "1.0.1";
    static inline const std::string basicCfgName = "configures";

    // language -> (table name -> {"cfg": table, "jsonString": cached text, "" when none}).
    static inline ProgramState<JsonData> totalCfgs{"Configures.totalCfgs", nullptr};
    static inline ProgramState<std::string> language{"Configures.language", "simplified"};
    static inline ProgramState<CfgSourceStyle> cfgSourceStyle{"Configures.cfgSourceStyle",
                                                              CfgSourceStyle::unset};
    static inline ProgramState<std::string> APP_VER{"Configures.APP_VER", "1.0.0"};
    static inline ProgramState<std::string> EXTRA_VER{"Configures.EXTRA_VER", "1.0.0"};
    static inline ProgramState<std::string> GET_CFG_TO_CLIENT_PHP{"Configures.GET_CFG_TO_CLIENT_PHP"};
    static inline ProgramState<bool> cfgUpdateEnable{"Configures.cfgUpdateEnable", true};
    static inline ProgramState<bool> settingInited{"Configures.settingInited", false};
    static inline ProgramState<bool> webPhpUpInited{"Configures.webPhpUpInited", false};
    // Until the cache check has ended every read yields none.
    static inline ProgramState<bool> bufferInitComplete{"Configures.bufferInitComplete", false};
    static inline ProgramState<bool> caseDebugCfgWorked{"Configures.caseDebugCfgWorked", false};
    static inline ProgramState<bool> running{"Configures.running", false};
    static inline ProgramState<int32_t> defaultCfgStyle{"Configures.defaultCfgStyle", 1};
    // Names changed by the current sync, each mapped to 1: the body of the completion event,
    // emptied right after it.
    static inline JsonData rfChgBody = JsonData::NewObject();  // kept: renewed by the reset below
    // A new object, since a copy of the first would share its members.
    static inline StateReset rfChgBodyReset{"Configures.rfChgBody",
                                            [] { rfChgBody = JsonData::NewObject(); }};
    static inline ProgramState<std::vector<std::string>> rfCfgArr{"Configures.rfCfgArr"};
    // Debug-only tables: 1 enabled, 0 read as the shared empty table.
    static inline ProgramState<std::unordered_map<std::string, int32_t>> repEmptyDict{
        "Configures.repEmptyDict"};
    static inline ProgramState<platform::Stopwatch> sw{"Configures.sw"};

    // A follow-up sync for tables the device lacks is sent at most this many times in a row;
    // a server that keeps answering with change lists must not hold the completion back.
    static constexpr int kMaxFollowUps = 5;
    // A sync answer longer than this is refused by the HTTP layer (the whole table set of the
    // game is a few MB).
    static constexpr int64_t kMaxSyncAnswerBytes = 32 * 1024 * 1024;
    // An answer naming more tables than this is refused whole: nothing of it is stored.
    static constexpr size_t kMaxTablesPerAnswer = 2000;
    // Table files are written one frame after they were stored, at most this many a frame, each
    // batch as one group with one write of the check record.
    static constexpr size_t kTablesWrittenPerFrame = 128;
    // Table files stored and not yet written.
    static size_t PendingDiskWrites();

    // Called when the store can be read (true), or when the rebuild from the pack failed (false).
    using Done = std::function<void(bool ok)>;

    static void InitConfigSetting(CfgSourceStyle style, std::string lang, std::string appVersion,
                                  std::string extVersion);
    static void SetWebPhpUpdate(bool updateEnable, std::string fullPhp);
    // Cache check and rebuild from the built-in pack.
    static void InitBuffConfigures(Done callback);
    // Starts a sync; cfgStyle 1 asks for the released tables, 0 for the latest ones.
    static void ReqCfgsFromPhpSrv(int32_t cfgStyle);
    static void ForceRefreshConfigures();
    static void SetDebugCfgWorked(bool worked);

    // The stored table (read from its cache file on first use), or null.
    static JsonData GetCfgFromTotal(const std::string& cfgName);
    static std::optional<std::string> GetCfgJsonStringFromLocal(const std::string& cfgName,
                                                                bool readDiskIfNull);
    static std::optional<std::vector<uint8_t>> GetCfgJsonByteStringFromLocal(const std::string& cfgName,
                                                                             bool readDiskIfNull);
    // Stores the table (null removes it); with toDisk its text is written one frame later.
    static void SetCfgToTotal(const std::string& cfgName, JsonData table, bool toDisk);
    static void SetCfgJsonStringToTotal(const std::string& cfgName, const std::string& jsonString);
    // Forgets the stored table; a direct table other than newCfgJs is emptied in place.
    static void ClearCfgFromLocal(const std::string& cfgName, const JsonData& newCfgJs);
    static bool CaseRepEmpty(const std::string& cfgName);
    // The name is a key of "allCfgList".
    static bool CaseDirectCFG(const std::string& cfgId);
    // The shared empty table {"ver":0}.
    static JsonData RepEmptyCFG();

    // Persistent data folder + "Cfgs_v123/" + (langKey, or `language` when empty) + "/".
    static std::string GetCfgLangDir(const std::string& langKey = "");
    static std::string GetCfgFullName(const std::string& cfgName);
    static std::string GetCfgFullPath(const std::string& cfgName, const std::string& langKey = "");
    // True for a name that may become a cache file name; other names are logged and refused.
    static bool CheckCfgName(std::string_view cfgName);
    // The member name of the style as the settings store records it ("WebPhpConfigure").
    static std::string StyleName(CfgSourceStyle style);

    // Rebuild test and rebuild, kept by the built-in pack's code with this store's settings.
    static bool CaseOverrideClientVersion();
    static void Do_WebPhpInitBuffer(Done callback);
    static void SetNewClientVersion();

    // Back to the initial state: nothing stored, no settings, nothing inited.
    static void ResetForTests();

  private:
    static bool CheckInitSetting();
    static bool CheckSetWebPhpUpdate();
    static void Do_PhpCfgUpdate(int32_t cfgStyle, int followUps);
    static void WebCfgsRequestComplete(bool err, const JsonData& reply, int followUps);
    static void ApplyReply(const JsonData& reply, int followUps);
    static void NormalCfgsRefreshComplete(JsonData body);
    static void RaiseError();
    static void RefreshRepEmptyCFGList();
    // Algorithm of GetCfgFromTotal without the debug-only substitution.
    static JsonData GetStoredCfg(const std::string& cfgName);
    static JsonData GetCfgFromDisk(const std::string& cfgName);
    // The cache file's text, or none when missing, unreadable, damaged or the name is refused.
    static std::optional<std::string> ReadCfgFile(const std::string& cfgName);
    // The cache file is there, matches its check value and is framed as a table.
    static bool CfgFileUsable(const std::string& cfgName);
    static JsonData Branch();
    static JsonData Entry(const std::string& cfgName);
    static void ResetCfgSaveJs(const std::string& cfgName);
    static void WriteCFGToDisk(const std::string& cfgName, std::string text);
    static std::optional<std::string> TextFromLocal(const std::string& cfgName, bool readDiskIfNull);
    static std::string Ms();

    // Tables whose cache file failed to parse in this run: sent with -1 until stored again.
    static inline ProgramState<std::unordered_set<std::string>> brokenCfgs_{"Configures.brokenCfgs_"};
    static inline ProgramState<JsonData> repEmptyCfg_{"Configures.repEmptyCfg_", nullptr};
    static inline ProgramState<std::string> repEmptyText_{"Configures.repEmptyText_"};
};

}  // namespace tez
