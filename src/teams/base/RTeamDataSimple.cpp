/*
 * Turns arena team records into battle teams and forwards what lies outside this library to hooks.
 * Until those are installed, the defaults give null teams and a logged warning.
 */
#include "teams/base/RTeamDataSimple.h"

#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonReads;

TezJson::JsonData RTeamDataSimple::GetTeamDataJsonFromSimpleTeamObj(const JsonData& simpleTeam) {
    if (simpleTeam.IsNull() || !simpleTeam.IsObject()) return JsonData(nullptr);
    std::vector<std::string> ids;
    // A missing or malformed list leaves ids empty; teamJson is still called, with the king and
    // doctor ids alone.
    const JsonData list = simpleTeam.ContainsKey("gen_ids") ? simpleTeam["gen_ids"] : JsonData(nullptr);
    if (!list.IsNull() && list.IsArray())
        for (const JsonData& id : list.Elements())
            if (std::string text = JsonReads::TextIfText(id); !text.empty()) ids.push_back(std::move(text));
    return teamJson(ids, JsonReads::TextIfText(simpleTeam, "star_id"),
                    JsonReads::TextIfText(simpleTeam, "doctor_id"));
}

TezJson::JsonData RTeamDataSimple::GetFirstSimpleTeamObjClone() {
    const JsonData team = firstSimpleTeamObj();
    // The copy lets the caller edit the team without changing the record that the hook handed out.
    return team.IsNull() ? JsonData(nullptr) : TezJson::JsonObjectUtils::Clone(team);
}

void RTeamDataSimple::GotoEditSimpleTeamObj(int index) {
    gotoEditSimpleTeamObj(index);
}

void RTeamDataSimple::NoTeamEditor(int index) {
    Logger::Warning("RTeamDataSimple: the arena team editor PvpTeamEditMod is not there, team " +
                    std::to_string(index) + " is not edited");
}

}  // namespace tez
