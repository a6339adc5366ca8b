// Pre-fight checks on the player's teams and generals: the check of one general that the battle
// set-up stores as each general's "chk_result", the names of a battle team's generals with a
// check bit, and the choice of a second team in a city. The team windows' checks come with the
// teams subsystem. Checks only read. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/GenCFG.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/FightTeamGenDicCls.h"
#include "roledata/GenDicCls.h"
#include "teams/base/FCheckState.h"

namespace tez {

class RFightCheck {
  public:
    // The check-state word of one general, 0 = may fight. type 0: a team member with his slot
    // ftGen; type 1: a king-sign general or doctor (no slot). Bits: 1 no general (or a member
    // without slot), 4 action power below the fight type's "decActionPower" (default 1) x the
    // battle cost of his level, 2 a member whose slot has no soldiers.
    static int CanGenFight(const GenDicCls* gen, int type, const FightTeamGenDicCls* ftGen,
                           std::string_view fightType);

    // The names of a battle team's living, then fallen, generals whose check state has the bit
    // `checkState` (FCheckState). Team is the engine's battle team (genList, dieGenList of
    // generals with id and chk_result); this library sits below the engine, hence the template.
    template <class Team>
    static std::vector<std::string> CalcTeamDataChkIllegalState(const Team& team, int checkState) {
        std::vector<std::string> names;
        for (const auto* list : {&team.genList, &team.dieGenList})
            for (const auto& g : *list) AddIfState(names, g.get(), checkState);
        return names;
    }
    // The same, the support generals (king signs and doctors of both sub-teams) after them.
    template <class Team>
    static std::vector<std::string> CalcTeamDataChkIllegalStateNormal(const Team& team, int checkState) {
        std::vector<std::string> names = CalcTeamDataChkIllegalState(team, checkState);
        for (const auto* g :
             {team.kingSign.get(), team.doctor.get(), team.kingSign1.get(), team.doctor1.get()})
            AddIfState(names, g, checkState);
        return names;
    }

    // Among the teams 0 to 9 other than exceptIndex that stand idle (state 0) in the city, the one
    // with the most generals able to fight: action power at least the battle cost of the
    // general's level x decPowerScale when that is positive, soldiers when decLifeScale is
    // positive. The first wins a tie; null when no such team has a general able to fight.
    static std::shared_ptr<FightTeamDicCls> GetCityOtherTeamExcept(std::string_view city, int exceptIndex,
                                                                   float decPowerScale, float decLifeScale);

    // ---- the map actions' team checks, in the least form the world map needs: the team limits
    // and the extra-team rules come with the teams subsystem. -1 is the selected team.
    // A missing team ("fight_team_empty"), a team away from the city when the fight type asks
    // for it ("ftTeamInCity": the move is offered, "fight_team_notInCity_confirmMove"), a busy
    // team (the busy report). Texts only with msgIfNot. fightOtherObj (may be null)
    // with "skip_ftTeamInCity" 1 waives the in-city rule (RFightCheckTerm::fightOther_FB).
    static bool CanTeamFight(int tIndex, std::string_view cityID, std::string_view fightType,
                             const TezJson::JsonData& extraPm, const TezJson::JsonData* fightOtherObj,
                             bool msgIfNot);
    // A missing team ("fight_team_empty") or a busy one (the busy report).
    static bool CanTeamMove(int tIndex, bool msgIfNot);
    // Whether the team may take up a new state (StateNext, not read by the check) in City: a
    // missing team ("fight_team_empty"), a busy one (the busy report) and one away from City
    // (with a configured City, the move is offered) are refused. -1 is the selected team.
    static bool CanTeamToNextState(int TIndex, int StateNext, std::string_view City, bool msgIfNot);
    // While the team is busy, the fly-up "fight_team_state_doing" with [teamName] and
    // [stateName]; nothing for an idle or missing team.
    static void ReportFightTeamStateDoing(int tIndex);
    static constexpr const char* kTeamEmpty = "fight_team_empty";
    static constexpr const char* kTeamBusy = "fight_team_state_doing";
    static constexpr const char* kNotInCityConfirmMove = "fight_team_notInCity_confirmMove";

    // The hooks' default: the key logged as a warning.
    static void LogNotice(const std::string& key);
    // The fly-up notice of a text key (FlyUpText with LanguageCFG's text). Installed by the world
    // map; default: logged.
    static inline ServiceHook<void(const std::string& key)> flyUpText{
        "RFightCheck.flyUpText", [](const std::string& key) { LogNotice(key); }};
    // A fly-up notice of a finished text. Installed by the world map; default: logged.
    static inline ServiceHook<void(const std::string& text)> flyUpShownText{
        "RFightCheck.flyUpShownText", [](const std::string& text) { LogNotice(text); }};
    // The confirmation box that offers to move the selected team to the city first; its confirm
    // runs RCurMapInfo.TryMoveToCity(city, tIndex). Installed by the world map; default: logged.
    static inline ServiceHook<void(int tIndex, const std::string& city)> confirmMoveToCity{
        "RFightCheck.confirmMoveToCity", [](int, const std::string&) { LogNotice(kNotInCityConfirmMove); }};

  private:
    // The team record of slot tIndex (-1: the selected one), or null; its index in resolved.
    static std::shared_ptr<FightTeamDicCls> CheckedTeam(int tIndex, int& resolved, bool msgIfNot);
    static bool CaseTeamIdle(const FightTeamDicCls& team, int tIndex, bool msgIfNot);
    template <class Gen>
    static void AddIfState(std::vector<std::string>& names, const Gen* g, int checkState) {
        if (g != nullptr && FCheckState::CaseState(g->chk_result, checkState))
            names.push_back(GenCFG::GetGenName(g->id));
    }
};

}  // namespace tez
