// One use of a skill that a "skill" order asked for: its effects cell by cell over each effect's
// area, into two "skill" results (the user's opening records; one grid record per affected cell
// and a closing record). One object serves one order. Main thread only.
#pragma once

#include <string>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/GenData.h"
#include "battle/engine/GridCell.h"
#include "battle/engine/WarData.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class SkillRunHandle {
  public:
    using JsonData = TezJson::JsonData;

    // The engine's battle copy (the same pointer as ServerLogic::warData).
    static WarDataPtr& warData;  // kept: another name of ServerLogic::warData, which resets itself
    // The occupancy at the start of the running skill order; not updated while it runs.
    static inline ProgramState<BasicDataLogic::WorkGrid> tmpGrid{"SkillRunHandle.tmpGrid"};
    // The cells of the effect being run, reused from effect to effect and order to order (a skill
    // order never runs inside another).
    static inline ProgramState<BasicDataLogic::CellList> tmpAreaList{"SkillRunHandle.tmpAreaList"};

    // tmpGrid from the battle copy.
    static void Init();
    // Runs the checked order; appends its two results to skillDatas.
    void Run(const JsonData& jsonData, JsonData skillDatas);
    // One cell of one effect: false for a cell off the board, a general gone from it, an empty
    // cell of a skill not aimed at empty cells, or an effect that did not land. genDataB keeps the
    // last general found.
    bool CaseRunGrid(GridCell xy, int targetVal, const JsonData& effData, bool preHitSuccess,
                     float& preEffectValTmp, JsonData& gridSkillData, const JsonData& runSkillCfg,
                     float preEffectVal, int skillLv, const JsonData& runSkillAddCfg, int skillAddLv,
                     bool isAllArea, GenDataPtr& genDataB);
    // The target test and the effect on one general; shared with the effective-point skills.
    static bool CaseRunGridGen(int targetVal, const JsonData& effData, bool preHitSuccess,
                               float& preEffectValTmp, JsonData runList, const GenDataPtr& genDataSelf,
                               const GenDataPtr& genData, const JsonData& runSkillCfg, float preEffectVal,
                               float buffVal0, float buffVal1, int skillLv, const JsonData& runSkillAddCfg,
                               int skillAddLv, int attX, int attY);
    // A new result {"t": "skill", "nowRound": nowRound, "skillGridList": []}.
    static JsonData GetSkillData(int nowRound);

  private:
    GenDataPtr genDataSelf;
    // May carry the suffix "LJ" after a chained basic attack.
    std::string skillID;
    int attX = 0;
    int attY = 0;
    // Whether the skill also acts on empty cells (its first selection area is a "K_" one).
    bool emptyCells = false;
};

}  // namespace tez
