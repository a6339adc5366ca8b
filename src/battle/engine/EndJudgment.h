// The end rules of a battle, their JSON form (keys are the field names, in field order), and
// the judgement of a battle copy against them: 1 the player side has won, -1 it has lost, 0 the
// battle goes on. Judging changes nothing in the battle. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/engine/GenData.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class WarData;

struct EndJudgmentInfo {
    int teamIndex_Fail = 0;
    int teamIndex_Win = 1;
    int maxRoundNum_Fail = 15;
    int maxRoundNum_Win = -1;
    int genTeamIndex_Fail = -1;
    int genTeamIndex_Win = -1;
    std::vector<std::string> genList_Fail;
    std::vector<std::string> genList_Win;
    std::vector<int> remainingGenNum_Fail = {-1, -1};
    std::vector<int> remainingGenNum_Win = {-1, -1};
    std::vector<int> genMove_Fail = {-1, -1};
    std::vector<int> genMove_Win = {-1, -1};
    std::vector<std::string> genMoveList_Fail;
    std::vector<std::string> genMoveList_Win;
    // Arrays of cells, carried as the stage wrote them.
    TezJson::JsonData genMoveXY_Fail = TezJson::JsonData::NewArray();
    TezJson::JsonData genMoveXY_Win = TezJson::JsonData::NewArray();
    std::vector<std::string> exShow_Fail;
    std::vector<std::string> exShow_Win;
    int caseWinVal = -1;
    int caseFailVal = -1;
};

class EndJudgment {
  public:
    // 1 when the round limits decided the last judgement, else 0.
    static inline ProgramState<int> endType{"EndJudgment.endType", 0};

    // The record's JSON text by field names; none for a null record.
    static std::optional<std::string> ToJson(const EndJudgmentInfo* info);
    // The same as a JSON object (null for a null record).
    static TezJson::JsonData ToJsonData(const EndJudgmentInfo* info);
    // Reads the record by field names (absent keys keep the defaults; a value of the wrong kind
    // raises). With addVip, a maxRoundNum_Fail of 15 gains the "public"/"vip_addMaxRoundNum"
    // entry at the player's VIP level.
    static std::shared_ptr<EndJudgmentInfo> FromJson(const TezJson::JsonData& value, bool addVip);

    // The first of the rules that holds decides; no record judges 0. A team index the battle
    // does not have, or a cell rule without its cell, switches that rule off.
    static int CaseEndJudgment(const WarData& warData, const EndJudgmentInfo* endJudgmentInfo);
    // {"t": "gameOver", "index": index, "endType": endType}.
    static TezJson::JsonData GetGameOverData(int index, int endType);
    // Some entry (ids joined by ",") has all its ids among the generals.
    static bool CompGenListIDArr(const std::vector<std::string>& caseIDArr,
                                 const std::vector<GenDataPtr>& genList);
    // Every id matches its own general of the list (an id listed twice needs two); an empty list
    // never matches. The generals are not changed.
    static bool CompGenList(const std::vector<std::string>& genIDArr, const std::vector<GenDataPtr>& genList);
};

}  // namespace tez
