/*
 * Builds small battles from JSON text, puts them into a known mid-game state and checks how a
 * battle record is saved, replayed, copied, pooled, searched and turned into a result. The
 * fixture's SmallBattle makes the record and publishes it as the current board through the service
 * hooks. Each test then changes or reads that record and compares JSON text, key order or pointer
 * identity. Pointer comparisons matter as much as value comparisons here, because several tests
 * pin down which parts two records share. The numbers set in SmallBattle are reused as
 * expectations further down, so a change there reaches many tests.
 */
#include "battle/engine/WarData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "battle/engine/BattleServices.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "battle/testing/BattleTestFixture.h"
#include "core/CoreExceptions.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonWriter.h"
#include "net/ByteArray.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/RoleMap.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

// Gives the tests a battle that the service hooks can see. The hooks read the fixture's members
// when they are called, so a battle assigned after SetUp is still the one they return.
class WarDataTest : public BattleTest {
  protected:
    // The base fixture is set up first, then the hooks are installed over it. Until SmallBattle
    // runs, boardWarData returns a null pointer. A test that needs a board must therefore build
    // its battle before calling code that asks for one.
    void SetUp() override {
        BattleTest::SetUp();
        BattleServices::boardWarData.Install([this] { return board; });
        root = platform::SceneObject::Create("MapRoot");
        BattleServices::boardRoot.Install([this] { return root; });
    }

    // Two sides of two generals and a special object, played a little: round 2, one enemy fallen.
    WarDataPtr SmallBattle(const std::string& additional = R"({"warID":"w77","fightType":"pve"})") {
        const std::string sideA =
            SideText("蜀", GenText("g1", R"("XY":[-1,0])") + "," + GenText("g2", R"("XY":[0,0],"tid":1)"),
                     R"("kingSign":)" + GenText("c3") + R"(,"iconID":"i1")");
        const std::string sideB =
            SideText("魏", GenText("c1", R"("XY":[3,2])") + "," + GenText("c2", R"("XY":[4,2])"));
        // The light colours are not in this text although strength, rotation and intensity are.
        // They stay NaN, and a test that wants their keys written has to set them itself.
        WarDataPtr w = WarData::GetWarData(
            Parse(StageText(
                sideA + "," + sideB,
                R"("additional":)" + additional +
                    R"(,"cVer":1002003,"findMidList":["p1"],"genCondition":{"includedGenList":"g1",)"
                    R"("excludedGenList":"","minNum":1,"maxNum":2},"lStrength":0.5,"lRotX":30,)"
                    R"("lRotY":60,"lIntensity":1.25,"specialObjectsGrid":[])")),
            false);
        // Publishing the record makes it the battle the hooks return. A second SmallBattle call in
        // the same test replaces the first as the board.
        board = w;
        // The stage text gives an empty specialObjectsGrid, and this call supplies the one entry
        // that the full copy is later expected to count.
        SpecialObjectInfo::SpecialObjectCreat(
            Parse(
                R"({"x":2,"y":-3,"objType":"sign","objName":"s","path":"Fx/Sign","name":"sign","txt":"北"})"),
            true, -1);
        // Two log entries are enough to tell a shared log from a copied one, and tests compare
        // against this count of two.
        w->actionList.push_back(Parse(R"({"t":"startGame"})"));
        w->actionList.push_back(Parse(R"({"t":"move","nowRound":1,"teamIndex":0,"genIndex":1})"));
        w->isEntrance = 1;
        // Round, step, entrance and win value are all non-zero, so a reset to zero in a replay or
        // a pooled record shows up as a difference.
        w->nowRound = 2;
        w->nowRoundStep = 1;
        w->winVal = 3;
        TeamData& enemy = *w->teamList[1];
        enemy.genList[1]->life = 0;
        enemy.genList[1]->isDie = true;
        // The fallen general is added to the dead list before being popped from the living one.
        // Reversing these steps would make index 1 invalid, since popping leaves the enemy with
        // index 0 alone.
        enemy.dieGenList.push_back(enemy.genList[1]);
        enemy.genList.pop_back();
        GenData& g2 = *w->teamList[0]->genList[1];
        g2.life = 640;
        g2.lifeBK = 120;
        g2.killNum = 1;
        g2.expAdd = 0.5f;
        // The live cell (2, 1) differs from the start cell (0, 0), so a test can tell whether data
        // came from the live side or from the start side.
        g2.XY = GridCell{2, 1};
        return w;
    }

    // Compares with a file under testdata/ (indented; reading keeps the key order and number
    // forms, so the compact texts must match); TEZ_UPDATE_GOLDEN=1 rewrites it.
    void ExpectGolden(const std::string& name, const JsonData& json) {
        if (std::getenv("TEZ_UPDATE_GOLDEN") != nullptr) {
            TezJson::JsonWriter writer;
            writer.PrettyPrint(true);
            writer.IndentValue(2);
            json.ToJson(writer);
            std::ofstream(std::string(TEZ_BATTLE_TESTDATA) + "/" + name, std::ios::binary)
                << writer.ToString() << "\n";
        }
        EXPECT_EQ(json.ToJson(), Parse(TestData(name)).ToJson()) << name;
    }

    // A space follows each key, the last one included, so expected strings must end in a space.
    static std::string KeysOf(const JsonData& js) {
        std::string keys;
        for (const auto& k : js.Keys()) keys += k.str() + " ";
        return keys;
    }

    // The battle returned by the boardWarData hook. It points to the same record SmallBattle
    // returned, so a change made through one is seen through the other.
    WarDataPtr board;
    platform::SceneObject* root = nullptr;
};

// Compares three different writings of one battle with stored files: the save, the replay and the
// result of a win. The later two calls run on the same record, so side effects of an earlier one
// would show in them.
TEST_F(WarDataTest, GoldenBattleReplayAndResult) {
    WarDataPtr w = SmallBattle();
    ExpectGolden("battle.json", w->GetJson());
    ExpectGolden("replay.json", w->GetRePlayJson());
    ExpectGolden("result.json", w->GetWarResult(1, 0, false));
}

// Turns on the optional parts so that their keys appear, then pins the exact order. The order
// matters because saved battles are also compared as plain text, where moving a key counts as a
// change.
TEST_F(WarDataTest, BattleJsonKeyOrder) {
    WarDataPtr w = SmallBattle();
    w->hideBut = true;
    w->complexWizard = true;
    w->isDemoStage = 1;
    w->noReplay = true;
    w->isRePlay = true;
    w->enemyRunList = Parse(R"([1])");
    w->entranceGrid = Parse(R"([{"x":-1,"y":0}])");
    // Any value other than NaN makes a light key appear. The stage text sets no colours, so
    // without this line lCR, lCG and lCB would be missing from the list below.
    w->lCR = w->lCG = w->lCB = 0.5f;
    EXPECT_EQ(
        KeysOf(w->GetJson()),
        "warID additional cVer forceAutomatic isDemoStage spaceID storyListID gridXNum gridYNum gridSize "
        "camAngle rotAngle minScale maxScale minCamDis maxCamDis maxDisT maxDisB maxDisL maxDisR nowRound "
        "nowRoundStep isEntrance userTeamIndex heightObj endJudgmentInfo genCondition blockGrid teamList "
        "entranceGrid specialObjectsGrid hideBut complexWizard winVal failVal findMidList teamStartList "
        "lStrength lRotX lRotY lCR lCG lCB lIntensity isRePlay noReplay actionList enemyRunList ");
    EXPECT_EQ(
        KeysOf(w->GetJson()["endJudgmentInfo"]),
        "teamIndex_Fail teamIndex_Win maxRoundNum_Fail maxRoundNum_Win genTeamIndex_Fail genTeamIndex_Win "
        "genList_Fail genList_Win remainingGenNum_Fail remainingGenNum_Win genMove_Fail genMove_Win "
        "genMoveList_Fail genMoveList_Win genMoveXY_Fail genMoveXY_Win exShow_Fail exShow_Win caseWinVal "
        "caseFailVal ");

    // Left out: NaN light values, unset flags, an empty special-object list, no context.
    SpecialObjectInfo::SpecialObjectInfoListClear();
    WarDataPtr bare = WarData::GetWarData(Parse(StageText(SideText("A", GenText("g1")))), false);
    const JsonData js = bare->GetJson();
    for (const char* key : {"additional", "isDemoStage", "genCondition", "specialObjectsGrid", "hideBut",
                            "findMidList", "lStrength", "lCR", "isRePlay", "noReplay", "enemyRunList"}) {
        EXPECT_FALSE(js.ContainsKey(key)) << key;
    }
    // The team list is written with two slots even for a one-sided battle. The last four
    // characters must be a comma, an empty object and the closing bracket.
    EXPECT_EQ(js["teamList"].ToJson().substr(js["teamList"].ToJson().size() - 4), ",{}]");
    EXPECT_EQ(js["gridXNum"].ToInt(), 8);
    EXPECT_EQ(js["gridYNum"].ToInt(), 6);
}

// Saves a battle, loads it and saves it again. The round, entrance state, version and fallen
// general must survive, and the second text must equal the first.
TEST_F(WarDataTest, ReadWriteReadGivesEqualTrees) {
    WarDataPtr w = SmallBattle();
    const JsonData first = w->GetJson();
    const std::string text = first.ToJson();
    WarDataPtr resumed = WarData::GetWarData(Parse(text), false);
    EXPECT_EQ(resumed->nowRound, 2);
    EXPECT_EQ(resumed->isEntrance, 1);
    EXPECT_EQ(resumed->cVer, 1002003);
    ASSERT_EQ(resumed->teamList.size(), 2u);
    ASSERT_EQ(resumed->teamList[1]->dieGenList.size(), 1u);
    ASSERT_GE(resumed->teamList[0]->genList.size(), 2u);
    // Hashes follow a general's side and place: the second general of side 0 gets 1, while the
    // lookup test finds the second of side 1 under 1001.
    EXPECT_EQ(resumed->teamList[0]->genList[1]->hash, 1);
    const JsonData second = resumed->GetJson();
    // The tree comparison shows whether the content agrees. The text comparison after it is
    // stricter, as it also fails on a different key order or number form.
    EXPECT_TRUE(JsonObjectUtils::Equal(Parse(text), Parse(second.ToJson())));
    EXPECT_EQ(second.ToJson(), text);

    // A one-sided battle keeps an empty second slot, and still resumes.
    WarDataPtr single = WarData::GetWarData(Parse(StageText(SideText("A", GenText("g1")))), false);
    const std::string singleText = single->GetJson().ToJson();
    WarDataPtr singleBack = WarData::GetWarData(Parse(singleText), false);
    // The empty second slot is dropped on loading and written again on saving, so the list has one
    // side in memory while the text stays identical.
    EXPECT_EQ(singleBack->teamList.size(), 1u);
    EXPECT_EQ(singleBack->GetJson().ToJson(), singleText);
}

// Producing a replay needs a rewound battle: round 0, no entrance, replay flag set. The test
// checks that the rewinding shows in the JSON but not in the live record afterwards.
TEST_F(WarDataTest, ReplayJsonLeavesTheRecordAsItWas) {
    WarDataPtr w = SmallBattle();
    // This copies the vector of pointers, not the sides. The comparison after the call therefore
    // proves that the very same side records are back in place.
    const auto live = w->teamList;
    const JsonData replay = w->GetRePlayJson();
    EXPECT_EQ(w->teamList, live);
    EXPECT_EQ(w->nowRound, 2);
    EXPECT_EQ(w->nowRoundStep, 1);
    EXPECT_EQ(w->isEntrance, 1);
    EXPECT_FALSE(w->isRePlay);
    EXPECT_EQ(replay["nowRound"].ToInt(), 0);
    EXPECT_EQ(replay["isEntrance"].ToInt(), 0);
    EXPECT_EQ(replay["isRePlay"].ToInt(), 1);
    // In a replay teamList holds the start sides and finalTeamList the live ones. The enemy side
    // counts 2 and then 1, because c2 fell in between.
    EXPECT_EQ(replay["teamList"][1]["genList"].Count(), 2);
    EXPECT_EQ(replay["finalTeamList"][1]["genList"].Count(), 1);
    EXPECT_EQ(replay["actionList"].Count(), 2);
    EXPECT_EQ(ByteArray::GetCompressJson(w->GetRePlayCompressJsonString()).ToJson(), w->GetRePlayString());
}

// Comparing shared pointers and JSON handles here tests identity, not content. Equality means the
// copy shares the part with its source, so a write through one would reach the other. Inequality
// means the copy owns its own. Content is checked separately, by dereferencing or by
// JsonObjectUtils::Equal.
TEST_F(WarDataTest, CloneSharesWhatItShouldAndNoMore) {
    WarDataPtr w = SmallBattle();
    w->enemyRunList = Parse(R"({"r":1})");
    w->entranceGrid = Parse(R"([{"x":-1,"y":0}])");
    w->hideBut = true;
    w->complexWizard = true;
    w->userTeamIndex = 1;

    // A partial copy duplicates the sides, shares the board and the rules, and leaves out the
    // context, the log, the start sides and the fallen generals. A caller must not look for those
    // in it.
    WarDataPtr part = w->Clone(false);
    EXPECT_EQ(part->blockGrid, w->blockGrid);
    EXPECT_EQ(part->heightObj, w->heightObj);
    EXPECT_EQ(part->endJudgmentInfo, w->endJudgmentInfo);
    EXPECT_EQ(part->entranceGrid, w->entranceGrid);
    EXPECT_EQ(part->enemyRunList, w->enemyRunList);
    EXPECT_TRUE(part->additional.IsNull());
    EXPECT_TRUE(part->specialObjectsGrid.IsNull());
    EXPECT_TRUE(part->teamStartList.empty());
    EXPECT_TRUE(part->actionList.empty());
    EXPECT_TRUE(std::isnan(part->lStrength));
    ASSERT_EQ(part->teamList.size(), 2u);
    EXPECT_NE(part->teamList[0], w->teamList[0]);
    EXPECT_TRUE(part->teamList[1]->dieGenList.empty());
    // Carried by every copy.
    EXPECT_EQ(part->userTeamIndex, 1);
    EXPECT_EQ(part->storyListID, "root0_s1");
    EXPECT_EQ(part->genCondition, w->genCondition);
    EXPECT_TRUE(part->hideBut);
    EXPECT_TRUE(part->complexWizard);
    EXPECT_EQ(part->findMidList, w->findMidList);
    EXPECT_EQ(part->nowRound, 2);
    EXPECT_EQ(part->winVal, 3);

    WarDataPtr full = w->Clone(true);
    // A full copy gets its own blockGrid with equal content, yet still shares heightObj and the
    // special objects grid with the source.
    EXPECT_NE(full->blockGrid, w->blockGrid);
    ASSERT_TRUE(full->blockGrid);
    EXPECT_EQ(*full->blockGrid, *w->blockGrid);
    EXPECT_EQ(full->heightObj, w->heightObj);
    EXPECT_NE(full->additional, w->additional);
    EXPECT_TRUE(JsonObjectUtils::Equal(full->additional, w->additional));
    ASSERT_EQ(full->actionList.size(), 2u);
    EXPECT_NE(full->actionList[0], w->actionList[0]);
    ASSERT_EQ(full->teamStartList.size(), 2u);
    EXPECT_NE(full->teamStartList[0], w->teamStartList[0]);
    ASSERT_EQ(full->teamList.size(), 2u);
    EXPECT_EQ(full->teamList[1]->dieGenList.size(), 1u);
    EXPECT_EQ(full->lIntensity, 1.25f);
    EXPECT_EQ(full->specialObjectsGrid, w->specialObjectsGrid);
    EXPECT_EQ(full->specialObjectsGrid.Count(), 1);

    // While the evaluation builds its review data every copy is full.
    WarChessCombatEvaluation::creatReviewData = true;
    EXPECT_EQ(w->Clone(false)->actionList.size(), 2u);
    // Such a copy shares what no copy changes: the log up to the copy and the start sides.
    WarDataPtr review = w->Clone(false);
    ASSERT_EQ(review->actionList.size(), 2u);
    EXPECT_EQ(review->actionList[1], w->actionList[1]);
    ASSERT_EQ(review->teamStartList.size(), 2u);
    EXPECT_EQ(review->teamStartList[0], w->teamStartList[0]);
    EXPECT_NE(review->teamList[0], w->teamList[0]);
    // The entries are shared but the list is the copy's own, so adding to the copy's log must
    // leave the source at two entries.
    review->actionList.push_back(Parse(R"({"t":"round"})"));
    EXPECT_EQ(w->actionList.size(), 2u);
    // An explicit full copy is still a copy of everything.
    EXPECT_NE(w->Clone(true)->actionList[0], w->actionList[0]);
}

// Checks TakeBackFrom, which restores a used copy from an untouched one without making a new copy.
// It returns true and restores everything, or returns false and leaves the used copy exactly as it
// was.
TEST_F(WarDataTest, ATriedCopyIsPutBackInPlaceOrRefused) {
    const WarDataPtr w = SmallBattle();
    // The two generals of side 0 differ in a row too.
    w->teamList[0]->genList[1]->buffIDArr[0] = "buffS_ZZ";
    // Everything a copy carries of its generals, as text.
    const auto Sides = [](const WarData& b) {
        std::string text = std::to_string(b.nowRound) + "/" + std::to_string(b.nowRoundStep);
        for (const TeamDataPtr& t : b.teamList) {
            text += "|" + std::to_string(t->aiType) + t->teamName + t->iconID + std::to_string(t->flag) +
                    std::to_string(t->wenfangAdd) + std::to_string(t->injuryRate[0]);
            for (const GenDataPtr& g : t->genList) {
                text += g->GetJson(true).ToJson() + std::to_string(g->att0RatioTmp) +
                        std::to_string(g->lifeCheck) + std::to_string(g->skillMPArr[1]);
            }
            if (t->kingSign) text += t->kingSign->GetJson(true).ToJson();
        }
        return text;
    };
    WarDataPtr pristine = w->Clone(false);
    // Taken from a separate copy, so it stays a fixed reference even if pristine were changed by
    // mistake.
    const std::string fresh = Sides(*w->Clone(false));
    ASSERT_EQ(Sides(*pristine), fresh);

    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture anything. The held pointer is
        // passed in for the case that needs to keep a general alive outside the copy.
        void (*change)(WarData&, GenDataPtr& held);
        bool putBack;
    };
    const Case cases[] = {
        {"changed in place",
         [](WarData& b, GenDataPtr&) {
             b.nowRound = 7;
             b.nowRoundStep = 0;
             b.teamList[0]->aiType = 3;
             b.teamList[0]->iconID = "changed";
             b.teamList[0]->wenfangAdd = 4;
             b.teamList[1]->injuryRate[0] = 0.5f;
             GenData& g = *b.teamList[0]->genList[1];
             g.life = 1;
             g.XY = GridCell{5, 5};
             g.buffIDArr[2] = "buffA_ZZ";
             g.att0RatioTmp = 0.5f;
             g.lifeCheck = 9;
             b.teamList[0]->kingSign->showName = "changed";
             b.teamList[1]->genList[0]->debuff[0] = "x";
         },
         true},
        // A row of texts is put back only when written: every way of writing one must count.
        {"rows written every way",
         [](WarData& b, GenDataPtr&) {
             // These lines write rows by whole assignment, a mutable loop, fill, Edit and
             // indexing. A way of writing that did not mark its row as changed would leave the old
             // texts in place after the put-back.
             GenData& g = *b.teamList[0]->genList[0];
             g.skillIDArr = {"", "s1", "s2"};
             for (std::string& id : g.skillAddIDArr) id = "add";
             g.buffIDArr.fill("buffB_ZZ");
             g.debuff.Edit()[3] = "";
             b.teamList[1]->genList[0]->fumoIDArr[0] = "fumoA";
             b.teamList[1]->genList[0]->equips[2] = std::make_shared<const EquipBasicData>();
         },
         true},
        // Rows left clean are trusted only in the place their general was copied to.
        {"two generals swapped places",
         [](WarData& b, GenDataPtr&) { std::swap(b.teamList[0]->genList[0], b.teamList[0]->genList[1]); },
         true},
        {"a general fell",
         [](WarData& b, GenDataPtr&) {
             // The living list is now one shorter than the untouched copy's, so the places no
             // longer match and the put-back is refused.
             TeamData& t = *b.teamList[0];
             t.dieGenList.push_back(t.genList.back());
             t.genList.pop_back();
         },
         false},
        {"a general is held elsewhere",
         [](WarData& b, GenDataPtr& held) { held = b.teamList[1]->genList[0]; }, false},
        {"a general was added",
         [](WarData& b, GenDataPtr&) { b.teamList[1]->genList.push_back(GenData::GetGenData()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarDataPtr tried = w->Clone(false);
        const GenData* first = tried->teamList[0]->genList[0].get();
        const bool swaps = std::string_view(c.name) == "two generals swapped places";
        // A copy put back is tried again: its second put-back must see the second try's writes.
        for (int round = 0; round < (c.putBack ? 2 : 1); ++round) {
            SCOPED_TRACE(round);
            // Declared outside the change function so that the extra reference is still alive when
            // TakeBackFrom runs.
            GenDataPtr held;
            c.change(*tried, held);
            const std::string changed = Sides(*tried);
            // Guards against a case that changes nothing visible, which would pass without testing
            // the put-back.
            if (c.putBack) ASSERT_NE(changed, fresh);
            EXPECT_EQ(tried->TakeBackFrom(*pristine), c.putBack);
            EXPECT_EQ(Sides(*tried), c.putBack ? fresh : changed);
            if (!swaps)
                EXPECT_EQ(tried->teamList[0]->genList[0].get(), first) << "the records stay the copy's own";
            EXPECT_EQ(Sides(*pristine), fresh) << "the untried copy stays as it was";
        }
    }
}

// A released record is reused by the next GetWarData call, so whatever is not reset leaks into
// another battle. Each field set by SmallBattle or by the lines below must be back at its empty
// value.
TEST_F(WarDataTest, PooledRecordComesBackClean) {
    WarDataPtr w = SmallBattle(R"({"warID":"w77","fightType":"pve","hideBut":1})");
    w->hideBut = true;
    w->complexWizard = true;
    w->isRePlay = true;
    // Holding this pointer also keeps the old rules alive, so new rules cannot land at the same
    // address and make the later inequality check misleading.
    auto oldRules = w->endJudgmentInfo;
    WarData::DisWarData(w);
    EXPECT_EQ(WarData::warDataBuffLen, 1);

    WarDataPtr again = WarData::GetWarData(false);
    ASSERT_EQ(again.get(), w.get());
    EXPECT_EQ(again->warID, "");
    EXPECT_EQ(again->spaceID, "");
    EXPECT_EQ(again->storyListID, "");
    EXPECT_FALSE(again->findMidList.has_value());
    EXPECT_FALSE(again->genCondition.has_value());
    EXPECT_FALSE(again->hideBut);
    EXPECT_FALSE(again->complexWizard);
    EXPECT_FALSE(again->isRePlay);
    EXPECT_EQ(again->cVer, 0);
    EXPECT_TRUE(again->additional.IsNull());
    EXPECT_TRUE(again->heightObj.IsNull());
    EXPECT_TRUE(again->teamList.empty());
    EXPECT_TRUE(again->teamStartList.empty());
    EXPECT_TRUE(again->actionList.empty());
    EXPECT_EQ(again->nowRound, 0);
    EXPECT_EQ(again->winVal, 0);
    // The block grid is emptied but not null, so code that gets a pooled record may dereference it
    // straight away.
    ASSERT_NE(again->blockGrid, nullptr);
    EXPECT_TRUE(again->blockGrid->empty());
    EXPECT_TRUE(std::isnan(again->lStrength));
    EXPECT_EQ(again->endJudgmentInfo, oldRules);  // kept when not full

    WarData::DisWarData(again);
    // Asking for a full record replaces the rules with a new object holding defaults, here 15 for
    // maxRoundNum_Fail.
    WarDataPtr full = WarData::GetWarData(true);
    EXPECT_NE(full->endJudgmentInfo, oldRules);
    ASSERT_TRUE(full->endJudgmentInfo);
    EXPECT_EQ(full->endJudgmentInfo->maxRoundNum_Fail, 15);
}

// Side numbers given to lookups are counted from the player. With userTeamIndex 1, number 0 means
// side 1 and number 1 means side 0.
TEST_F(WarDataTest, Lookups) {
    WarDataPtr w = SmallBattle();
    EXPECT_EQ(w->GetIndexSorted(0), 0);
    w->userTeamIndex = 1;
    EXPECT_EQ(w->GetIndexSorted(0), 1);
    EXPECT_EQ(w->GetIndexSorted(1), 0);
    const GenDataPtr c1 = w->GetGenData("c1", 0, false);  // counted from the player: side 1
    ASSERT_TRUE(c1);
    EXPECT_EQ(c1->id, "c1");
    EXPECT_EQ(w->GetGenData("g1", 0, false), nullptr);
    // With the last argument true, an unknown id yields a general of the asked side instead of
    // null.
    const GenDataPtr other = w->GetGenData("zz", 0, true);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->id, "c1");
    // Passing -1 does not tie the search to the player's side: g2 is found although it stands on
    // side 0 and the player is side 1.
    const GenDataPtr g2 = w->GetGenData("g2", -1, false);
    ASSERT_TRUE(g2);
    EXPECT_EQ(g2->id, "g2");
    const GenDataPtr atCell = w->GetXYGenData(2, 1);
    ASSERT_TRUE(atCell);
    EXPECT_EQ(atCell->id, "g2");
    EXPECT_EQ(w->GetXYGenData(4, 2), nullptr);  // fallen generals are not on the board
    // The general c2 has fallen, yet the hash lookup still finds it, unlike the lookup by cell
    // above.
    const GenDataPtr byHash = WarData::GetGenObj(*w->teamList[1], 1001);
    ASSERT_TRUE(byHash);
    EXPECT_EQ(byHash->id, "c2");
    EXPECT_EQ(WarData::GetRndNum(3), (std::vector<int>{0, 1, 2}));

    w->InitToward();
    EXPECT_EQ(w->teamList[1]->genList[0]->toward, 1);  // (3, 2) is nearest the +y edge: it faces -y

    std::vector<std::string> asked;
    BattleServices::isMissComplete.Install([&asked](const std::string& area, const std::string&) {
        asked.push_back(area);
        return true;
    });
    test::OverrideRoleMap(2, "root2");
    w->CaseMissComplete("m");
    // This hook stays installed for the remaining calls. The last expected entry therefore also
    // shows that the nor_ list id wins over demo mode.
    BattleServices::isTestDemo.Install([] { return true; });
    w->CaseMissComplete("m");
    w->storyListID = "test_x";
    w->CaseMissComplete("m");
    w->storyListID = "nor_FwAt1";
    w->CaseMissComplete("m");
    EXPECT_EQ(asked,
              (std::vector<std::string>{"storyCfg_root2", "storyCfg_root0", "storyCfg_root0", "P_Nor_Miss"}));
}

// Follows the result record from its minimal form to the parts the context asks for, and then to a
// battle with no context at all.
TEST_F(WarDataTest, ResultRecord) {
    WarDataPtr w = SmallBattle();
    // A start general that no longer exists in the live side is left out.
    w->teamList[0]->genList.erase(w->teamList[0]->genList.begin());
    JsonData result = w->GetWarResult(-1, 0, false);
    EXPECT_EQ(KeysOf(result), "additional userTeamIndex isEntrance rounds teamStartList endType ");
    EXPECT_EQ(result["teamStartList"][0]["genList"].Count(), 1);
    EXPECT_EQ(result["teamStartList"][1]["genList"].Count(), 2);
    EXPECT_EQ(result["teamStartList"][0]["kingDoctor"].ToJson(), R"({"king":{"id":"c3","expAdd":0.0}})");

    // The context asks for the replay, the backup of a lost battle and friendly reinforcements.
    w->additional.SetInt("needReplay", 1);
    w->additional.SetInt("reLifeTime", 3600);
    w->additional.SetString("rid", "r1");
    w->additional.SetJsonData("friendlyCfg", Parse("[1,1]"));
    result = w->GetWarResult(-1, 0, false);
    EXPECT_EQ(
        KeysOf(result),
        "additional userTeamIndex isEntrance rounds teamStartList warData backupTeam endType friendly ");
    EXPECT_TRUE(ByteArray::GetCompressJson(result["warData"].ToText()).ContainsKey("finalTeamList"));
    const JsonData friendly = ByteArray::GetCompressJson(result["friendly"].ToText());
    EXPECT_EQ(KeysOf(friendly), "rid nick teamName iconID genList ");
    EXPECT_EQ(friendly["genList"].Count(), 1);
    // The backup team appears for a result of -1 with 0 and false. These three checks change one
    // argument each and lose it every time.
    EXPECT_FALSE(w->GetWarResult(-1, 0, true).ContainsKey("backupTeam"));
    EXPECT_FALSE(w->GetWarResult(-1, 1, false).ContainsKey("backupTeam"));
    EXPECT_FALSE(w->GetWarResult(1, 0, false).ContainsKey("backupTeam"));

    // No context: logged unless the board's battle hides its buttons.
    w->additional = JsonData(nullptr);
    logs.Clear();
    result = w->GetWarResult(1, 0, false);
    EXPECT_TRUE(result["additional"].IsNull());
    EXPECT_EQ(logs.Count(platform::LogType::Error, "这个怎么会是空？"), 1);
    // The board is the same record as w, so this sets the flag on the battle being reported. The
    // log is not cleared in between, so a count still at 1 means no new message.
    board->hideBut = true;
    w->GetWarResult(1, 0, false);
    EXPECT_EQ(logs.Count(platform::LogType::Error, "这个怎么会是空？"), 1);
}

// The result call writes the attacking side into the battle's own context, not into the returned
// record, so the checks read it from there.
TEST_F(WarDataTest, ArenaResultCarriesTheAttackingSide) {
    WarDataPtr w = SmallBattle(R"({"warID":"w1","fightType":"ywt","extParObj":{}})");
    // The old side keeps its generals' cells and its barrier id.
    ASSERT_FALSE(w->teamStartList.empty());
    // The old side starts as an exact copy of the start side. The cell [7,7] and the barrier id
    // are its two differences, so finding them in the output proves they came from the old text.
    JsonData old = w->teamStartList[0]->GetJson();
    old["genList"][0].SetJsonData("XY", Parse("[7,7]"));
    old.SetString("barrierID", "b3");
    w->additional["extParObj"].SetString("atk_team_data_old", ByteArray::GetCompressString(old));
    w->GetWarResult(1, 0, false);
    const JsonData side = ByteArray::GetCompressJson(w->additional["extParObj"]["atk_team_data"].ToText());
    EXPECT_EQ(side["genList"][0]["XY"].ToJson(), "[7,7]");
    EXPECT_EQ(side["genList"][1]["XY"].ToJson(), "[0,0]");
    EXPECT_EQ(side["barrierID"].ToText(), "b3");

    // A corrupt old text is logged and the side is written without it.
    w->additional["extParObj"].SetString("atk_team_data_old", "not base64!");
    // This call overwrites the side written before. The missing barrierID shows that it was
    // written anew and not left over from the first call.
    w->GetWarResult(1, 0, false);
    EXPECT_EQ(logs.Count(platform::LogType::Error, "atk_team_data_old"), 1);
    EXPECT_FALSE(ByteArray::GetCompressJson(w->additional["extParObj"]["atk_team_data"].ToText())
                     .ContainsKey("barrierID"));

    // Forfeited by the board's consistency check: no longer a win, no attacking side written.
    WarDataPtr lost = SmallBattle(R"({"warID":"w1","fightType":"ywt","extParObj":{}})");
    BattleServices::boardIsLose.Install([] { return true; });
    lost->GetWarResult(1, 0, false);
    EXPECT_FALSE(lost->additional["extParObj"].ContainsKey("atk_team_data"));
}

// Wrong input must stop with an exception instead of giving a partial result. The entry [2] is
// refused where [1,1] gave a friendly record, and a stage with three sides is refused on loading.
TEST_F(WarDataTest, BadFriendlyConfigIsAClearError) {
    WarDataPtr w = SmallBattle(R"({"warID":"w1","rid":"r","friendlyCfg":[2]})");
    EXPECT_THROW(w->GetWarResult(1, 0, false), ArgumentOutOfRangeException);
    EXPECT_THROW(
        WarData::GetWarData(
            Parse(StageText(SideText("A", "") + "," + SideText("B", "") + "," + SideText("C", ""))), false),
        ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace tez::test
