// A mid-battle set-up shared by the battle benchmarks: a 16 x 12 board with three blocked cells,
// ten generals a side facing each other (by default four columns apart), each with four active
// skills of real areas (a basic attack on the four neighbours, a ranged strike two cells out, a
// cooling blast on a cross, a heal on self or a neighbour). Tables are installed in the formats
// the battle rules read. Main thread only.
#pragma once

#include "battle/engine/WarData.h"

namespace tez::bench {

class BattleBenchSetup {
  public:
    // Installs the configuration tables the battle reads (skills, areas, effects, generals,
    // basic values) and resets the battle caches. Call once before MakeBattle.
    static void InstallTables();
    // A deployed battle in round 1, side 0 stepping, every general still to act. Side 0 stands
    // on columns -3 and -2, side 1 on enemyFront and enemyFront + 1 (-1: in contact).
    static WarDataPtr MakeBattle(int enemyFront = 2);
    // The same battle made the board's and the engine's.
    static WarDataPtr MakeAndInstallBattle(int enemyFront = 2);
};

}  // namespace tez::bench
