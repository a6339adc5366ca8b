/*
 * Plays skill results, written as JSON, through SkillShow::SkillShowIE and checks what they leave
 * behind: unit fields, logged errors, flying texts and requests made of the board window. A test
 * places units with AddGen, joins records with Cell and Result, and usually hands the text to
 * Play, which steps the engine until the routine ends and returns the game time it used. A
 * recording window fills the board window's slot, so shakes, camera turns and light changes can be
 * counted. The animation table, the MapLogic flags and the render quality are static, so a test
 * sets the ones it depends on before it plays.
 */
#include "battle/board/SkillShow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/board/BoardWindow.h"
#include "battle/board/GenModelTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarBasicCfg.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/RichText.h"
#include "ui/framework/TezModBase.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

class SkillShowTest : public GenModelTest {
  protected:
    // The engine time is taken when the request arrives, so two equal values mean that both shakes
    // were asked for in the same frame.
    struct Shake {
        double at;
        float time, amp;
    };
    // What the playback asks of the window; exists() is false until a test opens it.
    struct Window : BoardWindow {
        bool open = false;
        // The answer given by checkWarData(); setting it to false makes the playback see a failed
        // integrity check.
        bool warDataPasses = true;
        std::vector<Shake> shakes;
        std::vector<float> turns;
        int lightOffs = 0;
        bool exists() override { return open; }
        void lensJitter(float time, float amp) override {
            shakes.push_back({platform::Engine::Time(), time, amp});
        }
        void rotAngle(float angle, float time) override {
            // This runs inside the playback, so a turn asked for with another duration fails the
            // test that caused it.
            EXPECT_FLOAT_EQ(time, 0.2f);
            turns.push_back(angle);
        }
        void clearLightChange(const GenDataPtr&, const std::string&, const SkillGenMap&) override {
            ++lightOffs;
        }
        bool checkWarData() override { return warDataPasses; }
    };

    void SetUp() override {
        GenModelTest::SetUp();
        // Matches the default round of Result(), so a result passes the round check unless a test
        // names another round.
        war->nowRound = 0;
        SetSkillObj(
            R"({"q4":{"name":"Q","mode":0,"type":0,"quality":4},"b5":{"name":"GainB","mode":5,"type":1}})");
        // The final delays set the lengths the tests measure: 0.6 for "slow" and 0.2 for "quick".
        // "twice" holds the same effect step two times in a row.
        BasicDataLogic::aniCfg = Parse(R"({
            "slow":[{"animType":8,"animPar":"0.3,2"},{"animType":99,"delayType":2,"delayPar":0.6}],
            "quick":[{"animType":8,"animPar":"x"},{"animType":99,"delayType":2,"delayPar":0.2}],
            "twice":[{"animType":2,"animPar":"fx1","fxMode":1,"delayType":1,"delayPar":1},
                     {"animType":2,"animPar":"fx1","fxMode":1,"delayType":1,"delayPar":1}],
            "q4":[{"animType":99,"delayType":2,"delayPar":0.1}]})");
        slot = BoardWindow::Fill(window);
    }
    // Plays a result to its end; the game time it took.
    double Play(const std::string& resultJson) {
        const double start = platform::Engine::Time();
        platform::RoutineHandle h =
            platform::RoutineHost::Persistent().Start(SkillShow::SkillShowIE(Parse(resultJson)));
        // The second argument bounds the wait, so a routine that never ends fails the expectation
        // below instead of hanging the run.
        StepUntil([&] { return !h.IsRunning(); }, 5);
        EXPECT_FALSE(h.IsRunning());
        return platform::Engine::Time() - start;
    }
    // Takes bare JSON objects joined by commas and wraps them as the run list of one cell.
    static std::string Cell(const std::string& records) { return R"({"runList":[)" + records + "]}"; }
    static std::string Result(const std::string& cells, int round = 0) {
        return R"({"t":"skill","nowRound":)" + std::to_string(round) + R"(,"skillGridList":[)" + cells + "]}";
    }

    Window window;
    // Declared after window and therefore destroyed before it, while the window it was filled with
    // still exists.
    BoardWindow::Slot slot;
};

}  // namespace

TEST_F(SkillShowTest, ARoundMismatchIsADataErrorAndChangesNothing) {
    const GenDataPtr g = AddGen(0, "g1", {1, 1});
    // The result claims round 3 while the war is at round 0, so the record that would set life to
    // 5 must not be applied.
    Play(Result(Cell(R"({"mode":1,"hash":0,"key":"life","val":5,"valRaw":1000})"), 3));
    EXPECT_EQ(g->life, 1000);
}

TEST_F(SkillShowTest, TwoCellsAttackInTheSameFrameAndTheResultEndsWithTheSlower) {
    AddGen(0, "a", {1, 1});
    AddGen(0, "b", {2, 1});
    // Cells of one result play side by side: 0.6 and 0.2 end together after 0.6, not after 0.8.
    const double took = Play(Result(Cell(R"({"mode":0,"hash":0,"key":"slow","attX":1,"attY":2})") + "," +
                                    Cell(R"({"mode":0,"hash":1,"key":"quick","attX":2,"attY":2})")));
    ASSERT_EQ(window.shakes.size(), 2u);
    // Exact equality is right here, because both times are read from the engine clock within one
    // frame.
    EXPECT_EQ(window.shakes[0].at, window.shakes[1].at);
    EXPECT_FLOAT_EQ(window.shakes[0].time, 0.3f);
    EXPECT_FLOAT_EQ(window.shakes[0].amp, 2);
    // An unreadable duration and a missing amplitude take 0.2 and 1.
    EXPECT_FLOAT_EQ(window.shakes[1].time, 0.2f);
    EXPECT_FLOAT_EQ(window.shakes[1].amp, 1);
    // The small margin absorbs rounding. The upper limit leaves room for a few frames yet stays
    // under the 0.8 that two cells in sequence would take.
    EXPECT_GE(took, 0.6 - 1e-6);
    EXPECT_LT(took, 0.75);
}

TEST_F(SkillShowTest, LifeRecordsFlyUpTheirChangeInTheirStyle) {
    const GenDataPtr g = AddGen(0, "g1", {1, 1});
    Build(g);
    Play(Result(Cell(R"({"mode":1,"hash":0,"key":"life","val":120,"valRaw":150})")));
    EXPECT_EQ(g->life, 120);
    const std::vector<std::string> damage = Shown();
    // The text is val minus valRaw: 120 - 150 gives "-30", and the second result's 150 - 120 gives
    // "+30" with its sign written out.
    EXPECT_NE(std::find(damage.begin(), damage.end(), "-30"), damage.end()) << LogText();
    StepFor(2);
    Play(Result(Cell(R"({"mode":1,"hash":0,"key":"life","val":150,"valRaw":120})")));
    EXPECT_EQ(g->life, 150);
    const std::vector<std::string> shown = Shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "+30"), shown.end());
}

TEST_F(SkillShowTest, TheSameEffectTwiceInOneCellIsSpawnedOnceAndTheSecondWaitsItsTime) {
    const GenDataPtr g = AddGen(0, "g1", {1, 1});
    Build(g);
    // Started by hand instead of through Play(), because the scene has to be looked at on each
    // step while the routine runs.
    platform::RoutineHandle h = platform::RoutineHost::Persistent().Start(SkillShow::SkillShowIE(
        Parse(Result(Cell(R"({"mode":0,"hash":0,"key":"twice","attX":1,"attY":2})")))));
    int most = 0;
    const double start = platform::Engine::Time();
    StepUntil(
        [&] {
            const std::vector<std::string> names = ChildNames(mapRoot.get());
            // Keeps the largest count seen, since a second copy could appear and be gone again
            // before the routine ends.
            most = std::max<int>(
                most, static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) {
                    return n.find("fx1") != std::string::npos;
                })));
            return !h.IsRunning();
        },
        10);
    EXPECT_EQ(most, 1);
    // Both steps wait the effect's particle duration, the second from the cell's cache.
    platform::SceneObject* probe = SkillShowGridFunction::PlayEff(g.get(), "fx1", 0, 1, 2, 1);
    ASSERT_NE(probe, nullptr);
    const float duration = SkillShowGridFunction::GetParticleDuration(probe);
    platform::SceneObject::Destroy(probe);
    ASSERT_GT(duration, 0);
    // Two full waits are expected. If the second step skipped its wait, the time would be near one
    // duration; 0.03 allows for the frame step.
    EXPECT_GE(platform::Engine::Time() - start, 2 * duration - 0.03);
}

TEST_F(SkillShowTest, DataPassWritesByFieldKindAndSkipsWhatItCannotWrite) {
    const GenDataPtr g = AddGen(0, "g1", {1, 1});
    // Good and bad records are mixed in one cell, so the later good ones, such as showName after
    // two bad indexes, also prove that an error does not stop the pass.
    Play(Result(Cell(R"({"mode":1,"hash":0,"key":"life","val":77.9,"valRaw":1000},)"
                     R"({"mode":1,"hash":0,"key":"att0Ratio","val":1.5},)"
                     R"({"mode":2,"hash":0,"key":"skillLvArr","index":2,"val":3.7},)"
                     R"({"mode":2,"hash":0,"key":"buffVal0","index":1,"val":0.25},)"
                     R"({"mode":2,"hash":0,"key":"skillLvArr","index":99,"val":1},)"
                     R"({"mode":2,"hash":0,"key":"skillLvArr","index":-1,"val":1},)"
                     R"({"mode":5,"hash":0,"key":"showName","val":"Z"},)"
                     R"({"mode":6,"hash":0,"key":"buffIDArr","index":0,"val":"b5"},)"
                     R"({"mode":6,"hash":0,"key":"buffIDArr","index":50,"val":"b5"},)"
                     R"({"mode":1,"hash":0,"key":"nothing","val":1},)"
                     R"({"mode":1,"hash":0,"key":"showName","val":1},)"
                     R"({"mode":5,"hash":0,"key":"life","val":"x"},)"
                     R"({"mode":1,"hash":42,"key":"life","val":1},)"
                     R"({"mode":77,"hash":0},)"
                     R"({"hash":0},{"mode":1,"key":"life","val":1},{"mode":1,"hash":0,"val":1})")));
    // Whole-number fields drop the fraction, 77.9 to 77 and 3.7 to 3, while the float fields below
    // keep 1.5 and 0.25.
    EXPECT_EQ(g->life, 77);
    EXPECT_FLOAT_EQ(g->att0Ratio, 1.5f);
    EXPECT_EQ(g->skillLvArr[2], 3);
    EXPECT_FLOAT_EQ(g->buffVal0[1], 0.25f);
    EXPECT_EQ(g->showName, "Z");
    EXPECT_EQ(g->buffIDArr[0], "b5");
    EXPECT_TRUE(HasError("index 99 outside skillLvArr"));
    EXPECT_TRUE(HasError("index -1 outside skillLvArr"));
    EXPECT_TRUE(HasError("index 50 outside buffIDArr"));
    EXPECT_TRUE(HasError("GenData中没有找到节点：nothing，请检查逻辑！"));
    EXPECT_TRUE(HasError("节点类型有问题，目前仅支持调整int、float数据：showName"));
    EXPECT_TRUE(HasError("节点类型有问题，目前仅支持调整string数据：life"));
    EXPECT_TRUE(HasError("err hash: 42, mode: 1"));
    EXPECT_TRUE(HasError("SkillShowGrid.CaseRunList 发现未支持mode类型77"));
    // This comes from the record that has a mode and a key but no hash; the missing hash is
    // printed as "none".
    EXPECT_TRUE(HasError("err hash: none, mode: 1"));
    // Data errors are only logged; unlike a failed integrity check, they do not lose the battle.
    EXPECT_FALSE(MapLogic::isLose);
}

TEST_F(SkillShowTest, AFailedIntegrityCheckLosesTheBattle) {
    AddGen(0, "g1", {1, 1});
    window.warDataPasses = false;
    Play(Result(Cell(R"({"mode":1,"hash":0,"key":"life","val":5})")));
    EXPECT_TRUE(MapLogic::isLose);
}

TEST_F(SkillShowTest, ActingAgainClearsThePlayersEndOfStepRequestOnly) {
    // moved sets both isRun and isAtt before the play; requestLeft is the value needRoundOver must
    // have after it.
    struct Case {
        const char* name;
        bool moved;
        int aiType;
        bool requestLeft;
    };
    const Case cases[] = {
        {"player, idle", false, 0, false}, {"AI, idle", false, 1, true}, {"player, moved", true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so that the record's hash 0 finds the unit of this case and not the one left by
        // the case before.
        war->teamList[0]->genList.clear();
        const GenDataPtr g = AddGen(0, "g1", {1, 1});
        g->isRun = c.moved;
        g->isAtt = c.moved;
        g->aiType = c.aiType;
        // Raised anew for each case, because a player's unit clears it and the next case would
        // otherwise start without a request.
        MapLogic::needRoundOver = true;
        Play(Result(Cell(R"({"mode":12,"hash":0})")));
        EXPECT_FALSE(g->isRun);
        EXPECT_FALSE(g->isAtt);
        EXPECT_EQ(MapLogic::needRoundOver, c.requestLeft);
    }
}

TEST_F(SkillShowTest, JumpTurnAndFastModeDeaths) {
    const GenDataPtr a = AddGen(0, "a", {1, 1});
    const GenDataPtr b = AddGen(1, "b", {3, 3});
    // Hash 1000 is the first unit of team 1, here b. The jump moves a to {2, 4} and keeps the cell
    // it left, {1, 1}, as the backup.
    Play(
        Result(Cell(R"({"mode":11,"hash":0,"jumpX":2,"jumpY":4},{"mode":3,"hash":1000,"attX":3,"attY":0})")));
    EXPECT_EQ(a->XY, (GridCell{2, 4}));
    EXPECT_EQ(a->GetXYBackup(), (GridCell{1, 1}));
    EXPECT_FALSE(HasError("err hash"));
    MapLogic::skipEnemyAnimator.ResetForTests();
    MapLogic::skipEnemyAnimator.Install([] { return true; });
    war->userTeamIndex = 0;
    war->nowRoundStep = 1;
    // Asserted, because outside fast mode the missing shake and the immediate deaths below would
    // prove nothing.
    ASSERT_TRUE(MapLogic::IsFastMode());
    // Fast mode shows deaths only, at once: no shake of the attack is asked for.
    Play(Result(Cell(
        R"({"mode":0,"hash":1000,"key":"slow","attX":1,"attY":1},{"mode":4,"hash":1000},{"mode":4,"hash":5})")));
    EXPECT_TRUE(window.shakes.empty());
    // Two death records are played but one death is logged: hash 1000 finds b, while hash 5 finds
    // no unit and ends as an error.
    EXPECT_EQ(log.Count(platform::LogType::Warning, "武将死亡"), 1) << LogText();
    EXPECT_TRUE(war->teamList[1]->genList.empty());
    EXPECT_TRUE(HasError("err hash: 5"));
}

TEST_F(SkillShowTest, QualityFourSkillsTurnTheCameraAboveQualityOneAndSpotlightOffsAreSpacedOut) {
    AddGen(0, "a", {1, 1});
    // The quality is static and outlives the test, so the old value is put back once both settings
    // have been played.
    const int quality = TezModBase::renderQualityNow;
    for (int q : {1, 2}) {
        TezModBase::renderQualityNow = q;
        Play(Result(Cell(R"({"mode":0,"hash":0,"key":"q4","attX":1,"attY":2})")));
    }
    TezModBase::renderQualityNow = quality;
    // Quality 1 gives no turn and quality 2 gives one, hence a single entry. Its sign is left open
    // by the abs() below.
    ASSERT_EQ(window.turns.size(), 1u);
    EXPECT_EQ(std::abs(window.turns[0]), 4.0f);

    window.open = true;
    const double first = Play(Result(Cell(R"({"mode":14,"hash":0,"key":"q4"})")));
    EXPECT_GE(first, WarBasicCfg::fightDarkDelay - 1e-6) << "the first waits";
    // Starts as soon as the first has ended, well inside the 3.09 s that 5 x 0.618 comes to, so it
    // goes without the opening delay.
    const double second = Play(Result(Cell(R"({"mode":14,"hash":0,"key":"q4"})")));
    EXPECT_LT(second, 0.1) << "within 5 x 0.618 s of the last the next goes at once";
    EXPECT_EQ(window.lightOffs, 2);
}

}  // namespace tez::test
