// Stand-ins for the skill run (SkillRunHandle::Init, Run, CaseRunGrid, CaseRunGridGen), the
// skills at effective points (SkillLogic::RunSkillRecursion_Effectivepoint,
// EffectivepointRunSkill, CaseRunGrid) and the effect dispatch (EffectRunHandle::Init,
// EffectRun, the three effect types and the special operations), written to their rules over
// the public fields of EffectRunHandle; they move into those classes once their headers declare
// them. Main thread only; they read and write ServerLogic::warData.
#pragma once

#include <string>
#include <string_view>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/GenData.h"
#include "core/json/JsonData.h"

namespace tez::pending_skill {

// SkillLogic::RunSkill: Init, then the run of the checked order; the order's results.
TezJson::JsonData RunSkill(const TezJson::JsonData& jsonData);

void RunSkillRecursion_Effectivepoint(const GenDataPtr& genDataSelf, const GenDataPtr& relateGenData,
                                      std::string_view effectivepoint, TezJson::JsonData runList,
                                      float preEffectValTmp, int attX, int attY, bool caseLife);

// One skill at an effective point by its configuration entry; true when it ran.
bool EffectivepointRunSkill(const TezJson::JsonData& runSkillCfg, const std::string& skillID,
                            int skillRunRound, int skillLv, const TezJson::JsonData& runSkillAddCfg,
                            int skillAddLv, const GenDataPtr& genDataSelf, const GenDataPtr& relateGenData,
                            std::string_view effectivepoint, float preEffectValTmp, float buffVal0,
                            float buffVal1, TezJson::JsonData runList, int attX, int attY,
                            bool addRelateGenXY);

// The same by skill id (and additional skill id); an id the table lacks is logged, false.
bool EffectivepointRunSkill(const std::string& skillID, int skillRunRound, int skillLv,
                            const std::string& skillAddID, int skillAddLv, const GenDataPtr& genDataSelf,
                            const GenDataPtr& relateGenData, std::string_view effectivepoint,
                            float preEffectValTmp, float buffVal0, float buffVal1, TezJson::JsonData runList,
                            int attX, int attY);

// The element min(level, count - 1) of a by-level array, or null for an empty or absent one.
TezJson::JsonData ByLevel(const TezJson::JsonData& arr, int level);

}  // namespace tez::pending_skill
