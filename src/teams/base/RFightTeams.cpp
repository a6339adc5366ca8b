/*
 * Answers questions about the player's teams by reading the role data afresh on each call. Lookups
 * by index build a key into "armys"; questions across teams walk the map through ForEachTeam,
 * whose visitors gather their result in captured variables. A team's current state is worked out
 * from its stored state, the clock and the walking hook, and the periodic check asks the server to
 * refresh teams whose stored state no longer agrees. Missing teams give neutral values such as 0,
 * -1, "--" or an empty string, so calls can be chained without null checks.
 */
#include "teams/base/RFightTeams.h"

#include <algorithm>

#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RGenerals.h"
#include "net/LongConnection.h"
#include "platform/frame/Engine.h"
#include "roledata/RDicValues.h"
#include "roledata/RoleDataClass.h"
#include "roledata/WorkGenDicCls.h"

namespace tez {

std::string RFightTeams::GetTeamKey(int index) {
    return "team" + std::to_string(index);
}

std::string RFightTeams::GetTeamGenKey(int pos) {
    return "teamGen" + std::to_string(pos);
}

int RFightTeams::GetCurSelectFtTeamIndex() {
    return CookieUtils::GetAccountInt("armySelectedIndex", 0);
}

void RFightTeams::SetCurSelectFtTeamIndex(int index) {
    // Selecting the same team again neither writes the setting nor raises the event. On a real
    // change the setting is stored first, so a listener that asks for the current team already
    // gets the new one.
    if (index == GetCurSelectFtTeamIndex()) return;
    CookieUtils::SetAccountVal("armySelectedIndex", TezJson::JsonData(index));
    Notice::DispatchEvent(EVT_CUR_TEAM_CHANGE, index);
}

std::shared_ptr<FightTeamDicCls> RFightTeams::GetFightTeamGenData(int index) {
    const auto& armys = RoleDataClass::Instance().armys;
    return armys ? armys->Get<FightTeamDicCls>(GetTeamKey(index)) : nullptr;
}

std::shared_ptr<FightTeamDicCls> RFightTeams::GetCurFightTeamDicCls() {
    return GetFightTeamGenData(GetCurSelectFtTeamIndex());
}

std::shared_ptr<FightTeamGenDicCls> RFightTeams::GetTeamGenFromData(const FightTeamDicCls* team, int pos) {
    if (team == nullptr || !team->teamGens) return nullptr;
    return team->teamGens->Get<FightTeamGenDicCls>(GetTeamGenKey(pos));
}

namespace {

// The team records in map order.
template <class F>
void ForEachTeam(F&& visit) {
    // The walk can't be stopped from inside: a visitor that wants the first match has to ignore
    // the later teams itself. Nodes of another type are skipped by the cast.
    const auto& armys = RoleDataClass::Instance().armys;
    if (!armys) return;
    for (const auto& [key, node] : *armys)
        if (const auto* team = dynamic_cast<const FightTeamDicCls*>(node.get())) visit(*team);
}

template <class F>
void ForEachMember(const FightTeamDicCls& team, F&& visit) {
    if (!team.teamGens) return;
    for (const auto& [key, node] : *team.teamGens)
        if (const auto* gen = dynamic_cast<const FightTeamGenDicCls*>(node.get())) visit(*gen);
}

}  // namespace

bool RFightTeams::hasTeamGen(int index) {
    return GetTeamGenNumFromData(GetFightTeamGenData(index).get()) > 0;
}

std::string RFightTeams::GetTeamLeaderGenId(const FightTeamDicCls* team) {
    // The leader is whoever holds slot 0, not the first occupied slot: a team with members in
    // slots 1 and 2 alone has no leader here.
    const auto leader = GetTeamGenFromData(team, 0);
    return leader != nullptr ? leader->id : std::string();
}

std::string RFightTeams::GetTeamCity(const FightTeamDicCls* team) {
    return team != nullptr ? team->city : std::string();
}

namespace {

// The generals of the team found in "gens": the members in map order, then the king-sign
// general and the doctor.
template <class F>
void ForEachFoundGen(const FightTeamDicCls& team, bool withKingDoctor, F&& visit) {
    // Slots store just the general's id, so level and action power have to be looked up in the
    // roster. An id with no general there is passed over, which is why the sums and minimums built
    // on this walk may cover fewer generals than the team has slots.
    ForEachMember(team, [&visit](const FightTeamGenDicCls& member) {
        if (const auto gen = RGenerals::GetGenData(member.id, false)) visit(*gen);
    });
    if (!withKingDoctor) return;
    for (const std::string* id : {&team.starGenID, &team.doctorGenID}) {
        if (id->empty()) continue;
        if (const auto gen = RGenerals::GetGenData(*id, false)) visit(*gen);
    }
}

std::string PostName(const std::string& genId) {
    return genId.empty() ? std::string("--") : GenCFG::GetGenName(genId);
}

}  // namespace

std::string RFightTeams::GetTeamName(std::string_view genId) {
    return LanguageCFG::GetDefTeamName(GenCFG::GetGenName(genId));
}

std::string RFightTeams::GetTeamNameIndex(int teamIndex) {
    const auto team = GetFightTeamGenData(teamIndex);
    if (team == nullptr) return {};
    if (!team->teamName.empty()) return team->teamName;
    return GetTeamName(GetTeamLeaderGenId(team.get()));
}

std::string RFightTeams::GetTeamKingName(const FightTeamDicCls* team) {
    return team != nullptr ? PostName(team->starGenID) : std::string("--");
}

std::string RFightTeams::GetTeamDoctorName(const FightTeamDicCls* team) {
    return team != nullptr ? PostName(team->doctorGenID) : std::string("--");
}

int RFightTeams::GetTeamLv(const FightTeamDicCls* team) {
    int sum = 0;
    if (team != nullptr) ForEachFoundGen(*team, false, [&sum](const GenDicCls& gen) { sum += gen.lv; });
    return sum;
}

int RFightTeams::GetTeamPower(const FightTeamDicCls* team) {
    // Two separate minimums, because a general who can't pay his battle cost takes precedence over
    // a weaker one who can. With power 8 against cost 10 and power 3 against cost 2, lacking is 8
    // and others is 3, and the result is 8. Starting both at 999 also caps the result there.
    int lacking = 999, others = 999;
    if (team != nullptr)
        ForEachFoundGen(*team, true, [&](const GenDicCls& gen) {
            int& least = gen.action_power < RGenerals::GetCostPowerByLv(gen.lv) ? lacking : others;
            least = std::min(least, static_cast<int>(gen.action_power));
        });
    return lacking < 999 ? lacking : others;
}

int RFightTeams::GetTeamNeedMinPower(const FightTeamDicCls* team) {
    // -1 stands for "no cost seen yet", so the first general found sets the minimum whatever his
    // cost is.
    int least = -1;
    if (team != nullptr)
        ForEachFoundGen(*team, true, [&least](const GenDicCls& gen) {
            const int cost = RGenerals::GetCostPowerByLv(gen.lv);
            if (least < 0 || cost < least) least = cost;
        });
    return least;
}

int64_t RFightTeams::GetFtTeamStateEndTs(const FightTeamDicCls* team) {
    if (team == nullptr) return -1;
    // Decided by the time alone; the stored state is not consulted. An end time equal to the
    // current second already counts as over, the same boundary as in GetFtTeamState.
    return team->working_time > GameTime::GetTimestamp() ? team->working_time : 0;
}

int RFightTeams::GetFightTeamNum(bool hasFtGen) {
    int n = 0;
    ForEachTeam([&](const FightTeamDicCls& team) {
        if (!hasFtGen || GetTeamGenNumFromData(&team) > 0) ++n;
    });
    return n;
}

int RFightTeams::GetTeamGenNumFromData(const FightTeamDicCls* team) {
    return team != nullptr && team->teamGens ? team->teamGens->Count() : 0;
}

int RFightTeams::GetTeamLife(const FightTeamDicCls* team) {
    int life = 0;
    if (team != nullptr) ForEachMember(*team, [&](const FightTeamGenDicCls& gen) { life += gen.life; });
    return life;
}

int RFightTeams::GetTeamMaxLife(const FightTeamDicCls* team) {
    int cap = 0;
    if (team != nullptr)
        ForEachMember(*team,
                      [&](const FightTeamGenDicCls& gen) { cap += RGenerals::GetGenLifeTopNum(gen.id); });
    return cap;
}

float RFightTeams::GetFightTeamSoldierScale(int index) {
    const std::shared_ptr<FightTeamDicCls> team = GetFightTeamGenData(index);
    if (!team) return 0;
    const int cap = GetTeamMaxLife(team.get());
    // Guards the division for a team without members or without any soldier cap.
    if (cap <= 0) return 0;
    // Both sums become floats before dividing, since integer division would turn 150 of 200 into 0
    // instead of 0.75. Soldiers above the cap, such as 250 of 200, still read as 1.
    return std::clamp(static_cast<float>(GetTeamLife(team.get())) / static_cast<float>(cap), 0.0f, 1.0f);
}

int RFightTeams::GetTeamGenNumFromBiggestTeam(int type) {
    int bestSize = -1, members = 0, king = 0, doctor = 0;
    ForEachTeam([&](const FightTeamDicCls& team) {
        const int m = GetTeamGenNumFromData(&team);
        const int k = team.starGenID.empty() ? 0 : 1;
        const int d = team.doctorGenID.empty() ? 0 : 1;
        // The three counts are taken together from one team, never mixed between teams. With <=,
        // an equal later team does not replace the first: after 3 members with a doctor (4), a
        // team of 2 members with both posts (4) is ignored, so type 1 answers 0.
        if (m + k + d <= bestSize) return;
        bestSize = m + k + d;
        members = m;
        king = k;
        doctor = d;
    });
    switch (type) {
        case 0:
            return members;
        case 1:
            return king;
        case 2:
            return doctor;
        default:
            return members + king + doctor;
    }
}

bool RFightTeams::CaseGenInFightTeam(std::string_view genId) {
    const auto& workGens = RoleDataClass::Instance().work_gens;
    if (!workGens || genId.empty()) return false;
    const std::shared_ptr<WorkGenDicCls> work = workGens->Get<WorkGenDicCls>(genId);
    if (!work) return false;
    // Work type 1 is a direct place in a team. For type 0, work_id leads to another general's
    // record, which must itself be type 1; the search follows that one link and goes no further,
    // so links that point at each other can't loop.
    if (work->work_type == 1) return true;
    if (work->work_type != 0 || work->work_id.empty()) return false;
    const std::shared_ptr<WorkGenDicCls> main = workGens->Get<WorkGenDicCls>(work->work_id);
    return main && main->work_type == 1;
}

bool RFightTeams::CheckTeamGens0(const DataDictionary* teamGens, std::string_view genID) {
    if (teamGens == nullptr) return false;
    for (const auto& [key, node] : *teamGens) {
        const auto* gen = dynamic_cast<const FightTeamGenDicCls*>(node.get());
        // A plain comparison, so an empty genID would match a slot whose id is empty;
        // CaseGenTeamInCity filters that out before it calls.
        if (gen != nullptr && gen->id == genID) return true;
    }
    return false;
}

bool RFightTeams::CaseAnyTeamInCity(std::string_view City) {
    CorrentNowSelTeamCity();
    bool found = false;
    ForEachTeam([&](const FightTeamDicCls& team) { found = found || team.city == City; });
    return found;
}

bool RFightTeams::CaseGenTeamInCity(std::string_view City, std::string_view GenID, int TypeLimit) {
    CorrentNowSelTeamCity();
    // Without this, an empty GenID would equal the empty doctorGenID or starGenID of a team with
    // that post vacant and report a match.
    if (GenID.empty()) return false;  // an empty slot id is no general
    bool found = false;
    ForEachTeam([&](const FightTeamDicCls& team) {
        // The cases below assign found instead of combining it, so testing it here keeps a later
        // team in the same city from overwriting a match with false.
        if (found || team.city != City) return;
        const bool asDoctor = team.doctorGenID == GenID;
        const bool asKing = team.starGenID == GenID;
        switch (TypeLimit) {
            case 2:
                found = asDoctor;
                break;
            case 1:
                found = asKing;
                break;
            case 0:
                found = CheckTeamGens0(team.teamGens.get(), GenID);
                break;
            default:
                found = asDoctor || asKing || CheckTeamGens0(team.teamGens.get(), GenID);
                break;
        }
    });
    return found;
}

std::string RFightTeams::GetFightDataKey(int index) {
    return "fight" + std::to_string(index);
}

bool RFightTeams::CaseFighting() {
    return RDicValues::GetInt("isFight", 0) == 1;
}

std::string RFightTeams::GetFightDataString() {
    // The army cap (RPlayerGain.GetMaxArmy, a constant of the readers above this library).
    constexpr int kMaxArmy = 5;
    for (int i = 0; i < kMaxArmy; ++i) {
        std::string data = RDicValues::GetString(GetFightDataKey(i));
        if (!data.empty()) return data;
    }
    return {};
}

void RFightTeams::OpenFightWarChessMod(bool doCacheRecord) {
    if (!CaseFighting()) return;
    // Must come before the return to the map, while the windows to be recorded are still open.
    if (doCacheRecord) recordModState();
    BackToMainMapMod(false);
}

int RFightTeams::GetFtTeamState(const FightTeamDicCls* team) {
    if (team == nullptr) return -1;
    // A stored state counts only until its end time. With state 3 and working_time 1000, second
    // 999 gives 3; from second 1000 on the record is stale, and the walking hook alone decides
    // between 1 and 0.
    if (team->state != 0 && GameTime::GetTimestamp() < team->working_time) return team->state;
    return isTeamMoving(team->index) ? 1 : 0;
}

void RFightTeams::CheckFightSateTimeFunc() {
    const double now = platform::Engine::RealtimeSinceStartup();
    // The time is noted before the scan, so calls within the next second return at once, whether
    // or not a request was sent.
    if (now - lastChkTs <= 1.0) return;
    lastChkTs = now;
    ForEachTeam([](const FightTeamDicCls& team) {
        // A stored 3 whose time has run out reads as 0 or 1 now and triggers a request; a stored 1
        // on a team still walking agrees and does not. Nothing marks a request as sent, so it is
        // repeated at later checks until the stored state becomes 0 or matches.
        if (team.state != 0 && team.state != GetFtTeamState(&team)) ReqFightTeamStateAutoRf(team.index);
    });
}

void RFightTeams::ReqFightTeamStateAutoRf(int TIndex) {
    // The object is created on first use; later calls just overwrite "t_index" in it.
    if (!autoRfJs) autoRfJs = TezJson::JsonData(TezJson::JsonType::Object);
    autoRfJs.SetInt("t_index", TIndex);
    LongConnection::PutCommand("c2s_team_state_auto_rf", autoRfJs);
}

std::string RFightTeams::GetTeamStateExtKey(int tIndex, std::string_view name) {
    return "ft_" + std::to_string(tIndex) + "_state_ext_" + std::string(name);
}

const FtTeamStateVal* RFightTeams::GetTeamStateVal(std::string_view rpK, int state) {
    const FtTeamStateVal* found = nullptr;
    ForEachTeam([&](const FightTeamDicCls& team) {
        // Compares the current state, not the stored one, so a garrison whose time has run out no
        // longer matches state 3. The test of found keeps the first match.
        if (found != nullptr || GetFtTeamState(&team) != state) return;
        const std::string text = RDicValues::GetString(GetTeamStateExtKey(team.index, "stateObj"));
        if (text.empty()) return;
        TezJson::JsonData obj(nullptr);
        try {
            obj = TezJson::JsonMapper::ToObject(text);
        } catch (const std::exception&) {
            return;  // a damaged extra reads as missing
        }
        // The type is checked before the key is read, because valid JSON text may also be an array
        // or a bare number.
        if (obj.IsNull() || !obj.IsObject() || !obj.ContainsKey("K")) return;
        const TezJson::JsonData k = obj["K"];
        if (k.IsNull() || !k.IsString() || k.GetString().View() != rpK) return;
        // The result points into shared storage that the next match overwrites, so a caller that
        // needs two answers must copy the first. For a team that is 1 merely through the walking
        // hook, the end time may already have passed.
        cacheStateVal = {team.index, state, team.working_time};
        found = &cacheStateVal;
    });
    return found;
}

}  // namespace tez
