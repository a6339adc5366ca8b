// The state a whole-battle evaluation leaves behind in the world map's replay slot and the
// language table, reset between the evaluation suites' tests (the battle's own resets itself).
#pragma once

#include "config/LanguageCFG.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez::test {

inline void ResetEvaluationState() {
    LanguageCFG::ResetForTests();
}

}  // namespace tez::test
