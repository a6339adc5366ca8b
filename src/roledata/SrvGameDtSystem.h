// The data service of what belongs to the game server rather than to the role: it starts and
// ends with the role-data system and owns the world's listener (SrvWorld), and keeps server-wide
// data by key path. The list of keys to fetch is empty, so in the running game only the life of
// SrvWorld and the store are in use. Main thread only.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class SrvGameDataKey {
  public:
    // The server-data keys to fetch: none.
    static inline const std::vector<std::string> SRV_GAME_DATA_LIST{};
};

class SrvGameDtSystem {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view NAME = "SrvGameDtSystem";
    static constexpr std::string_view SRV_WORLD_INIT_MAIN_DATA_COMPLETE = "SRV_WORLD_INIT_MAIN_DATA_COMPLETE";
    static constexpr std::string_view SRV_WORLD_INIT_MAIN_DATA_ERROR = "SRV_WORLD_INIT_MAIN_DATA_ERROR";
    static constexpr std::string_view SRV_MAIN_DATA_OVERRIDE = "SRV_MAIN_DATA_OVERRIDE";
    static constexpr std::string_view SRV_GAME_MAIN_DATA_GET_COMPLETE = "SRV_GAME_MAIN_DATA_GET_COMPLETE";
    static constexpr std::string_view SRV_GAME_MAIN_DATA_GET_ERROR = "SRV_GAME_MAIN_DATA_GET_ERROR";
    static constexpr std::string_view CMD_SRV_GAME_MAIN_DT_GET = "c2s_srv_game_main_dt_get";

    // The default send: a warning.
    static void DropCommand(std::string_view cmd);
    // Sends a command with its info object; the request classes install it. Default: the
    // command is dropped with a warning (no game connection).
    static inline ServiceHook<void(std::string_view cmd, const JsonData& info)> putCommand{
        "SrvGameDtSystem.putCommand",
        [](std::string_view cmd, const JsonData&) { SrvGameDtSystem::DropCommand(cmd); }};

    static inline ProgramState<bool> running{"SrvGameDtSystem.running", false};
    static inline ProgramState<bool> initSrvDataGetComplete{"SrvGameDtSystem.initSrvDataGetComplete", false};

    static void Init();
    static void Start() { Init(); }
    static void Dispose();

    // The server-wide data, by key path; an object.
    static JsonData& TotalSrvGameData();

    static bool CaseSrvInitDataGetComplete() { return initSrvDataGetComplete; }
    static void ForceSetSrvInitDataUnComplete() { initSrvDataGetComplete = false; }
    // Listens to the two answer events, then asks for the whole key list.
    static void PrepareSrvGameMainInitData();
    static void ReqSrvGameMainDtAnswerEvt(const std::string& evt, const std::any& body);
    // A deep copy of value under the path (missing objects on the way made), then the event
    // SRV_MAIN_DATA_OVERRIDE with the path (a std::vector<std::string>); an empty path only
    // raises the event.
    static void OverrideSrvMainDt(const std::vector<std::string>& path, const JsonData& value);

    // The info of "c2s_srv_game_main_dt_get": keys from the last of the list to the first.
    static JsonData SrvGameMainDtInfo(const std::vector<std::string>& keys, bool loginGetData);

    // Ends the service, stops listening and empties the server-wide data (the reset after each
    // test does this too).
    static void ResetForTests();
    static inline StateReset resetForTests{"SrvGameDtSystem.ResetForTests", &ResetForTests};
};

}  // namespace tez
