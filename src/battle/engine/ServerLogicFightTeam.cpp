// The test team of a stage started from the stage table: loading it from a team file and merging
// it into the stage's first side.
#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "battle/engine/ServerLogic.h"
#include "battle/engine/internal/OrderKeys.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"

namespace tez {

using battle::internal::Member;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

// The stage keeps copies: the loaded team serves every later start unchanged.
JsonData Copy(const JsonData& value) {
    return value.IsNull() ? JsonData(nullptr) : JsonObjectUtils::Clone(value);
}

// Appends copies of the generals; tid 1 marks the second party of the side.
void AppendGens(JsonData genList, const JsonData& gens, bool secondParty) {
    // A missing or non-array list adds nothing, so callers can pass on what Member gave them
    // without testing it first.
    if (gens.IsNull() || !gens.IsArray()) return;
    for (const JsonData& gen : gens.Elements()) {
        JsonData entry = Copy(gen);
        // The mark goes on the copy, so the loaded team stays without it; an entry that is not an
        // object is appended unmarked.
        if (secondParty && !entry.IsNull() && entry.IsObject()) entry.SetInt("tid", 1);
        genList.AddJsonData(entry);
    }
}

// The second party's doctor or king sign, with tid 1, under the side's "1" key.
void SetSecondPartyUnit(JsonData side, const JsonData& team2, std::string_view key) {
    // A key the second party lacks leaves whatever the side already has under the suffixed key.
    if (!team2.ContainsKey(key)) return;
    JsonData unit = Copy(team2[key]);
    if (!unit.IsNull() && unit.IsObject()) unit.SetInt("tid", 1);
    side.SetJsonData(std::string(key) + "1", unit);
}

}  // namespace

// Accepts two shapes of text: an object, which is kept whole in teamJson and whose genList becomes
// the general list, or a bare array, which becomes the list itself while teamJson stays null. Text
// that cannot be parsed leaves both null, and loadTeamDone is set all the same.
void ServerLogic::GetFightTeam(std::string_view txt) {
    teamGenListJson = nullptr;
    teamJson = nullptr;
    JsonData loaded(nullptr);
    try {
        loaded = TezJson::JsonMapper::ToObject(txt);
    } catch (const std::exception& e) {
        Logger::Error("test team unreadable ({0})", e.what());
    }
    teamGenListJson = loaded;
    if (!loaded.IsNull() && loaded.IsObject()) {
        teamJson = loaded;
        teamGenListJson = Member(loaded, "genList");
    }
    const std::string& ids = testStageSettings.testStageGenID;
    if (!ids.empty() && !teamGenListJson.IsNull() && teamGenListJson.IsArray()) {
        const auto idList = StringUtils::GetSplitArr(ids, ",", false);
        // The ids are handed out by position and the list is cut to the shorter length: with ids
        // "a,b" and three loaded generals, count is 2, two generals are rewritten and the third is
        // removed.
        const int count = std::min(static_cast<int>(idList->size()), teamGenListJson.Count());
        for (int i = 0; i < count; ++i) {
            JsonData gen = teamGenListJson[i];
            if (gen.IsNull() || !gen.IsObject()) continue;
            const std::string& id = (*idList)[i];
            gen.SetString("id", id);
            // Camp and adapt are looked up again because the values in the team file belong to the
            // id just replaced.
            gen.SetInt("camp", GenCFG::GetCamp(id));
            gen.SetInt("adapt", GenCFG::GetAdaptIndex(id));
            gen.SetDouble("attributeBonus", testStageSettings.testStageGenRatio);
        }
        while (teamGenListJson.Count() > count) teamGenListJson.RemoveAt(teamGenListJson.Count() - 1);
    }
    loadTeamDone = true;
}

void ServerLogic::MergeFightTeam(JsonData stage) {
    if (teamGenListJson.IsNull() && teamJson.IsNull()) return;
    if (stage.IsNull() || !stage.IsObject()) return;
    // A stage with isDemoStage 1 keeps its first side as it is.
    if (TezJson::JsonReads::ToIntIfKey(stage, "isDemoStage", 0) == 1) return;
    const JsonData sides = Member(stage, "teamList");
    JsonData side = !sides.IsNull() && sides.IsArray() && sides.Count() > 0 ? sides[0] : JsonData(nullptr);
    if (side.IsNull() || !side.IsObject()) {
        Logger::Error("test team has no first side to join: {0}", stage.ToJson());
        return;
    }
    JsonData genList = Member(side, "genList");
    if (genList.IsNull() || !genList.IsArray()) {
        genList = JsonData::NewArray();
        // The new list is attached to the side before the appends, which write through the same
        // handle.
        side.SetJsonData("genList", genList);
    }
    AppendGens(genList, teamGenListJson, false);
    // A team loaded as a bare array brings only generals, so the merge ends here.
    if (teamJson.IsNull()) return;
    // Only the keys the team has overwrite the side's own values.
    for (std::string_view key : {"doctor", "kingSign", "teamName", "iconID", "wenfangAdd"})
        if (teamJson.ContainsKey(key)) side.SetJsonData(key, Copy(teamJson[key]));
    const JsonData team2 = Member(teamJson, "team2");
    if (team2.IsNull() || !team2.IsObject()) return;
    SetSecondPartyUnit(side, team2, "doctor");
    SetSecondPartyUnit(side, team2, "kingSign");
    if (team2.ContainsKey("wenfangAdd")) side.SetJsonData("wenfangAdd1", Copy(team2["wenfangAdd"]));
    AppendGens(genList, Member(team2, "genList"), true);
}

}  // namespace tez
