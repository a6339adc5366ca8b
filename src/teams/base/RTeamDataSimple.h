// The simple team records of the world map and the arena, as the role-data system starts and
// disposes it. Its least form records the data-service steps (LeastDataService) and turns an
// arena simple team into a battle team; the arena's team editing comes with its subsystem. Main
// thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "roledata/LeastDataService.h"

namespace tez {

class RTeamDataSimple : public LeastDataService<RTeamDataSimple> {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr std::string_view NAME = "RTeamDataSimple";
    // Raised (no data) when the role-data strings that hold the arena teams change.
    static constexpr std::string_view PVP_SIMPLE_TEAM_OBJ_CHANGE = "PVP_SIMPLE_TEAM_OBJ_CHANGE";

    // The battle team JSON of a simple team {"gen_ids", "star_id", "doctor_id"}: its general ids
    // in order (empty entries skipped) with its king-sign general and doctor; null for none.
    static JsonData GetTeamDataJsonFromSimpleTeamObj(const JsonData& simpleTeam);

    // WarDataUtils.GetTeamJson(genIds, kingId, doctorId, "") of the battle engine, which sits above
    // this library; installed by the engine's registration. Default: no team.
    static inline ServiceHook<JsonData(const std::vector<std::string>& genIds, const std::string& kingId,
                                       const std::string& doctorId)>
        teamJson{"RTeamDataSimple.teamJson", [](const std::vector<std::string>&, const std::string&,
                                                const std::string&) { return JsonData(nullptr); }};

    // A deep copy of the first arena team {"gen_ids", "star_id", "doctor_id"}; null for none.
    static JsonData GetFirstSimpleTeamObjClone();
    // Opens the arena team editor "PvpTeamEditMod" on arena team index.
    static void GotoEditSimpleTeamObj(int index);

    // The editor hook's default, declared before it.
    static void NoTeamEditor(int index);
    // The first arena team as the arena's role-data reader keeps it, which sits in the arena
    // subsystem. Default: none.
    static inline ServiceHook<JsonData()> firstSimpleTeamObj{"RTeamDataSimple.firstSimpleTeamObj",
                                                             [] { return JsonData(nullptr); }};
    // The arena team editor's opening. Default: a warning that it cannot open.
    static inline ServiceHook<void(int index)> gotoEditSimpleTeamObj{"RTeamDataSimple.gotoEditSimpleTeamObj",
                                                                     &NoTeamEditor};

  private:
    friend class DataExtendSingleton<RTeamDataSimple>;
    RTeamDataSimple() = default;
};

}  // namespace tez
