// One use of a skill that a "skill" order asked for. This file holds the result container the
// other rules share; the skill run itself (Init, Run, CaseRunGrid, CaseRunGridGen) completes the
// class with the skill rules. Main thread only.
#pragma once

#include "core/json/JsonData.h"

namespace tez {

class SkillRunHandle {
  public:
    // A new result {"t": "skill", "nowRound": nowRound, "skillGridList": []}.
    static TezJson::JsonData GetSkillData(int nowRound);
};

}  // namespace tez
