// libFuzzer target for the battle order entry: any bytes become an order array (the JSON text
// itself when it parses, else orders built from the bytes) and run against a fresh two-side
// battle. Bad orders must be refused and logged; nothing may crash or throw out of the handlers,
// and the battle stays consistent (every living general on a cell of the board, flags of its team).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/GenData.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/frame/EngineLog.h"

namespace {

using TezJson::JsonData;

// The parts refer to each other by key: a skill's selAreaID and runAreaID name entries of areaObj,
// its runListEffect names one of effectObj, and the "summon" effect's lvArr holds "s1" from
// summonObj, whose genJson in turn uses "g1" from kGenerals. Renaming a key means changing its
// users too.
constexpr std::string_view kSkills = R"({"skillObj":{
 "own1":{"type":0,"uniqueID":2,"name":"own","selAreaID":["front"],"effArr":[{"runAreaID":"origin","runListEffect":"att","hitRateRel":0}]},
 "op":{"type":0,"uniqueID":20,"MP":1,"name":"op","selAreaID":["ring"],"effArr":[
   {"runAreaID":"origin","runListEffect":"swap","hitRateRel":0},{"runAreaID":"origin","runListEffect":"summon","hitRateRel":1}]}
},"areaObj":{"front":{"area":[[1]],"target":8},"origin":{"area":[[]],"target":12},"ring":{"area":[[1],[2],[3],[4]],"target":14}},
"effectObj":{
 "att":{"effType":0,"caseTarget":1,"mode":3,"hitRate":[0.7],"lvArr":[1],"preEffValRel":0},
 "swap":{"effType":2,"caseTarget":1,"key":"swapJump","hitRate":[1],"lvArr":[0],"preEffValRel":0},
 "summon":{"effType":2,"caseTarget":1,"key":"creatGen","hitRate":[1],"lvArr":["s1"],"preEffValRel":0}},
"effectiveObj":{},"effectivePointObj":{},"aniObj":{},
"summonObj":{"s1":{"showName":"s","genJson":{"id":"g1","lv":1,"cmd":10,"frc":10,"iq":10,"pol":1,"cha":1,"camp":1,"life":100,"breakTimes":0,"awakeTimes":0,"adapt":2}}}})";

constexpr std::string_view kGenerals = R"({"g1":{"xing":"关","ming":"羽","roleType":0,"skillId":"own1"},
 "c1":{"xing":"诸","ming":"亮","roleType":1,"skillId":"own1"}})";

// Pastes id into the JSON unescaped, so it must hold no quote or backslash. Gen("g1", 0, 1, -1,
// -1) ends in "flag":0,"hash":1,"XY":[-1,-1]. The last two of the four skill slots are empty, so
// orders can also pick a slot without a skill.
std::string Gen(const char* id, int flag, int hash, int x, int y) {
    return std::string(R"({"id":")") + id +
           R"(","lv":10,"cmd":100,"frc":100,"iq":100,"pol":50,"cha":50,"camp":1,)" +
           R"("life":300,"breakTimes":0,"injuryRate":[0.5,0.5],"awakeTimes":0,"adapt":2,"skillIDArr":["own1","op","",""],"flag":)" +
           std::to_string(flag) + R"(,"hash":)" + std::to_string(hash) + R"(,"XY":[)" + std::to_string(x) +
           "," + std::to_string(y) + "]}";
}

void FreshBattle() {
    // Every state back, then the configuration store as the battle's tables need it.
    tez::ProgramStateBase::ResetAllForTests();
    tez::GameCFG::ResetForTests();
    tez::GenCFG::ResetForTests();
    tez::BasicDataLogic::ResetForTests();
    // A fixed seed makes the draws from this generator repeat, so a failing input fails the same
    // way when run again.
    tez::MathUtils::random.Seed(1);
    // The tables go in after the resets and before InitCFG and GetWarData.
    tez::GameCFG::SetConfigForTests("warChessSkill", TezJson::JsonMapper::ToObject(kSkills));
    tez::GameCFG::SetConfigForTests("genCon", TezJson::JsonMapper::ToObject(kGenerals));
    tez::GameCFG::SetConfigForTests("basic",
                                    TezJson::JsonMapper::ToObject(R"({"public":{"vip_SmartAI":99}})"));
    tez::BasicDataLogic::InitCFG(true);
    // Each general's flag must equal the index of its side in teamList (0 for "a", 1 for "b"),
    // because CheckBattle compares the two. The hashes 0, 1 and 1000 are distinct.
    const std::string stage =
        R"({"spaceID":"sp1","storyListID":"s1","gridXNum":4,"gridYNum":3,"gridSize":1,"camAngle":45,"rotAngle":0,)"
        R"("minScale":0.5,"maxScale":2,"minCamDis":10,"maxCamDis":30,"maxDisT":1,"maxDisB":2,"maxDisL":3,)"
        R"("maxDisR":4,"heightObj":{"basicH":0.25},"endJudgmentInfo":{},"isEntrance":0,"userTeamIndex":0,)"
        R"("blockGrid":[{"x":0,"y":0}],"entranceGrid":[{"x":-1,"y":1}],"teamList":[{"teamName":"a","genList":[)" +
        Gen("g1", 0, 0, -2, 0) + "," + Gen("g1", 0, 1, -1, -1) +
        R"(],"injuryRate":[0.5,0.5]},{"teamName":"b","injuryRate":[0.5,0.5],"genList":[)" +
        Gen("c1", 1, 1000, 1, 0) + "]}]}";
    tez::ServerLogic::SetWarData(tez::WarData::GetWarData(TezJson::JsonMapper::ToObject(stage), false));
}

// Orders from raw bytes: five bytes per order, so the fuzzer reaches the deep checks quickly.
JsonData OrdersFromBytes(const uint8_t* data, size_t size) {
    static constexpr const char* kTypes[] = {"move",     "skill",        "roundOver",
                                             "initGame", "entranceDone", "startGame"};
    JsonData orders = JsonData::NewArray();
    // One to four bytes left at the end are dropped; an input shorter than five bytes gives an
    // empty array, and then no order runs.
    for (size_t i = 0; i + 5 <= size; i += 5) {
        // The bytes are read as signed and % keeps the sign, so b(1) % 5 spans -4 to 4: byte 0xFE
        // is -2 and stays -2. The board has negative cells, and the indexes below also come out
        // negative or too large, which tests refusal.
        const auto b = [&](size_t k) { return static_cast<int>(static_cast<int8_t>(data[i + k])); };
        JsonData o = JsonData::NewObject();
        o.SetString("t", kTypes[data[i] % 6]);
        // Read once while the array is built, before any order has run, so every order carries the
        // starting round even if an earlier one moves the battle on.
        o.SetInt("nowRound", tez::ServerLogic::warData ? tez::ServerLogic::warData->nowRound : 0);
        o.SetInt("teamIndex", b(1) % 3);
        o.SetInt("genIndex", b(2) % 3);
        o.SetInt("useSkillIndex", b(3) % 5);
        o.SetInt("attX", b(4) % 6);
        o.SetInt("attY", b(3) % 5);
        o.SetString("stageID", "ResumeWarData");
        JsonData route = JsonData::NewArray();
        // The mask gives 0 to 3 steps, also for a negative byte (-1 & 3 is 3). Step k reads bytes
        // 1 + k and 2 + k, so the last step, k = 2, ends at byte 4, the order's last. A wider mask
        // would read past the order and, at the end of the input, past the data.
        for (int k = 0; k < (b(4) & 3); ++k) {
            JsonData c = JsonData::NewObject();
            c.SetInt("x", b(1 + k) % 5);
            c.SetInt("y", b(2 + k) % 4);
            route.AddJsonData(c);
        }
        o.SetJsonData("moveRouteList", route);
        // A list holding one [x, y] pair, the same cell as the route's first step when there is
        // one.
        JsonData xy = JsonData::NewArray();
        JsonData pair = JsonData::NewArray();
        pair.AddInt(b(1) % 5);
        pair.AddInt(b(2) % 4);
        xy.AddJsonData(pair);
        o.SetJsonData("XYData", xy);
        orders.AddJsonData(o);
    }
    return orders;
}

// Aborts instead of throwing, so libFuzzer reports the input as a crash and no handler can swallow
// the failure.
[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

// Needs the battle that FreshBattle set. It doesn't look at life: whatever remains in a genList
// must pass.
void CheckBattle() {
    const tez::WarData& war = *tez::ServerLogic::warData;
    for (size_t t = 0; t < war.teamList.size(); ++t) {
        for (const tez::GenDataPtr& g : war.teamList[t]->genList) {
            if (!g) Fail("empty general slot", std::to_string(t));
            if (g->flag != static_cast<int>(t)) Fail("general in another side's list", g->id);
            // Generals marked isDoctor or isKingSign may stand off the board; the flag test above
            // still holds for them.
            if (!g->isDoctor && !g->isKingSign && !tez::BasicDataLogic::CaseInArea(g->XY.x, g->XY.y, war))
                Fail("general off the board", g->id);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tez::platform::EngineLog::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Comes first because OrdersFromBytes reads the round from the new battle, and so that no
    // input depends on the one before.
    FreshBattle();
    JsonData orders;
    try {
        orders = TezJson::JsonMapper::ToObject(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        orders = OrdersFromBytes(data, size);
    }
    // Text that parses to something other than an array becomes a single order: 12 turns into
    // [12], and null into [null]. Such values reach the order handler as they are.
    if (orders.IsNull() || !orders.IsArray()) {
        JsonData one = JsonData::NewArray();
        one.AddJsonData(orders);
        orders = one;
    }
    JsonData results = JsonData::NewArray();
    for (int i = 0; i < orders.Count(); ++i) {
        // The round step shares the try block, so an exception from either call counts as a
        // failure. Checking after each order, not once at the end, stops the run at the order that
        // broke the battle.
        try {
            tez::ClientToServer::TakeOrderRun(orders[i], results);
            tez::ServerLogic::CaseRoundStep();
        } catch (const std::exception& e) {
            Fail("an order escaped its handler", e.what());
        }
        CheckBattle();
    }
    return 0;
}
