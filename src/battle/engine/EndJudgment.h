// The end rules of a battle and their JSON form (keys are the field names, in field order).
// The battle records only create, carry and convert the rules; judging them belongs to the
// round rules, which complete this class.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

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
    static inline int endType = 0;

    // The record's JSON text by field names; none for a null record.
    static std::optional<std::string> ToJson(const EndJudgmentInfo* info);
    // The same as a JSON object (null for a null record).
    static TezJson::JsonData ToJsonData(const EndJudgmentInfo* info);
    // Reads the record by field names (absent keys keep the defaults; a value of the wrong kind
    // raises). With addVip, a maxRoundNum_Fail of 15 gains the "public"/"vip_addMaxRoundNum"
    // entry at the player's VIP level.
    static std::shared_ptr<EndJudgmentInfo> FromJson(const TezJson::JsonData& value, bool addVip);

    static void ResetForTests() { endType = 0; }
};

}  // namespace tez
