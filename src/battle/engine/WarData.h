// The whole state of one grid battle: grid, camera and light, the two sides as they began and
// as they stand, turn counters, end rules, deployment cells, special objects and the log of
// everything that happened (actionList, which is also the replay). Records are pooled
// (GetWarData / DisWarData). Four JSON forms: the battle JSON (GetJson, itself a stage JSON a
// battle resumes from through GetWarData(stageJson, isPreview)), the replay JSON, the result
// record for the game server (GetWarResult) and the stage keys of SetSaveData. Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/engine/ActionList.h"
#include "battle/engine/EndJudgment.h"
#include "battle/engine/GenCondition.h"
#include "battle/engine/GridCell.h"
#include "battle/engine/TeamData.h"
#include "core/MathUtils.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class MailDicCls;
class WarData;
using WarDataPtr = std::shared_ptr<WarData>;

class WarData {
  public:
    // Mails that carry a battle replay, by mail id; filled by the mail window while it is open.
    static inline ProgramState<std::unordered_map<std::string, std::shared_ptr<MailDicCls>>> rePlayInfoDic{
        "WarData.rePlayInfoDic"};

    // Ids of the scripted battle plays already fired; none when the stage has no list.
    std::optional<std::vector<std::string>> findMidList;
    int64_t cVer = 0;
    bool hideBut = false;
    bool complexWizard = false;
    int isDemoStage = 0;
    std::string warID;
    std::string spaceID;
    std::string storyListID;
    int minX = 0, maxX = 0;
    int minY = 0, maxY = 0;
    float gridSize = 0;
    float minScale = 0, maxScale = 0;
    float minCamDis = 0, maxCamDis = 0;
    bool noReplay = false;
    float maxDisT = 0, maxDisB = 0, maxDisL = 0, maxDisR = 0;
    float camAngle = 0, rotAngle = 0;
    // The game server's context of the battle; carried through and returned with the result.
    TezJson::JsonData additional{nullptr};
    int userTeamIndex = 0;
    // Cells no general may enter; shared by Clone(false).
    std::shared_ptr<std::vector<GridCell>> blockGrid;
    std::vector<TeamDataPtr> teamList;
    std::vector<TeamDataPtr> teamStartList;
    int nowRound = 0;
    int nowRoundStep = 0;
    TezJson::JsonData entranceGrid{nullptr};
    TezJson::JsonData specialObjectsGrid{nullptr};
    ActionList actionList;
    // Shared by clones.
    std::shared_ptr<EndJudgmentInfo> endJudgmentInfo;
    std::optional<GenCondition> genCondition;
    int isEntrance = 0;
    TezJson::JsonData heightObj{nullptr};
    float basicH = 0;
    int forceAutomatic = 0;
    // Scene light; NaN (not written) until a stage gives it.
    float lStrength = std::numeric_limits<float>::quiet_NaN();
    float lRotX = std::numeric_limits<float>::quiet_NaN();
    float lRotY = std::numeric_limits<float>::quiet_NaN();
    float lCR = std::numeric_limits<float>::quiet_NaN();
    float lCG = std::numeric_limits<float>::quiet_NaN();
    float lCB = std::numeric_limits<float>::quiet_NaN();
    float lIntensity = std::numeric_limits<float>::quiet_NaN();
    bool isRePlay = false;
    TezJson::JsonData enemyRunList{nullptr};
    int winVal = 0;
    int failVal = 0;

    // The pool: the first warDataBuffLen entries are free records.
    static inline ProgramState<std::vector<WarDataPtr>> warDataBuff{"WarData.warDataBuff"};
    static inline ProgramState<int> warDataBuffLen{"WarData.warDataBuffLen", 0};

    WarData();

    // ---- pool and copies
    // A record from the pool, cleared to a new record's state (the end rules of its former use
    // stay when not isFull), or a new one.
    static WarDataPtr GetWarData(bool isFull);
    // Back to the pool; the caller must not use the record afterwards nor return it twice.
    static void DisWarData(const WarDataPtr& warData);
    // Full: everything. Not full (the AI's tries): the sides, the counters and the flags; shares
    // blockGrid, heightObj, endJudgmentInfo, entranceGrid and enemyRunList; no start sides, log,
    // context or special objects. While the evaluation builds its review every copy is full, and
    // shares the start sides and the log with its original (neither changes once written), so
    // that a copy costs the same late in a long battle as early.
    WarDataPtr Clone(bool isFull);
    // A tried copy (Clone(false)) put back in place: this battle becomes equal to `pristine`, a
    // copy of the same battle left untried, keeping its own records. False, and nothing
    // changed, when a side no longer holds records in the same places (a general died, was
    // added or is held elsewhere) or the copy is one with a replay's lists.
    bool TakeBackFrom(WarData& pristine);

    // ---- per round
    void ClearValTmp();
    void InitToward();
    static std::vector<int> GetRndNum(int maxNum);
    // Fisher-Yates drawing from MathUtils::random, so the battle's seed decides the order.
    template <class T>
    static void ShuffleList(std::vector<T>& list);

    // ---- lookups (null when nothing matches)
    static GenDataPtr GetGenObj(const TeamData& teamData, int hash);
    GenDataPtr GetGenData(const std::string& genID, int ftTeamIndex, bool findOtherIfNull) const;
    int GetIndexSorted(int inputTIndex) const;
    GenDataPtr GetXYGenData(int X, int Y) const;
    // The side at the index, or none when the index is off the list.
    TeamData* TeamAt(int index) const {
        return index >= 0 && index < static_cast<int>(teamList.size()) ? teamList[index].get() : nullptr;
    }
    bool CaseMissComplete(const std::string& missID) const;

    // ---- JSON forms
    // Also replaces specialObjectsGrid with the special objects now on the board.
    TezJson::JsonData GetJson();
    static void SetSaveData(TezJson::JsonData stageData, const std::string& spaceID, int gridXNum,
                            int gridYNum, float gridSize, const EndJudgmentInfo* endJudgmentInfo,
                            const std::optional<GenCondition>& genCondition,
                            const std::vector<GridCell>* blockGrid, const TezJson::JsonData& entranceGrid,
                            const TezJson::JsonData& enemyEntranceGrid,
                            const TezJson::JsonData& specialObjectsGrid, int nowRound, int nowRoundStep,
                            int isEntrance, int userTeamIndex, float camAngle, float rotAngle, float minScale,
                            float maxScale, float minCamDis, float maxCamDis, float maxDisT, float maxDisB,
                            float maxDisL, float maxDisR, const TezJson::JsonData& heightObj,
                            const std::string& storyListID);
    // A stage JSON of the start state with the whole log, marked "isRePlay", plus "finalTeamList".
    TezJson::JsonData GetRePlayJson();
    std::string GetRePlayString();
    std::string GetRePlayCompressJsonString();
    // The result record sent to the game server beside the result value.
    TezJson::JsonData GetWarResult(int result, int endType, bool withdraw);

    // ---- battle from a stage JSON (also a saved battle JSON, which resumes the battle)
    static WarDataPtr GetWarData(TezJson::JsonData stageJson, bool isPreview);
    static void CaseTeamDataTmp(TezJson::JsonData stageJson);
    static void CaseGenListAdd(TezJson::JsonData stageJson);
    static void GenAdjust(const std::vector<GenDataPtr>& genDatas, int camp, float adjustVal);
    static void GenAdjust(const std::vector<GenDataPtr>& genDatas, const std::string& id, float adjustVal);
    static void GenAdjust(GenData& genData, float adjustVal);

    // ---- repeated attack and friendly reinforcements
    std::string GetBackupTeamInfo();
    static void HandleBackupTeamInfo(WarData& warData, const std::string& backupTeamInfoStr,
                                     int64_t reLifeTime, int64_t backLifeTime, int64_t create_time);
    // None when there is no context or it has no "rid".
    std::optional<std::string> GetFriendlyTeamInfo(int minNum, int maxNum, int joinRound);

  private:
    struct NoRules {};
    // A new record's state without end rules, for a copy that sets its own.
    explicit WarData(NoRules);
    void ResetForReuse(bool isFull);
    // A record for Clone: from the pool as a new record, its end rules and blocked cells left
    // for the copy to set, and its side list keeping its room.
    static WarDataPtr GetRecordForCopy();
};

template <class T>
void WarData::ShuffleList(std::vector<T>& list) {
    for (std::size_t n = list.size(); n >= 2; --n) {
        std::size_t k = static_cast<std::size_t>(MathUtils::random.NextDouble() * static_cast<double>(n));
        if (k >= n) k = n - 1;
        std::swap(list[k], list[n - 1]);
    }
}

}  // namespace tez
