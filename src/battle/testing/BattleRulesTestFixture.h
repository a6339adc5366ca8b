// Set-up of the battle rule suites: the battle record fixture, plus an engine battle copy with
// two empty sides installed as ServerLogic::warData, and quick general builders.
#pragma once

#include <string>

#include "battle/engine/GenData.h"
#include "battle/engine/GridCell.h"
#include "battle/engine/WarData.h"
#include "battle/testing/BattleTestFixture.h"
#include "core/json/JsonData.h"

namespace tez::test {

class BattleRulesTest : public BattleTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A general on side `team` (hash team x 1000 + its index there), at a cell, with life.
    GenDataPtr AddGen(int team, const std::string& id, GridCell xy = {0, 0}, int life = 1000);
    // A king-sign unit of the side (hash team x 1000 + 998), not on the board.
    GenDataPtr SetKingSign(int team, const std::string& id);
    // Replaces the "skillObj" part of the battle skill table (other parts empty).
    static void SetSkillObj(const std::string& skillObjJson);

    WarDataPtr war;
    TezJson::JsonData runList;
};

}  // namespace tez::test
