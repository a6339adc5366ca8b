// The pre-fight flags of the fight type in play, loaded from the "postwar" table by SetFightType
// and read by the team checks and the fight preview. Main thread only; one fight type at a time.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class RFightCheckTerm {
  public:
    static inline ProgramState<int> insertFtTeam{"RFightCheckTerm.insertFtTeam", 0};
    static inline ProgramState<int> ftTeamInCity{"RFightCheckTerm.ftTeamInCity", 0};
    static inline ProgramState<int> extraTeam1{"RFightCheckTerm.extraTeam1", 0};
    // Scales of the battle's action-power cost and of the soldiers a general needs; 0 = unchecked.
    static inline ProgramState<float> decActionPower{"RFightCheckTerm.decActionPower", 0};
    static inline ProgramState<float> decLife{"RFightCheckTerm.decLife", 0};

    // Every flag from the fight type's entry (missing keys 0); all 0 with an error line for a type
    // the table does not hold.
    static void SetFightType(std::string_view fightType);
    // The fight-other rules of copy fights, {"skip_ftTeamInCity": 1}: passed to the team check,
    // it waives the in-city rule (a copy fight is fought again from wherever the team stands).
    static const TezJson::JsonData& fightOther_FB();

  private:
    static void Clear();
};

}  // namespace tez
