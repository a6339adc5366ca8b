// The battle AI: decides where one general of the stepping team moves and which skill it uses on
// which cell, by trying every reachable cell x usable skill x target on copies of the battle
// through the engine's own orders and scoring each outcome against the battle before. The choice
// is played on the board like a player's taps, shown as a tutorial guide, or (data-only mode,
// for the whole-battle evaluation) applied to the engine's battle at once. Main thread only.
//
// A decision borrows both battle slots: the board's (MapLogic::warData) becomes the battle being
// decided and the engine's (ServerLogic::warData) each tried copy in turn; both are put back
// before the choice is played. Sources: WarChessAI.cpp (decision, search, play),
// WarChessAIGuide.cpp (the tutorial guide text).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/engine/GridCell.h"
#include "battle/engine/WarData.h"
#include "core/Logger.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

// One candidate action; pooled.
class AIRunInfo {
  public:
    GridCell moveToXY{0, 0};
    int basicScore = 0;
    // The move order, with the skill order appended during the search.
    TezJson::JsonData gotoGridJson{nullptr};
    // -1: no skill.
    int useSkillIndex = -1;
    GridCell attXY{0, 0};
    // The battle copy that resulted from trying this action (skill candidates only).
    WarDataPtr warData;
};
using AIRunInfoPtr = std::shared_ptr<AIRunInfo>;

// A snapshot of a battle from the stepping team's point of view.
class AIWarDataScoreInfo {
  public:
    float selfLife = 0;
    float selfLifeRatio = 0;
    float enemyLife = 0;
    int selfNum = 0;
    int enemyNum = 0;
    int selfCanRunGenNum = 0;
    int selfAddBuffNum = 0;
    int enemyAddBuffNum = 0;
    int selfDecBuffNum = 0;
    int enemyDecBuffNum = 0;

    // "self" is the team nowRoundStep, "enemy" the other of the two teams (all zero when absent).
    static AIWarDataScoreInfo Creat(const WarData& warData);
};

class WarChessAI {
  public:
    using JsonData = TezJson::JsonData;

    // ---- state of a decision
    // The board's battle, saved while a decision runs.
    static inline ProgramState<WarDataPtr> warDataBackup{"WarChessAI.warDataBackup"};
    // The engine's battle, saved while actions are tried.
    static inline ProgramState<WarDataPtr> warDataServer{"WarChessAI.warDataServer"};
    static inline ProgramState<AIWarDataScoreInfo> startWarDataScoreInfo{"WarChessAI.startWarDataScoreInfo"};
    // Apply decisions to the engine's battle instead of playing them on the board.
    static inline ProgramState<bool> isOnlyDataRun{"WarChessAI.isOnlyDataRun", false};
    // Generals holding one of these skills act last.
    static inline const std::vector<std::string> atTheEndSkillList{"QiXingDeng"};
    // Skills that generals of AI type 2, 3 and 4 never use.
    static inline const std::vector<std::string> aiType2noSkillList{"QiXingDeng", "MoYanJianCai"};
    // Extra score for trying a skill, by skill id.
    static inline const std::unordered_map<std::string, int> skillExScoreDic{{"GuiCaiZhiZhi", 60000},
                                                                             {"HuWeiJun", 1000}};
    // Scratch general indices (a team of more than 100 generals is cut there).
    static constexpr int genIndexListMax = 100;
    static inline ProgramState<std::vector<int>> genIndexList{"WarChessAI.genIndexList",
                                                              std::vector<int>(genIndexListMax)};
    static inline ProgramState<int> genIndexListLen{"WarChessAI.genIndexListLen", 0};
    // Candidate pool: the first aiRunInfoBuffLen entries are free.
    static inline ProgramState<std::vector<AIRunInfoPtr>> aiRunInfoBuff{"WarChessAI.aiRunInfoBuff"};
    static inline ProgramState<int> aiRunInfoBuffLen{"WarChessAI.aiRunInfoBuffLen", 0};
    // Candidates of the current decision; kept (with their tried battles) until the next search.
    static inline ProgramState<std::vector<AIRunInfoPtr>> aiRunInfoList{"WarChessAI.aiRunInfoList"};
    // Reachable cells of the current decision, in grid order.
    static inline ProgramState<std::vector<int>> canRunGridListX{"WarChessAI.canRunGridListX"};
    static inline ProgramState<std::vector<int>> canRunGridListY{"WarChessAI.canRunGridListY"};
    static inline ProgramState<GridCell> attXY{"WarChessAI.attXY", {0, 0}};
    // The running animated move, or none.
    static inline ProgramState<platform::RoutineHandle> autoMoveCor{"WarChessAI.autoMoveCor"};
    // Waits before a stay-in-place action and before a move, by the board's play-speed index.
    static const std::array<float, 3> fightAIStayStopWFS;
    static const std::array<float, 3> fightAIMoveStopWFS;

    // ---- guide templates: "@xy@" a cell "x,y", "@i@" a skill button, "@w@" a step kind,
    // "@tip@" the tip text
    static const std::string wizardClickGrid;
    static const std::string wizardClickSkill;
    static const std::string wizardClickStandby;
    static const std::string wizardClickSkillTip;
    static const std::string wizardClickAttTip;
    static constexpr std::string_view wizardPrefix = "tez@Wizard@Info@List@PlayAIWizard|";
    static constexpr std::string_view wizardDelimiter = "|@&|^";

    // Battle start: data-only mode off, a running animated move stopped, saved battles dropped.
    static void Init();
    // Decides and carries out one action for general genIndex (-1: any) of the stepping team.
    // True while an animated move still runs (nothing done) and when the general stands by.
    static bool CaseAI(const WarDataPtr& warData, int genIndex, bool wizardRun);
    static bool IsAIRun();
    static void StopAI();
    // Runs the orders on a copy of warData that becomes the engine's battle (left in place).
    static void TestSkill(const WarDataPtr& warData, const JsonData& orders);
    // The same on a copy already made: it becomes the engine's battle.
    static void TestSkillOn(const WarDataPtr& copy, const JsonData& orders);
    // The board's preview: its selected general's orders to (x, y) run on a copy; the engine's
    // own battle is put back.
    static void TryRun(const WarDataPtr& warData, int x, int y, WarDataPtr& result);
    static bool CaseAiType2noSkillList(std::string_view skillID);
    static bool CaseAtTheEndSkillList(std::string_view skillID);
    static int GetCompareScore(const AIWarDataScoreInfo& a, const AIWarDataScoreInfo& b);
    // Smart teams: the smallest distance from the general to an enemy that lost life in the try;
    // the enemy is the other team of the saved board battle's step. 0 when none did.
    static int GetExScore(const WarData& nowWarData, const GenData& genData);

    // ---- candidate pool
    static AIRunInfoPtr GetAIRunInfo();
    // An entry from a scripted step {"moveToXY":{"x","y"}, "attXY":{"x","y"}?, "useSkillIndex"}.
    static AIRunInfoPtr GetAIRunInfo(const JsonData& runInfo);
    // Back to the pool, its tried battle back to the battle pool.
    static void DisAIRunInfo(const AIRunInfoPtr& info);

    // ---- playing a decision
    // Chooses among the candidates (best score, ties at random) and plays or applies the pick.
    static void AIRun(int teamIndex, int genIndex, const std::vector<AIRunInfoPtr>& list,
                      const GenData& genData, bool wizardRun, bool& standby);
    static void AutoMove(int teamIndex, int genIndex, const AIRunInfo& aiRunInfo, bool wizardRun);
    // The guide script of the action; empty after the slot error (logged).
    static std::string GetWizardText(const GenData& genData, const AIRunInfo& aiRunInfo);
    static void AutoMoveWizard(int teamIndex, int genIndex, const AIRunInfo& aiRunInfo);
    static platform::Routine AutoMoveIE(AIRunInfo aiRunInfo);

    // The tutorial player's run of a generated guide script (WizardPlayClass.PlayWizard of the
    // script handed over in its copy buffer), installed by the story subsystem. Default: the
    // script is logged as a warning and nothing plays.
    static inline ServiceHook<void(std::string script)> playWizardScript{
        "WarChessAI.playWizardScript", [](std::string script) {
            Logger::Warning("[WarChessAI] no tutorial player for the guide: {0}", script);
        }};
};

}  // namespace tez
