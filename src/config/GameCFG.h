// The one door through which the system reads configuration tables: a table by name (a stored
// table of Configures, or a merged table built by the "mergeConfig" rules), cached per name.
// Callers ask again at every use and keep no table across "GAME_CONFIGS_REFRESHED": the cache
// entries of changed and merged tables are dropped on that event, and a table the store replaces
// (and so empties in place) is dropped at once. Main thread only.
//
// Tests install tables without a server or files:
//     GameCFG::ResetForTests();                        // empty store and facade, store readable
//     GameCFG::SetConfigForTests("basic", basicTable); // stored in memory, then the refresh event
// SetConfigForTests stores through the store's own in-memory path (no disk write; the text form
// GetConfigJson gives is the table's JSON text) and raises "GAME_CONFIGS_REFRESHED" with
// {name: 1}, as a sync that changed that table would. A table never installed is looked for
// in the data folder: point platform::AppPaths at a temporary folder in such tests.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class GameCFG {
  public:
    // Set once the event listeners are registered.
    static inline ProgramState<bool> running{"GameCFG.running", false};
    // Every table handed out by GetConfig, by name.
    static inline ProgramState<std::unordered_map<std::string, TezJson::JsonData>> configBuff{
        "GameCFG.configBuff"};

    // The table (the store's own object, shared by every caller), or null when there is none.
    static TezJson::JsonData GetConfig(const std::string& cfgName);
    // As GetConfig, without the cache: the merged table or the stored table.
    static TezJson::JsonData GetConfig_NotNormalApi(const std::string& cfgName);
    // The table's JSON text from the store (the cache file's text), or none.
    static std::optional<std::string> GetConfigJson(const std::string& cfgName);
    // Drops every table whose "allCfgList" entry has no non-zero "keep".
    static void FreeMemory();

    // Once-only registration (and removal) of the "ApplicationEvent_LOGIN" and
    // "GAME_CONFIGS_REFRESHED" listeners under the owner "GameCFG".
    static void Init();
    static void Dispose();

    static void LoginEvent(const std::string& evtType, const std::any& body);
    // body: the changed-tables object {name: 1, ...} of a sync, or empty after a failed one.
    static void GameCFGCacheRefreshed(const std::string& evtType, const std::any& body);

    // Empties the facade, the merge state and the store, removes the listeners, and leaves the
    // store set up and readable (language "simplified", cache check done, no sync address).
    static void ResetForTests();
    // The store set up as a test's configuration expects it: read from the web, the buffer loaded.
    static void PrepareForTests();
    // Stores the table in memory (null removes it) and raises the refresh event for its name.
    static void SetConfigForTests(const std::string& cfgName, const TezJson::JsonData& table);
};

}  // namespace tez
