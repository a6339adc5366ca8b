// The least of the battle board that the rules engine calls: the board's own battle copy and
// its flags, the general highlight and removal, and the deployment cells. Drawing and playback
// belong to the board's own issue. Install() hands the engine the board's hooks. Main thread only.
#pragma once

#include "battle/engine/WarData.h"
#include "core/json/JsonData.h"

namespace tez {

class MapLogic {
  public:
    // The board's battle copy, or none.
    static inline WarDataPtr warData;
    // Set once the board has declared the running battle forfeited.
    static inline bool isLose = false;
    static inline bool isGameOver = false;
    static inline bool showShadows = false;
    // The hash the board highlighted last; -1 for none.
    static inline int highlightedHash = -1;

    static void HighlightGen(int genHash, bool dispatchEvent);
    // Takes the general off the board's copy (dead, or leaving alive when toLive).
    static void GenDie(const GenDataPtr& genData, bool toLive);
    // Ends the deployment display.
    static void ClearEntrance();
    // The user team's cells as [x, y] pairs in team order.
    static TezJson::JsonData GetUserTeamXY();

    // Installs the board's answers into the engine's hooks.
    static void Install();
    static void ResetForTests();
};

}  // namespace tez
