// RGenerals: the growth rules, costs and red points.
#include <algorithm>

#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RWorkGens.h"
#include "generals/roster/base/RosterOffices.h"
#include "generals/roster/base/RosterTables.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RwdPm.h"
#include "roledata/RwdType.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// Breakthroughs come in stages of ten per awakening (fixed; "breakGap" is the window's).
constexpr int kStage = 10;

// The quality goes at the end of the key, so a general of quality 2 reads "breakNeedArr2" or
// "awakeNeedArr2". Entry i is the price of step i + 1, which makes the length of the array the
// cap.
JsonData QualityArray(const char* key, std::string_view genId) {
    return roster::GenArray(key + std::to_string(GenCFG::GetQlt(genId)));
}

// The sum of the first n entries.
int64_t SumOfFirst(const JsonData& list, int n) {
    int64_t sum = 0;
    // Steps past the end of the table add nothing, and n at or below 0 gives 0. For [3,4,1,...]
    // and n = 2 the sum is 7.
    for (int i = 0; i < std::min(n, list.Count()); ++i) sum += JsonReads::IntIfNumber(list[i], 0);
    return sum;
}

// The convert prop of the quality; "" when the table has none for it (no step is then possible).
std::string ConvertProp(int quality) {
    const JsonData props = roster::GenArray("genConvertPropArr");
    // The range is checked here, before the table getter is asked, so a quality outside the array
    // yields "" and the callers skip the prop.
    if (quality < 0 || quality >= props.Count()) return {};
    return BasicCFG::GetGenConvertProp(quality);
}

// With 0 awakenings the stage is full at 10 breakthroughs, with 1 at 20. HasBreakRed refuses at
// that point and HasAwakeRed requires it, so for one record the two are never true together.
bool StageDone(const GenDicCls& g) {
    return g.break_times >= g.awake_times * kStage + kStage;
}

}  // namespace

int RGenerals::GetGenTopBreakLv(std::string_view genId) {
    return QualityArray("breakNeedArr", genId).Count();
}

int RGenerals::GetGenTopAwakeLv(std::string_view genId) {
    return QualityArray("awakeNeedArr", genId).Count();
}

bool RGenerals::HasBreakRed(const GenDicCls* _genCls) {
    if (_genCls == nullptr) return false;
    const GenDicCls& g = *_genCls;
    // The cap comes first because the need below is looked up by the number of breakthroughs done.
    if (g.break_times >= GetGenTopBreakLv(g.id)) return false;
    const int quality = GenCFG::GetQlt(g.id);
    const std::string prop = ConvertProp(quality);
    if (prop.empty()) return false;
    const int need = BasicCFG::GetGenBreakNeedNum(g.break_times, quality);
    return propNum(prop) >= need && !StageDone(g);
}

bool RGenerals::HasAwakeRed(const GenDicCls* _genCls) {
    if (_genCls == nullptr) return false;
    const GenDicCls& g = *_genCls;
    // With three entries an awakening is possible after 0 or 1 done and refused after 2.
    if (g.awake_times >= GetGenTopAwakeLv(g.id) - 1) return false;
    if (g.num < BasicCFG::GetGenAwakeNeedNum(g.awake_times, GenCFG::GetQlt(g.id))) return false;
    if (!StageDone(g)) return false;
    const JsonData levels = roster::GenArray("awakeLvLmt");
    // An empty level table refuses the awakening and leaves the lookup below without an empty
    // array to index.
    if (levels.Count() == 0) return false;
    return g.lv >= BasicCFG::GetIndexInt(levels, g.awake_times);
}

// Finds the highest free office of the general's role type within its merit, then compares it with
// the one held. A holder of level 5 with only level 3 free gets false.
bool RGenerals::HasOfficialUpRed(const GenDicCls* _genCls) {
    if (_genCls == nullptr) return false;
    const GenDicCls& g = *_genCls;
    // Starting at 0 lets 0 stand for "no office found"; an office of level 0 or lower cannot
    // count.
    int best = 0;
    for (const RosterOffices::Row& office : RosterOffices::List(GenCFG::GetRoleType(g.id)))
        if (g.merit >= office.feat && office.level > best && GetGenIdByOfficial(office.key).empty())
            best = office.level;
    if (g.officialId.empty()) return best > 0;
    return RosterOffices::Level(g.officialId) < best;
}

bool RGenerals::HasAwakeBreak(const GenDicCls* _genCls) {
    if (_genCls == nullptr) return false;
    // The work record gates the breakthrough alone; a general without work can still light up
    // through an awakening.
    return (RWorkGens::GetWorkData(_genCls->id) != nullptr && HasBreakRed(_genCls)) || HasAwakeRed(_genCls);
}

bool RGenerals::HasUpRed(const GenDicCls* _genCls) {
    return HasAwakeBreak(_genCls) || HasOfficialUpRed(_genCls);
}

bool RGenerals::HasGenRed() {
    const auto& gens = RoleDataClass::Instance().gens;
    if (!gens) return false;
    for (const auto& [id, node] : *gens) {
        // Null nodes and nodes of another type fail the cast and are skipped. The walk also takes
        // in records with experience 0, and stops at the first red one.
        const auto* gen = dynamic_cast<const GenDicCls*>(node.get());
        if (gen != nullptr && HasUpRed(gen)) return true;
    }
    return false;
}

JsonData RGenerals::GetBreakAwakeCost(std::string_view genId) {
    JsonData cost = JsonData::NewArray();
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    // Awakenings are priced only when a breakthrough is recorded, in keeping with the rule that
    // each needs a full stage first.
    if (!gen || gen->break_times <= 0) return cost;
    // The counts done serve as the number of entries to sum: 12 breakthroughs over [3,4,1,...]
    // cost 3 + 4 + 10 = 17 props.
    const int64_t props = SumOfFirst(QualityArray("breakNeedArr", genId), gen->break_times);
    const std::string prop = ConvertProp(GenCFG::GetQlt(genId));
    if (props > 0 && !prop.empty()) cost.Add(RwdPm::GetTypeIDObj(RwdType::RWD_TYPE_PROP, prop, props));
    const int64_t copies = SumOfFirst(QualityArray("awakeNeedArr", genId), gen->awake_times);
    if (copies > 0) cost.Add(RwdPm::GetTypeIDObj(RwdType::RWD_TYPE_GENERAL_PIECE, genId, copies));
    return cost;
}

JsonData RGenerals::GetResetBreakReturn(std::string_view genId) {
    const JsonData cost = GetBreakAwakeCost(genId);
    const float percent = static_cast<float>(BasicCFG::GetCfgJsonInt("gen", "genResetPropReturn", 100));
    JsonData back = JsonData::NewArray();
    for (int i = 0; i < cost.Count(); ++i) {
        // Type and id carry over from the cost entry and only "num" is rewritten. The cost array
        // was built for this call, so no role data or table changes.
        JsonData entry = cost[i];
        // Single precision, as the game server reckons it.
        const float share = percent * static_cast<float>(JsonReads::IntIfNumber(entry, "num", 0)) / 100.0f;
        // Each entry is rounded by itself: 17 props at 50% give 8.5 and so 9, 5 copies at 5% give
        // 0.25 and so 0, which drops the entry.
        const int64_t n = NumberUtils::RoundToLongHalfAwayFromZero(share);
        if (n <= 0) continue;
        entry.SetInt64("num", n);
        back.Add(entry);
    }
    return back;
}

JsonData RGenerals::GetViceUpCost(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    // A general that has not bought the upgrade costs nothing, the same empty array as for an
    // unknown id.
    if (!gen || gen->vice_up == 0) return JsonData::NewArray();
    const JsonData prop = BasicCFG::GetCfgJson("gen", "vicePropId" + std::to_string(GenCFG::GetQlt(genId)));
    if (prop.IsNull()) return JsonData::NewArray();
    return RwdPm::AddProp(JsonReads::TextForm(prop), 1);
}

int RGenerals::GetInheritUserTopLv() {
    const JsonData levels = BasicCFG::GetCfgJson("public", "vip_expInheritUpLv");
    // An empty or malformed table gives 0, and the clamped lookup below then has at least one
    // entry to read.
    if (levels.IsNull() || !levels.IsArray() || levels.Count() == 0) return 0;
    return BasicCFG::GetVipIndexInt(levels, vip());
}

int RGenerals::GetInheritTopLv() {
    const JsonData levels = BasicCFG::GetCfgJson("public", "vip_expInheritUpLv");
    if (levels.IsNull() || !levels.IsArray() || levels.Count() == 0) return 0;
    // The last entry belongs to the highest VIP level listed, so [30,40,60] gives 60 whatever the
    // player's level.
    return JsonReads::IntIfNumber(levels[levels.Count() - 1], 0);
}

}  // namespace tez
