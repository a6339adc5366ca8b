// RGenerals: the skill slots.
#include <utility>

#include "config/tables/GenCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "generals/roster/base/RGenerals.h"

namespace tez {

namespace {

// Returns one entry for each position from 0 to MAX_SKILL_NUM - 1, even when the general or its
// map is missing, so a caller can index the result by position. Filled below leaves the gaps out
// instead.
std::vector<RGenerals::SkillSlot> SlotList(std::string_view genId, bool mainSlots) {
    std::vector<RGenerals::SkillSlot> slots;
    const std::shared_ptr<GenDicCls> gen = RGenerals::GetGenData(genId, false);
    // The nullptr branch turns the expression into a temporary shared_ptr, which the const
    // reference keeps alive; dict therefore shares ownership of the map for the whole loop.
    const auto& dict = gen ? (mainSlots ? gen->skills : gen->skills_ext) : nullptr;
    for (int pos = 0; pos < RGenerals::MAX_SKILL_NUM; ++pos) {
        const std::shared_ptr<GenSkillDicCls> rec =
            dict ? dict->Get<GenSkillDicCls>(RGenerals::GetSkillKey(pos)) : nullptr;
        // A position without a record becomes a placeholder with an empty id and level 0, carrying
        // the loop position.
        if (!rec) {
            slots.emplace_back(std::string(), 0, pos);
            continue;
        }
        // The own skill lives in "s1" whatever the record stored.
        std::string id = (mainSlots && pos == 1) ? GenCFG::GetGenSkillId(genId) : rec->id;
        // The position reported is the one stored in the record, not the loop index. The own skill
        // goes into the returned copy only; the record keeps its stored id.
        slots.emplace_back(std::move(id), rec->lv, rec->pos);
    }
    return slots;
}

// The filled slots of a map in map order; with ownSkillOf, "s1" reports that general's own skill.
std::vector<RGenerals::SkillSlot> Filled(const std::shared_ptr<DataDictionary>& dict,
                                         std::string_view ownSkillOf) {
    std::vector<RGenerals::SkillSlot> slots;
    if (!dict) return slots;
    for (const auto& [key, node] : *dict) {
        // A null node or a node of another type casts to null and is skipped.
        const auto* rec = dynamic_cast<const GenSkillDicCls*>(node.get());
        // The stored id decides whether a slot counts as filled, before "s1" is replaced by the
        // own skill.
        if (rec == nullptr || rec->id.empty()) continue;
        std::string id = !ownSkillOf.empty() && key == "s1" ? GenCFG::GetGenSkillId(ownSkillOf) : rec->id;
        slots.emplace_back(std::move(id), rec->lv, rec->pos);
    }
    return slots;
}

// The record of main slot "s1" takes the general's own skill.
void NormaliseOwnSkill(const std::string& key, GenSkillDicCls& rec, std::string_view genId) {
    // Writes into the general's own record rather than a copy, so later reads by stored id, such
    // as FilledMainSlot, see the corrected id too. Repeating it changes nothing more.
    if (key == "s1") rec.id = GenCFG::GetGenSkillId(genId);
}

// Steps 2 and 3 of the look-up: the first main slot, then the first extra slot, that holds it.
std::shared_ptr<GenSkillDicCls> FindHeld(const GenDicCls& gen, std::string_view skillId) {
    if (gen.skills) {
        for (const auto& [key, node] : *gen.skills) {
            auto rec = std::dynamic_pointer_cast<GenSkillDicCls>(node);
            if (!rec) continue;
            NormaliseOwnSkill(key, *rec, gen.id);
            // Comparing after the correction lets the own skill be found in "s1" even when the
            // record stored another id or none. An empty skillId never matches.
            if (!rec->id.empty() && rec->id == skillId) return rec;
        }
    }
    if (gen.skills_ext) {
        for (const auto& [key, node] : *gen.skills_ext) {
            auto rec = std::dynamic_pointer_cast<GenSkillDicCls>(node);
            // Extra slots are compared by their stored id as it stands, since the own-skill rule
            // covers main slots only.
            if (rec && !rec->id.empty() && rec->id == skillId) return rec;
        }
    }
    return nullptr;
}

// The filled slot at pos of the general's main slots, by its stored id.
const GenSkillDicCls* FilledMainSlot(const GenDicCls* gen, int pos) {
    if (gen == nullptr || !gen->skills) return nullptr;
    const std::shared_ptr<GenSkillDicCls> rec = gen->skills->Get<GenSkillDicCls>(RGenerals::GetSkillKey(pos));
    // The raw pointer outlives this local shared_ptr, so it relies on the map still holding the
    // record; callers should read it at once and not keep it.
    return rec && !rec->id.empty() ? rec.get() : nullptr;
}

// Adds up skillAllLv of the stored id and level over the filled slots of one map; a missing
// general or map gives 0.
int SkillReturn(std::string_view genId, bool mainSlots) {
    const std::shared_ptr<GenDicCls> gen = RGenerals::GetGenData(genId, false);
    const auto& dict = gen ? (mainSlots ? gen->skills : gen->skills_ext) : nullptr;
    if (!dict) return 0;
    int total = 0;
    for (const auto& [key, node] : *dict) {
        const auto* rec = dynamic_cast<const GenSkillDicCls*>(node.get());
        if (rec != nullptr && !rec->id.empty()) total += RGenerals::skillAllLv(rec->id, rec->lv);
    }
    return total;
}

}  // namespace

// Position 1 gives "s1", the key the own-skill rule tests for. The position is not checked against
// MAX_SKILL_NUM.
std::string RGenerals::GetSkillKey(int pos) {
    return "s" + std::to_string(pos);
}

std::vector<RGenerals::SkillSlot> RGenerals::GetSkillListFull(std::string_view genId) {
    return SlotList(genId, true);
}

std::vector<RGenerals::SkillSlot> RGenerals::GetSkillExtListFull(std::string_view genId) {
    return SlotList(genId, false);
}

std::vector<RGenerals::SkillSlot> RGenerals::GetSkillList(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? Filled(gen->skills, genId) : std::vector<SkillSlot>();
}

std::vector<RGenerals::SkillSlot> RGenerals::GetSkillExtList(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    // The empty view switches the own-skill rule off, so an extra slot keyed "s1" keeps its stored
    // id.
    return gen ? Filled(gen->skills_ext, {}) : std::vector<SkillSlot>();
}

// The position is a hint that is tried first. If a skill sits in "s2" and "s3", pos 3 returns the
// record of "s3", while a pos that holds something else falls back to the first match in map
// order.
std::shared_ptr<GenSkillDicCls> RGenerals::GetGenSkill(std::string_view genId, std::string_view skillId,
                                                       int pos) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    if (!gen) return nullptr;
    if (gen->skills) {
        std::shared_ptr<GenSkillDicCls> atPos = gen->skills->Get<GenSkillDicCls>(GetSkillKey(pos));
        // This compares the stored id without correcting "s1"; a mismatch there is settled by
        // FindHeld, which corrects it before comparing.
        if (atPos && !atPos->id.empty() && atPos->id == skillId) return atPos;
    }
    return FindHeld(*gen, skillId);
}

int RGenerals::GetGenSkillPos(std::string_view genId, std::string_view skillId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    if (!gen) return -1;
    const std::shared_ptr<GenSkillDicCls> rec = FindHeld(*gen, skillId);
    // The result does not tell a main slot from an extra one; -1 means the skill is not held.
    return rec ? rec->pos : -1;
}

// Returns the live record, with "s1" corrected in place. A record with an empty id is returned as
// well, so a non-null result does not mean the slot is filled.
std::shared_ptr<GenSkillDicCls> RGenerals::GetGenSkillByPos(const GenDicCls* genCls, int pos) {
    if (genCls == nullptr || !genCls->skills) return nullptr;
    const std::string key = GetSkillKey(pos);
    std::shared_ptr<GenSkillDicCls> rec = genCls->skills->Get<GenSkillDicCls>(key);
    if (rec) NormaliseOwnSkill(key, *rec, genCls->id);
    return rec;
}

std::shared_ptr<GenSkillDicCls> RGenerals::GetGenSkillExtByPos(std::string_view genId, int pos) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen && gen->skills_ext ? gen->skills_ext->Get<GenSkillDicCls>(GetSkillKey(pos)) : nullptr;
}

std::shared_ptr<DataDictionary> RGenerals::GetGenSkillList(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? gen->skills : nullptr;
}

int RGenerals::GetSkillLv(std::string_view genId, int pos) {
    // The temporary shared_ptr lives until the end of the full expression, so the raw pointer
    // stays valid throughout the call.
    return GetSkillLv(GetGenData(genId, false).get(), pos);
}

int RGenerals::GetSkillLv(const GenDicCls* genCls, int pos) {
    const GenSkillDicCls* rec = FilledMainSlot(genCls, pos);
    // -1 marks an empty or missing slot and keeps it apart from a stored level of 0.
    return rec != nullptr ? rec->lv : -1;
}

int RGenerals::GetSkillQuality(std::string_view genId, int pos) {
    return GetSkillQuality(GetGenData(genId, false).get(), pos);
}

int RGenerals::GetSkillQuality(const GenDicCls* genCls, int pos) {
    const GenSkillDicCls* rec = FilledMainSlot(genCls, pos);
    return rec != nullptr ? WarChessSkillCFG::GetSkillQuality(rec->id) : -1;
}

int RGenerals::GetSkillReturn(std::string_view genId) {
    return SkillReturn(genId, true);
}

int RGenerals::GetSkillReturnExt(std::string_view genId) {
    return SkillReturn(genId, false);
}

int RGenerals::GetSkillReturnAll(std::string_view genId) {
    return GetSkillReturn(genId) + GetSkillReturnExt(genId);
}

int RGenerals::GetGenSkillNum_LvUpper(std::string_view genId, int lvMin) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    if (!gen) return 0;
    int n = 0;
    // The raw pointers stay valid because gen is held until the function returns.
    for (const auto* dict : {gen->skills.get(), gen->skills_ext.get()}) {
        if (dict == nullptr) continue;
        for (const auto& [key, node] : *dict) {
            const auto* skill = dynamic_cast<const GenSkillDicCls*>(node.get());
            // The minimum is inclusive: levels 3, 5 and 8 with lvMin 5 count as 2. Slots are
            // counted, so a skill held in two slots counts twice.
            if (skill != nullptr && !skill->id.empty() && skill->lv >= lvMin) ++n;
        }
    }
    return n;
}

}  // namespace tez
