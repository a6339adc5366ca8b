// The engine's entry for skills: the "skill" order's check and run, the skills at effective
// points and the buff countdowns. It lives in WarChess because the skill windows have an unrelated SkillLogic
// of their own. Main thread only; reads and writes ServerLogic::warData.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/GenData.h"
#include "battle/engine/GridCell.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez::WarChess {

class SkillLogic {
  public:
    // Cell lists of the effective-point runs. Those runs nest (a hit inside one raises further
    // points), so each takes a list of its own and gives it back; the pool only grows.
    static inline ProgramState<std::vector<BasicDataLogic::CellList>> areaListBuff{"SkillLogic.areaListBuff"};
    // A list from the pool, else a new one.
    static BasicDataLogic::CellList GetAreaList();
    // Empties the list (its capacity stays) and puts it back into the pool.
    static void SetAreaList(BasicDataLogic::CellList&& list);

    // [{"t": "initGame"}, then the fightStart results of teams 0 and 1 and the beforeRound
    // result of the stepping team]; null without a battle.
    static TezJson::JsonData InitGame(const TezJson::JsonData& jsonData);
    // The twelve checks of a "skill" order; the first that fails is logged.
    static bool CheckSkill(const TezJson::JsonData& jsonData);
    // The order's results when it passes the check, else null.
    static TezJson::JsonData Skill(const TezJson::JsonData& jsonData);
    // The skill run of a checked order; the order's results.
    static TezJson::JsonData RunSkill(const TezJson::JsonData& jsonData);
    // The skills of team nowRoundStep at the effective point (with the system skill before a
    // round and the buff countdowns after one); null when nothing ran.
    static TezJson::JsonData GetFullSkillData_Effectivepoint(std::string_view point, int nowRoundStep,
                                                             int attX, int attY);
    // The skills, buffs and fumo of genDataSelf that run at effectivepoint (none when caseLife and
    // either general is at 0 life).
    static void RunSkillRecursion_Effectivepoint(const GenDataPtr& genDataSelf,
                                                 const GenDataPtr& relateGenData,
                                                 std::string_view effectivepoint, TezJson::JsonData runList,
                                                 float preEffectValTmp, int attX, int attY, bool caseLife);
    // One skill at an effective point by its configuration entry; true when it ran.
    static bool EffectivepointRunSkill(const TezJson::JsonData& runSkillCfg, const std::string& skillID,
                                       int skillRunRound, int skillLv,
                                       const TezJson::JsonData& runSkillAddCfg, int skillAddLv,
                                       const GenDataPtr& genDataSelf, const GenDataPtr& relateGenData,
                                       std::string_view effectivepoint, float preEffectValTmp, float buffVal0,
                                       float buffVal1, TezJson::JsonData runList, int attX, int attY,
                                       bool addRelateGenXY);
    // The same by skill id (and additional skill id); an id the table lacks is logged, false.
    static bool EffectivepointRunSkill(const std::string& skillID, int skillRunRound, int skillLv,
                                       const std::string& skillAddID, int skillAddLv,
                                       const GenDataPtr& genDataSelf, const GenDataPtr& relateGenData,
                                       std::string_view effectivepoint, float preEffectValTmp, float buffVal0,
                                       float buffVal1, TezJson::JsonData runList, int attX, int attY);
    // One cell of an effective-point skill: the related general on it, else the general there,
    // else the own general; doctors and king signs are not on the board.
    static bool CaseRunGrid(GridCell xy, int targetVal, const TezJson::JsonData& effData, bool preHitSuccess,
                            float& preEffectValTmp, TezJson::JsonData runList, const GenDataPtr& genDataSelf,
                            const GenDataPtr& relateGenData, float preEffectVal, float buffVal0,
                            float buffVal1, const TezJson::JsonData& runSkillCfg, int skillLv,
                            const TezJson::JsonData& runSkillAddCfg, int skillAddLv, bool isAllArea,
                            bool addRelateGenXY, int attX, int attY);
    // One use of the buff in slot index: a buff limited by uses loses one, and goes at its last
    // (records into runList). Nothing for a buff not limited by uses or an index off the slots.
    static void CaseGenBuffTimes(const GenDataPtr& genDataSelf, TezJson::JsonData runList, int index);
    // The step countdown of team nowRoundStep's generals: buffs limited by steps lose one and go
    // at their last. Nothing for a team the battle does not have.
    static void CaseBuffRound(int nowRoundStep, TezJson::JsonData runList);
};

}  // namespace tez::WarChess
