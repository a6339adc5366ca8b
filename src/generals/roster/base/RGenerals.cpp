/*
 * Answers questions about the player's generals from the role data held at the moment of the call:
 * single records, lists, counts, level and power arithmetic, and vices. Single lookups go through
 * GetGenData and walks over the whole map through ForEachGen, so both skip records of another
 * class. GenMatchTerm carries the criteria of a query, and the one-criterion counts share a single
 * instance of it. The office index is the exception to reading live data: it holds what
 * RefreshGenOfficialInfo last put there.
 */
#include "generals/roster/base/RGenerals.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/OfficialCFG.h"
#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "generals/roster/base/RWorkGens.h"
#include "generals/roster/base/RosterOffices.h"
#include "roledata/NodeCast.h"
#include "roledata/RoleDataClass.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Calls f(record, node) for every record of "gens" in map order. No pointer is copied for a
// record that is only read: the counts walk the whole map at every call.
template <class F>
void ForEachGen(F&& f) {
    // Bound by reference, so f must not add or remove records or replace the map during the walk.
    const auto& gens = RoleDataClass::Instance().gens;
    if (!gens) return;
    for (const auto& [id, node] : *gens) {
        if (const GenDicCls* gen = NodeAs<GenDicCls>(node.get())) f(*gen, node);
    }
}

// The node of a record that ForEachGen gave, for a list that keeps it.
std::shared_ptr<GenDicCls> Held(const std::shared_ptr<DataBase>& node) {
    // A static cast is enough because ForEachGen has already checked the class; do not pass a node
    // from elsewhere. The result shares ownership with the map, so a list keeps its records alive.
    return std::static_pointer_cast<GenDicCls>(node);
}

// GenCFG.GetQlt over a table already in hand: 0 for an id it lacks, the error line for an empty one.
int Quality(const GenCfgDic& table, const std::string& genId) {
    // An empty id takes the ordinary lookup so that its error line is still written.
    if (genId.empty()) return GenCFG::GetQlt(genId);
    const GenCfgClass* record = table.FindRecord(genId);
    return record != nullptr ? record->quality : 0;
}

// The qualities the last quality count read, by the general's place in the walk: the table's hash
// look-up cost a general as much as the rest of the count. A place whose id is another, or a
// table of another version, is looked up again; an empty id is never kept (its look-up logs).
struct QualityMemo {
    // The version of the table that byPlace was read from.
    uint64_t tableVersion = 0;
    std::vector<std::pair<std::string, int>> byPlace;
};
ProgramState<QualityMemo> qualityMemo{"RGenerals.qualityMemo"};

// One object serves one walk. A place is used up when Next is called, so generals that an earlier
// criterion rejects take none, and the places stay the same between counts as long as the same
// generals get this far.
class QualityWalk {
  public:
    explicit QualityWalk(const GenCfgDic& table) : table_(table) {
        // The same id may have another quality in a new table, so matching ids are not enough and
        // the whole memo goes.
        if (qualityMemo.tableVersion != table.Version()) {
            qualityMemo.tableVersion = table.Version();
            qualityMemo.byPlace.clear();
        }
    }
    // The quality of the general at the walk's next place.
    int Next(const std::string& genId) {
        std::vector<std::pair<std::string, int>>& memo = qualityMemo.byPlace;
        const std::size_t place = place_++;
        // The id check makes shifted places harmless. If the memo holds a, b and the walk now
        // gives c, a, b, the first two places mismatch and are overwritten and the third is
        // appended; the next walk finds them all.
        if (place < memo.size() && memo[place].first == genId && !genId.empty()) return memo[place].second;
        const int quality = Quality(table_, genId);
        // Each miss replaces its place or appends one, so the list grows without gaps.
        if (place < memo.size()) {
            memo[place] = {genId, quality};
        } else if (place == memo.size()) {
            memo.emplace_back(genId, quality);
        }
        return quality;
    }

  private:
    const GenCfgDic& table_;
    std::size_t place_ = 0;
};

// "gen"."gen_up_exp": the experience of each level step.
JsonData LevelSteps() {
    // A missing or malformed table becomes an empty array, so the callers can count and loop
    // without a null test.
    const JsonData steps = BasicCFG::GetCfgJson("gen", "gen_up_exp");
    return !steps.IsNull() && steps.IsArray() ? steps : JsonData::NewArray();
}

}  // namespace

int RGenerals::GetGenTopLv() {
    return LevelSteps().Count();
}

// The total experience needed to reach lv from 0. With steps 100, 200, 300, level 2 needs 300.
int RGenerals::GetGenLvExp(int lv) {
    const JsonData steps = LevelSteps();
    const int n = steps.Count();
    if (lv <= 0 || n == 0) return 0;
    int total = 0;
    // Levels past the table repeat its last step: with those three steps, level 5 needs 100 + 200
    // + 300 + 300 + 300 = 1200.
    for (int i = 0; i < lv; ++i) total += TezJson::JsonReads::IntIfNumber(steps[std::min(i, n - 1)], 0);
    return total;
}

// The inverse of GetGenLvExp within the table. With steps 100, 200, 300, experience 99 is level 0,
// 100 is level 1 and 300 is level 2.
int RGenerals::GetGenlvByExp(int exp) {
    const JsonData steps = LevelSteps();
    const int n = steps.Count();
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += TezJson::JsonReads::IntIfNumber(steps[i], 0);
        if (exp < sum) return i;
    }
    // Experience beyond the last step stays at the top level, here 3 for 600 or more.
    return n;
}

// Gives the num of one record, unlike the overload without an argument, which counts generals.
int64_t RGenerals::GetGenNum(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? gen->num : 0;
}

int RGenerals::GetGenNum() {
    int n = 0;
    // A record without experience is in the map but does not count as a general here.
    ForEachGen([&](const GenDicCls& gen, const auto&) { n += gen.exp > 0 ? 1 : 0; });
    return n;
}

// Empties the caller's list first, so one list can be reused. It takes records without experience
// too and holds the live records, not copies.
RGenerals::GenList& RGenerals::GetGenList(GenList& rtnList) {
    rtnList.clear();
    ForEachGen(
        [&](const GenDicCls&, const std::shared_ptr<DataBase>& node) { rtnList.push_back(Held(node)); });
    return rtnList;
}

RGenerals::GenList RGenerals::GetGenList() {
    GenList list;
    GetGenList(list);
    return list;
}

RGenerals::GenList RGenerals::GetGenPieceList() {
    GenList list;
    ForEachGen([&](const GenDicCls& gen, const std::shared_ptr<DataBase>& node) {
        if (gen.num >= 1) list.push_back(Held(node));
    });
    return list;
}

RGenerals::GenList RGenerals::GetFreeGens() {
    GenList list;
    ForEachGen([&](const GenDicCls& gen, const std::shared_ptr<DataBase>& node) {
        // Free means having experience and not being listed by RWorkGens as working.
        if (gen.exp >= 1 && !RWorkGens::IsWorkGen(gen.id)) list.push_back(Held(node));
    });
    return list;
}

// Matching here means CaseMatch: the flags, the role types and chkFunc. The minimums of the term
// are read by GetGenNum_MatchTerm, not by this query.
RGenerals::GenList& RGenerals::GetGenList_MatchTerm(const GenMatchTerm& term, GenList& rtnList) {
    rtnList.clear();
    ForEachGen([&](const GenDicCls& gen, const std::shared_ptr<DataBase>& node) {
        if (term.CaseMatch(gen.id, gen)) rtnList.push_back(Held(node));
    });
    return term.Sort(rtnList);
}

RGenerals::GenList RGenerals::GetGenList_MatchTerm(const GenMatchTerm& term) {
    GenList list;
    GetGenList_MatchTerm(term, list);
    return list;
}

// ---- the query record

void RGenerals::GenMatchTerm::Clear() {
    // Drops the old function, so nothing it captured lives on in a shared term.
    chkFunc = nullptr;
    // -1 switches a criterion off; 0 is a real minimum or, for a flag, asks for the absence of the
    // trait.
    minAwakeTimes = minBreakTimes = minLv = officialLv = minQlt = -1;
    doctor = star = vice = gov = sortType = -1;
    // Just the length is reset. Old entries stay in roleTypes, so readers must stop at
    // roleTypeLen.
    roleTypeLen = 0;
}

void RGenerals::GenMatchTerm::AddRoleType(int rType) {
    // Grows the list when needed and otherwise overwrites. With 1, 2 left from before and a length
    // of 0, adding 5 gives 5, 2 with length 1, and 2 is ignored.
    if (static_cast<int>(roleTypes.size()) < roleTypeLen + 1) roleTypes.resize(roleTypeLen + 1, -1);
    roleTypes[roleTypeLen] = rType;
    ++roleTypeLen;
}

void RGenerals::GenMatchTerm::AddRoleTypes(const std::vector<int>& rTypes) {
    for (const int r : rTypes) AddRoleType(r);
}

bool RGenerals::GenMatchTerm::CaseMatch(const std::string& genID, const GenDicCls& genCls) const {
    // A flag of 1 asks for the trait; any other value but -1 asks for its absence.
    const auto flagHolds = [](int flag, bool has) { return flag == -1 || (flag == 1) == has; };
    if (!flagHolds(doctor, GenCFG::GetDoctor(genID) == 1)) return false;
    if (!flagHolds(star, GenCFG::GetKingSign(genID) == 1)) return false;
    if (!flagHolds(gov, GenCFG::GetAffair(genID) == 1)) return false;
    // A general counts as a vice when RWorkGens finds a main general for it.
    if (!flagHolds(vice, RWorkGens::GetMainGenData(genID) != nullptr)) return false;
    if (roleTypeLen > 0) {
        const int roleType = GenCFG::GetRoleType(genID);
        // The end of the entries in use, held within the vector in case roleTypeLen is larger than
        // it.
        const auto used = roleTypes.begin() + std::min<int>(roleTypeLen, static_cast<int>(roleTypes.size()));
        if (std::find(roleTypes.begin(), used, roleType) == used) return false;
    }
    // Asked last, so chkFunc sees only generals that passed the other criteria; without one the
    // general matches.
    return !chkFunc || chkFunc(genID, genCls);
}

RGenerals::GenList& RGenerals::GenMatchTerm::Sort(GenList& rtnList) const {
    // -1 keeps the map order; every other value gives the one order below.
    if (sortType == -1) return rtnList;
    // Level, then quality, higher first: a strict weak order, equal records compare equal.
    static const auto higherFirst = [](const std::shared_ptr<GenDicCls>& a,
                                       const std::shared_ptr<GenDicCls>& b) {
        // Quality decides only between equal levels: level 30 with quality 2 comes before level 20
        // with quality 5.
        if (a->lv != b->lv) return a->lv > b->lv;
        return GenCFG::GetQlt(a->id) > GenCFG::GetQlt(b->id);
    };
    // This sort is not stable, so records equal in level and quality may come out in either order.
    std::sort(rtnList.begin(), rtnList.end(), higherFirst);
    return rtnList;
}

// ---- offices

void RGenerals::RefreshGenOfficialInfo() {
    // Emptied first, so offices that are no longer held disappear. Run this again after offices
    // change, because GetGenIdByOfficial looks only here.
    genOfficialDic.clear();
    ForEachGen([](const GenDicCls& gen, const auto&) {
        // If two records name the same office, the first in map order keeps it.
        if (!gen.officialId.empty()) genOfficialDic.try_emplace(gen.officialId, gen.id);
    });
}

// The argument is looked up as an office id, the key of genOfficialDic; the result is the general
// holding it, or empty text.
std::string RGenerals::GetGenIdByOfficial(std::string_view genId) {
    const auto it = genOfficialDic.find(genId);
    return it != genOfficialDic.end() ? it->second : std::string();
}

// Stricter than HasGen: the record must also have experience above 0.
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

bool RGenerals::HasGen(std::string_view genId) {
    return GetGenData(genId, false) != nullptr;
}

// Logs a missing record. Callers test this before they dereference the pointer, so the order in
// their expressions matters.
bool RGenerals::CheckGenData(std::string_view genId, const GenDicCls* genCls) {
    if (genCls != nullptr) return true;
    Logger::Error("武将数据不存在：" + std::string(genId));
    return false;
}

std::string RGenerals::GetGenOfficialId(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? gen->officialId : std::string();
}

std::string RGenerals::GetGenLvStr(std::string_view genId) {
    return std::to_string(GetGenLv(genId)) + LanguageCFG::GetText("ji");
}

int RGenerals::GetGenOfficialLv(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    // -1 stands for both no record and no office.
    if (!gen || gen->officialId.empty()) return -1;
    return OfficialCFG::GetOfficialLevel(gen->officialId);
}

int RGenerals::GetGenNum_MatchTerm(const GenMatchTerm& term) {
    // GenCFG.GetQlt, the table looked up once for the walk rather than once a general.
    std::optional<QualityWalk> qualities;
    // Built only when quality is asked for, so other counts do not touch the table.
    if (term.minQlt != -1) qualities.emplace(GenCFG::totalGenCFG());
    int n = 0;
    ForEachGen([&](const GenDicCls& gen, const auto&) {
        // A return in this lambda skips one general; the walk goes on.
        if (term.minLv != -1 && gen.lv < term.minLv) return;
        if (term.minBreakTimes != -1 && gen.break_times < term.minBreakTimes) return;
        if (term.minAwakeTimes != -1 && gen.awake_times < term.minAwakeTimes) return;
        // A general without an office fails whatever minimum is set.
        if (term.officialLv != -1 &&
            (gen.officialId.empty() || RosterOffices::Level(gen.officialId) < term.officialLv))
            return;
        if (qualities && qualities->Next(gen.id) < term.minQlt) return;
        ++n;
    });
    return n;
}

namespace {

// One criterion on the shared term, the others cleared.
int CountWith(int RGenerals::GenMatchTerm::*field, int value) {
    // This overwrites the shared term, so criteria set on it earlier are lost. A value of -1
    // leaves the criterion off and counts every record.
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
    // With mustHasExp a record without experience is treated as missing.
    if (gen && mustHasExp && gen->exp <= 0) return nullptr;
    return gen;
}

// The cost is that of the last row whose level is not above lv. With rows (1, 5), (20, 8), (40,
// 10), level 25 costs 8 and level 40 costs 10.
int RGenerals::GetCostPowerByLv(int lv) {
    const JsonData rows = BasicCFG::GetCfgJson("public", "action_power_cost");
    if (rows.IsNull() || !rows.IsArray() || rows.Count() == 0) return 0;
    int cost = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        const JsonData row = rows[i];
        if (row.IsNull() || !row.IsArray() || row.Count() < 2) continue;
        // Stopping at the first higher row relies on the rows being in ascending level order.
        if (row[0].ToInt() > lv) {
            // A level below the first row pays the first row's cost: in that example level 0 costs
            // 5.
            if (i == 0) cost = row[1].ToInt();
            break;
        }
        cost = row[1].ToInt();
    }
    return cost;
}

// The action power the general has now; GetGenActionPower gives the power its level costs.
int RGenerals::GetGenPower(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return gen ? gen->action_power : 0;
}

int RGenerals::GetGenAttr(std::string_view genId, std::string_view gainNode) {
    // The added bonus depends on the attribute alone, not on the general.
    return GenCFG::GetGenAttr(genId, gainNode) + genAttrPlus(gainNode);
}

int RGenerals::GetGenAttrBWork(std::string_view genId, std::string_view gainNode) {
    return GetGenAttr(genId, gainNode) + genWorkValue(gainNode);
}

int RGenerals::GetGenLifeTopNumByLv(int lv) {
    const JsonData coef = BasicCFG::GetCfgJson("gen", "genRedifNumLmtCoef");
    const int perLv = TezJson::JsonReads::IntIfNumber(coef, 0);
    // With a coefficient of 100, level 10 gives 1000 plus the shared bonus.
    return perLv * lv + genLifePlus();
}

int RGenerals::GetGenLifeTopNum(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return CheckGenData(genId, gen.get()) ? GetGenLifeTopNumByLv(gen->lv) : 0;
}

int RGenerals::GetGenActionPower(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    return CheckGenData(genId, gen.get()) ? GetCostPowerByLv(gen->lv) : 0;
}

bool RGenerals::IsPowerEnough(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = GetGenData(genId, false);
    // The && keeps the record from being read when it is missing, and power equal to the cost is
    // enough.
    return CheckGenData(genId, gen.get()) && gen->action_power >= GetCostPowerByLv(gen->lv);
}

JsonData RGenerals::GetViceList(std::string_view genId) {
    return GetViceList(GetGenData(genId, false).get());
}

// The vices are stored as JSON text. Every failure ends in an empty array, so callers can count
// and index without a null test.
JsonData RGenerals::GetViceList(const GenDicCls* genDic) {
    if (genDic == nullptr || genDic->vices.empty()) return JsonData::NewArray();
    try {
        JsonData list = TezJson::JsonMapper::ToObject(genDic->vices);
        if (!list.IsNull() && list.IsArray()) return list;
    } catch (const std::exception&) {
        // Server text that is no array reads as no vices.
    }
    return JsonData::NewArray();
}

std::string RGenerals::GetViceByPos(std::string_view genId, int vicePos) {
    const JsonData list = GetViceList(genId);
    // A position outside the list gives empty text, like a slot that is empty.
    if (vicePos < 0 || vicePos >= list.Count()) return {};
    return TezJson::JsonReads::TextIfText(list[vicePos]);
}

bool RGenerals::HasVice(std::string_view genId) {
    const JsonData list = GetViceList(genId);
    // Slots may be empty, so the count alone does not tell: a list of two empty texts has no vice.
    for (int i = 0; i < list.Count(); ++i)
        if (!TezJson::JsonReads::TextIfText(list[i]).empty()) return true;
    return false;
}

}  // namespace tez
