/*
 * Answers questions about offices and their vice slots from the "official" table. Lookups by
 * office id go through GetOfficialCfg, which scans two office lists; the level found there becomes
 * an index into "official_function", and the "vice" array of that entry tells which slots are
 * open. No state is kept here: each call reads the table again through GameCFG.
 */
#include "config/tables/OfficialCFG.h"

#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/StpKeys.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::StpKeys;

namespace {

JsonData Offices(std::string_view list) {
    return JsonObjectUtils::GetStpChild(OfficialCFG::GetTotalCFG(), StpKeys::GetKeys("official", list));
}

// Scans in list order, so the first of several matching offices wins. A missing list and a list
// without a match give the same null.
template <class Match>
JsonData FirstOffice(std::string_view list, Match match) {
    const JsonData offices = Offices(list);
    if (offices.IsNull() || !offices.IsArray()) return JsonData(nullptr);
    for (const JsonData& office : offices.Elements()) {
        if (match(office)) return office;
    }
    return JsonData(nullptr);
}

}  // namespace

JsonData OfficialCFG::GetTotalCFG() {
    return GameCFG::GetConfig(CFG_NAME);
}

JsonData OfficialCFG::GetOfficialCfg(std::string_view officialId) {
    auto byKey = [officialId](const JsonData& office) {
        return JsonObjectUtils::GetString(office, "key", "") == officialId;
    };
    JsonData office = FirstOffice("officials0", byKey);
    return office.IsNull() ? FirstOffice("officials1", byKey) : office;
}

int OfficialCFG::GetOfficialLevel(std::string_view officialId) {
    const JsonData office = GetOfficialCfg(officialId);
    // An office without a "level" also gives -1, which GetViceAddtion rejects before indexing.
    return office.IsNull() ? -1 : JsonObjectUtils::GetInt(office, "level", -1);
}

std::string OfficialCFG::GetOfficialName(std::string_view officialId) {
    return JsonObjectUtils::GetString(GetOfficialCfg(officialId), "name", "");
}

std::string OfficialCFG::GetRankName(int rankIndex) {
    // An office without a "level" reads as -1 here, so a rankIndex of -1 would match it.
    const JsonData office = FirstOffice("officials0", [rankIndex](const JsonData& o) {
        return JsonObjectUtils::GetInt(o, "level", -1) == rankIndex;
    });
    return JsonObjectUtils::GetString(office, "rank", "");
}

JsonData OfficialCFG::GetViceJson() {
    return JsonObjectUtils::GetStpChild(GetTotalCFG(), StpKeys::GetKeys("vice", "vice"));
}

JsonData OfficialCFG::GetViceAddtion() {
    return JsonObjectUtils::GetChild(GetTotalCFG(), "official_function");
}

JsonData OfficialCFG::GetViceAddtion(std::string_view officialId) {
    const JsonData levels = GetViceAddtion();
    const int level = GetOfficialLevel(officialId);
    // The level is used directly as a zero-based index, so both bounds must be checked first.
    if (levels.IsNull() || !levels.IsArray() || level < 0 || level >= levels.Count())
        return JsonData(nullptr);
    return levels[level];
}

bool OfficialCFG::IsGenViceOpen(std::string_view genId, std::string_view officialId, int pos) {
    if (!BasicCFG::OpenVice(genId) || officialId.empty()) return false;
    const JsonData slots = JsonObjectUtils::GetChild(GetViceAddtion(officialId), "vice");
    if (slots.IsNull() || !slots.IsArray() || pos < 0 || pos >= slots.Count()) return false;
    // With slots [1,1,0], pos 1 is open, pos 2 is closed, and pos 3 was already refused by the
    // range check.
    return slots[pos].ToInt() == 1;
}

}  // namespace tez
