/*
 * Builds, copies, restores, saves and sums up one side of a battle. Reading JSON takes a record
 * from a shared static pool, fills the support units and generals, and then lets the units' ratios
 * flow into the generals; the civil bonus comes last and only for a new battle. Copies draw on the
 * same pool, and releasing a side puts it back there together with the generals nobody else holds.
 * Pooling and restoring both decide by shared_ptr use counts, so an extra pointer kept somewhere
 * changes what they do. A restore has to be preceded by a successful check that it is possible.
 */
#include "battle/engine/TeamData.h"

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BuffID.h"
#include "battle/engine/WarBasicCfg.h"
#include "config/tables/GenCFG.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Offsets added to a side's hash base. Generals use their list index as offset, so hashes stay
// distinct only while the list has at most 996 entries (indexes 0 to 995).
constexpr int kDoctorHash = 999;
constexpr int kKingSignHash = 998;
constexpr int kDoctor1Hash = 997;
constexpr int kKingSign1Hash = 996;

// The defaults, zero ratios and camp -1, are what an empty unit slot yields.
struct KingSignRatios {
    float att0 = 0, att1 = 0, def0 = 0, def1 = 0;
    int camp = -1;
};

KingSignRatios KingSignOf(const GenDataPtr& unit) {
    // A unit marked isAllKey counts as absent, the same as in DoctorOf and SetFlagAndHash.
    if (!unit || unit->isAllKey) return {};
    return {BasicDataLogic::GetKingSignAdditionRatio(unit->att0),
            BasicDataLogic::GetKingSignAdditionRatio(unit->att1),
            BasicDataLogic::GetKingSignAdditionRatio(unit->def0),
            BasicDataLogic::GetKingSignAdditionRatio(unit->def1), unit->camp};
}

std::pair<float, int> DoctorOf(const GenDataPtr& unit) {
    if (!unit || unit->isAllKey) return {0.0f, -1};
    return {BasicDataLogic::GetDoctorRatio(unit->att0, unit->att1, unit->def0, unit->def1), unit->camp};
}

// An empty slot is handed on as JSON null rather than skipped, so the places of the other generals
// do not shift.
JsonData GenListJson(const std::vector<GenDataPtr>& list) {
    JsonData array = JsonData::NewArray();
    for (const auto& g : list) array.AddJsonData(TeamData::GenData2Json(g));
    return array;
}

GenDataPtr CloneOrNull(const GenDataPtr& g) {
    return g ? g->Clone() : nullptr;
}

}  // namespace

TeamDataPtr TeamData::GetTeamData() {
    if (teamDataBuffLen < 1) return std::make_shared<TeamData>();
    // Moving the pointer out leaves the pool slot empty. A copy would leave the pool as a second
    // holder, and DisTeamData would then refuse the record later.
    TeamDataPtr team = std::move(teamDataBuff[teamDataBuffLen - 1]);
    --teamDataBuffLen;
    // As a new record, but the lists keep their room for the next copy's generals.
    std::vector<std::pair<std::string, GridCell>> destPoint = std::move(team->destPoint);
    std::vector<GenDataPtr> genList = std::move(team->genList);
    std::vector<GenDataPtr> dieGenList = std::move(team->dieGenList);
    // Clearing drops the old elements but keeps the capacity; the reset that follows would lose it
    // had the lists stayed inside. That reset also sets isDis back to false, so the record can be
    // released again.
    destPoint.clear();
    genList.clear();
    dieGenList.clear();
    *team = TeamData();
    team->destPoint = std::move(destPoint);
    team->genList = std::move(genList);
    team->dieGenList = std::move(dieGenList);
    return team;
}

// Pass the pointer the owner holds: a copy made for the call counts as a second holder and the
// side stays out of the pool.
void TeamData::DisTeamData(const TeamDataPtr& team) {
    // Held elsewhere too (a review copy shares its start sides): its holders keep it as it is.
    if (!team || team.use_count() > 1 || team->isDis) return;
    const auto release = [](GenDataPtr& g) {
        // A general some other holder still reads, or one with a marker on the board, stays out.
        if (g && g.use_count() == 1 && g->canSelObj == 0) GenData::DisGenData(g);
        // The slot is emptied even when the general was not pooled, so a free side keeps no
        // general alive. A general sitting in two slots is dropped at the first and pooled once,
        // at the second.
        g = nullptr;
    };
    for (GenDataPtr& g : team->genList) release(g);
    for (GenDataPtr& g : team->dieGenList) release(g);
    for (GenDataPtr* unit : {&team->kingSign, &team->kingSign1, &team->doctor, &team->doctor1})
        release(*unit);
    team->isDis = true;
    // Taking records leaves emptied slots behind the free ones. With 3 slots and 2 free records,
    // index 2 is filled again; with 2 and 2 the vector grows.
    if (static_cast<int>(teamDataBuff.size()) > teamDataBuffLen)
        teamDataBuff[teamDataBuffLen] = team;
    else
        teamDataBuff.push_back(team);
    ++teamDataBuffLen;
}

// Units and generals must be in place before SetFlagAndHash, which reads both. The difficulty
// ratios reach the generals on the board only; support units and fallen generals are read with
// ratios of 1.
TeamDataPtr TeamData::GetTeamData(const JsonData& json, int flag, bool firstSet, int userTeamIndex,
                                  float diffRatio, float lifeRatio, float att0Ratio, float att1Ratio,
                                  float def0Ratio, float def1Ratio) {
    TeamDataPtr team = GetTeamData();
    team->flag = flag;
    team->teamName = json["teamName"].ToText();
    // An explicit value wins. Otherwise only the user's own side can be smart, and only when the
    // setting says so.
    if (json.ContainsKey("isSmart")) {
        team->isSmart = json["isSmart"].ToInt() == 1;
    } else {
        team->isSmart = flag == userTeamIndex && BasicDataLogic::GetIsSamrtAI();
    }
    team->wenfangAdd = json.ContainsKey("wenfangAdd") ? json["wenfangAdd"].ToInt() : 0;
    team->wenfangAdd1 = json.ContainsKey("wenfangAdd1") ? json["wenfangAdd1"].ToInt() : 0;
    team->aiType = json.ContainsKey("aiType") ? json["aiType"].ToInt() : 0;
    team->iconID = json.ContainsKey("iconID") ? json["iconID"].ToText() : std::string();
    const JsonData rates = json["injuryRate"];
    team->injuryRate[0] = rates[0].ToFloat();
    team->injuryRate[1] = rates[1].ToFloat();
    // Without the key the value stays null, which GetGenAILife and GetJson both take as no list.
    if (json.ContainsKey("aiAddScoreID")) team->aiAddScoreID = json["aiAddScoreID"];

    // Ties a JSON key to the slot it fills and to the mark the unit gets, so the four units share
    // one loop.
    struct Unit {
        const char* key;
        GenDataPtr TeamData::*slot;
        bool kingSign;
    };
    static constexpr Unit kUnits[] = {{"kingSign", &TeamData::kingSign, true},
                                      {"kingSign1", &TeamData::kingSign1, true},
                                      {"doctor", &TeamData::doctor, false},
                                      {"doctor1", &TeamData::doctor1, false}};
    for (const Unit& u : kUnits) {
        // A missing key and an explicit null both leave the slot empty.
        if (!json.ContainsKey(u.key) || json[u.key].IsNull()) continue;
        GenDataPtr unit = GenData::GetGen(json[u.key], 1, 1, 1, 1, 1, 1);
        (u.kingSign ? unit->isKingSign : unit->isDoctor) = true;
        (*team).*(u.slot) = unit;
    }

    // Outside a new battle all ratios are 1, so reading a running battle does not scale its
    // generals once more.
    for (const JsonData& entry : json["genList"].Elements()) {
        team->genList.push_back(firstSet ? GenData::GetGen(entry, diffRatio, lifeRatio, att0Ratio, att1Ratio,
                                                           def0Ratio, def1Ratio)
                                         : GenData::GetGen(entry, 1, 1, 1, 1, 1, 1));
    }
    if (json.ContainsKey("dieGenList")) {
        for (const JsonData& entry : json["dieGenList"].Elements()) {
            team->dieGenList.push_back(GenData::GetGen(entry, 1, 1, 1, 1, 1, 1));
        }
    }
    team->SetFlagAndHash(firstSet);

    team->destPoint.clear();
    if (json.ContainsKey("destPoint")) {
        const JsonData points = json["destPoint"];
        for (const auto& member : points.Members()) {
            // Goes through SetDestPoint so that an id occurs once in the list, with the later cell
            // winning.
            team->SetDestPoint(member.key.str(),
                               GridCell{member.value["x"].ToInt(), member.value["y"].ToInt()});
        }
    }

    // The bonus multiplies the stored defence, so applying it on later reads too would compound
    // it: a factor of 1.1 applied twice gives 1.21.
    if (firstSet && flag == userTeamIndex) {
        if (team->wenfangAdd > 0) CaseWenfangAdd(team->wenfangAdd, team->genList, 0);
        if (team->wenfangAdd1 > 0) CaseWenfangAdd(team->wenfangAdd1, team->genList, 1);
    }
    return team;
}

// Spreads the support units' bonuses over the generals and marks generals and units with the
// side's flag. Empty units pass on zeros with camp -1. The last argument, 0 or 1, tells the first
// pair of units from the second. Fallen generals are not touched.
void TeamData::SetFlagAndHash(bool setHash) {
    const auto [doctorBonus, doctorCamp] = DoctorOf(doctor);
    const auto [doctor1Bonus, doctor1Camp] = DoctorOf(doctor1);
    const KingSignRatios king = KingSignOf(kingSign);
    const KingSignRatios king1 = KingSignOf(kingSign1);

    for (std::size_t i = 0; i < genList.size(); ++i) {
        GenData* g = genList[i].get();
        if (g == nullptr || g->isAllKey) continue;
        g->flag = flag;
        g->SetBasicRatioAdd(king.att0, king.att1, king.def0, king.def1, king.camp, 0);
        g->SetBasicRatioAdd(king1.att0, king1.att1, king1.def0, king1.def1, king1.camp, 1);
        g->SetInjuredRatioAdd(doctorBonus, doctorCamp, 0);
        g->SetInjuredRatioAdd(doctor1Bonus, doctor1Camp, 1);
        // The index includes empty slots: on side 1 the entry at index 2 gets 1002. On later reads
        // the hash is left alone, because once generals have left the list an index no longer
        // matches the number given at the start.
        if (setHash) g->hash = static_cast<int>(i) + flag * WarBasicCfg::flagHashStartVal;
    }

    // Unit hashes depend on the flag alone, so they are set whatever setHash says; the doctor of
    // side 2 gets 2999.
    const std::pair<const GenDataPtr*, int> units[] = {{&doctor, kDoctorHash},
                                                       {&kingSign, kKingSignHash},
                                                       {&doctor1, kDoctor1Hash},
                                                       {&kingSign1, kKingSign1Hash}};
    for (const auto& [unit, offset] : units) {
        if (!*unit || (*unit)->isAllKey) continue;
        (*unit)->flag = flag;
        (*unit)->hash = flag * WarBasicCfg::flagHashStartVal + offset;
    }
}

// Starts from a cleared pool record, so a field not assigned here has its default value in the
// copy.
TeamDataPtr TeamData::Clone(bool isFull) const {
    TeamDataPtr team = GetTeamData();
    team->flag = flag;
    team->aiType = aiType;
    team->teamName = teamName;
    team->iconID = iconID;
    team->injuryRate = injuryRate;
    // Both sides now refer to the same JSON array, so a change made through one would show in the
    // other.
    team->aiAddScoreID = aiAddScoreID;
    team->wenfangAdd = wenfangAdd;
    team->wenfangAdd1 = wenfangAdd1;
    team->genList.reserve(genList.size());
    // Empty slots are copied as empty ones. This keeps indexes equal to the source's, which the
    // place-by-place restore relies on.
    for (const auto& g : genList) team->genList.push_back(CloneOrNull(g));
    team->kingSign = CloneOrNull(kingSign);
    team->doctor = CloneOrNull(doctor);
    team->kingSign1 = CloneOrNull(kingSign1);
    team->doctor1 = CloneOrNull(doctor1);
    // Without this part the copy starts with no fallen generals, one of the conditions
    // CanTakeBackFrom sets.
    if (isFull) {
        for (const auto& g : dieGenList) team->dieGenList.push_back(CloneOrNull(g));
    }
    return team;
}

namespace {

// Both empty or both a record, and ours held here only.
bool SamePlace(const GenDataPtr& ours, const GenDataPtr& theirs) {
    if (!ours || !theirs) return !ours && !theirs;
    // The restore writes into the record itself, so another holder would see its values change.
    return ours.use_count() == 1;
}

void TakeBackRecord(GenDataPtr& ours, const GenDataPtr& theirs) {
    // Only our side is tested; theirs is set whenever ours is, as SamePlace has established.
    if (ours) ours->TakeBackFrom(*theirs);
}

}  // namespace

// A general who fell during the try shows up as a shorter list or a non-empty fallen list, and
// either one refuses the restore.
bool TeamData::CanTakeBackFrom(const TeamData& pristine) const {
    if (genList.size() != pristine.genList.size() || !dieGenList.empty() || !pristine.dieGenList.empty())
        return false;
    // Places are compared, not ids, so both lists must stem from the same side with the order
    // unchanged.
    for (size_t i = 0; i < genList.size(); ++i) {
        if (!SamePlace(genList[i], pristine.genList[i])) return false;
    }
    return SamePlace(kingSign, pristine.kingSign) && SamePlace(kingSign1, pristine.kingSign1) &&
           SamePlace(doctor, pristine.doctor) && SamePlace(doctor1, pristine.doctor1);
}

void TeamData::TakeBackFrom(const TeamData& pristine) {
    // The side's own values field by field, its records kept (a new field is taken here too):
    // texts and lists are mostly equal already, and moving the record lists out and back costs
    // more than the values.
    flag = pristine.flag;
    injuryRate = pristine.injuryRate;
    if (destPoint != pristine.destPoint) destPoint = pristine.destPoint;
    isSmart = pristine.isSmart;
    if (teamName != pristine.teamName) teamName = pristine.teamName;
    if (iconID != pristine.iconID) iconID = pristine.iconID;
    aiType = pristine.aiType;
    aiAddScoreID = pristine.aiAddScoreID;
    wenfangAdd = pristine.wenfangAdd;
    wenfangAdd1 = pristine.wenfangAdd1;
    isDis = pristine.isDis;
    // The other list is indexed without a size check, which holds because CanTakeBackFrom compared
    // the sizes. The fallen lists need no work, both being empty by then.
    for (size_t i = 0; i < genList.size(); ++i) TakeBackRecord(genList[i], pristine.genList[i]);
    TakeBackRecord(kingSign, pristine.kingSign);
    TakeBackRecord(kingSign1, pristine.kingSign1);
    TakeBackRecord(doctor, pristine.doctor);
    TakeBackRecord(doctor1, pristine.doctor1);
}

// The flag is not written, since the reader gets it as an argument. Nor is isSmart, so a side read
// back from this form takes it from the user's side and the setting.
JsonData TeamData::GetJson() const {
    JsonData js = JsonData::NewObject();
    JsonData rates = JsonData::NewArray();
    rates.AddDouble(injuryRate[0]);
    rates.AddDouble(injuryRate[1]);
    js.SetJsonData("injuryRate", rates);
    // Empty units leave their key out, which the reader takes as an empty slot.
    if (kingSign) js.SetJsonData("kingSign", kingSign->GetJson(true));
    if (kingSign1) js.SetJsonData("kingSign1", kingSign1->GetJson(true));
    if (doctor) js.SetJsonData("doctor", doctor->GetJson(true));
    if (doctor1) js.SetJsonData("doctor1", doctor1->GetJson(true));
    js.SetJsonData("genList", GenListJson(genList));
    js.SetJsonData("dieGenList", GenListJson(dieGenList));
    js.SetString("teamName", teamName);
    js.SetInt("wenfangAdd", wenfangAdd);
    js.SetInt("wenfangAdd1", wenfangAdd1);
    js.SetString("iconID", iconID);
    js.SetInt("aiType", aiType);
    if (!aiAddScoreID.IsNull()) js.SetJsonData("aiAddScoreID", aiAddScoreID);
    // Written as an object keyed by general id, for example {"g1":{"x":2,"y":-3}}, and left out
    // when there are no destinations.
    if (!destPoint.empty()) {
        JsonData points = JsonData::NewObject();
        for (const auto& [genId, cell] : destPoint) {
            JsonData xy = JsonData::NewObject();
            xy.SetInt("x", cell.x);
            xy.SetInt("y", cell.y);
            points.SetJsonData(genId, xy);
        }
        js.SetJsonData("destPoint", points);
    }
    return js;
}

GenDataPtr TeamData::GetGenDataInGenList(int hash) const {
    for (const auto& g : genList) {
        if (g && g->hash == hash) return g;
    }
    return nullptr;
}

// Searches the generals on the board first and then the four units. A fallen general is not found
// by hash; GetGenObj, which goes by id, does cover the fallen but not the units.
GenDataPtr TeamData::GetGenData(int hash) const {
    if (GenDataPtr g = GetGenDataInGenList(hash)) return g;
    for (const GenDataPtr* unit : {&kingSign, &doctor, &kingSign1, &doctor1}) {
        if (*unit && (*unit)->hash == hash) return *unit;
    }
    return nullptr;
}

GenDataPtr TeamData::GetGenObj(const std::string& genId) const {
    for (const auto* list : {&genList, &dieGenList}) {
        for (const auto& g : *list) {
            if (g && g->id == genId) return g;
        }
    }
    return nullptr;
}

// Looks at the first king sign alone; an empty text means there is none.
std::string TeamData::GetKingSignID() const {
    return kingSign ? kingSign->id : std::string();
}

std::string TeamData::GetDoctorID() const {
    return doctor ? doctor->id : std::string();
}

JsonData TeamData::GenData2Json(const GenDataPtr& gen) {
    return gen ? gen->GetJson(true) : JsonData(nullptr);
}

float TeamData::GetAllLifeRatio() const {
    if (genList.empty()) return 0.0f;
    int sum = 0;
    for (const auto& g : genList) {
        // The test on maxLife avoids a division by zero. Empty slots and such generals still count
        // in the divisor: two generals at full life and one empty slot give 2 / 3.
        if (g && g->maxLife != 0) sum += g->life / g->maxLife;
    }
    return static_cast<float>(sum) / static_cast<float>(genList.size());
}

int TeamData::GetAllLife(float& extraLife) const {
    extraLife = 0;
    int total = 0;
    for (const auto& g : genList) {
        if (!g) continue;
        // GetGenAILife sets its output afresh for one general, so the sum over the side has to be
        // kept apart.
        float extra = 0;
        total += GetGenAILife(*g, extra);
        extraLife += extra;
    }
    return total;
}

// Returns the plain life and puts the bonus in extraLife. The two bonuses are independent and add
// up: a listed general with the buff and 100 life gets 100 times the sum of both ratios.
int TeamData::GetGenAILife(const GenData& gen, float& extraLife) const {
    extraLife = 0;
    if (!aiAddScoreID.IsNull() && aiAddScoreID.IsArray()) {
        for (const JsonData& id : aiAddScoreID.Elements()) {
            if (!id.IsNull() && id.IsString() && id.GetString().View() == gen.id) {
                extraLife += WarBasicCfg::fightAIAddScoreRatio * static_cast<float>(gen.life);
                // An id listed twice still counts once.
                break;
            }
        }
    }
    if (BasicDataLogic::CaseGenBuff_Index(gen, BuffID::CFBuffID) >= 0) {
        extraLife += WarBasicCfg::fightChaoFenBuffRatio * static_cast<float>(gen.life);
    }
    return gen.life;
}

// Type 0 values weigh 1.01 for a general of role 0 and type 1 values for role 1, so 200 att0
// counts as 202 for the former. Other roles weigh 1 throughout.
float TeamData::GetTotalAttributes() const {
    float total = 0;
    float ratioSum = 0;
    for (const auto& gp : genList) {
        if (!gp) continue;
        const GenData& g = *gp;
        valScale[0] = g.role == 0 ? 1.01f : 1.0f;
        valScale[1] = g.role == 1 ? 1.01f : 1.0f;
        const float w0 = valScale[0];
        const float w1 = valScale[1];
        ratioSum += w0 * g.att0Ratio + w1 * g.att1Ratio + w0 * g.def0Ratio + w1 * g.def1Ratio +
                    w0 * g.damage0Ratio + w1 * g.damage1Ratio + w0 * g.damage0ReduceRatio +
                    w1 * g.damage1ReduceRatio + g.injuredRatioAdd + g.healRatioAdd + g.luckyRatio;
        total += w0 * g.att0 + w1 * g.att1 + w0 * g.def0 + w1 * g.def1 + w0 * g.att0Add + w1 * g.att1Add +
                 w0 * g.def0Add + w1 * g.def1Add;
    }
    // Ratios are fractions, so they are raised to the scale of the attributes: 0.05 adds 5.
    return total + ratioSum * 100;
}

int TeamData::GetAllBuffNum(int buffIndex) const {
    int sum = 0;
    for (const auto& g : genList) {
        if (g) sum += g->GetBuffNum(buffIndex);
    }
    return sum;
}

int TeamData::GetTotalHP(int type) const {
    int sum = 0;
    for (const auto& g : genList) {
        if (g) sum += type != 0 ? g->maxLife : g->life;
    }
    return sum;
}

void TeamData::ClearValTmp() {
    for (const auto& g : genList) {
        if (g) g->ClearValTmp();
    }
}

// Counts the sub-team's generals of role type 1 and raises the defence of the whole sub-team by
// that count. Calling it again multiplies again.
void TeamData::CaseWenfangAdd(int wenfangAdd, const std::vector<GenDataPtr>& genDatas, int tid) {
    int count = 0;
    for (const auto& g : genDatas) {
        if (g && g->tid == tid && GenCFG::GetRoleType(g->id) == 1) ++count;
    }
    if (count == 0) return;
    // Generals beyond the cap add nothing. If the ratio were 0.01, a wenfangAdd of 2 with 3
    // counted generals would give 1 + 0.01 x 6 = 1.06.
    const int n = std::min(count, WarBasicCfg::civilMaxNum);
    const float factor = 1 + WarBasicCfg::civilDefRatio * static_cast<float>(wenfangAdd * n);
    for (const auto& g : genDatas) {
        // The role is not asked here: everyone in the sub-team gains, not just those counted.
        if (!g || g->tid != tid) continue;
        g->def0 *= factor;
        g->def1 *= factor;
    }
}

// Splits the list in one pass, keeping the order within both parts. Hashes are not renumbered, so
// a general hashed 1002 keeps that number after moving up to index 1.
void TeamData::SetIllegalToDieGenList() {
    if (genList.empty()) return;
    std::vector<GenDataPtr> kept;
    for (auto& g : genList) {
        if (g && g->chk_result != 0) {
            dieGenList.push_back(std::move(g));
        } else {
            // Empty slots stay on the board list too.
            kept.push_back(std::move(g));
        }
    }
    genList = std::move(kept);
}

void TeamData::SetDestPoint(const std::string& genId, GridCell cell) {
    for (auto& [id, point] : destPoint) {
        if (id == genId) {
            // Changing the cell in place keeps the id at its first position in the order.
            point = cell;
            return;
        }
    }
    destPoint.emplace_back(genId, cell);
}

// Null means no destination. The pointer reaches into the vector, so it must not be kept across a
// SetDestPoint, which may move the entries when it appends.
const GridCell* TeamData::FindDestPoint(const std::string& genId) const {
    for (const auto& [id, point] : destPoint) {
        if (id == genId) return &point;
    }
    return nullptr;
}

}  // namespace tez
