// The battle AI: decides where one general of the stepping team moves and which skill it uses on
// which cell, by trying every reachable cell x usable skill x target on copies of the battle
// through the engine's own orders and scoring each outcome against the battle before. The choice
// is played on the board like a player's taps, shown as a tutorial guide, or (data-only mode,
// for the whole-battle evaluation) applied to the engine's battle at once. Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/GridCell.h"
#include "battle/engine/WarData.h"
#include "core/json/JsonData.h"
#include "platform/Routine.h"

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

    static AIWarDataScoreInfo Creat(const WarData& warData);
};

class WarChessAI {
  public:
    using JsonData = TezJson::JsonData;

    // Apply decisions to the engine's battle instead of playing them on the board.
    static inline bool isOnlyDataRun = false;
    // Generals holding one of these skills act last.
    static inline const std::vector<std::string> atTheEndSkillList{"QiXingDeng"};
    // Skills that generals of AI type 2, 3 and 4 never use.
    static inline const std::vector<std::string> aiType2noSkillList{"QiXingDeng", "MoYanJianCai"};

    // Battle start: data-only mode off, a running animated move stopped, saved battles dropped.
    static void Init();
    // Decides and carries out one action for general genIndex (-1: any) of the stepping team.
    // True while an animated move still runs (nothing done) and when the general stands by.
    static bool CaseAI(const WarDataPtr& warData, int genIndex, bool wizardRun);
    static bool IsAIRun();
    static void StopAI();
    // Runs the orders on a copy of warData that becomes the engine's battle.
    static void TestSkill(const WarDataPtr& warData, const JsonData& orders);
    // The board's preview: its selected general's orders to (x, y) run on a copy.
    static void TryRun(const WarDataPtr& warData, int x, int y, WarDataPtr& result);
    static bool CaseAiType2noSkillList(std::string_view skillID);
    static bool CaseAtTheEndSkillList(std::string_view skillID);
    static int GetCompareScore(const AIWarDataScoreInfo& a, const AIWarDataScoreInfo& b);

    // Installs the board's reset hook.
    static void Install();
    static void ResetForTests();
};

}  // namespace tez
