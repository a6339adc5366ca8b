// The whole-battle evaluation: plays copies of a battle to their end without the board, the AI
// moving every general of both sides in data-only mode, and grades each outcome (-3 to 2) by
// the life left. A forecast averages up to five battles within a two-second budget; with
// creatReviewData one battle is played and its replay kept. It runs as a routine on the
// persistent host; while it runs the engine's and the board's battles are its copies, so nothing
// else may drive them. Main thread only.
//
// The battle records read creatReviewData (every copy is then a full one): it is the engine's
// own flag, ServerLogic::creatReviewData, under the evaluation's name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/ServerLogic.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

class WarData;
class TeamData;

class WarChessCombatEvaluation {
  public:
    using WarDataPtr = std::shared_ptr<WarData>;
    // (battle, general index, wizardRun) -> as WarChessAI::CaseAI.
    using CaseAIFun = std::function<bool(const WarDataPtr&, int, bool)>;

    // The simulated battle now running, or none.
    static inline ProgramState<platform::RoutineHandle> combatEvaluationCor{
        "WarChessCombatEvaluation.combatEvaluationCor"};
    // Receives the averaged grade.
    static inline ProgramState<std::function<void(int)>> callBackFun{"WarChessCombatEvaluation.callBackFun"};
    // Grade of every finished simulated battle, in order.
    static inline ProgramState<std::vector<int>> resultArr{"WarChessCombatEvaluation.resultArr"};
    // When the evaluation started: the platform clock's monotonic reading, nanoseconds.
    static inline ProgramState<int64_t> startTime{"WarChessCombatEvaluation.startTime", 0};
    // Play one battle and keep its replay; the automatic battle window clears it.
    static inline bool& creatReviewData = ServerLogic::creatReviewData;  // kept: another name, reset there
    static inline ProgramState<std::string> reviewData{"WarChessCombatEvaluation.reviewData"};
    static inline ProgramState<TezJson::JsonData> reviewJsonData{"WarChessCombatEvaluation.reviewJsonData",
                                                                 nullptr};
    // Outcome of the current battle: 0 undecided, 1 the user's team won, -1 lost.
    static inline ProgramState<int> endIndex{"WarChessCombatEvaluation.endIndex", 0};
    // EndJudgment::endType at the decision.
    static inline ProgramState<int> endType{"WarChessCombatEvaluation.endType", 0};
    // The generals of each group a pick chooses from (a group of more than 50 is cut there).
    static constexpr int tmpGenIndexArrLen = 50;

    // Test seam: when set, called in place of WarChessAI::CaseAI for every decision, so tests
    // can drive whole battles with a decision of their own. Empty in the program.
    static inline ProgramState<CaseAIFun> caseAIForTests{"WarChessCombatEvaluation.caseAIForTests"};

    // Stops a running evaluation, keeps the callback, empties the grades, notes the start time
    // and starts the first battle. A replay battle is refused (InvalidOperationException) before
    // anything changes.
    static void CombatEvaluation_Start(const WarDataPtr& warData, std::function<void(int)> callBackFun);
    // Stops the running battle; nothing is reported.
    static void CombatEvaluation_Stop();
    // Starts the next simulated battle of warData, or finishes and reports the averaged grade;
    // refuses a replay battle as CombatEvaluation_Start does.
    static void CombatEvaluation_Start_Run(const WarDataPtr& warData);
    // A battle still in deployment: the user team onto the entrance cells, the enemy re-placed,
    // marked deployed, made the engine's battle and started (initGame). A deployed battle is
    // returned as it is.
    static WarDataPtr GetEntranceWarData(const WarDataPtr& warData);
    // Lets the AI play one general of the board battle's stepping team: caseAI false, one the
    // player would control; true, one the AI controls. False when there is none.
    static bool CaseDefSelectGenRun(bool caseAI);
    static bool DefSelectGenRun(const TeamData& teamData, bool caseAI, const WarDataPtr& warData);

    // ---- grading
    // 60 + 40 x the user team's share of life left for a won battle (endIndex 1), else
    // 60 - 60 x the enemy team's share; in float.
    static float GetScore(int endIndex, float userStartLife, float userEndLife, float enemyStartLife,
                          float enemyEndLife);
    // -3 to 2 by the score; a score that is not a number is -3.
    static int GetGrade(float score);
    // truncate(sum of (grade + 5) / count + 0.2) - 5, in float; -3 for no grades.
    static int GetAverageGrade(const std::vector<int>& grades);
    // The sum of life over the team's generals; 0 for a team the battle does not have.
    static float GetTeamLife(const WarData& warData, int teamIndex);

  private:
    // One simulated battle.
    static platform::Routine CombatEvaluationIE(WarDataPtr warData);
    // One team step, to its end within the frame.
    static void TeamRun();
};

}  // namespace tez
