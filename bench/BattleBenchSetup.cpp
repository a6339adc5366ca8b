/*
 * Builds a small fixed battle for the benchmarks from JSON text held or assembled here.
 * InstallTables resets the configuration and the engine's hooks, sets the tables and then
 * initialises the basic data. MakeBattle turns a generated stage into a WarData and puts it in
 * round 1 with the same four skills on each general. The parts are tied together by strings: the
 * general ids in the stage are keys of the generals table, and the skill names given to the
 * generals are keys of the skill table. InstallTables has to run before a battle is made.
 */
#include "BattleBenchSetup.h"

#include <string>
#include <string_view>

#include "battle/board/MapLogic.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/ServerLogic.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/ServiceHook.h"
#include "core/json/JsonMapper.h"

namespace tez::bench {

using TezJson::JsonData;

namespace {

// Areas are step paths from the origin: 1 +x, 2 +y, 3 -x, 4 -y; [[]] the origin itself.
// "hitNear" turned to each facing is the four neighbours for the AI's count, the target cell
// for the rules.
constexpr std::string_view kSkills = R"({
 "skillObj":{
  "BeforeRoundDefOperation":{"type":1,"effectiveID":"beforeRound","name":"sys","effArr":[]},
  "bAtt":{"type":0,"uniqueID":1,"name":"普攻","selAreaID":["near"],
          "effArr":[{"runAreaID":"hitNear","runListEffect":"att3","hitRateRel":0}]},
  "bArrow":{"type":0,"uniqueID":21,"name":"箭","selAreaID":["ring2"],
          "effArr":[{"runAreaID":"hitNear","runListEffect":"att4","hitRateRel":0}]},
  "bBlast":{"type":0,"uniqueID":22,"MP":2,"name":"爆","selAreaID":["near"],
          "effArr":[{"runAreaID":"cross","runListEffect":"att3","hitRateRel":0}]},
  "bHeal":{"type":0,"uniqueID":23,"name":"疗","selAreaID":["selfNear"],
          "effArr":[{"runAreaID":"healHere","runListEffect":"heal5","hitRateRel":0}]}
 },
 "areaObj":{
  "near":{"area":[[1],[2],[3],[4]],"target":8},
  "ring2":{"area":[[1,1],[2,2],[3,3],[4,4],[1,2],[2,3],[3,4],[4,1]],"target":8},
  "selfNear":{"area":[[],[1],[2],[3],[4]],"target":6},
  "hitNear":{"area":[[]],"target":8,"reDirection":1},
  "cross":{"area":[[],[1],[2],[3],[4]],"target":8},
  "healHere":{"area":[[]],"target":6,"reDirection":1}
 },
 "effectObj":{
  "att3":{"effType":0,"caseTarget":1,"mode":3,"hitRate":[1],"lvArr":[1],"preEffValRel":0},
  "att4":{"effType":0,"caseTarget":1,"mode":4,"hitRate":[1],"lvArr":[0.8],"preEffValRel":0},
  "heal5":{"effType":0,"caseTarget":1,"mode":5,"hitRate":[1],"lvArr":[0.5],"preEffValRel":0}
 },
 "effectiveObj":{},"effectivePointObj":{},"aniObj":{},
 "summonObj":{}
})";

constexpr std::string_view kBasic = R"({
  "gen":{"gen_up_exp":[1,2,3,4,5,6,7,8,9,10]},
  "skill":{"skillTopLv":11},
  "public":{"vip_SmartAI":99,"vip_addMaxRoundNum":[5,9],"vip_ywtManualNum":[2]}
})";

// Shared by the generals table and the stage, so both cover the same ids. The stage puts general i
// on row i - 5, so at most 11 a side fit on the board, whose last row is 5.
constexpr int kPerSide = 10;

// The one place where ids are formed, w0 to w9 for side 0 and s0 to s9 for side 1. Generals uses
// them as keys and Stage as the id of each placed general, so a change here reaches both.
std::string GenId(int side, int i) {
    return (side == 0 ? "w" : "s") + std::to_string(i);
}

std::string Generals() {
    std::string text = "{";
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < kPerSide; ++i) {
            // The sum is 0 just for the very first entry, so the comma is also written between w9
            // and s0, where i starts again at 0.
            if (side + i > 0) text += ",";
            text += "\"" + GenId(side, i) + R"(":{"xing":"将","ming":")" + std::to_string(i) +
                    R"(","roleType":)" + std::to_string(i % 2) + R"(,"skillId":"bArrow"})";
        }
    }
    return text + "}";
}

// Board x -8..7, y -6..5. Side 0 on columns -3/-2, side 1 on enemyFront and the next.
std::string Stage(int enemyFront) {
    // An enemyFront from -1 to 3 keeps side 1 clear of side 0 and of the blocked column 5. With 4,
    // for example, the even generals stand on column 5, and number 2 lands on the blocked cell (5,
    // -3).
    std::string sides;
    for (int side = 0; side < 2; ++side) {
        std::string gens;
        for (int i = 0; i < kPerSide; ++i) {
            // Even and odd generals alternate between the two columns of their side, the odd ones
            // in front. With enemyFront 2, general 3 of side 0 stands at (-2, -2) and general 3 of
            // side 1 at (2, -2), four columns apart on the same row.
            const int x = side == 0 ? (i % 2 == 0 ? -3 : -2) : (i % 2 == 0 ? enemyFront + 1 : enemyFront);
            const int y = i - 5;
            if (i > 0) gens += ",";
            // The hash is side * 1000 + i, so it stays distinct across both sides: s4 gets 1004.
            gens += R"({"id":")" + GenId(side, i) +
                    R"(","lv":10,"cmd":100,"frc":100,"iq":100,"pol":50,"cha":50,"camp":1,"life":1000,)"
                    R"("breakTimes":0,"awakeTimes":0,"adapt":)" +
                    std::to_string(i % 3 == 0 ? 0 : 2) + R"(,"flag":)" + std::to_string(side) +
                    R"(,"hash":)" + std::to_string(side * 1000 + i) + R"(,"XY":[)" + std::to_string(x) + "," +
                    std::to_string(y) + "]}";
        }
        if (side > 0) sides += ",";
        sides += R"({"teamName":")" + std::string(side == 0 ? "wei" : "shu") +
                 R"(","injuryRate":[0.5,0.5],"genList":[)" + gens + "]}";
    }
    // gridXNum and gridYNum are half the board's extent: 8 and 6 stand for the 16 columns and 12
    // rows.
    return R"({"spaceID":"sp1","storyListID":"root0_s1","gridXNum":8,"gridYNum":6,"gridSize":1.5,"camAngle":45,)"
           R"("rotAngle":0,"minScale":0.5,"maxScale":2,"minCamDis":10,"maxCamDis":30,"maxDisT":1,"maxDisB":2,)"
           R"("maxDisL":3,"maxDisR":4,"heightObj":{"basicH":0.25},"endJudgmentInfo":{},"isEntrance":1,)"
           R"("userTeamIndex":0,"blockGrid":[{"x":5,"y":-3},{"x":5,"y":0},{"x":5,"y":3}],)"
           R"("entranceGrid":[],"teamList":[)" +
           sides + "]}";
}

}  // namespace

void BattleBenchSetup::InstallTables() {
    GameCFG::ResetForTests();
    GenCFG::ResetForTests();
    BasicDataLogic::ResetForTests();
    // The engine's hooks on their defaults, as before anything above the engine registered.
    for (ServiceHookBase* hook : ServiceHookBase::All())
        if (hook->Name().starts_with("BattleServices.")) hook->ResetForTests();
    GameCFG::SetConfigForTests("warChessSkill", TezJson::JsonMapper::ToObject(kSkills));
    GameCFG::SetConfigForTests("genCon", TezJson::JsonMapper::ToObject(Generals()));
    GameCFG::SetConfigForTests("basic", TezJson::JsonMapper::ToObject(kBasic));
    GameCFG::SetConfigForTests(
        "equipBag",
        TezJson::JsonMapper::ToObject(R"({"public":{"equipExclusiveVal":[0.5,0.5,0.5,0.5,0.5,0.5]}})"));
    GameCFG::SetConfigForTests("propCon", TezJson::JsonMapper::ToObject("{}"));
    // Comes last, once all the tables above are set.
    BasicDataLogic::InitCFG(true);
}

WarDataPtr BattleBenchSetup::MakeBattle(int enemyFront) {
    WarDataPtr war = WarData::GetWarData(TezJson::JsonMapper::ToObject(Stage(enemyFront)), false);
    war->isEntrance = 1;
    war->nowRound = 1;
    war->nowRoundStep = 0;
    for (const TeamDataPtr& team : war->teamList) {
        // Replaces whatever skill list the general came with. The names must be keys of skillObj
        // in kSkills.
        for (const GenDataPtr& g : team->genList) g->skillIDArr = {"bAtt", "bArrow", "bBlast", "bHeal"};
    }
    return war;
}

WarDataPtr BattleBenchSetup::MakeAndInstallBattle(int enemyFront) {
    WarDataPtr war = MakeBattle(enemyFront);
    // Board and engine are handed the same battle. Two separate MakeBattle results would leave
    // them on different states.
    MapLogic::SetWarData(war);
    ServerLogic::SetWarData(war);
    return war;
}

}  // namespace tez::bench
