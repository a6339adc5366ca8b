/*
 * Answers questions about a building by going from the cached table to its entry and from there to
 * its level list. The local helpers turn a missing building into null or 0, so the getters built
 * on them can fall back to a default. A level number is used in two ways: abilities and
 * descriptions read entry lv - 1, the level itself, while upgrade conditions, time and cost read
 * entry lv, the level being upgraded to. A filled table stays in use until ClearCache drops it.
 */
#include "config/tables/BuildInfoCFG.h"

#include "config/GameCFG.h"
#include "config/tables/internal/BuildTableChoice.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

bool HasEntries(const JsonData& table) {
    return !table.IsNull() && table.IsObject() && table.Count() > 0;
}

// The building's entry; null when absent, for "ver" or for anything that is no entry.
JsonData Building(std::string_view buildId) {
    if (buildId == "ver") return nullptr;
    const JsonData entry = JsonObjectUtils::GetChild(BuildInfoCFG::totalCFG(), buildId);
    return (!entry.IsNull() && entry.IsObject()) ? entry : JsonData(nullptr);
}

// The building's level list, or null.
JsonData Levels(std::string_view buildId) {
    return JsonObjectUtils::GetChild(Building(buildId), "build");
}

int LevelCount(std::string_view buildId) {
    const JsonData levels = Levels(buildId);
    return levels.IsNull() ? 0 : levels.Count();
}

}  // namespace

JsonData BuildInfoCFG::totalCFG() {
    // Only a table with entries counts as cached. An empty default table is stored below too, but
    // the next call fails this test and chooses again, so a table that gets its entries later is
    // still picked up.
    if (HasEntries(_totalCFG)) return _totalCFG;
    if (const std::optional<std::string> perMap = config::internal::MapTableName()) {
        _totalCFG = GameCFG::GetConfig(*perMap);
        if (HasEntries(_totalCFG)) return _totalCFG;
    }
    _totalCFG = GameCFG::GetConfig(config::internal::kDefaultTable);
    return _totalCFG;
}

void BuildInfoCFG::ClearCache() {
    _totalCFG = nullptr;
}

JsonData BuildInfoCFG::GetGenCFG(std::string_view id) {
    return JsonObjectUtils::GetChild(totalCFG(), id);
}

std::string BuildInfoCFG::GetKeyRandom(int buildType) {
    const JsonData table = totalCFG();
    if (table.IsNull() || !table.IsObject()) return "";
    for (const TezJson::JsonMember& m : table.Members()) {
        // Entries without a "buildType" read as -1, so asking for kind -1 finds the first of
        // those.
        if (m.key.View() == "ver" || m.value.IsNull() || !m.value.IsObject()) continue;
        if (JsonObjectUtils::GetInt(m.value, "buildType", -1) == buildType) return std::string(m.key.View());
    }
    return "";
}

std::string BuildInfoCFG::GetBuildName(std::string_view buildId) {
    return JsonObjectUtils::GetString(Building(buildId), "buildName", "");
}

std::string BuildInfoCFG::GetBuildOfficerName(std::string_view buildId) {
    return JsonObjectUtils::GetString(Building(buildId), "officerName", "");
}

JsonData BuildInfoCFG::GetPreList(std::string_view buildId) {
    return JsonObjectUtils::GetChild(Building(buildId), "preID");
}

JsonData BuildInfoCFG::GetPrePos(std::string_view buildId) {
    return JsonObjectUtils::GetChild(Building(buildId), "prePos");
}

int BuildInfoCFG::GetBuildType(std::string_view buildId) {
    return JsonObjectUtils::GetInt(Building(buildId), "buildType", -1);
}

int BuildInfoCFG::GetBuildSort(std::string_view buildId) {
    return JsonObjectUtils::GetInt(Building(buildId), "sort", -1);
}

int BuildInfoCFG::GetBuildTopLv(std::string_view buildId) {
    return LevelCount(buildId);
}

int BuildInfoCFG::GetMaxBuildLv(std::string_view buildId) {
    return totalCFG()[buildId]["build"].Count();
}

JsonData BuildInfoCFG::GetBuildAbilitys(std::string_view buildId, int lv) {
    // The top level is included: with 5 levels, lv 5 reads index 4, while 0 and 6 give the empty
    // array. An absent building counts 0 levels, so no lv passes.
    if (lv < 1 || lv > LevelCount(buildId)) return JsonData::NewArray();
    const JsonData abilities = JsonObjectUtils::GetChild(Levels(buildId)[lv - 1], "abilitys");
    return abilities.IsNull() ? JsonData::NewArray() : abilities;
}

std::string BuildInfoCFG::GetBuildDes(std::string_view buildId, int lv) {
    // Levels 0 and 1 both read index 0. A negative lv is turned away before the index is used.
    const int index = lv == 0 ? 0 : lv - 1;
    if (lv < 0 || index >= LevelCount(buildId)) return "";
    return JsonObjectUtils::GetString(Levels(buildId)[index], "buildDes", "");
}

JsonData BuildInfoCFG::GetBuildUpCondition(std::string_view buildId, int lv) {
    // Index lv is the next level's entry: with 5 levels, lv 4 reads the last one, and lv 5 has no
    // upgrade left and gives an empty array.
    if (lv < 0 || lv >= LevelCount(buildId)) return JsonData::NewArray();
    const JsonData conditions = JsonObjectUtils::GetChild(Levels(buildId)[lv], "openConditionID");
    return conditions.IsNull() ? JsonData::NewArray() : conditions;
}

int BuildInfoCFG::GetBuildTime(std::string_view buildId, int lv) {
    const JsonData levels = Levels(buildId);
    // At the top level there is nothing to build, so the time is 0.
    if (levels.IsNull() || lv >= levels.Count()) return 0;
    return JsonObjectUtils::GetInt(levels[lv], "buildTime", 0);
}

JsonData BuildInfoCFG::GetUpCost(std::string_view buildId, int lv) {
    JsonData cost = RwdPm::GetEmptyObjs();
    const JsonData levels = Levels(buildId);
    if (levels.IsNull()) return cost;
    const JsonData level = levels[lv];
    for (const char* material : {"wood", "iron", "stone", "food"}) {
        // A material the level does not name is skipped, so it gets no zero amount in the cost.
        if (level.ContainsKey(material)) RwdPm::AddMaterial(material, level[material].ToInt(), cost);
    }
    return cost;
}

}  // namespace tez
