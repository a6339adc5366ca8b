// Prepares the stage JSON a battle is created from (WarData::GetWarData): a clone of a stage of
// the "barriers" table with the fight's "additional" record, the player's attacking team as
// "teamDataTmp" (and, for a fight between two given teams, the opponent as "teamDataEnemyTmp"),
// and the fight type's bonuses. Also turns the player's fight teams and generals into team and
// general JSON, and fills the shared display cache of a battle. Main thread only; the combined
// team record and the display cache are shared and overwritten by every call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/EditorFightTeamDicCls.h"
#include "battle/engine/WarDataCacheValue.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/FightTeamDicCls.h"

namespace tez {

class WarData;

class WarDataUtils {
  public:
    using JsonData = TezJson::JsonData;

    // The one combined record GetFtTeamClsWithExtTeamIndex fills; made on first use.
    static inline ProgramState<std::shared_ptr<EditorFightTeamDicCls>> cacheFightTeamCls{
        "WarDataUtils.cacheFightTeamCls"};

    // A deep copy of the stage with a fresh "additional" record; null (after the message box)
    // when neither the stage nor the "testStage" entry exists.
    static JsonData CreateWarData(std::string_view City, std::string_view BarrID, std::string_view FightType,
                                  const JsonData& ExtParObj);
    // GetBarrierFightDataAtkFightTeamCls with the player's fight team TeamIndex; null when the
    // team does not exist or the stage is missing.
    static JsonData GetBarrierFightData(int TeamIndex, std::string_view City, std::string_view BarrID,
                                        std::string_view FightType, const JsonData& ExtParObj);
    // The full stage JSON for a fight of that team against the stage.
    static JsonData GetBarrierFightDataAtkFightTeamCls(const FightTeamDicCls* atkTeamCls,
                                                       std::string_view City, std::string_view BarrID,
                                                       std::string_view FightType, const JsonData& ExtParObj);
    // The full stage JSON for a fight between two given team JSON values (either may be null).
    static JsonData CreateTeamListJsonWarData(JsonData team0, JsonData team1, std::string_view City,
                                              std::string_view BarrID, std::string_view FightType,
                                              const JsonData& ExtParObj);

    static JsonData GetIndexTeamJson(int index, std::string_view fightType, int& totalLife,
                                     std::string& captainID, std::string& teamName, std::string_view BarrID);
    // The team JSON of a fight team record, or null for none.
    static JsonData GetFightTeamDicClsJson(const FightTeamDicCls* ftTeamCls, std::string_view fightType,
                                           int& totalLife, std::string& captainID, std::string& teamName,
                                           std::string_view BarrID);
    // The team JSON of a list of general ids; ids the roster does not know are logged and skipped.
    static JsonData GetTeamJson(const std::vector<std::string>& genIDArr, std::string_view starGenID,
                                std::string_view doctorGenID, int& totalLife, std::string& captainID,
                                std::string& teamName, std::string_view BarrID);
    // The general JSON of one of the player's generals, or null for an empty or unknown id.
    // initXYType 1: not placed ([-999, -999]), else [0, 0].
    static JsonData GetFightDataGen(std::string_view genID, int Pos, int initXYType);

    // The shared combined record of team tIndex plus the generals of team otherTIndex, or null
    // when either team does not exist; illegalGenIDs is returned empty.
    static std::shared_ptr<EditorFightTeamDicCls> GetFtTeamClsWithExtTeamIndex(
        int tIndex, int otherTIndex, std::vector<std::string>& illegalGenIDs);
    static void SetFtTeamValue(EditorFightTeamDicCls& tar, const FightTeamDicCls& source,
                               const FightTeamDicCls& extraSource, std::vector<std::string>& illegalGenIDs);
    // The first "teamGen" + n (n = 0, 1, ...) that the dictionary does not hold.
    static std::string GetNextTeamGenK(const DataDictionary& dict);

    // Completes "addinfo" of the record for the fight type.
    static void AddInfoToAdditional(std::string_view ftType, JsonData additional);
    // Rewrites "flag" where the key exists: the team, its "genList", "kingSign" and "doctor".
    static void SetTeamJsFlag(JsonData teamJs, int flag);
    static void SetGenJsFlag(JsonData genJs, int flag);

    // The stage entry (shared), else the "testStage" entry, else null.
    static JsonData GetBarrierCFG(std::string_view barrierID);
    static JsonData GetBarrierCFGClone(std::string_view barrierID);
    static std::string GetWarID(int TeamIndex);
    static JsonData GetStrValList(const std::vector<RGenerals::SkillSlot>& list);
    static JsonData GetIntValList(const std::vector<RGenerals::SkillSlot>& list);
    static bool CaseFightGenLegal(std::string_view genID, int genType);

    // The shared display cache, recomputed for the battle.
    static WarDataCacheValue& GetCalcCacheValue(const WarData& warData);

    // ---- forecast of a fight: defined in the AI library (WarDataUtilsEvaluation.cpp), since
    // they start the whole-battle evaluation
    // The report of a forecast.
    class WarDataResultEvalutionValue {
      public:
        // The averaged grade, -3 to 2.
        int result = 0;
        std::string reportMsg;
        // The one shared report.
        static ProgramState<WarDataResultEvalutionValue> instace;
    };
    // Starts a forecast of the battle; its grade and text fill instace, which then goes to
    // reportCall (when given).
    static void WarResultEvaluationStart(const std::shared_ptr<WarData>& warData,
                                         std::function<void(WarDataResultEvalutionValue&)> reportCall);
    // Stops the forecast; nothing is reported.
    static void WarResultEvaluationStop();

  private:
    // The combined record's generals go back to their pool before it is dropped.
    static inline StateReset cacheFightTeamClsReset{"WarDataUtils.ResetForTests", [] {
                                                        if (cacheFightTeamCls)
                                                            cacheFightTeamCls->ClearGenDict();
                                                        cacheFightTeamCls.reset();
                                                    }};
};

inline ProgramState<WarDataUtils::WarDataResultEvalutionValue>
    WarDataUtils::WarDataResultEvalutionValue::instace{"WarDataResultEvalutionValue.instace"};

}  // namespace tez
