/*
 * Puts a small two-sided battle on top of the base fixture and hands the same WarData to the rule
 * code and the test. Units are then added directly to its teams, so SetUp must have run before
 * AddGen or SetKingSign. The base SetUp comes first because it resets the config.
 */
#include "battle/testing/BattleRulesTestFixture.h"

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/TeamData.h"
#include "config/GameCFG.h"

namespace tez::test {

using TezJson::JsonData;

void BattleRulesTest::SetUp() {
    BattleTest::SetUp();
    war = std::make_shared<WarData>();
    war->minX = 0;
    war->maxX = 7;
    war->minY = 0;
    war->maxY = 5;
    war->nowRound = 1;
    for (int flag = 0; flag < 2; ++flag) {
        auto team = std::make_shared<TeamData>();
        team->flag = flag;
        war->teamList.push_back(team);
    }
    ServerLogic::warData = war;
    runList = JsonData::NewArray();
}

void BattleRulesTest::TearDown() {
    BattleTest::TearDown();
}

GenDataPtr BattleRulesTest::AddGen(int team, const std::string& id, GridCell xy, int life) {
    auto gen = std::make_shared<GenData>();
    gen->id = id;
    gen->flag = team;
    // The size is read before the push, so the second general of side 1 gets 1001.
    gen->hash = team * 1000 + static_cast<int>(war->teamList[team]->genList.size());
    gen->XY = xy;
    gen->life = life;
    war->teamList[team]->genList.push_back(gen);
    return gen;
}

GenDataPtr BattleRulesTest::SetKingSign(int team, const std::string& id) {
    auto gen = std::make_shared<GenData>();
    gen->id = id;
    gen->flag = team;
    gen->hash = team * 1000 + 998;
    gen->isKingSign = true;
    gen->life = 1;
    war->teamList[team]->kingSign = gen;
    return gen;
}

// The argument is spliced in as text and must be a complete JSON object. The base fixture's
// skills, own1 included, are gone until the next SetUp.
void BattleRulesTest::SetSkillObj(const std::string& skillObjJson) {
    GameCFG::SetConfigForTests("warChessSkill",
                               Parse(R"({"skillObj":)" + skillObjJson +
                                     R"(,"areaObj":{},"effectObj":{},"effectiveObj":{},)"
                                     R"("effectivePointObj":{},"aniObj":{},"summonObj":{}})"));
    BasicDataLogic::InitCFG(true);
}

}  // namespace tez::test
