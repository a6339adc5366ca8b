// The engine side of the battle: its own battle copy, the AI-run switch, the order handlers of
// moves, step ends and reinforcements, the step and round change and the battle set-up from a
// "startGame" order. The pass over the board's orders is ClientToServer. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/WarData.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

// A general that a skill summons during one skill order, created after the skill has run.
struct CreatGenSkillData {
    TezJson::JsonData genJson{nullptr};
    std::string showName;
};

// The world map's test-stage settings that a test team reads: WorldMapPVEScene.testStageGenID
// and testStageGenRatio with their defaults. Kept in the engine, as a plain record, until the
// world-map scene that owns them is built.
struct TestStageSettings {
    // Comma-separated general ids that replace those of the test team; empty keeps the team's.
    std::string testStageGenID;
    // The "attributeBonus" given to each replaced general.
    float testStageGenRatio = 1;
};

class ServerLogic {
  public:
    using JsonData = TezJson::JsonData;

    // The engine's battle copy; every rule reads and writes this one. None before a battle.
    static inline ProgramState<WarDataPtr> warData{"ServerLogic.warData"};
    // Set while the battle AI or the whole-battle evaluation runs orders on a copy: records
    // that only serve the presentation are then left out.
    static inline ProgramState<bool> isAITest{"ServerLogic.isAITest", false};
    // Set while the whole-battle evaluation plays the battle whose replay it keeps (its
    // creatReviewData): every battle copy is then a full one, presentation records included.
    static inline ProgramState<bool> creatReviewData{"ServerLogic.creatReviewData", false};
    // Set while orders run whose results nobody reads (ClientToServer::TakeOrdersRun outside a
    // review): no change record is built then.
    static inline ProgramState<bool> recordsDropped{"ServerLogic.recordsDropped", false};

    // ---- StartGame state
    static inline ProgramState<bool> loadStageDone{"ServerLogic.loadStageDone", false};
    static inline ProgramState<bool> loadTeamDone{"ServerLogic.loadTeamDone", false};
    static inline ProgramState<JsonData> loadStageJson{"ServerLogic.loadStageJson", nullptr};
    // The test team (GetFightTeam): its generals' JSON, and the whole team object when the
    // loaded text was one (else null). A "startGame" from the stage table merges them into its
    // first side.
    static inline ProgramState<JsonData> teamGenListJson{"ServerLogic.teamGenListJson", nullptr};
    static inline ProgramState<JsonData> teamJson{"ServerLogic.teamJson", nullptr};
    static inline ProgramState<TestStageSettings> testStageSettings{"ServerLogic.testStageSettings"};

    // The generals that the running skill order summoned; emptied around each skill order.
    static inline ProgramState<std::vector<CreatGenSkillData>> creatGenList{"ServerLogic.creatGenList"};

    // ---- order handlers (a refused order is logged with its JSON text and changes nothing)
    // The "move" order: the order itself on success, else null.
    static JsonData Move(const JsonData& jsonData);
    // The "roundOver" order: the step-end results, else null.
    static JsonData RoundOver(const JsonData& jsonData);

    // ---- step and round
    // Ends the step when every general of the stepping team has moved; else null.
    static JsonData CaseRoundStep();
    // Ends the step of the stepping team unconditionally; always an array.
    static JsonData RoundOverRun();

    // ---- battle set-up
    // Builds the battle copy for a "startGame" order (or, for "ResumeWarData", puts the running
    // copy's JSON into the order's "stage").
    static platform::Routine StartGame(JsonData jsonData);
    static void SetWarData(const WarDataPtr& data);
    // Loads a test team from a team file's text: an array of general JSON, or a team object
    // with "genList" (and optionally its doctor, king sign, name, icon, wenfang and a "team2"
    // party). Text that does not parse is logged and leaves no test team.
    static void GetFightTeam(std::string_view txt);
    // Merges the loaded test team into the stage's first side, unless the stage is a demo stage.
    static void MergeFightTeam(JsonData stage);
    // Appends one result to the battle's replay log unless the battle has noReplay.
    static void SetActionList(const JsonData& result);

    // ---- generals joining mid-battle
    static void CaseCreatGen(JsonData returnDatas, WarData& war, const JsonData& genListJson,
                             const std::string& showName, bool stepByStepCreat, bool caseCoincide,
                             bool inReplayList);
    static void CreatGenReturnData(JsonData returnDatas, JsonData genList, bool stepByStepCreat,
                                   bool inReplayList);
    // returnDatas may be null: the generals are created, nothing is collected.
    static void CreatSingleGen(JsonData returnDatas, WarData& war,
                               const std::vector<CreatGenSkillData>& list);
    static void CaseFriendly(JsonData returnDatas, WarData& war);

    // ---- stage-script calls, on the engine's copy and then on the board's
    static void StoryCallLogic(const JsonData& jsonData);
    // ref: war is the board's copy (highlights and removals go to the board).
    static void SCL_LifeRatio(WarData& war, int teamIndex, float val, const std::string& genID, bool ref);
    static void SCL_Disappear(WarData& war, int teamIndex, const std::string& genID, bool ref, bool toLive);
};

}  // namespace tez
