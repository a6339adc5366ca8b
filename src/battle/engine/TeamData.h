// One side of a battle: its generals on the board, its fallen generals, the four off-board
// support units (two king-sign and two doctor units, one of each per sub-team) whose values
// raise the generals' ratios, and its AI settings; with its JSON form. Sides are not pooled.
// Hashes: general i of side f is i + 1000 f; the doctor, king sign, second doctor and second
// king sign are 1000 f + 999, 998, 997 and 996. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/engine/GenData.h"
#include "battle/engine/GridCell.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class TeamData;
using TeamDataPtr = std::shared_ptr<TeamData>;

class TeamData {
  public:
    int flag = 0;
    std::array<float, 2> injuryRate{};
    // AI destination of a general by general id, in insertion order.
    std::vector<std::pair<std::string, GridCell>> destPoint;
    std::vector<GenDataPtr> genList;
    std::vector<GenDataPtr> dieGenList;
    GenDataPtr kingSign;
    GenDataPtr kingSign1;
    GenDataPtr doctor;
    GenDataPtr doctor1;
    bool isSmart = false;
    std::string teamName;
    std::string iconID;
    int aiType = 0;
    // Array of general ids; shared with the JSON it came from, never copied.
    TezJson::JsonData aiAddScoreID{nullptr};
    int wenfangAdd = 0;
    int wenfangAdd1 = 0;
    bool isDis = false;

    // Scratch weights of GetTotalAttributes, overwritten by every call.
    static inline ProgramState<std::array<float, 2>> valScale{"TeamData.valScale", {1, 1}};

    // A record from the pool (cleared to a new record's state, its lists keeping their room) or
    // a new one.
    static TeamDataPtr GetTeamData();
    // Back to the pool when nothing else holds it, with each of its generals that nothing else
    // holds; otherwise left to its other holders. The caller lets go of it afterwards.
    static void DisTeamData(const TeamDataPtr& team);
    // The pool: the first teamDataBuffLen entries are free records.
    static inline ProgramState<std::vector<TeamDataPtr>> teamDataBuff{"TeamData.teamDataBuff"};
    static inline ProgramState<int> teamDataBuffLen{"TeamData.teamDataBuffLen", 0};
    // Reads a side. firstSet (a new battle): the difficulty ratios, fresh hashes and the civil
    // bonus apply. A required key missing or of the wrong kind raises.
    static TeamDataPtr GetTeamData(const TezJson::JsonData& json, int flag, bool firstSet, int userTeamIndex,
                                   float diffRatio, float lifeRatio, float att0Ratio, float att1Ratio,
                                   float def0Ratio, float def1Ratio);
    // isSmart and destPoint are not copied; fallen generals only when full.
    TeamDataPtr Clone(bool isFull) const;
    // A side of a tried copy (Clone(false)) that can be put back to `pristine`, a copy of the
    // same side left untried: the same places hold a record (none dead), each held here only.
    bool CanTakeBackFrom(const TeamData& pristine) const;
    // Puts it back: the side's values as `pristine`'s, and each record in its place as
    // `pristine`'s there (GenData::TakeBackFrom). Only after CanTakeBackFrom.
    void TakeBackFrom(const TeamData& pristine);
    void SetFlagAndHash(bool setHash);
    TezJson::JsonData GetJson() const;

    GenDataPtr GetGenDataInGenList(int hash) const;
    GenDataPtr GetGenData(int hash) const;
    GenDataPtr GetGenObj(const std::string& genId) const;
    std::string GetKingSignID() const;
    std::string GetDoctorID() const;
    static TezJson::JsonData GenData2Json(const GenDataPtr& gen);

    // Sum of life / maxLife (whole numbers) over the generals, divided by the list size; 0 for an
    // empty side.
    float GetAllLifeRatio() const;
    int GetAllLife(float& extraLife) const;
    int GetGenAILife(const GenData& gen, float& extraLife) const;
    float GetTotalAttributes() const;
    int GetAllBuffNum(int buffIndex) const;
    // Sum of maxLife when type is not 0, else of life.
    int GetTotalHP(int type) const;

    void ClearValTmp();
    // The civil-general defence bonus of one sub-team.
    static void CaseWenfangAdd(int wenfangAdd, const std::vector<GenDataPtr>& genDatas, int tid);
    // Generals barred by the fight check go to the end of the fallen list.
    void SetIllegalToDieGenList();

    void SetDestPoint(const std::string& genId, GridCell cell);
    const GridCell* FindDestPoint(const std::string& genId) const;
};

}  // namespace tez
