/*
 * Feeds stage JSON text through WarData::GetWarData and checks the battle state that comes out:
 * grid, flags, sides, deployments, ratios and delayed generals. Several tests then write the state
 * back out with GetJson or GetBackupTeamInfo and read it again, since a resumed battle must not
 * apply one-time adjustments twice. WarDataStageTest holds the stage builders, and BackupTeamTest
 * adds a lost battle whose backup is handed to a later attack. Hooks, role values, the launch
 * configuration and the random source are shared state, so each test sets what it needs before the
 * call that reads it.
 */
#include <gtest/gtest.h>

#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/WarData.h"
#include "battle/engine/WarDataAdditional.h"
#include "battle/testing/BattleTestFixture.h"
#include "core/CoreExceptions.h"
#include "core/GZlib.h"
#include "core/MathUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "net/ByteArray.h"
#include "roledata/RoleDataClass.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class WarDataStageTest : public BattleTest {
  protected:
    // Takes the same entry point as a parsed stage, so a test that must edit or inspect the JSON
    // itself calls Parse and GetWarData separately instead.
    static WarDataPtr Read(const std::string& stage) { return WarData::GetWarData(Parse(stage), false); }
    // The launch configuration's client version.
    static void AppVersion(const std::string& version) {
        // A fresh configuration replaces the whole static one, so no field set earlier carries
        // over. It must be in place before Read, because cVer is worked out while the stage is
        // read.
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->appVersion = version;
    }
    // The first side has g1 at (-1,0) and g2 at (0,0), the second c1 at (3,2) and c2 at (4,2).
    // Only g2 is given a camp here, which the adjustment test relies on. The extra text goes into
    // the side's own object, not into a general.
    static std::string TwoSides(const std::string& extraA = "", const std::string& extraB = "") {
        return SideText("A", GenText("g1", R"("XY":[-1,0])") + "," + GenText("g2", R"("XY":[0,0],"camp":2)"),
                        extraA) +
               "," +
               SideText("B", GenText("c1", R"("XY":[3,2])") + "," + GenText("c2", R"("XY":[4,2])"), extraB);
    }
};

TEST_F(WarDataStageTest, GridBoundsAndRequiredKeys) {
    WarDataPtr w = Read(StageText(TwoSides()));
    EXPECT_EQ(w->minX, -8);
    EXPECT_EQ(w->maxX, 7);
    EXPECT_EQ(w->minY, -6);
    EXPECT_EQ(w->maxY, 5);
    EXPECT_FLOAT_EQ(w->basicH, 0.25f);
    ASSERT_TRUE(w->blockGrid);
    EXPECT_EQ(w->blockGrid->size(), 1u);
    ASSERT_EQ(w->teamStartList.size(), 2u);
    ASSERT_FALSE(w->teamList.empty());
    // The starting side and the live side are separate objects, so changes made to the live one
    // during battle do not rewrite the starting record.
    EXPECT_NE(w->teamStartList[0], w->teamList[0]);
    ASSERT_FALSE(w->teamStartList[1]->genList.empty());
    // Generals of side 1 are numbered from 1000 in list order: c1 is 1000 and c2 is 1001. The
    // backup format below uses these hashes as keys.
    EXPECT_EQ(w->teamStartList[1]->genList[0]->hash, 1000);

    for (const char* key :
         {"spaceID", "gridXNum", "heightObj", "endJudgmentInfo", "blockGrid", "entranceGrid"}) {
        SCOPED_TRACE(key);
        // Parsed anew on each pass, because Remove changes the stage and a missing key would
        // otherwise still be missing for the next one.
        JsonData stage = Parse(StageText(TwoSides()));
        stage.Remove(key);
        EXPECT_THROW(WarData::GetWarData(stage, false), KeyNotFoundException);
    }
    // The same stage reads well without the two extra keys, so giving them makes further keys
    // required: a partial group is refused rather than filled with defaults.
    EXPECT_THROW(Read(StageText(TwoSides(), R"("lStrength":1,"lRotX":1)")), KeyNotFoundException);

    // A board the attack grids' cell key (column × 0x10000 + row) cannot hold is refused.
    struct Size {
        int x, y;
        bool refused;
    } sizes[] = {{0, 6, false},     {0x4000, 0x8000, false}, {0x4001, 6, true}, {100000, 6, true},
                 {8, 0x8001, true}, {-5, 6, true},           {8, -1, true}};
    // The limits are tested on both sides of the edge: 0x4000 columns pass and 0x4001 fail, 0x8000
    // rows pass and 0x8001 fail. Zero columns are accepted, negative sizes are not. For accepted
    // sizes the last row is gridYNum - 1, so 6 gives 5 and 0x8000 gives 32767.
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        JsonData stage = Parse(StageText(TwoSides()));
        stage.SetInt("gridXNum", size.x);
        stage.SetInt("gridYNum", size.y);
        if (size.refused) {
            EXPECT_THROW(WarData::GetWarData(stage, false), ArgumentOutOfRangeException);
        } else {
            EXPECT_EQ(WarData::GetWarData(stage, false)->maxY, size.y - 1);
        }
    }
}

TEST_F(WarDataStageTest, OptionalFlagsAndVersion) {
    AppVersion("1.2.3");
    // For hideBut and complexWizard the presence of the key decides, not its value: 0 and null
    // both read as true.
    WarDataPtr w = Read(StageText(TwoSides(), R"("hideBut":0,"complexWizard":null,"noReplay":1,"winVal":2)"));
    EXPECT_TRUE(w->hideBut);
    EXPECT_TRUE(w->complexWizard);
    EXPECT_TRUE(w->noReplay);
    EXPECT_FALSE(w->isRePlay);
    EXPECT_EQ(w->winVal, 2);
    // The version parts are weighted from the right: 1.2.3 gives 1 x 10000000 + 2 x 10000 + 3 =
    // 10020003, while the two-part 3.4 below gives 3 x 10000 + 4 = 30004.
    EXPECT_EQ(w->cVer, 10020003);
    AppVersion("3.4");
    EXPECT_EQ(Read(StageText(TwoSides()))->cVer, 30004);

    // The world map's test-demo mode never hides the buttons.
    BattleServices::isTestDemo.Install([] { return true; });
    EXPECT_FALSE(Read(StageText(TwoSides(), R"("hideBut":1)"))->hideBut);
}

TEST_F(WarDataStageTest, ReplayWithoutVersionGetsNoVipRounds) {
    AppVersion("1.0.0");
    WarDataPtr live = Read(StageText(TwoSides()));
    EXPECT_EQ(live->endJudgmentInfo->maxRoundNum_Fail, 20);
    // The stage differs from the live one only in isRePlay. A replay does not fall back to the
    // running client's version, so its cVer stays 0 and the round limit stays at 15, where the
    // live battle gets 20.
    WarDataPtr replay = Read(StageText(TwoSides(), R"("isRePlay":1)"));
    EXPECT_EQ(replay->cVer, 0);
    EXPECT_EQ(replay->endJudgmentInfo->maxRoundNum_Fail, 15);
    // A repeated key replaces the first in place.
    WarDataPtr other =
        Read(StageText(TwoSides(), R"("endJudgmentInfo":{"maxRoundNum_Fail":12,"genList_Win":["c1"]})"));
    EXPECT_EQ(other->endJudgmentInfo->maxRoundNum_Fail, 12);
    EXPECT_EQ(other->endJudgmentInfo->genList_Win, (std::vector<std::string>{"c1"}));
}

TEST_F(WarDataStageTest, DelayedGeneralsJoinAsFriendlyReinforcements) {
    const std::string sides = SideText("A", GenText("g1")) + "," +
                              SideText("B", GenText("c1") + "," + GenText("c2", R"("joinRound":3)") + "," +
                                                GenText("c3", R"("joinRound":4)"));
    JsonData stage = Parse(StageText(sides));
    // The read also edits the stage passed in: generals with a later joinRound leave their side
    // and are collected in delayCreatGenList. That is why the stage is kept in a variable here.
    WarDataPtr w = WarData::GetWarData(stage, false);
    ASSERT_EQ(w->teamList.size(), 2u);
    ASSERT_EQ(w->teamList[1]->genList.size(), 1u);
    EXPECT_EQ(w->teamList[1]->genList[0]->id, "c1");
    const JsonData delayed = stage["delayCreatGenList"];
    ASSERT_EQ(delayed.Count(), 2);
    EXPECT_EQ(delayed[0]["id"].ToText(), "c3");  // each side from its last general back
    // Entry 1 is c2, as the list was filled from the back. joinFlag records the side it was taken
    // from, which can no longer be told from its place in the JSON.
    EXPECT_EQ(delayed[1]["joinFlag"].ToInt(), 1);
    EXPECT_EQ(w->additional["friendlyJson"]["genList"].Count(), 2);
    // This marker is stored in the additional data together with the generals, so it goes along
    // when the battle is saved with GetJson.
    EXPECT_EQ(w->additional["isAddDelayCreat"].ToInt(), 1);

    // Read again (the stage keeps its list) and resumed from the battle JSON: never twice.
    EXPECT_EQ(WarData::GetWarData(stage, false)->additional["friendlyJson"]["genList"].Count(), 2);
    WarDataPtr resumed = WarData::GetWarData(Parse(w->GetJson().ToJson()), false);
    EXPECT_EQ(resumed->additional["friendlyJson"]["genList"].Count(), 2);
}

TEST_F(WarDataStageTest, StartSidesOfAResumedBattleKeepTheirValues) {
    WarDataPtr first =
        Read(StageText(TwoSides(), R"("additional":{"addinfo":{"lifeRatio1":0.5,"diffRatio0":2}})"));
    ASSERT_EQ(first->teamList.size(), 2u);
    ASSERT_EQ(first->teamStartList.size(), 2u);
    ASSERT_FALSE(first->teamList[0]->genList.empty());
    ASSERT_FALSE(first->teamList[1]->genList.empty());
    ASSERT_FALSE(first->teamStartList[1]->genList.empty());
    EXPECT_EQ(first->teamList[1]->genList[0]->life, 500);
    EXPECT_EQ(first->teamStartList[1]->genList[0]->life, 500);
    // A fresh read would number this general 1000, so finding 1500 after the resume proves that
    // the hash came from the saved battle.
    first->teamList[1]->genList[0]->hash = 1500;
    WarDataPtr resumed = Read(first->GetJson().ToJson());
    ASSERT_EQ(resumed->teamList.size(), 2u);
    ASSERT_EQ(resumed->teamStartList.size(), 2u);
    ASSERT_FALSE(resumed->teamList[0]->genList.empty());
    ASSERT_FALSE(resumed->teamList[1]->genList.empty());
    ASSERT_FALSE(resumed->teamStartList[1]->genList.empty());
    // Read without ratios and without fresh hashes.
    EXPECT_EQ(resumed->teamList[1]->genList[0]->life, 500);
    EXPECT_EQ(resumed->teamList[1]->genList[0]->hash, 1500);
    EXPECT_EQ(resumed->teamStartList[1]->genList[0]->life, 500);
    EXPECT_FLOAT_EQ(resumed->teamList[0]->genList[0]->att0, first->teamList[0]->genList[0]->att0);
}

TEST_F(WarDataStageTest, CampAndGeneralAdjustmentsOfThePlayersSide) {
    WarDataPtr plain = Read(StageText(TwoSides()));
    // The list names c1 as well, with factor 3, although c1 stands on the other side. Its attack
    // must still equal the plain read's, so the side is checked and not just the id.
    WarDataPtr w = Read(StageText(
        TwoSides(), R"("camp1Adjust":1.5,"genAdjustList":[{"str":"g2","val":2},{"str":"c1","val":3}])"));
    // The fatal assertions come before any indexing, so a short list ends the test instead of
    // reading past its end.
    for (const WarDataPtr& read : {plain, w}) {
        ASSERT_EQ(read->teamList.size(), 2u);
        ASSERT_EQ(read->teamList[0]->genList.size(), 2u);
        ASSERT_FALSE(read->teamList[1]->genList.empty());
    }
    EXPECT_FLOAT_EQ(w->teamList[0]->genList[0]->att0, plain->teamList[0]->genList[0]->att0 * 1.5f);
    EXPECT_FLOAT_EQ(w->teamList[0]->genList[0]->def1, plain->teamList[0]->genList[0]->def1 * 1.5f);
    // g2 is in camp 2, so the camp factor of 1.5 does not reach it and only its own factor of 2
    // applies; a result of 3 would mean that both were used.
    EXPECT_FLOAT_EQ(w->teamList[0]->genList[1]->att1, plain->teamList[0]->genList[1]->att1 * 2);
    // The opponent is left alone, camp 1 or not.
    EXPECT_FLOAT_EQ(w->teamList[1]->genList[0]->att0, plain->teamList[1]->genList[0]->att0);
}

TEST_F(WarDataStageTest, ArenaSetUpAndSavedDeployment) {
    // The role's saved deployments, one per key: the arena's puts g2 on the entrance cell, the
    // campaign stage's puts g1 there.
    CookieUtils::SetRoleVal("ywtGenXY_sp1", Parse(R"({"g2":{"x":-1,"y":0},"g1":{"x":9,"y":9}})"));
    CookieUtils::SetRoleVal("fightGenXY_root0_s1", Parse(R"({"g1":{"x":-1,"y":0}})"));
    const std::string sides = SideText("A", GenText("g1") + "," + GenText("g2") + "," + GenText("c3")) + "," +
                              SideText("B", GenText("c1"));
    WarDataPtr w = Read(StageText(sides, R"("additional":{"fightType":"ywt"},"forceAutomatic":1)"));
    EXPECT_EQ(w->entranceGrid[0]["genID"].ToText(), "g2");
    // The stage asks for 1, but the arena set-up clears it.
    EXPECT_EQ(w->forceAutomatic, 0);
    ASSERT_EQ(w->teamList.size(), 2u);
    ASSERT_EQ(w->teamList[0]->genList.size(), 3u);
    ASSERT_FALSE(w->teamList[1]->genList.empty());
    EXPECT_EQ(w->teamList[0]->genList[0]->aiType, 0);
    EXPECT_EQ(w->teamList[0]->genList[1]->aiType, 0);
    // c3 is the one general of the side that the saved deployment does not name, and it reads 1
    // where the two named ones read 0.
    EXPECT_EQ(w->teamList[0]->genList[2]->aiType, 1);
    EXPECT_EQ(w->teamList[1]->aiType, 1);
    EXPECT_TRUE(w->teamList[1]->isSmart);
    EXPECT_EQ(w->teamList[1]->genList[0]->toward, 3);

    // storyListID "root0_s1"
    const WarDataPtr pve = Read(StageText(sides, R"("additional":{"fightType":"pve"})"));
    EXPECT_EQ(pve->entranceGrid[0]["genID"].ToText(), "g1");
    // Deployed already: no saved deployment is read.
    EXPECT_FALSE(Read(StageText(sides, R"("additional":{"fightType":"pve"},"isEntrance":1)"))
                     ->entranceGrid[0]
                     .ContainsKey("genID"));
}

TEST_F(WarDataStageTest, EnemyDeploymentCells) {
    const std::string sides =
        SideText("A", GenText("g1")) + "," +
        SideText("B", GenText("c1", R"("XY":[-999,-999])") + "," + GenText("c4") + "," +
                          GenText("c2", R"("XY":[5,5])") + "," + GenText("c3", R"("XY":[1,-999])"));
    // Two free cells meet three generals without a complete position. They are handed out in list
    // order, so c1 and c4 get them; c2 has a cell and uses none up.
    WarDataPtr w = Read(StageText(sides, R"("enemyEntranceGrid":[{"x":6,"y":1},{"x":6,"y":2}])"));
    ASSERT_EQ(w->teamList.size(), 2u);
    ASSERT_EQ(w->teamList[1]->genList.size(), 4u);
    EXPECT_EQ(w->teamList[1]->genList[0]->XY, (GridCell{6, 1}));
    EXPECT_EQ(w->teamList[1]->genList[1]->XY, (GridCell{6, 2}));  // no cell given is no cell yet
    EXPECT_EQ(w->teamList[1]->genList[2]->XY, (GridCell{5, 5}));
    EXPECT_EQ(w->teamList[1]->genList[3]->XY, (GridCell{1, -999}));  // no cell left
}

TEST_F(WarDataStageTest, PreparationsOfAStage) {
    JsonData stage =
        Parse(StageText(SideText("A", GenText("g1")),
                        R"("teamDataTmp":)" + SideText("T", GenText("g2")) + R"(,"teamDataEnemyTmp":)" +
                            SideText("E", GenText("c1")) + R"(,"genListAdd0":[)" + GenText("c2") + "]"));
    // This step has to run before CaseGenListAdd: it puts the temporary teams in the places of the
    // team list, and generals added to the stage's own team earlier would go with that team.
    WarData::CaseTeamDataTmp(stage);
    EXPECT_FALSE(stage.ContainsKey("teamDataTmp"));
    EXPECT_EQ(stage["teamList"][0]["teamName"].ToText(), "T");
    EXPECT_EQ(stage["teamList"][1]["teamName"].ToText(), "E");
    // c2 lands behind g2, the only general of the temporary team, and is marked as an NPC. The
    // source key stays in the stage, unlike teamDataTmp.
    WarData::CaseGenListAdd(stage);
    EXPECT_TRUE(stage.ContainsKey("genListAdd0"));
    EXPECT_TRUE(stage["teamList"][0]["genList"][1]["isNPC"].ToBool());
    WarDataPtr w = WarData::GetWarData(stage, false);
    ASSERT_FALSE(w->teamList.empty());
    ASSERT_GE(w->teamList[0]->genList.size(), 2u);
    EXPECT_TRUE(w->teamList[0]->genList[1]->isNPC);

    // In a demo stage the temporary team is ignored, so team A stays. The demo flag alone also
    // turns the judgement info off; a normal stage needs skipJudgeInfo in extParObj for that.
    JsonData demo = Parse(StageText(SideText("A", ""), R"("isDemoStage":1,"teamDataTmp":{})"));
    WarData::CaseTeamDataTmp(demo);
    EXPECT_EQ(demo["teamList"][0]["teamName"].ToText(), "A");
    EXPECT_TRUE(WarDataAdditional::CaseSkipJudgeInfo(*WarData::GetWarData(demo, false)));
    EXPECT_TRUE(WarDataAdditional::CaseSkipJudgeInfo(
        *Read(StageText(SideText("A", ""), R"("additional":{"extParObj":{"skipJudgeInfo":1}})"))));
    EXPECT_FALSE(WarDataAdditional::CaseSkipJudgeInfo(*Read(StageText(SideText("A", "")))));
}

class BackupTeamTest : public WarDataStageTest {
  protected:
    // A lost battle's backup of side 1, where c1 (hash 1000) was left with 200 life and c2 fell.
    std::string Backup() {
        WarDataPtr lost = Read(StageText(TwoSides()));
        // Life and lifeBK are stored as one sum, 150 + 50 = 200. Two different numbers show that
        // neither part is dropped.
        lost->teamList[1]->genList[0]->life = 150;
        lost->teamList[1]->genList[0]->lifeBK = 50;
        lost->teamList[1]->genList[0]->XY = GridCell{2, 2};
        lost->teamList[1]->genList[0]->aiType = 2;
        // The pointer is copied before pop_back destroys the list's own, which keeps the general
        // alive until it goes into dieGenList.
        auto fallen = lost->teamList[1]->genList[1];
        lost->teamList[1]->genList.pop_back();
        lost->teamList[1]->dieGenList.push_back(fallen);
        GenDataPtr joined = GenData::GetGen(Gen("g2", R"("XY":[1,1])"), 1, 1, 1, 1, 1, 1);
        // The stage itself hands out 1000 and 1001 on this side, so 1005 marks a general that
        // joined later. The backup must carry its full JSON in addGen, since the stage cannot
        // supply it.
        joined->hash = 1005;
        lost->teamList[1]->genList.push_back(joined);
        lost->nowRound = 4;
        lost->failVal = 2;
        return lost->GetBackupTeamInfo();
    }
    WarDataPtr Attack(int64_t elapsed, const std::string& more = "") {
        // The loss is set at time 1000 and full recovery takes 3600, so elapsed is the time
        // between the loss and the new battle. Text passed in more goes before the closing brace
        // and must begin with a comma.
        const std::string additional = R"({"backupTeam":")" + Backup() +
                                       R"(","reLifeTime":3600,"backLifeTime":1000,"create_time":)" +
                                       std::to_string(1000 + elapsed) + R"(,"reAttTimes":2)" + more + "}";
        return Read(StageText(TwoSides(), R"("additional":)" + additional));
    }
};

TEST_F(BackupTeamTest, TextForm) {
    // The key order is part of the check. The fallen c2 comes first with its bare hash, while
    // living generals also get X, Y and aiType entries.
    const JsonData js = ByteArray::GetCompressJson(Backup());
    std::string keys;
    for (const auto& k : js.Keys()) keys += k.str() + " ";
    EXPECT_EQ(
        keys,
        "nowRound nowRoundStep teamIndex winVal failVal 1001 1000 1000X 1000Y 1000aiType 1005 1005X 1005Y "
        "1005aiType addGen backEntranceGrid specialObjectsGrid ");
    EXPECT_EQ(js["1000"].ToInt(), 200);
    EXPECT_EQ(js["addGen"].Count(), 1);
    EXPECT_EQ(js["addGen"][0]["id"].ToText(), "g2");
}

TEST_F(BackupTeamTest, LossesHealOverTheRecoveryPeriod) {
    // 900 of 3600 is a quarter of the period, so a quarter of the 800 lost life is back: 200 + 200
    // = 400.
    WarDataPtr w = Attack(900);
    ASSERT_EQ(w->teamList.size(), 2u);
    const TeamData& side = *w->teamList[1];
    ASSERT_EQ(side.genList.size(), 2u);
    EXPECT_EQ(side.genList[0]->life, 1000 - 600);  // 1000 - trunc(0.75 x 800)
    EXPECT_EQ(side.genList[0]->lifeBK, 0);
    // The cell comes from the backup and not from the stage, which puts c1 at (3,2).
    EXPECT_EQ(side.genList[0]->XY, (GridCell{2, 2}));
    EXPECT_EQ(side.genList[0]->aiType, 2);
    EXPECT_EQ(side.genList[1]->id, "g2");
    // A fallen general does not heal back into the fight while the period is still running.
    ASSERT_EQ(side.dieGenList.size(), 1u);
    EXPECT_EQ(side.dieGenList[0]->life, 0);
    EXPECT_EQ(side.dieGenList[0]->lifeBK, 0);
    EXPECT_EQ(w->nowRound, 4);
    EXPECT_EQ(w->failVal, 2);
    // The text is removed once it has been used, so a save of this battle does not apply it again.
    EXPECT_FALSE(w->additional.ContainsKey("backupTeam"));
    EXPECT_EQ(logs.Count(platform::LogType::Error, "反复讨伐次数为：2"), 1);
}

TEST_F(BackupTeamTest, AWholePeriodResetsTheCount) {
    // Elapsed time equal to the period already counts as complete: the life is full and the attack
    // count returns to 0.
    WarDataPtr w = Attack(3600);
    EXPECT_EQ(w->additional["reAttTimes"].ToInt(), 0);
    ASSERT_EQ(w->teamList.size(), 2u);
    ASSERT_EQ(w->teamList[1]->genList.size(), 2u);
    EXPECT_EQ(w->teamList[1]->genList[0]->life, 1000);
    // Counted before the further attacks below, which could write the same line again.
    EXPECT_EQ(logs.Count(platform::LogType::Error, "反复讨伐次数重置为：0"), 1);

    // A mission that started after the loss drops the loss time, so the period is over.
    EXPECT_EQ(Attack(3000)->additional["reAttTimes"].ToInt(), 2);
    BattleServices::getMissStartTimestamp.Install(
        [](const std::string&, const std::string&) { return int64_t{1500}; });
    WarDataPtr again = Attack(3000, R"(,"extParObj":{"area":"a","missId":"m"})");
    EXPECT_EQ(again->additional["reAttTimes"].ToInt(), 0);
}

TEST_F(BackupTeamTest, HealingStaysWithinTheRecoveryPeriod) {
    // A battle created before the loss (clock skew) takes no more than the stored life.
    const WarDataPtr early = Attack(-900);
    ASSERT_EQ(early->teamList.size(), 2u);
    ASSERT_FALSE(early->teamList[1]->genList.empty());
    EXPECT_EQ(early->teamList[1]->genList[0]->life, 200);

    // Without a recovery period the backup is refused: the side keeps the stage's state.
    const std::string additional =
        R"({"backupTeam":")" + Backup() +
        R"(","reLifeTime":0,"backLifeTime":1000,"create_time":900,"reAttTimes":2})";
    // A period of 0 cannot be divided by. Nothing from the backup is taken over, not even the
    // round number, yet its text is still removed from the additional data.
    WarDataPtr none = Read(StageText(TwoSides(), R"("additional":)" + additional));
    ASSERT_EQ(none->teamList.size(), 2u);
    ASSERT_EQ(none->teamList[1]->genList.size(), 2u);
    EXPECT_EQ(none->teamList[1]->genList[0]->life, 1000);
    EXPECT_EQ(none->nowRound, 0);
    EXPECT_EQ(none->additional["reAttTimes"].ToInt(), 2);
    EXPECT_FALSE(none->additional.ContainsKey("backupTeam"));
    EXPECT_EQ(logs.Count(platform::LogType::Error, "HandleBackupTeamInfo reLifeTime 非法：0"), 1);
}

TEST_F(BackupTeamTest, CorruptOrOversizedTextsAreClearErrors) {
    const std::string base = R"(,"reLifeTime":3600,"backLifeTime":1000,"create_time":1900,"reAttTimes":1})";
    // The two texts fail at different stages: the first cannot be decoded at all, the second
    // decodes but does not inflate. Callers can tell the cases apart by the exception type.
    EXPECT_THROW(Read(StageText(TwoSides(), R"("additional":{"backupTeam":"@@@@")" + base)), FormatException);
    EXPECT_THROW(Read(StageText(TwoSides(), R"("additional":{"backupTeam":"AAAA")" + base)),
                 InvalidDataException);
    EXPECT_THROW(Read(StageText(TwoSides(), R"("additional":{"friendly":"AAAA"})")), InvalidDataException);

    // A small text that inflates past the cap is refused, not inflated.
    const std::string bomb = ByteArray::GetCompressString(std::string(1 << 20, ' ') + "{}");
    GZlib::maxInflatedLen = 1 << 16;
    EXPECT_THROW(Read(StageText(TwoSides(), R"("additional":{"friendly":")" + bomb + R"("})")),
                 InvalidDataException);
}

TEST_F(BackupTeamTest, FriendlyReinforcements) {
    const std::string sides =
        SideText("A",
                 GenText("g1") + "," + GenText("g2") + "," + GenText("c1") + "," +
                     GenText("c2", R"("isNPC":true)") + "," + GenText("c3", R"("aiType":1)"),
                 R"("iconID":"ic","dieGenList":[)" + GenText("g2") + "," + GenText("c1") + "]") +
        "," + SideText("B", GenText("c1"));
    WarDataPtr w = Read(StageText(sides, R"("additional":{"rid":"r42"})"));
    // Set after the stage was read but before the call, which is early enough because the nickname
    // is looked up when the reinforcement text is made.
    RoleDataClass::Instance().basic = std::make_shared<BasicDtCls>();
    RoleDataClass::Instance().basic->nick = "玩家";
    const auto twoText = w->GetFriendlyTeamInfo(2, 2, 0);
    ASSERT_TRUE(twoText.has_value());
    const JsonData two = ByteArray::GetCompressJson(*twoText);
    EXPECT_EQ(two["rid"].ToText(), "r42");
    EXPECT_EQ(two["nick"].ToText(), "玩家");
    EXPECT_EQ(two["iconID"].ToText(), "ic");
    ASSERT_EQ(two["genList"].Count(), 2);
    const JsonData gen = two["genList"][0];
    // Helpers are reset for their new battle: full life, no cell yet, NPC, present from the start
    // and run by the computer, whatever state they were in here.
    EXPECT_EQ(gen["life"].ToInt(), gen["maxLife"].ToInt());
    EXPECT_EQ(gen["XY"].ToJson(), "[-999,-999]");
    EXPECT_TRUE(gen["isNPC"].ToBool());
    EXPECT_EQ(gen["joinRound"].ToInt(), 0);
    EXPECT_EQ(gen["aiType"].ToInt(), 1);
    EXPECT_FALSE(gen["isAllKey"].ToBool());
    // Only hand-commanded non-NPC generals are eligible: five here (three on the board, two fallen).
    const auto allText = w->GetFriendlyTeamInfo(9, 9, 2);
    ASSERT_TRUE(allText.has_value());
    EXPECT_EQ(ByteArray::GetCompressJson(*allText)["genList"].Count(), 5);

    WarDataPtr noRid = Read(StageText(sides, R"("additional":{})"));
    // Without a rid in the additional data no text is made, and the caller gets an empty optional
    // rather than an empty string.
    EXPECT_FALSE(noRid->GetFriendlyTeamInfo(1, 1, 0).has_value());
}

// The reinforcements are shuffled with the battle's own random source: the seed that plays a
// battle also decides who comes to help in its result record.
TEST_F(BackupTeamTest, FriendlyReinforcementsFollowTheBattleSeed) {
    const std::string sides = SideText("A", GenText("g1") + "," + GenText("g2") + "," + GenText("c1"),
                                       R"("dieGenList":[)" + GenText("c2") + "," + GenText("c3") + "]") +
                              "," + SideText("B", GenText("c1"));
    WarDataPtr w = Read(StageText(sides, R"("additional":{"rid":"r1","friendlyCfg":[5,5]})"));
    const auto ids = [](const std::string& text) {
        // Keeps the order of the list, since the order is what shows how the shuffle went.
        std::vector<std::string> out;
        const JsonData gens = ByteArray::GetCompressJson(text)["genList"];
        for (const JsonData& gen : gens.Elements()) out.push_back(gen["id"].ToText());
        return out;
    };

    // The first draw picks the count; then n = 5 down to 2 swaps index truncate(draw × n) with n - 1.
    const struct {
        const char* name;
        std::vector<double> draws;
        std::vector<std::string> order;
    } cases[] = {
        {"top draws keep the order", {0.5, 0.99, 0.99, 0.99, 0.99}, {"g1", "g2", "c1", "c2", "c3"}},
        {"zero draws rotate by one", {0.5, 0.0, 0.0, 0.0, 0.0}, {"g2", "c1", "c2", "c3", "g1"}},
        {"middle draws", {0.5, 0.5, 0.0, 0.9, 0.6}, {"c2", "g2", "c3", "g1", "c1"}},
    };
    // The pool starts as g1 g2 c1 c2 c3, living before fallen. For the middle draws, 0.5 x 5 swaps
    // index 2 with 4, 0.0 swaps index 0 with 3, and 0.9 x 3 and 0.6 x 2 swap 2 and 1 with
    // themselves, giving c2 g2 c3 g1 c1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MathUtils::random.ScriptForTests(c.draws);
        const auto text = w->GetFriendlyTeamInfo(5, 5, 0);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(ids(*text), c.order);
    }
    // Clears the script so that the seeded runs below do not draw from it.
    MathUtils::random.ScriptForTests({});

    // The same seed gives the same result record, reinforcements included.
    std::vector<std::string> records;
    for (int run = 0; run < 2; ++run) {
        // Seeded inside the loop, because the first run uses up draws and the second would
        // otherwise start further along the sequence.
        MathUtils::random.Seed(20240601);
        records.push_back(w->GetWarResult(-1, 0, false)["friendly"].ToText());
    }
    ASSERT_FALSE(records[0].empty());
    EXPECT_EQ(ids(records[0]), ids(records[1]));
}

}  // namespace
}  // namespace tez::test
