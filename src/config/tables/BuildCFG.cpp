/*
 * Answers questions about inner-city buildings from one table, which
 * config::internal::MapTableName picks by role value and current map. Calls run from
 * GetBuildTotalCFG through GetBuildCFG to one key of the building, and the simple readers turn an
 * absent building or key into a default. Readers that take an instance id cut it down with
 * ConfigId first. The level readers differ in how they count: GetBuildDesc takes an index from 0,
 * GetBuildAbilitys a level from 1.
 */
#include "config/tables/BuildCFG.h"

#include <charconv>

#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/IndexMapListCFG.h"
#include "config/tables/internal/BuildTableChoice.h"
#include "core/Logger.h"
#include "roledata/RAny.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace config::internal {

// Gives no name when the role value is not above 0 or the map has no building index, and the
// caller then uses the default table. Index 2 gives the default name followed by 2; whether that
// table exists is not checked here.
std::optional<std::string> MapTableName() {
    if (RAny::GetNormalAny("newBuildCfg1") <= 0) return std::nullopt;
    const int n = IndexMapListCFG::GetMapBuildIndex(RCurMapInfo::GetMapIndex());
    if (n < 0) return std::nullopt;
    return kDefaultTable + std::to_string(n);
}

}  // namespace config::internal

namespace {

// The configuration id of a building instance id: without its last character.
std::string_view ConfigId(std::string_view instanceId) {
    // "b_a1" becomes "b_a". Exactly one character goes, so "b_a12" would become "b_a1". The result
    // points into the caller's text and must not outlive it.
    return instanceId.empty() ? instanceId : instanceId.substr(0, instanceId.size() - 1);
}

JsonData ArrayOrNew(const JsonData& node) {
    return node.IsNull() ? JsonData::NewArray() : node;
}

// The array of the key, or a new empty one; an absent building is logged as prefix + ID.
JsonData LoggedArray(std::string_view ID, std::string_view key, std::string_view prefix) {
    const JsonData build = BuildCFG::GetBuildCFG(ID);
    // Only an absent building is logged; a building that merely lacks the key gives an empty array
    // silently.
    if (build.IsNull()) {
        Logger::Error("{0}{1}", prefix, ID);
        return JsonData::NewArray();
    }
    return ArrayOrNew(JsonObjectUtils::GetChild(build, key));
}

}  // namespace

JsonData BuildCFG::GetBuildTotalCFG() {
    const std::optional<std::string> perMap = config::internal::MapTableName();
    return GameCFG::GetConfig(perMap ? *perMap : config::internal::kDefaultTable);
}

JsonData BuildCFG::GetBuildCFG(std::string_view ID) {
    return JsonObjectUtils::GetChild(GetBuildTotalCFG(), ID);
}

std::string BuildCFG::GetBuildName(std::string_view ID) {
    // An absent building passes through as null and ends in the default, here and in the readers
    // down to GetBuildWorkType. Their results therefore do not tell an unknown id from a missing
    // key.
    return JsonObjectUtils::GetString(GetBuildCFG(ID), "buildName", "");
}
std::string BuildCFG::GetBuildOfficerName(std::string_view ID) {
    return JsonObjectUtils::GetString(GetBuildCFG(ID), "officerName", "");
}
std::string BuildCFG::GetAppointEffectInfo(std::string_view buildId) {
    return JsonObjectUtils::GetString(GetBuildCFG(buildId), "appointEffectInfo", "");
}
std::string BuildCFG::GetBuildActionIcon(std::string_view buildId) {
    return JsonObjectUtils::GetString(GetBuildCFG(buildId), "buildIcon", "");
}
int BuildCFG::GetBuildStage(std::string_view ID) {
    return JsonObjectUtils::GetInt(GetBuildCFG(ID), "techStage", 0);
}
int BuildCFG::GetBuildMaxNum(std::string_view buildId) {
    return JsonObjectUtils::GetInt(GetBuildCFG(buildId), "buildNum", 1);
}
int BuildCFG::GetBuildWeight(std::string_view buildId) {
    return JsonObjectUtils::GetInt(GetBuildCFG(buildId), "weight", 100);
}
int BuildCFG::GetBuildAddType(std::string_view buildId) {
    return JsonObjectUtils::GetInt(GetBuildCFG(buildId), "addType", 1);
}
int BuildCFG::GetBuildWorkType(std::string_view buildId) {
    return JsonObjectUtils::GetInt(GetBuildCFG(buildId), "buildType", 0);
}
JsonData BuildCFG::GetCameraSize(std::string_view buildId) {
    // Null stays null here, unlike in the effect readers below, so callers have to test for it.
    return JsonObjectUtils::GetChild(GetBuildCFG(buildId), "levelUpSize");
}
JsonData BuildCFG::GetBuildEffect(std::string_view ID) {
    return ArrayOrNew(JsonObjectUtils::GetChild(GetBuildCFG(ID), "appointEffect"));
}
JsonData BuildCFG::GetBuildEffectMax(std::string_view ID) {
    return ArrayOrNew(JsonObjectUtils::GetChild(GetBuildCFG(ID), "appointEffectMax"));
}
JsonData BuildCFG::GetBuildAppointMiss(std::string_view ID) {
    return LoggedArray(ID, "appointMiss", "GetBuildAppointMiss:");
}
JsonData BuildCFG::GetBuildOfficerAttr(std::string_view ID) {
    return LoggedArray(ID, "officerAttribute", "officerAttribute:");
}

std::string BuildCFG::GetBuildPrefabName(std::string_view buildId) {
    return GetBuildTotalCFG()[ConfigId(buildId)]["build"][0]["prefabName"].ToText();
}

std::string BuildCFG::GetBuildDesc(std::string_view buildId, int lv) {
    // The index is used unclamped: lv 1 reads the second level. Only the description itself may be
    // missing.
    const JsonData level = GetBuildTotalCFG()[ConfigId(buildId)]["build"][lv];
    return JsonObjectUtils::GetString(level, "buildDes", "");
}

bool BuildCFG::BuildOrNot(std::string_view buildId) {
    // The default of 1 makes an unknown building count as true.
    return JsonObjectUtils::GetInt(GetBuildCFG(ConfigId(buildId)), "buildOrNot", 1) == 1;
}

int BuildCFG::GetBuildMaxLv(std::string_view buildId, std::string_view buildType) {
    // A non-empty buildId takes precedence over buildType. Only buildId is shortened, because
    // buildType is already a configuration id.
    std::string_view id = ConfigId(buildId);
    if (buildId.empty()) {
        if (buildType.empty()) {
            Logger::Error("请检查传入的参数");
            return -1;
        }
        id = buildType;
    }
    return GetBuildTotalCFG()[id]["build"].Count();
}

JsonData BuildCFG::GetBuildAbilitys(std::string_view buildId, int Lv) {
    const JsonData build = GetBuildCFG(buildId);
    // Null means there is no such building, while a building without levels gives an empty array.
    if (build.IsNull()) return nullptr;
    const JsonData levels = JsonObjectUtils::GetChild(build, "build");
    if (levels.IsNull() || levels.Count() == 0) return JsonData::NewArray();
    const int count = levels.Count();
    // Lv counts from 1 and has to be at least that. With three levels, Lv 2 reads entry 1, and 3
    // or anything higher reads entry 2.
    const JsonData abilities = levels[Lv < count ? Lv - 1 : count - 1]["abilitys"];
    JsonData records = JsonData::NewArray();
    for (const JsonData& id : abilities.Elements()) {
        JsonData record = JsonData::NewObject();
        record.SetJsonData("abilityId", id);
        // The asked level is recorded even when the abilities come from the top level, so 99 stays
        // 99.
        record.SetInt("lv", Lv);
        records.AddJsonData(record);
    }
    return records;
}

float BuildCFG::GetInnerCameraCoefficient() {
    const JsonData node = BasicCFG::GetCfgJson("public", "innerCamMoveCoefficient");
    if (node.IsNull()) return 1.0f;
    // The value is read as text: a number node gives its decimal text.
    const std::string text = node.ToString();
    // std::from_chars does not skip leading blanks, so they are trimmed here, and trailing ones
    // too because the whole text has to be consumed.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // Text of blanks only has no first position, so this has to come before the pointers are
    // built.
    if (first == std::string::npos) return 1.0f;
    float value = 1.0f;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Stopping early counts as no number: "1.5x" gives 1, not 1.5.
    return (ec == std::errc() && ptr == end) ? value : 1.0f;
}

}  // namespace tez
