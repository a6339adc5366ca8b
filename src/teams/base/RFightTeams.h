// The player's field teams (role-data root "armys", keyed "team" + index) as the rest of the
// client reads them. So far the readers that the battle set-up calls; team editing, soldier
// allocation and the team windows come with the teams subsystem. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/FightTeamGenDicCls.h"

namespace tez {

// The team states that the world map's services name.
struct FightTeamState {
    // Garrisoning a resource point.
    static constexpr int state_resPointTt = 3;
};

// One answer of a state query: the team, its state and when that state ends (server seconds).
struct FtTeamStateVal {
    int tIndex = 0;
    int state = 0;
    int64_t stateEndTime = 0;
};

class RFightTeams {
  public:
    // "team" + index.
    static std::string GetTeamKey(int index);
    // "teamGen" + pos.
    static std::string GetTeamGenKey(int pos);
    // The team record of that index, or null.
    static std::shared_ptr<FightTeamDicCls> GetFightTeamGenData(int index);
    // The team's entry at that slot, or null (also for a null team).
    static std::shared_ptr<FightTeamGenDicCls> GetTeamGenFromData(const FightTeamDicCls* team, int pos);

    // The number of team records; with hasFtGen only those with at least one member.
    static int GetFightTeamNum(bool hasFtGen);
    // The number of member slots; 0 for a null team.
    static int GetTeamGenNumFromData(const FightTeamDicCls* team);
    // Sum of the members' soldiers, and of their soldier caps.
    static int GetTeamLife(const FightTeamDicCls* team);
    static int GetTeamMaxLife(const FightTeamDicCls* team);
    // Soldiers over the cap, clamped to 0..1; 0 without the team or a cap.
    static float GetFightTeamSoldierScale(int index);
    // A count of the biggest team (members + king + doctor; the first in map order on a tie):
    // type 0 its members, 1 a king-sign general present (0 or 1), 2 a doctor present (0 or 1),
    // other types all three; 0 without teams.
    static int GetTeamGenNumFromBiggestTeam(int type);
    // The general's work record puts him in a team, or he is the vice of a general whose record
    // does.
    static bool CaseGenInFightTeam(std::string_view genId);
    // A member slot of the map holds the general.
    static bool CheckTeamGens0(const DataDictionary* teamGens, std::string_view genID);
    static bool CaseAnyTeamInCity(std::string_view City);
    // TypeLimit 2 as doctor, 1 as king-sign general, 0 as member, other values any of these.
    static bool CaseGenTeamInCity(std::string_view City, std::string_view GenID, int TypeLimit);
    // Puts the selected team's army back at its record's city on the open world map.
    static void CorrentNowSelTeamCity() { correntNowSelTeamCity(); }
    // WorldMapPVEMod.CorrectNowSelTeamCity while that window is open. Default nothing: the
    // world map's army objects are not built.
    static inline ServiceHook<void()> correntNowSelTeamCity{"RFightTeams.correntNowSelTeamCity", [] {}};

    // The team of that index has members.
    static bool hasTeamGen(int index);
    // The first member's ("teamGen0") general; "" without the team or that member.
    static std::string GetTeamLeaderGenId(const FightTeamDicCls* team);
    // Where the team stands; "" without the team.
    static std::string GetTeamCity(const FightTeamDicCls* team);
    // The working time while the team is busy, 0 idle, -1 without the team.
    static int64_t GetFtTeamStateEndTs(const FightTeamDicCls* team);
    // The default team name of a leader: "{0}队" with the general's name.
    static std::string GetTeamName(std::string_view genId);
    // The team's own name, else its leader's default team name; "" without the team.
    static std::string GetTeamNameIndex(int teamIndex);
    // The king-sign general's and the doctor's names; "--" without the team or the post.
    static std::string GetTeamKingName(const FightTeamDicCls* team);
    static std::string GetTeamDoctorName(const FightTeamDicCls* team);
    // Sum of the levels of the members found in "gens" (king and doctor not counted).
    static int GetTeamLv(const FightTeamDicCls* team);
    // The power shown for the team: the weakest member, king or doctor whose action power is
    // below the battle cost of his level, else the weakest of them; 999 when none is found.
    static int GetTeamPower(const FightTeamDicCls* team);
    // The smallest battle cost among the found members, king and doctor; -1 when none is found.
    static int GetTeamNeedMinPower(const FightTeamDicCls* team);

    // The team the player selected (account setting "armySelectedIndex"), 0 by default.
    static int GetCurSelectFtTeamIndex();
    // The selected team's record, or null.
    static std::shared_ptr<FightTeamDicCls> GetCurFightTeamDicCls();
    // Stores the selection and raises "EVT_CUR_TEAM_CHANGE" (data: the index) when it changed.
    static void SetCurSelectFtTeamIndex(int index);
    static constexpr std::string_view EVT_CUR_TEAM_CHANGE = "EVT_CUR_TEAM_CHANGE";
    // ---- the running fight, which the game server marks in the role data
    // "fight" + index: the "strings" key of a team's stored battle.
    static std::string GetFightDataKey(int index);
    // The role's "isFight" is 1.
    static bool CaseFighting();
    // The first non-empty stored battle over the team indexes 0 to 4; "" when none.
    static std::string GetFightDataString();
    // The fully automatic battle of the stored fight (WarChessFullyAutomaticMod.StartWarChess
    // with the opener "RFightTeams").
    static void OpenFightWarChessModShort() { openFightWarChessModShort(); }
    // Only while fighting: with doCacheRecord the windows over the map are recorded first, to
    // come back after the battle; then back to the map, whose scene root opens the battle.
    static void OpenFightWarChessMod(bool doCacheRecord);
    // Installed by the battle interface. Default nothing: no automatic battle window.
    static inline ServiceHook<void()> openFightWarChessModShort{"RFightTeams.openFightWarChessModShort",
                                                                [] {}};
    // WorldMapPVEScene.RecordModState(none), installed by the world map. Default: nothing recorded.
    static inline ServiceHook<void()> recordModState{"RFightTeams.recordModState", [] {}};

    // ---- team states (state_ready 0, state_moving 1, state_fighting 2, 3 and 4 at resource points)
    // -1 for a null team; the stored state while it is not 0 and its working_time is still ahead;
    // else 1 while the team's army is walking on the world map, else 0.
    static int GetFtTeamState(const FightTeamDicCls* team);
    // "team_state_doing" with doName, what the team at the index is doing (a garrison by its
    // point type's action name); defined beside the busy report (RFightCheck.cpp).
    static std::string GetIndexFtTeamStateDoingStr(int index);
    // At most once a second (real time): "c2s_team_state_auto_rf" for every team whose stored
    // state is not 0 and differs from its current state. Called by the mission timer.
    static void CheckFightSateTimeFunc();
    static void ReqFightTeamStateAutoRf(int TIndex);
    // Real seconds since start of the last state check.
    static inline ProgramState<double> lastChkTs{"RFightTeams.lastChkTs", 0};
    // The one payload of the refresh command, reused.
    static inline ProgramState<TezJson::JsonData> autoRfJs{"RFightTeams.autoRfJs", nullptr};
    // Whether the team's army is still walking on the world map (FightTeam.teamObjDic's
    // remaining moving time), installed by the world map. Default false: no map, no team walks.
    static inline ServiceHook<bool(int teamIndex)> isTeamMoving{"RFightTeams.isTeamMoving",
                                                                [](int) { return false; }};

    // "ft_{tIndex}_state_ext_{name}": a server-written extra of a team's current state (role-data
    // root "strings"); "id" is a garrison's resource-point type, "stateObj" a JSON object text
    // holding at least "K", the point's key.
    static std::string GetTeamStateExtKey(int tIndex, std::string_view name);
    // The first team (map order) in that current state whose "stateObj" extra has "K" equal to
    // rpK, as the one shared cacheStateVal (rebuilt by each call); null when none. An extra that
    // is no JSON object counts as missing.
    static const FtTeamStateVal* GetTeamStateVal(std::string_view rpK, int state);
    static inline ProgramState<FtTeamStateVal> cacheStateVal{"RFightTeams.cacheStateVal"};

    // Back to the world map; with `force` it is entered again and rebuilt (a chapter change).
    static void BackToMainMapMod(bool force) { backToMainMapMod(force); }
    // The world map re-entered through the scene root (WorldMapPVEScene.GoNowMod). Default
    // nothing: no world-map scene to enter.
    static inline ServiceHook<void(bool force)> backToMainMapMod{"RFightTeams.backToMainMapMod", [](bool) {}};
};

}  // namespace tez
