/*
 * Decides whether a general or a team may fight, move or go on to its next state, and tells the
 * player why not. The team checks first resolve the index through CheckedTeam and then test the
 * team's city, its state or both; msgIfNot decides whether a refusal is shown. Garrison and state
 * names come from one local helper, used for the busy message here and for the state text of
 * RFightTeams.
 */
#include "teams/base/RFightCheck.h"

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/PostWarCFG.h"
#include "config/tables/ResPointCFG.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/RDicValues.h"
#include "teams/base/RFightCheckTerm.h"
#include "teams/base/RFightTeams.h"

namespace tez {

using TezJson::JsonData;

// The result is a bit set that FCheckState::CaseState can read, with 0 for a general fit to fight.
// A missing general, or a missing team slot when type is 0, returns bit 0 alone, as nothing
// further can be tested.
int RFightCheck::CanGenFight(const GenDicCls* gen, int type, const FightTeamGenDicCls* ftGen,
                             std::string_view fightType) {
    if (gen == nullptr || (type == 0 && ftGen == nullptr)) return 1;
    const JsonData dec = PostWarCFG::GetPostWarJson(fightType, "decActionPower");
    const bool isNumber = !dec.IsNull() && (dec.IsInt() || dec.IsLong() || dec.IsDouble());
    // The fight type scales the usual cost; a missing or non-numeric setting means the full cost.
    // With 0.5 and a cost of 10, a general needs 5 points: 4 points set the value 4, and with no
    // life left as well (type 0) the result is 6.
    const float d = isNumber ? dec.ToFloat() : 1.0f;
    int state = 0;
    if (d * static_cast<float>(RGenerals::GetCostPowerByLv(gen->lv)) > static_cast<float>(gen->action_power))
        state |= 4;
    if (type == 0 && ftGen->life <= 0) state |= 2;
    return state;
}

// Picks the idle team in the city with the most generals that pass the checks, leaving out
// exceptIndex. A scale of 0 or less switches its check off. decLifeScale acts purely as such a
// switch, while decPowerScale also multiplies the cost.
std::shared_ptr<FightTeamDicCls> RFightCheck::GetCityOtherTeamExcept(std::string_view city, int exceptIndex,
                                                                     float decPowerScale,
                                                                     float decLifeScale) {
    std::shared_ptr<FightTeamDicCls> best;
    int bestNum = 0;
    for (int i = 0; i < 10; ++i) {
        if (i == exceptIndex) continue;
        std::shared_ptr<FightTeamDicCls> team = RFightTeams::GetFightTeamGenData(i);
        if (team == nullptr || team->city != city || team->state != 0 || !team->teamGens) continue;
        int num = 0;
        for (const auto& [key, node] : *team->teamGens) {
            const auto* slot = dynamic_cast<const FightTeamGenDicCls*>(node.get());
            if (slot == nullptr) continue;
            const std::shared_ptr<GenDicCls> gen = RGenerals::GetGenData(slot->id, false);
            if (gen == nullptr) continue;
            if (decPowerScale > 0 &&
                static_cast<float>(gen->action_power) <
                    decPowerScale * static_cast<float>(RGenerals::GetCostPowerByLv(gen->lv)))
                continue;
            if (decLifeScale > 0 && slot->life <= 0) continue;
            ++num;
        }
        // Strictly greater, so on a tie the lower index stays, and a team with no passing general
        // is never chosen: the result is then null.
        if (num > bestNum) {
            bestNum = num;
            best = team;
        }
    }
    return best;
}

void RFightCheck::LogNotice(const std::string& key) {
    Logger::Warning("team check: " + key);
}

std::shared_ptr<FightTeamDicCls> RFightCheck::CheckedTeam(int tIndex, int& resolved, bool msgIfNot) {
    // A negative index means the team now selected. resolved is written before the team is tested,
    // and callers must use it, not tIndex, for their messages.
    resolved = tIndex < 0 ? RFightTeams::GetCurSelectFtTeamIndex() : tIndex;
    auto team = RFightTeams::hasTeamGen(resolved) ? RFightTeams::GetFightTeamGenData(resolved) : nullptr;
    if (!team) {
        if (msgIfNot) flyUpText(kTeamEmpty);
        return nullptr;
    }
    return team;
}

bool RFightCheck::CaseTeamIdle(const FightTeamDicCls& team, int tIndex, bool msgIfNot) {
    if (RFightTeams::GetFtTeamState(&team) == 0) return true;
    if (msgIfNot) ReportFightTeamStateDoing(tIndex);
    return false;
}

bool RFightCheck::CanTeamFight(int tIndex, std::string_view cityID, std::string_view fightType,
                               const TezJson::JsonData&, const TezJson::JsonData* fightOtherObj,
                               bool msgIfNot) {
    // A busy team in the wrong city gets the move prompt, not the busy message, because the city
    // is tested first. CanTeamToNextState tests in the opposite order.
    int resolved = 0;
    const auto team = CheckedTeam(tIndex, resolved, msgIfNot);
    if (!team) return false;
    // Must stay ahead of the read of ftTeamInCity below.
    RFightCheckTerm::SetFightType(fightType);
    // Only a numeric 1 waives the city rule for this fight; an absent object or key leaves it in
    // force.
    const bool waived = fightOtherObj != nullptr &&
                        TezJson::JsonReads::IntIfNumber(*fightOtherObj, "skip_ftTeamInCity", 0) == 1;
    if (RFightCheckTerm::ftTeamInCity != 0 && !waived && RFightTeams::GetTeamCity(team.get()) != cityID) {
        if (msgIfNot) confirmMoveToCity(resolved, std::string(cityID));
        return false;
    }
    return CaseTeamIdle(*team, resolved, msgIfNot);
}

bool RFightCheck::CanTeamMove(int tIndex, bool msgIfNot) {
    int resolved = 0;
    const auto team = CheckedTeam(tIndex, resolved, msgIfNot);
    return team && CaseTeamIdle(*team, resolved, msgIfNot);
}

bool RFightCheck::CanTeamToNextState(int TIndex, int, std::string_view City, bool msgIfNot) {
    int resolved = 0;
    const auto team = CheckedTeam(TIndex, resolved, msgIfNot);
    if (!team) return false;
    if (RFightTeams::GetFtTeamState(team.get()) != 0) {
        if (msgIfNot) ReportFightTeamStateDoing(resolved);
        return false;
    }
    if (RFightTeams::GetTeamCity(team.get()) == City) return true;
    // An empty City names no place to move to, so the refusal is then silent.
    if (msgIfNot && !City.empty()) confirmMoveToCity(resolved, std::string(City));
    return false;
}

namespace {

// What the team is doing: a garrison by its point type's action name ("NoneID" without a type),
// the states 0, 1, 2 and 4 by their texts, any other as state 0.
std::string StateName(int tIndex, int state) {
    if (state == FightTeamState::state_resPointTt) {
        const std::string id = RDicValues::GetString(RFightTeams::GetTeamStateExtKey(tIndex, "id"));
        return id.empty() ? std::string("NoneID") : ResPointCFG::GetIDActName(id);
    }
    const bool named = state == 0 || state == 1 || state == 2 || state == 4;
    return LanguageCFG::GetText("team_state" + std::to_string(named ? state : 0));
}

}  // namespace

// Belongs to RFightTeams but is defined here because StateName is local to this source. The index
// is passed along with the state, since a garrison's point is looked up by team index.
std::string RFightTeams::GetIndexFtTeamStateDoingStr(int index) {
    const auto team = GetFightTeamGenData(index);
    const std::string doName = StateName(index, GetFtTeamState(team.get()));
    return LanguageCFG::GetText("team_state_doing", Rep::GetRep("doName", doName));
}

void RFightCheck::ReportFightTeamStateDoing(int tIndex) {
    const auto team = RFightTeams::GetFightTeamGenData(tIndex);
    const int state = RFightTeams::GetFtTeamState(team.get());
    // A missing or idle team has nothing to report, so no message appears.
    if (team == nullptr || state == 0) return;
    // A team without a name of its own is called after its leading general.
    const std::string teamName =
        !team->teamName.empty()
            ? team->teamName
            : LanguageCFG::GetDefTeamName(GenCFG::GetGenName(RFightTeams::GetTeamLeaderGenId(team.get())));
    const std::string stateName = StateName(tIndex, state);
    flyUpShownText(
        LanguageCFG::GetText(kTeamBusy, Rep::GetRep("teamName", teamName, "stateName", stateName)));
}

}  // namespace tez
