#include "generals/roster/base/RGenerals.h"

#include <exception>

#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/OfficialCFG.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "roledata/RoleDataClass.h"

namespace tez {

using TezJson::JsonData;

namespace {

std::vector<RGenerals::SkillSlot> SlotList(std::string_view genId, bool mainSlots) {
    std::vector<RGenerals::SkillSlot> slots;
    const std::shared_ptr<GenDicCls> gen = RGenerals::GetGenData(genId, false);
    const auto& dict = gen ? (mainSlots ? gen->skills : gen->skills_ext) : nullptr;
    for (int pos = 0; pos < 4; ++pos) {
        const std::string key = "s" + std::to_string(pos);
        const std::shared_ptr<GenSkillDicCls> rec = dict ? dict->Get<GenSkillDicCls>(key) : nullptr;
        if (!rec) {
            slots.emplace_back(std::string(), 0, pos);
            continue;
        }
        // The own skill lives in "s1" whatever the record stored.
        std::string id = (mainSlots && pos == 1) ? GenCFG::GetGenSkillId(genId) : rec->id;
        slots.emplace_back(std::move(id), rec->lv, rec->pos);
    }
    return slots;
}

}  // namespace

int RGenerals::GetGenTopLv() {
    const JsonData list = BasicCFG::GetCfgJson("gen", "gen_up_exp");
    return (!list.IsNull() && list.IsArray()) ? list.Count() : 0;
}

int64_t RGenerals::GetGenNum(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? gen->num : 0;
}

int RGenerals::GetGenNum() {
    const auto& gens = RoleDataClass::Instance().gens;
    if (!gens) return 0;
    int n = 0;
    for (const auto& [id, node] : *gens) {
        const auto* gen = dynamic_cast<const GenDicCls*>(node.get());
        if (gen != nullptr && gen->exp > 0) ++n;
    }
    return n;
}

bool RGenerals::CaseGenActive(std::string_view genKey) {
    return GetGenData(genKey, true) != nullptr;
}

int RGenerals::GetGenLv(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? gen->lv : 0;
}

int RGenerals::GetGenAwakeTimes(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? gen->awake_times : 0;
}

int RGenerals::GetGenBreakTimes(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? gen->break_times : 0;
}

int RGenerals::GetGenOfficialLv(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    if (!gen || gen->officialId.empty()) return -1;
    return OfficialCFG::GetOfficialLevel(gen->officialId);
}

int RGenerals::GetGenSkillNum_LvUpper(std::string_view genId, int lvMin) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    if (!gen) return 0;
    int n = 0;
    for (const auto* dict : {gen->skills.get(), gen->skills_ext.get()}) {
        if (dict == nullptr) continue;
        for (const auto& [key, node] : *dict) {
            const auto* skill = dynamic_cast<const GenSkillDicCls*>(node.get());
            if (skill != nullptr && !skill->id.empty() && skill->lv >= lvMin) ++n;
        }
    }
    return n;
}

int RGenerals::GetGenNum_MatchTerm(const GenMatchTerm& term) {
    const auto& gens = RoleDataClass::Instance().gens;
    if (!gens) return 0;
    int n = 0;
    for (const auto& [id, node] : *gens) {
        const auto* gen = dynamic_cast<const GenDicCls*>(node.get());
        if (gen == nullptr) continue;
        if (term.minLv != -1 && gen->lv < term.minLv) continue;
        if (term.minBreakTimes != -1 && gen->break_times < term.minBreakTimes) continue;
        if (term.minAwakeTimes != -1 && gen->awake_times < term.minAwakeTimes) continue;
        if (term.officialLv != -1 &&
            (gen->officialId.empty() || OfficialCFG::GetOfficialLevel(gen->officialId) < term.officialLv))
            continue;
        if (term.minQlt != -1 && GenCFG::GetQlt(gen->id) < term.minQlt) continue;
        ++n;
    }
    return n;
}

namespace {

// One criterion on the shared term, the others cleared.
int CountWith(int RGenerals::GenMatchTerm::*field, int value) {
    RGenerals::GenMatchTerm& term = RGenerals::GenMatchTerm::instance();
    term.Clear();
    term.*field = value;
    return RGenerals::GetGenNum_MatchTerm(term);
}

}  // namespace

int RGenerals::GetGenNum_LvUpper(int minLv) {
    return CountWith(&GenMatchTerm::minLv, minLv);
}
int RGenerals::GetGenNum_QltUpper(int minQlt) {
    return CountWith(&GenMatchTerm::minQlt, minQlt);
}
int RGenerals::GetGenNum_BreakTimesUpper(int n) {
    return CountWith(&GenMatchTerm::minBreakTimes, n);
}
int RGenerals::GetGenNum_AwakeTimesUpper(int n) {
    return CountWith(&GenMatchTerm::minAwakeTimes, n);
}
int RGenerals::GetGenNum_OfficialLvUpper(int lv) {
    return CountWith(&GenMatchTerm::officialLv, lv);
}

std::shared_ptr<GenDicCls> RGenerals::GetGenData(std::string_view genId, bool mustHasExp) {
    if (genId.empty()) return nullptr;
    const auto& gens = RoleDataClass::Instance().gens;
    if (!gens) return nullptr;
    std::shared_ptr<GenDicCls> gen = gens->Get<GenDicCls>(genId);
    if (gen && mustHasExp && gen->exp <= 0) return nullptr;
    return gen;
}

int RGenerals::GetCostPowerByLv(int lv) {
    const JsonData rows = BasicCFG::GetCfgJson("public", "action_power_cost");
    if (rows.IsNull() || !rows.IsArray() || rows.Count() == 0) return 0;
    int cost = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        const JsonData row = rows[i];
        if (row.IsNull() || !row.IsArray() || row.Count() < 2) continue;
        if (row[0].ToInt() > lv) {
            if (i == 0) cost = row[1].ToInt();
            break;
        }
        cost = row[1].ToInt();
    }
    return cost;
}

int RGenerals::GetGenPower(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? gen->action_power : 0;
}

int RGenerals::GetGenAttr(std::string_view genId, std::string_view node) {
    return GenCFG::GetGenAttr(genId, node) + genAttrPlus(node);
}

int RGenerals::GetGenLifeTopNumByLv(int lv) {
    const JsonData coef = BasicCFG::GetCfgJson("gen", "genRedifNumLmtCoef");
    const int perLv = TezJson::JsonReads::IntIfNumber(coef, 0);
    return perLv * lv + genLifePlus();
}

int RGenerals::GetGenLifeTopNum(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? GetGenLifeTopNumByLv(gen->lv) : 0;
}

JsonData RGenerals::GetViceList(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    if (!gen || gen->vices.empty()) return JsonData::NewArray();
    try {
        JsonData list = TezJson::JsonMapper::ToObject(gen->vices);
        if (!list.IsNull() && list.IsArray()) return list;
    } catch (const std::exception&) {
        // Server text that is no array reads as no vices.
    }
    return JsonData::NewArray();
}

const RGenerals::ViceAddMap& RGenerals::GetViceAdd(std::string_view) {
    viceAddMap.clear();
    return viceAddMap;
}

std::vector<RGenerals::SkillSlot> RGenerals::GetSkillListFull(std::string_view genId) {
    return SlotList(genId, true);
}

std::vector<RGenerals::SkillSlot> RGenerals::GetSkillExtListFull(std::string_view genId) {
    return SlotList(genId, false);
}

}  // namespace tez
