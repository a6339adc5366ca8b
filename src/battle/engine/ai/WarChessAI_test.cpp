#include "battle/engine/ai/WarChessAI.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/BattleBoardRegistration.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SkillLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "battle/engine/ai/BattleAIRegistration.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "core/MathUtils.h"
#include "platform/frame/Engine.h"
#include "story/StoryRegistration.h"
#include "story/WizardPlayClass.h"
#include "tests/support/FreshEngine.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// "pg" the basic attack and "cd" a cooling skill, both on the four neighbours; their effect hits
// the target cell, and (turned to each facing) it counts the generals next to the stand cell.
// "single" hits the target cell alone, unturned.
// "sky" chooses any enemy on the board and hits them all.
constexpr std::string_view kSkills = R"({
 "skillObj":{
  "pg":{"type":0,"uniqueID":1,"name":"普攻","selAreaID":["near"],
        "effArr":[{"runAreaID":"hit","runListEffect":"att","hitRateRel":0}]},
  "cd":{"type":0,"uniqueID":20,"MP":2,"name":"冷却技","selAreaID":["near"],
        "effArr":[{"runAreaID":"hit","runListEffect":"att","hitRateRel":0}]},
  "single":{"type":0,"uniqueID":21,"name":"单体","selAreaID":["near"],
        "effArr":[{"runAreaID":"one","runListEffect":"att","hitRateRel":0}]},
  "sky":{"type":0,"uniqueID":50,"name":"天","selAreaID":["all"],
        "effArr":[{"runAreaID":"all","runListEffect":"att","hitRateRel":0}]},
  "own1":{"type":1,"uniqueID":31,"name":"own","effArr":[]},
  "again":{"type":0,"uniqueID":60,"name":"再动","selAreaID":["self"],
        "effArr":[{"runAreaID":"","runListEffect":"again","hitRateRel":0}]},
  "passive":{"type":1,"uniqueID":30,"name":"被动","selAreaID":["near"],"effArr":[]},
  "QiXingDeng":{"type":0,"uniqueID":40,"name":"七星灯","selAreaID":["near"],
        "effArr":[{"runAreaID":"hit","runListEffect":"att","hitRateRel":0}]}
 },
 "areaObj":{
  "near":{"area":[[1],[2],[3],[4]],"target":8},
  "all":{"area":[[-1]],"target":8},
  "hit":{"area":[[]],"target":8,"reDirection":1},
  "self":{"area":[[0]],"target":2},
  "one":{"area":[[0]],"target":8}
 },
 "effectObj":{"att":{"effType":0,"caseTarget":1,"mode":3,"hitRate":[1],"lvArr":[1],"preEffValRel":0},
  "again":{"effType":2,"caseTarget":0,"key":"takeActionAgain","hitRate":[1],"lvArr":[0],"preEffValRel":0}},
 "effectiveObj":{},"effectivePointObj":{},"aniObj":{},
 "summonObj":{}
})";

// The fixture board (x -8..7, y -6..5, cell (1, 1) blocked), deployed, side 0 stepping in round 1.
class WarChessAITest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        GameCFG::SetConfigForTests("warChessSkill", Parse(kSkills));
        BasicDataLogic::InitCFG(true);
        RegisterBattleBoard();
        RegisterBattleAI();
        RegisterStory();
        MathUtils::random.Seed(7);
    }
    void TearDown() override {
        FreshEngine::Reset();
        BattleTest::TearDown();
    }
    // A fresh start inside a test that loops over cases: the battle, the AI and the guide back
    // to their start, the hooks of the board, the AI and the story kept as installed.
    static void Restart(uint64_t seed = 7) {
        ResetStatesForTests({"WarChessAI", "WarChessCombatEvaluation", "MapLogic", "MapLogicLight",
                             "ServerToClient", "SkillShowGrid", "SkillShowGridFunction", "WarGenCon",
                             "ServerLogic", "WizardPlayClass"});
        FreshEngine::Reset();
        MathUtils::random.Seed(seed);
    }
    using Skills = std::array<std::string, 4>;
    struct G {
        std::string id;
        GridCell xy;
        Skills skills = {"", "", "", ""};
        int adapt = 2;  // 6 step points; 0 gives 4
    };
    // Builds the battle with the given generals and makes it the board's and the engine's.
    void Build(const std::vector<G>& side0, const std::vector<G>& side1) {
        auto side = [&](const std::vector<G>& gens, int flag) {
            std::string text;
            for (size_t i = 0; i < gens.size(); ++i) {
                if (i > 0) text += ",";
                std::string extra = R"("flag":)" + std::to_string(flag) + R"(,"hash":)" +
                                    std::to_string(flag * 1000 + static_cast<int>(i)) + R"(,"XY":[)" +
                                    std::to_string(gens[i].xy.x) + "," + std::to_string(gens[i].xy.y) + "]";
                text += GenText(gens[i].id, extra);
            }
            return SideText(flag == 0 ? "wei" : "shu", text);
        };
        war = WarData::GetWarData(Parse(StageText(side(side0, 0) + "," + side(side1, 1))), false);
        for (int flag = 0; flag < 2; ++flag) {
            const std::vector<G>& gens = flag == 0 ? side0 : side1;
            for (size_t i = 0; i < gens.size(); ++i) {
                At(flag, static_cast<int>(i))->skillIDArr = gens[i].skills;
                At(flag, static_cast<int>(i))->adapt = gens[i].adapt;
            }
        }
        war->isEntrance = 1;
        war->nowRound = 1;
        war->nowRoundStep = 0;
        MapLogic::SetWarData(war);
        ServerLogic::SetWarData(war);
    }
    GenDataPtr At(int team, int index) const { return war->teamList[team]->genList[index]; }
    static GenDataPtr EngineAt(int team, int index) {
        return ServerLogic::warData->teamList[team]->genList[index];
    }
    // Decides in data-only mode, as the whole-battle evaluation does.
    bool DecideData(int genIndex) {
        WarChessAI::isOnlyDataRun = true;
        return WarChessAI::CaseAI(war, genIndex, false);
    }
    static std::vector<AIRunInfoPtr> SkillCandidates() {
        std::vector<AIRunInfoPtr> out;
        for (const AIRunInfoPtr& c : WarChessAI::aiRunInfoList)
            if (c->useSkillIndex >= 0) out.push_back(c);
        return out;
    }
    static inline const Skills kAttack = {"pg", "", "", ""};

    WarDataPtr war;
    FreshEngine engine;
};

TEST_F(WarChessAITest, CompareScoreTable) {
    AIWarDataScoreInfo start;
    start.selfLife = 2000;
    start.selfLifeRatio = 0.5f;
    start.enemyLife = 1500;
    start.selfNum = 2;
    start.enemyNum = 2;
    start.selfCanRunGenNum = 2;
    struct Case {
        const char* name;
        void (*change)(AIWarDataScoreInfo&);
        int score;
    };
    const Case cases[] = {
        // The acting general has moved: tempo 0.
        {"plain action", [](AIWarDataScoreInfo& b) { b.selfCanRunGenNum = 1; }, 0},
        {"kill",
         [](AIWarDataScoreInfo& b) {
             b.selfCanRunGenNum = 1;
             b.enemyNum = 1;
             b.enemyLife = 1000;
         },
         100000 + 16 * 500},
        {"damage",
         [](AIWarDataScoreInfo& b) {
             b.selfCanRunGenNum = 1;
             b.enemyLife = 1499.5f;
         },
         8},
        // Half the own side at full life: (1 - 0.5) x 3 = 1.5 per point healed.
        {"healing scaled",
         [](AIWarDataScoreInfo& b) {
             b.selfCanRunGenNum = 1;
             b.selfLife = 2100;
         },
         150},
        {"losing life counts nothing",
         [](AIWarDataScoreInfo& b) {
             b.selfCanRunGenNum = 1;
             b.selfLife = 1000;
         },
         0},
        {"own loss weighs 0",
         [](AIWarDataScoreInfo& b) {
             b.selfCanRunGenNum = 1;
             b.selfNum = 1;
         },
         0},
        {"acting again", [](AIWarDataScoreInfo& b) { b.selfCanRunGenNum = 2; }, 60000},
        {"buffs each way",
         [](AIWarDataScoreInfo& b) {
             b.selfCanRunGenNum = 1;
             b.selfAddBuffNum = 1;   // +1
             b.selfDecBuffNum = -1;  // +1 (a harmful buff gone)
             b.enemyAddBuffNum = 1;  // -1
             b.enemyDecBuffNum = 2;  // +2
         },
         200 * 3},
        {"past the range",
         [](AIWarDataScoreInfo& b) {
             b.selfCanRunGenNum = 1;
             b.enemyLife = -1e30f;
         },
         std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIWarDataScoreInfo after = start;
        c.change(after);
        EXPECT_EQ(WarChessAI::GetCompareScore(start, after), c.score);
    }
    // Healing counts nothing when the whole side is at full life, three times when none is.
    AIWarDataScoreInfo full = start, after = start;
    after.selfCanRunGenNum = 1;
    after.selfLife = 2100;
    full.selfLifeRatio = 1;
    EXPECT_EQ(WarChessAI::GetCompareScore(full, after), 0);
    full.selfLifeRatio = 0;
    EXPECT_EQ(WarChessAI::GetCompareScore(full, after), 300);
}

TEST_F(WarChessAITest, SnapshotOfAKillScoresTheKillAndTheLifeRemoved) {
    Build({{"g1", {3, 2}, kAttack}}, {{"c1", {4, 2}}, {"c2", {7, 5}}});
    const AIWarDataScoreInfo before = AIWarDataScoreInfo::Creat(*war);
    EXPECT_EQ(before.selfNum, 1);
    EXPECT_EQ(before.enemyNum, 2);
    EXPECT_EQ(before.selfCanRunGenNum, 1);
    WarDataPtr after = war->Clone(false);
    const float removed = static_cast<float>(after->teamList[1]->genList[0]->life);
    after->teamList[1]->genList.erase(after->teamList[1]->genList.begin());
    after->teamList[0]->genList[0]->isRun = true;
    EXPECT_EQ(WarChessAI::GetCompareScore(before, AIWarDataScoreInfo::Creat(*after)),
              100000 + static_cast<int>(16 * removed));
}

TEST_F(WarChessAITest, MoveOnlyTypeOnePrefersCellsNearTheEnemy) {
    // Four points: two cells. The enemy is 7 columns away: (2, 0) is the only cell within 5.
    Build({{"g1", {0, 0}, {"", "", "", ""}, 0}}, {{"c1", {7, 0}}});
    EXPECT_FALSE(DecideData(0));
    EXPECT_EQ(SkillCandidates().size(), 0u);
    int best = -1000;
    for (const AIRunInfoPtr& c : WarChessAI::aiRunInfoList) {
        if (c->moveToXY == (GridCell{2, 0})) {
            EXPECT_EQ(c->basicScore, -4);
        }
        if (c->moveToXY == (GridCell{0, 0})) {
            EXPECT_EQ(c->basicScore, -8);  // no stay bonus for type 1
        }
        best = std::max(best, c->basicScore);
    }
    EXPECT_EQ(best, -4);
    EXPECT_EQ(EngineAt(0, 0)->XY, (GridCell{2, 0}));
    EXPECT_TRUE(EngineAt(0, 0)->isRun);
}

TEST_F(WarChessAITest, EqualCellsAreChosenAtRandom) {
    // Every reachable cell is within 3 walking cells of the enemy: all score 0.
    std::set<std::pair<int, int>> picked;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Restart(seed);
        Build({{"g1", {4, 3}, {"", "", "", ""}, 0}}, {{"c1", {6, 3}}});
        DecideData(0);
        const GridCell at = EngineAt(0, 0)->XY;
        EXPECT_TRUE(EngineAt(0, 0)->isRun);
        EXPECT_LE(std::abs(at.x - 6) + std::abs(at.y - 3), 3);
        picked.insert({at.x, at.y});
    }
    EXPECT_GE(picked.size(), 3u);
}

TEST_F(WarChessAITest, TypeThreeStaysButAttacks) {
    Build({{"g1", {3, 2}, kAttack}}, {{"c2", {6, 2}}, {"c1", {3, 3}}});
    At(0, 0)->aiType = 3;
    const int life = At(1, 1)->life;
    EXPECT_FALSE(DecideData(0));

    for (const AIRunInfoPtr& c : WarChessAI::aiRunInfoList) EXPECT_EQ(c->moveToXY, (GridCell{3, 2}));
    EXPECT_EQ(EngineAt(0, 0)->XY, (GridCell{3, 2}));
    EXPECT_LT(EngineAt(1, 1)->life, life);
}

TEST_F(WarChessAITest, AKillBeatsDamage) {
    // Both enemies stand next to a reachable cell; the weak one falls to one blow.
    Build({{"g1", {2, 3}, kAttack}}, {{"c1", {4, 4}}, {"c2", {4, 2}}});
    At(1, 0)->life = 100000;
    At(1, 1)->life = 5;
    EXPECT_FALSE(DecideData(0));
    ASSERT_EQ(ServerLogic::warData->teamList[1]->genList.size(), 1u);
    EXPECT_EQ(EngineAt(1, 0)->id, "c1");
    EXPECT_EQ(EngineAt(1, 0)->life, 100000);
}

TEST_F(WarChessAITest, DestinationPointHoldsTheGeneral) {
    // An NPC on its destination keeps to it though an enemy is in reach, and still strikes a
    // neighbour from there; away from it, the cell nearest the destination is the only move.
    struct Case {
        const char* name;
        GridCell enemy;
        GridCell dest;
        bool standby;
        int destDistance;  // of the cell the general ends on
        bool strikes;
    };
    const Case cases[] = {
        {"on it, enemy in reach", {5, 3}, {2, 3}, true, 0, false},
        {"on it, enemy next to it", {2, 4}, {2, 3}, false, 0, true},
        {"away from it", {5, 0}, {7, 5}, false, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build({{"g1", {2, 3}, kAttack}}, {{"c1", c.enemy}});
        At(0, 0)->isNPC = true;
        war->teamList[0]->SetDestPoint("g1", c.dest);
        EXPECT_EQ(DecideData(0), c.standby);
        const GridCell at = EngineAt(0, 0)->XY;
        EXPECT_EQ(std::abs(at.x - c.dest.x) + std::abs(at.y - c.dest.y), c.destDistance);
        EXPECT_EQ(EngineAt(1, 0)->life < At(1, 0)->life, c.strikes);
        EXPECT_EQ(WarChessAI::aiRunInfoList.size(), c.strikes ? 2u : 1u);
    }
}

TEST_F(WarChessAITest, ScriptedStepIsPlayedWithoutSearch) {
    struct Case {
        const char* name;
        const char* steps;
        GridCell at;
        bool strikes;
        const char* error;  // empty: none
    };
    const Case cases[] = {
        {"first entry of the round and general",
         R"([{"teamIndex":0,"nowRound":2,"genID":"g1","moveToXY":{"x":4,"y":3},"useSkillIndex":-1},
             {"teamIndex":1,"nowRound":1,"genID":"g1","moveToXY":{"x":4,"y":3},"useSkillIndex":-1},
             {"teamIndex":0,"nowRound":1,"genID":"g1","moveToXY":{"x":2,"y":4},"useSkillIndex":-1},
             {"teamIndex":0,"nowRound":1,"genID":"g1","moveToXY":{"x":3,"y":3},"useSkillIndex":-1}])",
         {2, 4},
         false,
         ""},
        {"move and strike",
         R"([{"teamIndex":0,"nowRound":1,"genID":"g1","moveToXY":{"x":4,"y":3},"attXY":{"x":5,"y":3},
              "useSkillIndex":0}])",
         {4, 3},
         true,
         ""},
        {"no cell",
         R"([{"teamIndex":0,"nowRound":1,"genID":"g1","useSkillIndex":-1}])",
         {2, 3},
         false,
         "scripted step without moveToXY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        logs.Clear();
        Build({{"g1", {2, 3}, kAttack}}, {{"c1", {5, 3}}});
        war->enemyRunList = Parse(c.steps);
        EXPECT_FALSE(DecideData(0));
        EXPECT_TRUE(WarChessAI::aiRunInfoList.empty());
        EXPECT_EQ(EngineAt(0, 0)->XY, c.at);
        EXPECT_TRUE(EngineAt(0, 0)->isRun);
        EXPECT_EQ(EngineAt(1, 0)->life < At(1, 0)->life, c.strikes);
        if (*c.error) {
            EXPECT_TRUE(logs.Contains(c.error));
        }
    }
}

TEST_F(WarChessAITest, CooldownSkillIsTriedOnlyOnceReady) {
    for (int round : {4, 5, 6}) {
        SCOPED_TRACE(round);
        Restart();
        Build({{"g1", {2, 3}, {"", "cd", "", ""}}}, {{"c1", {4, 3}}});
        war->nowRound = round;
        At(0, 0)->skillRunRound[1] = 3;
        DecideData(0);
        EXPECT_EQ(SkillCandidates().size() > 0, round == 6);
    }
}

// "MP" as a table may carry it: a number of any kind is a cool-down to the skill check, the
// board's confirm and the AI alike, a text or nothing is none to all three. The skill was last
// used in round 3 and it is round 5: a cool-down of 2 still holds.
TEST_F(WarChessAITest, SkillCheckBoardAndAIReadTheCooldownAlike) {
    const struct {
        const char* mp;  // the member as written in the table, "" for none
        bool cooling;
    } cases[] = {{R"("MP":2,)", true}, {R"("MP":2.0,)", true}, {R"("MP":"2",)", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mp);
        std::string skills(kSkills);
        skills.replace(skills.find(R"("MP":2,)"), 7, c.mp);
        GameCFG::SetConfigForTests("warChessSkill", Parse(skills));
        BasicDataLogic::InitCFG(true);
        auto fresh = [&] {
            Restart();
            logs.Clear();
            Build({{"g1", {2, 3}, {"", "cd", "", ""}}}, {{"c1", {3, 3}}});
            war->nowRound = 5;
            At(0, 0)->skillRunRound[1] = 3;
        };

        fresh();
        At(0, 0)->isRun = true;  // the skill order follows the move
        const JsonData order = Parse(
            R"({"t":"skill","nowRound":5,"teamIndex":0,"genIndex":0,"useSkillIndex":1,"attX":3,"attY":3})");
        EXPECT_EQ(WarChess::SkillLogic::CheckSkill(order), !c.cooling) << "skill check";

        fresh();
        MapLogic::ClickReadyRun(0, 0, true);
        MapLogic::nowAttXY = GridCell{3, 3};
        MapLogic::useSkillIndex = 1;
        MapLogic::CaseGotoGrid(2, 3, false, true);
        EXPECT_EQ(logs.Count(platform::LogType::Warning, "客户端MapLogic判定，该技能[冷却技]正在冷却中"),
                  c.cooling ? 1 : 0)
            << "board";

        fresh();
        DecideData(0);
        EXPECT_EQ(SkillCandidates().empty(), c.cooling) << "AI";
    }
}

TEST_F(WarChessAITest, WholeBoardSkillAimsAtTheListedCells) {
    Build({{"g1", {-6, 0}, {"", "sky", "", ""}}}, {{"c1", {6, 0}}, {"c2", {6, 4}}});
    EXPECT_FALSE(DecideData(0));
    std::set<std::pair<int, int>> aimed;
    for (const AIRunInfoPtr& c : SkillCandidates()) aimed.insert({c->attXY.x, c->attXY.y});
    EXPECT_EQ(aimed, (std::set<std::pair<int, int>>{{6, 0}, {6, 4}}));
    EXPECT_LT(EngineAt(1, 0)->life, At(1, 0)->life);
    EXPECT_LT(EngineAt(1, 1)->life, At(1, 1)->life);
}

TEST_F(WarChessAITest, ATryWhoseMoveTheRulesRefuseScoresNothing) {
    // The only stand cell next to the enemy lies behind a teammate; whether or not the rules let
    // the route pass it, no candidate may win by a move that did not happen.
    Build({{"g1", {0, 0}, kAttack}, {"g2", {1, 0}}}, {{"c1", {3, 0}}});
    WarChessAI::CaseAI(war, 0, false);
    for (const AIRunInfoPtr& c : SkillCandidates()) {
        ASSERT_TRUE(c->warData);
        EXPECT_TRUE(c->warData->teamList[0]->genList[0]->isRun);
        EXPECT_LT(c->basicScore, WarBasicCfg::canRunGenScore);
    }
}

TEST_F(WarChessAITest, DataOnlyOnlyTheBestScoredTriesKeepTheirBattles) {
    // Two enemies in reach from several cells: the tries score apart. Data-only, a tried battle
    // outscored by a listed candidate is let go, and the pick's battle is the engine's.
    Build({{"g1", {3, 2}, kAttack}}, {{"c1", {5, 2}}, {"c2", {5, 4}}});
    const WarDataPtr before = ServerLogic::warData;
    EXPECT_FALSE(DecideData(0));
    const std::vector<AIRunInfoPtr> skills = SkillCandidates();
    ASSERT_GE(skills.size(), 2u);
    int best = std::numeric_limits<int>::min();
    for (const AIRunInfoPtr& c : WarChessAI::aiRunInfoList) best = std::max(best, c->basicScore);
    size_t outscored = 0;
    for (const AIRunInfoPtr& c : skills) {
        if (c->basicScore < best) {
            ++outscored;
            EXPECT_FALSE(c->warData) << "outscored try at " << c->attXY.x << "," << c->attXY.y;
        }
        if (c->warData) {
            EXPECT_EQ(c->basicScore, best);
        }
    }
    EXPECT_GT(outscored, 0u);
    EXPECT_NE(ServerLogic::warData, before);
    EXPECT_TRUE(EngineAt(0, 0)->isRun);
    EXPECT_TRUE(EngineAt(1, 0)->life < At(1, 0)->life || EngineAt(1, 1)->life < At(1, 1)->life);
}

TEST_F(WarChessAITest, ASkillThatGrantsAnotherActionIsNoRefusedMove) {
    // Acting again leaves the general free, like a refused move, but on the cell it was sent to:
    // the try keeps its score, and the act-again bonus wins over every plain move.
    Build({{"g1", {0, 0}, {"", "again", "", ""}, 0}}, {{"c1", {7, 0}}});
    EXPECT_FALSE(DecideData(0));
    ASSERT_FALSE(SkillCandidates().empty());
    // The act-again bonus less the walking and aim penalties.
    EXPECT_GT(SkillCandidates()[0]->basicScore, WarBasicCfg::canRunGenScore - 100);
    EXPECT_FALSE(EngineAt(0, 0)->isRun);
    EXPECT_EQ(EngineAt(0, 0)->skillRunRound[1], 1);
}

TEST_F(WarChessAITest, SkillsTheTypeOrTheTableRuleOut) {
    struct Case {
        const char* name;
        Skills skills;
        int aiType;
        bool tried;
    };
    const Case cases[] = {
        {"passive", {"", "passive", "", ""}, 1, false},
        {"listed for type 2", {"", "QiXingDeng", "", ""}, 2, false},
        {"listed, type 5", {"", "QiXingDeng", "", ""}, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build({{"g1", {2, 3}, c.skills}}, {{"c1", {4, 3}}});
        At(0, 0)->aiType = c.aiType;
        DecideData(0);
        EXPECT_EQ(!SkillCandidates().empty(), c.tried);
    }
}

// The run-area count around the stand cell weeds out cells where the skill meets nobody; an
// unturned effect on the target cell alone meets nobody there wherever it stands, so the count
// must not rule it out.
TEST_F(WarChessAITest, ASkillOnTheTargetCellAloneIsTried) {
    const struct {
        const char* name;
        const char* skill;
    } cases[] = {{"turned to each facing", "pg"}, {"the target cell alone, unturned", "single"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build({{"g1", {2, 3}, {"", c.skill, "", ""}}}, {{"c1", {4, 3}}});
        EXPECT_FALSE(DecideData(0));
        EXPECT_FALSE(SkillCandidates().empty());
        EXPECT_LT(EngineAt(1, 0)->life, At(1, 0)->life);
    }
}

// Smart teams: the distance from the general (where it stood before the try) to the nearest
// enemy of the deciding team that lost life in the try.
TEST_F(WarChessAITest, ExtraScoreOfSmartTeams) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> lifeChange;  // (enemy index, change) in the tried battle
        bool ownHurt = false;
        bool stepEnded = false;  // the try ended the team's step
        bool killFirst = false;  // enemy 0 left the board in the try
        int score;
    };
    // g1 at (0, 0); enemies at (3, 0), (0, 5), (-1, -1).
    const Case cases[] = {
        {"nobody hurt", {}, false, false, false, 0},
        {"one hurt", {{1, -10}}, false, false, false, 5},
        {"the nearest hurt counts", {{0, -10}, {1, -10}, {2, -1}}, false, false, false, 2},
        {"healed is not hurt", {{2, 10}, {0, -10}}, false, false, false, 3},
        {"own loss does not count", {}, true, false, false, 0},
        {"fallen enemy is not found", {{1, -10}}, false, false, true, 5},
        {"the try ended the step", {{0, -10}}, true, true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build({{"g1", {0, 0}}, {"g2", {-4, 0}}}, {{"c1", {3, 0}}, {"c2", {0, 5}}, {"c3", {-1, -1}}});
        WarChessAI::warDataBackup = war;
        const WarDataPtr tried = war->Clone(false);
        for (const auto& [index, change] : c.lifeChange) tried->teamList[1]->genList[index]->life += change;
        if (c.ownHurt) tried->teamList[0]->genList[1]->life -= 50;
        if (c.stepEnded) tried->nowRoundStep = 1;
        if (c.killFirst) tried->teamList[1]->genList.erase(tried->teamList[1]->genList.begin());
        EXPECT_EQ(WarChessAI::GetExScore(*tried, *At(0, 0)), c.score);
    }
    WarChessAI::warDataBackup = nullptr;
    EXPECT_EQ(WarChessAI::GetExScore(*war, *At(0, 0)), 0);
}

// Closing the battle window stops the animated move wherever it is: nothing more is clicked
// or played, and the next decision is free to start.
TEST_F(WarChessAITest, StopAIEndsTheAnimatedMove) {
    const struct {
        const char* name;
        bool untilPreview;  // stopped while the move preview runs, else during the first wait
    } cases[] = {{"during the wait", false}, {"during the move preview", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build({{"g1", {3, 2}, kAttack}}, {{"c1", {6, 2}}});
        const WarDataPtr engineBattle = war->Clone(true);
        ServerLogic::SetWarData(engineBattle);
        EXPECT_FALSE(WarChessAI::CaseAI(war, 0, false));
        ASSERT_TRUE(WarChessAI::IsAIRun());
        if (c.untilPreview) {
            for (int i = 0; i < 200 && !MapLogic::movePreviewCor.IsRunning(); ++i) platform::Engine::Step();
            ASSERT_TRUE(MapLogic::movePreviewCor.IsRunning());
            ASSERT_TRUE(WarChessAI::IsAIRun());
        }
        WarChessAI::StopAI();
        EXPECT_FALSE(WarChessAI::IsAIRun());
        for (int i = 0; i < 200; ++i) platform::Engine::Step();
        EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), false);
        EXPECT_EQ(engineBattle->teamList[0]->genList[0]->XY, (GridCell{3, 2}));
        EXPECT_FALSE(engineBattle->teamList[0]->genList[0]->isRun);
        EXPECT_EQ(engineBattle->teamList[1]->genList[0]->life, At(1, 0)->life);

        EXPECT_FALSE(WarChessAI::CaseAI(war, 0, false));
        EXPECT_TRUE(WarChessAI::IsAIRun());
        WarChessAI::StopAI();
    }
}

TEST_F(WarChessAITest, NoEnemyStandsByAndEndsTheStep) {
    Build({{"g1", {2, 3}, kAttack}}, {});
    EXPECT_TRUE(WarChessAI::CaseAI(war, 0, false));
    EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), true);
    platform::Engine::Step();
    EXPECT_EQ(war->nowRoundStep, 1);
}

TEST_F(WarChessAITest, BothBattleSlotsAreRestoredAndTheMoveIsPlayedOnTheBoard) {
    Build({{"g1", {3, 2}, kAttack}}, {{"c1", {6, 2}}});
    const WarDataPtr engineBattle = war->Clone(true);
    ServerLogic::SetWarData(engineBattle);
    EXPECT_FALSE(WarChessAI::CaseAI(war, 0, false));
    EXPECT_EQ(ServerLogic::warData, engineBattle);
    EXPECT_EQ(MapLogic::warData, war);
    EXPECT_FALSE(ServerLogic::isAITest);
    std::set<const WarData*> tried;
    for (const AIRunInfoPtr& c : SkillCandidates()) tried.insert(c->warData.get());
    ASSERT_FALSE(tried.empty());

    // The animated move: a wait, a preview, the confirm; further decisions wait for it.
    EXPECT_TRUE(WarChessAI::IsAIRun());
    EXPECT_TRUE(WarChessAI::CaseAI(war, 0, false));
    for (int i = 0; i < 200 && WarChessAI::IsAIRun(); ++i) platform::Engine::Step();
    EXPECT_FALSE(WarChessAI::IsAIRun());
    EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), true);
    platform::Engine::Step();
    EXPECT_LT(engineBattle->teamList[1]->genList[0]->life, At(1, 0)->life);
    EXPECT_EQ(engineBattle->teamList[0]->genList[0]->XY, (GridCell{5, 2}));

    // The next search hands the tried battles back to the pool and tries on them again.
    WarChessAI::CaseAI(war, 0, false);
    EXPECT_EQ(ServerLogic::warData, engineBattle);
    bool reused = false;
    for (const AIRunInfoPtr& c : SkillCandidates()) reused = reused || tried.count(c->warData.get()) > 0;
    EXPECT_TRUE(reused);
}

TEST_F(WarChessAITest, MovingTypeTwoGeneralWakesItsTeamAround) {
    // Side 1 (not the user's) steps; its type-2 general walks up to strike and wakes the
    // teammates within two cells of where it starts.
    Build({{"g1", {-2, 0}}}, {{"c1", {2, 0}, kAttack}, {"c2", {2, 2}}, {"c3", {6, 0}}});
    war->nowRoundStep = 1;
    GenDataPtr acting = At(1, 0);
    acting->aiType = 2;
    acting->aiArea = 2;
    At(1, 1)->aiType = 2;
    At(1, 2)->aiType = 2;
    EXPECT_FALSE(WarChessAI::CaseAI(war, 0, false));
    for (int i = 0; i < 200 && WarChessAI::IsAIRun(); ++i) platform::Engine::Step();
    EXPECT_EQ(war->teamList[1]->aiType, 1);
    EXPECT_EQ(acting->aiType, 1);
    EXPECT_EQ(At(1, 1)->aiType, 1);
    EXPECT_EQ(At(1, 2)->aiType, 2);
}

TEST_F(WarChessAITest, TryRunPreviewsOnACopyAndPutsTheEngineBattleBack) {
    Build({{"g1", {3, 2}, kAttack}}, {{"c1", {6, 2}}});
    const WarDataPtr engineBattle = war->Clone(true);
    ServerLogic::SetWarData(engineBattle);
    MapLogic::ClickReadyRun(0, 0, true);
    MapLogic::nowAttXY = GridCell{6, 2};
    MapLogic::useSkillIndex = 0;
    WarDataPtr result;
    WarChessAI::TryRun(war, 5, 2, result);
    ASSERT_TRUE(result);
    EXPECT_EQ(ServerLogic::warData, engineBattle);
    EXPECT_FALSE(ServerLogic::isAITest);
    EXPECT_EQ(result->teamList[0]->genList[0]->XY, (GridCell{5, 2}));
    EXPECT_LT(result->teamList[1]->genList[0]->life, At(1, 0)->life);
    EXPECT_EQ(At(0, 0)->XY, (GridCell{3, 2}));
}

TEST_F(WarChessAITest, BoardEnemyTapPreviewsTheOutcomeThroughTheAI) {
    Build({{"g1", {3, 2}, kAttack}}, {{"c1", {6, 2}}});
    const WarDataPtr engineBattle = war->Clone(true);
    ServerLogic::SetWarData(engineBattle);
    MapLogic::ClickGen(0, 0, false);
    ASSERT_TRUE(MapLogic::ClickEnemy(MapLogic::GetTmpGrid(6, 2), 6, 2));
    ASSERT_TRUE(MapLogic::tryRunWarData);
    EXPECT_NE(MapLogic::tryRunWarData, war);
    EXPECT_EQ(ServerLogic::warData, engineBattle);
    // The panel reads the life the attack would leave and the cell the move would reach.
    EXPECT_LT(MapLogic::GetGenDataAfterAct(At(1, 0))->life, At(1, 0)->life);
    EXPECT_EQ(MapLogic::GetGenDataAfterAct(At(0, 0))->XY, (GridCell{5, 2}));
    EXPECT_EQ(At(0, 0)->XY, (GridCell{3, 2}));
}

TEST_F(WarChessAITest, GuideTextAndSkillButtons) {
    Build({{"g1", {3, 2}, {"pg", "", "", "cd"}}}, {{"c1", {6, 2}}});
    GenData& g = *At(0, 0);
    AIRunInfo info;
    info.moveToXY = {5, 2};
    info.useSkillIndex = 3;
    info.attXY = {6, 2};
    const std::string common = R"("topModName":"WarChessMod","clickModName":"WarChessMod","isThrough":0,)";
    const std::string tail =
        R"(,"waitTime":2.0,"canSkip":0,"canfaultTolerant":1,"tipText":"@","sendStatistics":"","compArea":"",)"
        R"("compMissId":"","runFun":"","runParJsonStr":"","sizeNoLimit":0,"sizeScale":1.0,"caseArea":"",)"
        R"("caseMissId":"","scrollView":"","tag":"","hideTime":0.0})";
    auto rec = [&](const std::string& type, const std::string& list, const std::string& obj, int fuzzy,
                   const std::string& tip) {
        std::string t = tail;
        t.replace(t.find('@'), 1, tip);
        return R"({"wizardType":)" + type + "," + common + R"("controlList":)" + list + R"(,"objName":")" +
               obj + R"(","tabIndex":-1,"fuzzyMatching":)" + std::to_string(fuzzy) + t;
    };
    const std::string expected = "tez@Wizard@Info@List@PlayAIWizard|" +
                                 rec("6", "[]", "GridClick|5,2", 0, "行军至此") + "|@&|^" +
                                 rec("2", R"(["SkillBut|3"])", "SkillBut|3", 0, "用这个技能") + "|@&|^" +
                                 rec("0", R"(["SkillBut|3"])", "SkillBut|3", 0, "") + "|@&|^" +
                                 rec("6", "[]", "GridClick|6,2", 0, "朝这里释放") + "|@&|^" +
                                 rec("0", "[]", "tipBtn|SkillTipBut", 0, "点这里确认，或点其它位置取消");
    EXPECT_EQ(WarChessAI::GetWizardText(g, info), expected);

    // Standing by on the own cell with the basic attack's button-free confirm elsewhere.
    info.moveToXY = {3, 2};
    info.useSkillIndex = -1;
    EXPECT_EQ(WarChessAI::GetWizardText(g, info),
              "tez@Wizard@Info@List@PlayAIWizard|" +
                  rec("2", R"(["StandbyBut"])", "StandbyBut", 0, "暂时无需进一步行动") + "|@&|^" +
                  rec("0", R"(["StandbyBut"])", "StandbyBut", 0, ""));
    info.useSkillIndex = 0;
    info.attXY = {3, 3};
    EXPECT_EQ(WarChessAI::GetWizardText(g, info),
              "tez@Wizard@Info@List@PlayAIWizard|" + rec("6", "[]", "GridClick|3,3", 0, "朝这里释放") +
                  "|@&|^" + rec("0", "[]", "tipBtn", 1, "点这里确认，或点其它位置取消"));

    struct Case {
        std::array<std::string, 4> skills;
        int slot;
        std::string button;  // empty: no guide
    };
    const Case cases[] = {
        {{"pg", "", "", "cd"}, 3, "SkillBut|3"},
        {{"pg", "cd", "", "cd"}, 1, "SkillBut|2"},
        {{"pg", "cd", "cd", "cd"}, 1, "SkillBut|1"},
        {{"pg", "cd", "cd"}, 2, "SkillBut|3"},
        {{"pg", "cd", "", ""}, 2, ""},
    };
    info.moveToXY = {3, 2};
    info.attXY = {3, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        g.skillIDArr = c.skills;
        info.useSkillIndex = c.slot;
        logs.Clear();
        const std::string text = WarChessAI::GetWizardText(g, info);
        if (c.button.empty()) {
            EXPECT_TRUE(text.empty());
            EXPECT_TRUE(logs.Contains("技能按钮索引不对头！！！要检查啊"));
        } else {
            EXPECT_NE(text.find(R"("objName":")" + c.button + R"(")"), std::string::npos);
        }
    }
}

TEST_F(WarChessAITest, GuidedDecisionHandsItsScriptToTheTutorial) {
    Build({{"g1", {3, 2}, {"", "", "", ""}, 0}}, {{"c1", {4, 5}}});
    At(0, 0)->aiType = 3;
    EXPECT_TRUE(WarChessAI::CaseAI(war, 0, true));
    EXPECT_FALSE(WarChessAI::IsAIRun());
    EXPECT_TRUE(WizardPlayClass::systemCopyBuffer.empty());
    ASSERT_EQ(WizardPlayClass::wizardInfos.size(), 2u);
    EXPECT_EQ(WizardPlayClass::wizardInfos[0].objName, "StandbyBut");
    EXPECT_EQ(WizardPlayClass::wizardInfos[0].wizardType, WizardType::ObjUp);
    EXPECT_EQ(WizardPlayClass::wizardInfos[1].wizardType, WizardType::ObjClick);
}

}  // namespace
}  // namespace tez::test
