/*
 * Plays taps on a small battle in memory and checks the selection, the markers, the window calls,
 * the log and the orders that result. MapLogic keeps its state in static members, so table tests
 * rebuild the fixture before each case. Callbacks such as the AI and the outcome preview are
 * replaced by recording functions where a test needs them. Preview walks and orders run as
 * routines, so their results can be read only after the engine has been stepped. The last test
 * plays a whole battle twice, by taps and by orders, and compares the logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/audio/ZRGameSetting.h"
#include "battle/board/BoardTestFixture.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "config/GameCFG.h"
#include "platform/frame/Engine.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// Besides "pg" and "cd": "blast" hits the four neighbours showing its effect on the target cell;
// "guard" aims at the caster's own cell only (one cell, mode 2); "rally" at the caster over the
// four neighbours (self only); "passive" and "odd" (type 3) are refused in their ways.
constexpr std::string_view kMoreSkills = R"(,
  "blast": {"type": 0, "uniqueID": 30, "mode": 4, "name": "爆", "selAreaID": ["cross4"],
            "effArr": [{"runAreaID": "origin", "showRunArea": 1, "runListEffect": "att", "hitRateRel": 0}]},
  "guard": {"type": 0, "uniqueID": 31, "mode": 2, "name": "守", "selAreaID": ["self"],
            "effArr": [{"runAreaID": "origin", "runListEffect": "att", "hitRateRel": 0}]},
  "rally": {"type": 0, "uniqueID": 32, "mode": 5, "name": "聚", "selAreaID": ["cross4self"],
            "effArr": [{"runAreaID": "origin", "runListEffect": "att", "hitRateRel": 0}]},
  "passive": {"type": 1, "uniqueID": 40, "name": "被动", "selAreaID": ["cross4"]},
  "odd": {"type": 3, "uniqueID": 41, "name": "怪", "selAreaID": ["cross4"]})";
constexpr std::string_view kMoreAreas = R"(,
  "cross4self": {"area": [[1], [2], [3], [4]], "target": 2}, "self": {"area": [[]], "target": 2})";

// An 8 x 6 board in its fight, the user's side 0 stepping in round 1; the board and the engine
// share the battle. The window's messages and fly-up texts are recorded.
class MapLogicTapTest : public BoardTest {
  protected:
    // The base class goes first because it provides the battle changed here. Table tests also call
    // this in the middle of a test, which is why the recorded messages are cleared.
    void SetUp() override {
        BoardTest::SetUp();
        InstallSkills(SkillTable(std::string(kMoreSkills), std::string(kMoreAreas)));
        // An empty list, so no cell of the board is blocked.
        war->blockGrid = std::make_shared<std::vector<GridCell>>();
        // With 0 the battle would count as not yet begun, and DefSelectGen would only move the
        // camera.
        war->isEntrance = 1;
        war->gridSize = 1;
        messages.clear();
        BattleServices::showMsg.Install([this](const std::string& opener, const std::string& text) {
            messages.push_back(opener + ":" + text);
        });
        BattleServices::addFlyUpText.Install(
            [this](const std::string& text) { messages.push_back("fly:" + text); });
    }
    // The hooks hold a pointer to this fixture, so they must be taken out before it goes away.
    void TearDown() override {
        BattleServices::showMsg.ResetForTests();
        BattleServices::addFlyUpText.ResetForTests();
        BoardTest::TearDown();
    }
    // A bow general (two cells of reach) with the given skills in slots 1 to 3.
    GenDataPtr Mover(int team, const std::string& id, GridCell xy, std::vector<std::string> skills = {}) {
        GenDataPtr g = AddGen(team, id, xy);
        g->adapt = 0;
        // Slot 0 always holds the basic attack. Skills go into slots 1 to 3 in the given order,
        // and a fourth would be ignored.
        g->skillIDArr = {"pg", "", "", ""};
        for (size_t i = 0; i < skills.size() && i < 3; ++i) g->skillIDArr[i + 1] = skills[i];
        return g;
    }
    // Looks through the whole record, so a call made earlier in the test also counts. Where the
    // exact order matters, the test clears the record first.
    static bool Called(const std::string& call) {
        return std::find(MapLogic::windowCalls.begin(), MapLogic::windowCalls.end(), call) !=
               MapLogic::windowCalls.end();
    }
    std::vector<std::string> messages;
};

}  // namespace

// ---- generals and enemies

TEST_F(MapLogicTapTest, TapOnAGeneralSelectsItAndTellsTheWindowWhetherItMayAct) {
    const struct {
        const char* name;
        std::function<void(WarData&, GenData&)> prepare;
        bool canRun;
    } cases[] = {
        {"stepping and unmoved", [](WarData&, GenData&) {}, true},
        {"has moved", [](WarData&, GenData& g) { g.isRun = true; }, false},
        {"AI general", [](WarData&, GenData& g) { g.aiType = 1; }, false},
        {"side not stepping", [](WarData& w, GenData&) { w.nowRoundStep = 1; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh battle, since a selection or a changed general would otherwise
        // carry over.
        TearDown();
        SetUp();
        logs.Clear();
        GenDataPtr g = Mover(0, "g1", {3, 2});
        // The change is made after the general exists and before the tap, as ClickGen works out
        // the right to act at that moment.
        c.prepare(*war, *g);
        MapLogic::ClickGen(0, 0, true);
        // Selection is expected in all four cases; only the flag handed to the skill buttons and
        // the logged line differ.
        EXPECT_EQ(MapLogic::GetNowSelGenData(), g);
        EXPECT_TRUE(Called(std::string("SetSkillButVisable ") + (c.canRun ? "1" : "0") + " g1"));
        EXPECT_TRUE(Called("ShowGenInfo g1"));
        // Exactly one centring, which comes from the true passed to ClickGen.
        EXPECT_EQ(View().Centred(), (std::vector<int>{g->hash}));
        EXPECT_EQ(logs.Count(platform::LogType::Warning, "是当前出手的，尚未出手"), c.canRun ? 1 : 0);
    }
    // Clearing hides the panel and the skill buttons and refreshes the danger button.
    MapLogic::windowCalls.clear();
    MapLogic::ClearSelect(true);
    // Compares the whole record, so an extra call or another order fails too.
    EXPECT_EQ(std::vector<std::string>(MapLogic::windowCalls.begin(), MapLogic::windowCalls.end()),
              (std::vector<std::string>{"DisOKTipBut", "ShowGenInfo none", "SetSkillButVisable 0 none",
                                        "SetAttAreaBtnType"}));
}

// The cases cover different early returns, so all of them are checked against the same untouched
// state: the general selected before, no target, slot 0, no new markers and a silent log.
TEST_F(MapLogicTapTest, TapsOffTheBoardOnTheFallenOrDuringAReplayDoNothing) {
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> tap;
    } cases[] = {
        {"cell off the board", [] {}, [] { MapLogic::CaseClick(9, 2, 0); }},
        {"cell far off the board", [] {}, [] { MapLogic::CaseClick(-200000, -200000, 1); }},
        {"fallen general", [this] { war->teamList[1]->genList[0]->life = 0; },
         [] { MapLogic::ClickGen(1, 0, true); }},
        {"general off the lists", [] {}, [] { MapLogic::ClickGen(1, 7, true); }},
        {"fallen enemy", [this] { war->teamList[1]->genList[0]->life = 0; },
         [] { MapLogic::ClickEnemy(-100 - 65536, 4, 2); }},
        {"tap during a replay", [] { MapLogic::isRePlay = true; }, [] { MapLogic::CaseClick(4, 2, 0); }},
        {"skill during a replay", [] { MapLogic::isRePlay = true; }, [] { MapLogic::SkillClick(1); }},
        {"skill cell during a replay", [] { MapLogic::isRePlay = true; },
         [] { MapLogic::ClickSkillArea(4, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GenDataPtr g = Mover(0, "g1", {3, 2}, {"blast"});
        Mover(1, "foe", {4, 2});
        // A general that may act is selected first; without one, several handlers would return for
        // that reason alone and the case would prove nothing.
        MapLogic::ClickReadyRun(0, 0, true);
        // Selecting already takes markers, so the count is noted here and must be the same after
        // the tap.
        const int taken = View().TakenCount();
        logs.Clear();
        // Runs after the selection, so the general falls or the replay begins while g1 is still
        // selected.
        c.prepare();
        c.tap();
        EXPECT_EQ(MapLogic::GetNowSelGenData(), g);
        EXPECT_FALSE(MapLogic::nowAttXY.has_value());
        EXPECT_EQ(MapLogic::useSkillIndex, 0);
        EXPECT_EQ(View().TakenCount(), taken);
        EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
        EXPECT_EQ(logs.Count(platform::LogType::Warning), 0);
    }
}

// Follows one enemy through three taps: the first starts the preview, the second comes while it
// runs, and the third confirms.
TEST_F(MapLogicTapTest, EnemyTapPreviewsFromTheStandCellThenConfirmsMoveAndAttack) {
    // Hit from (4, 3) or (5, 2), both two cells away: the later scanned (higher column) wins.
    const struct {
        const char* name;
        int attacker, target;
        int kind;
    } cases[] = {
        {"bow on spear: restrained", 0, 3, 4},
        {"bow on bow", 0, 0, 0},
        {"spear on bow: restrained", 3, 2, 4},
        {"cavalry on bow", 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GenDataPtr g = Mover(0, "g1", {3, 2});
        g->adapt = c.attacker;
        GenDataPtr foe = Mover(1, "foe", {5, 3});
        foe->adapt = c.target;
        std::vector<std::pair<int, int>> tried;
        // Takes the place of the outcome preview. It notes the stand cell and hands back the same
        // battle, so tryRunWarData can be compared with war below.
        MapLogic::aiTryRun.Install([&](const WarDataPtr& w, int x, int y, WarDataPtr& result) {
            EXPECT_EQ(w, war);
            tried.emplace_back(x, y);
            result = w;
        });
        MapLogic::ClickGen(0, 0, false);
        // The packed value of (5, 2) is 5 * 65536 + 2 = 327682, that of (4, 3) is 4 * 65536 + 3 =
        // 262147.
        const GridCell stand{5, 2};
        // The enemy is team 1, index 0, so the cell should carry the code that ClickEnemy turns
        // back into those two numbers.
        const int v = MapLogic::GetTmpGrid(5, 3);
        ASSERT_TRUE(MapLogic::ClickEnemy(v, 5, 3));
        EXPECT_EQ(MapLogic::nowAttXY, (GridCell{5, 3}));
        EXPECT_EQ(MapLogic::useSkillIndex, 0);
        EXPECT_EQ(tried, (std::vector<std::pair<int, int>>{{stand.x, stand.y}}));
        EXPECT_EQ(MapLogic::tryRunWarData, war);
        EXPECT_EQ(MapLogic::okTipButType, c.kind);
        EXPECT_EQ(MapLogic::gotoGrid, stand);
        // Taps while the preview runs are taken and change nothing.
        EXPECT_TRUE(MapLogic::ClickEnemy(v, 5, 3));
        // Still one entry: ClickEnemy returns before the preview call while the walk runs. No
        // engine step has happened since the first tap, so the walk cannot have ended.
        EXPECT_EQ(tried.size(), 1u);
        // Lets the preview walk end, as otherwise the next tap would be swallowed as well.
        platform::Engine::Step(30);
        EXPECT_EQ(MapLogic::nowSelMoveXY, stand);
        // The second tap on the same enemy keeps the stand cell and sends move and attack.
        ASSERT_TRUE(MapLogic::ClickEnemy(v, 5, 3));
        EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), true);
        platform::Engine::Step();
        EXPECT_EQ(g->XY, stand);
        const std::vector<std::string> kinds = PlayedKinds();
        // Checked as an assertion because the next two lines index into the list.
        ASSERT_GE(kinds.size(), 2u);
        EXPECT_EQ(kinds[0], "move");
        EXPECT_EQ(kinds[1], "skill");
    }
}

// The first three cases fail on the value itself, since none of them is an enemy code. The last
// has a valid code for team 1, index 0 and fails because its cell has no stand cell in the attack
// grid.
TEST_F(MapLogicTapTest, EnemyTapIsRefusedWithoutAnEnemyInReach) {
    Mover(0, "g1", {0, 0});
    GenDataPtr foe = Mover(1, "foe", {7, 5});
    // ClickEnemy refuses without a selected general, so one is selected to make the refusals come
    // from the cell.
    MapLogic::ClickGen(0, 0, false);
    const struct {
        const char* name;
        int v, x, y;
    } cases[] = {
        {"an empty cell", -1, 2, 0},
        {"a blocked cell", MapLogic::blockGridVal, 2, 0},
        {"a teammate", -2, 1, 0},
        {"an enemy out of reach", -100 - 65536, 7, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(MapLogic::ClickEnemy(c.v, c.x, c.y));
        EXPECT_FALSE(MapLogic::nowAttXY.has_value());
    }
}

// ---- skills

TEST_F(MapLogicTapTest, SkillButtonRefusalsTellThePlayerOrTheLog) {
    // Covers the refusals in SkillClick that depend on the skill or the general. A row with a null
    // error expects a silent error log. In the cooldown row the skill was last used in round 1 and
    // the battle is still in round 1.
    const struct {
        const char* name;
        int slot;
        std::function<void(GenData&)> prepare;
        std::vector<std::string> messages;
        const char* error;
    } cases[] = {
        {"passive skill",
         1,
         [](GenData& g) { g.skillIDArr[1] = "passive"; },
         {"fly:fight_clickPassiveSkillIntro"},
         nullptr},
        {"cooling down",
         1,
         [](GenData& g) { g.skillIDArr[1] = "cd", g.skillRunRound[1] = 1; },
         {"MapLogic:技能 [冷却技] 正在冷却中，无法使用！"},
         nullptr},
        {"neither active nor passive",
         1,
         [](GenData& g) { g.skillIDArr[1] = "odd"; },
         {},
         "武将身上技能类型出错，居然不是主动也不是被动：3"},
        {"only basic attacks allowed",
         1,
         [](GenData& g) { g.skillIDArr[1] = "blast", g.buffIDArr[2] = "buffB_JQ"; },
         {"MapLogic:skillJQTips"},
         nullptr},
        {"an empty slot", 3, [](GenData&) {}, {}, "holds no skill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GenDataPtr g = Mover(0, "g1", {3, 2});
        // The slot is filled before the general is selected, so the selection already sees the
        // skill under test.
        c.prepare(*g);
        MapLogic::ClickGen(0, 0, false);
        // Drops what the selection logged, leaving only the lines of the skill button.
        logs.Clear();
        EXPECT_FALSE(MapLogic::SkillClick(c.slot));
        // A refused skill must not stay aimed, or the next tap on the board would go to a skill
        // area.
        EXPECT_EQ(MapLogic::useSkillIndex, 0);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(logs.Count(platform::LogType::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_EQ(logs.Count(platform::LogType::Error, c.error), 1);
        }
    }
    // Without a selection the same button gives another error, checked apart from the table
    // because each row selects a general.
    MapLogic::ClearSelect(true);
    logs.Clear();
    EXPECT_FALSE(MapLogic::SkillClick(1));
    EXPECT_EQ(logs.Count(platform::LogType::Error, "当前没有选择任何武将，不能执行技能。"), 1);
}

// The general stands on (3, 2) but is previewed on (5, 2), so the marked cells tell which of the
// two the area was built around.
TEST_F(MapLogicTapTest, SkillAreaMarksTargetsFromTheStayCell) {
    GenDataPtr g = Mover(0, "g1", {3, 2}, {"blast", "rally"});
    Mover(1, "foe", {5, 3});
    MapLogic::ClickGen(0, 0, false);
    // Aimed from the previewed destination, not from the general's cell.
    ASSERT_TRUE(MapLogic::CaseGotoGrid(5, 2, false, false));
    // Runs the preview walk to its end before the skill is aimed.
    platform::Engine::Step(30);
    ASSERT_TRUE(MapLogic::SkillClick(1));
    EXPECT_EQ(MapLogic::useSkillIndex, 1);
    EXPECT_EQ(MapLogic::skillGenStayPos, (GridCell{5, 2}));
    // The four neighbours of (5, 2) are (4, 2), (5, 1), (5, 3) and (6, 2). Only (5, 3) holds an
    // enemy and gets the target look; the others get the plain one.
    EXPECT_EQ(Sorted(View().CellsOf(MapLogic::P_CanSkillRun)), (Cells{{5, 3}}));
    EXPECT_EQ(Sorted(View().CellsOf(MapLogic::P_CanSkill)), (Cells{{4, 2}, {5, 1}, {6, 2}}));
    // Aiming clears the cells to walk to, and below it takes the confirm button away.
    EXPECT_TRUE(View().CellsOf(MapLogic::P_CanRun).empty());
    EXPECT_EQ(MapLogic::okTipButType, -1);

    // A self-only skill finds its target on every cell of its area.
    ASSERT_TRUE(MapLogic::SkillClick(2));
    // Aiming a second skill replaces the first without cancelling it. The stay cell is still (5,
    // 2), so the same four cells show, now all as targets.
    EXPECT_EQ(Sorted(View().CellsOf(MapLogic::P_CanSkillRun)), (Cells{{4, 2}, {5, 1}, {5, 3}, {6, 2}}));
    EXPECT_TRUE(View().CellsOf(MapLogic::P_CanSkill).empty());
    (void)g;
}

// The area of "guard" is the caster's own cell, so SkillClick counts one marked cell and taps it
// itself. One press of the button thus aims the skill and picks the target.
TEST_F(MapLogicTapTest, OneCellSkillAreaIsTappedAtOnce) {
    GenDataPtr g = Mover(0, "g1", {3, 2}, {"guard"});
    MapLogic::ClickGen(0, 0, false);
    // No destination was chosen, so the stay cell is the general's own and the tap goes to (3, 2).
    ASSERT_TRUE(MapLogic::SkillClick(1));
    EXPECT_EQ(logs.Count(platform::LogType::Warning, "技能可选区域只有一个，直接帮用户点击：3,2"), 1);
    EXPECT_EQ(MapLogic::nowAttXY, (GridCell{3, 2}));
    EXPECT_EQ(MapLogic::okTipButType, 3);  // mode 2
    EXPECT_EQ(logs.Count(platform::LogType::Log, "可以选自己"), 1);
    // The second tap on the chosen cell confirms: stay on the cell and use the skill there.
    MapLogic::ClickSkillArea(3, 2);
    platform::Engine::Step();
    const std::vector<std::string> kinds = PlayedKinds();
    ASSERT_GE(kinds.size(), 2u);
    // The move comes first even though the general stays where it is; the skill order follows it.
    EXPECT_EQ(kinds[0], "move");
    EXPECT_EQ(kinds[1], "skill");
    EXPECT_TRUE(g->isRun);
}

// Takes a skill on an enemy through refusal, choice and confirmation, and checks what the player
// sees at each stage.
TEST_F(MapLogicTapTest, SkillTargetShowsItsEffectAreaTurnsTheGeneralAndConfirms) {
    GenDataPtr g = Mover(0, "g1", {3, 2}, {"blast"});
    GenDataPtr foe = Mover(1, "foe", {3, 3});
    // Facing 0 at the start makes the later turn to 3 visible.
    g->toward = 0;
    MapLogic::ClickGen(0, 0, false);
    ASSERT_TRUE(MapLogic::SkillClick(1));
    // Not a target of an enemy skill: nothing chosen.
    MapLogic::ClickSkillArea(4, 2);
    // The cell (4, 2) lies in the area, so the skill is not cancelled, but it is empty and gives
    // no target.
    EXPECT_EQ(logs.Count(platform::LogType::Warning, "当前区域不存在可以打的对象，什么都不做。"), 1);
    EXPECT_FALSE(MapLogic::nowAttXY.has_value());

    MapLogic::ClickSkillArea(3, 3);
    EXPECT_EQ(MapLogic::nowAttXY, (GridCell{3, 3}));
    EXPECT_EQ(MapLogic::okTipButType, 2);  // mode 4
    EXPECT_TRUE(Called("ShowOKTipBut 2 3,3"));
    // Turned toward +y, and the effect area on the enemy shows as an attack.
    EXPECT_EQ(g->toward, 3);
    // The effect area "origin" is the single offset (0, 0), which added to the target gives (3,
    // 3).
    EXPECT_EQ(CellsOf(MapLogic::canRunAreaGridList), (Cells{{3, 3}}));
    // Hitting an enemy selects the attack marker, although mode 4 alone would give the other one.
    EXPECT_EQ(View().CellsOf(MapLogic::P_CanAtt), (Cells{{3, 3}}));

    MapLogic::ClickSkillArea(3, 3);
    platform::Engine::Step();
    const std::vector<std::string> kinds = PlayedKinds();
    ASSERT_GE(kinds.size(), 2u);
    // Only the second order is looked at here; the first is the move to the stay cell.
    EXPECT_EQ(kinds[1], "skill");
    EXPECT_LT(foe->life, 1000);
}

// The general is previewed on (4, 3) and the tap falls on (0, 5), far from the four neighbours.
// Cancelling must end the aiming but keep both the selection and the previewed move.
TEST_F(MapLogicTapTest, TapOutsideTheSkillAreaCancelsBackToTheStayCell) {
    GenDataPtr g = Mover(0, "g1", {3, 2}, {"blast"});
    MapLogic::ClickGen(0, 0, false);
    ASSERT_TRUE(MapLogic::CaseGotoGrid(4, 3, false, false));
    platform::Engine::Step(30);
    ASSERT_TRUE(MapLogic::SkillClick(1));
    MapLogic::ClickSkillArea(0, 5);
    // ClickSkillArea does not cancel by itself but calls the window, and the checks below show the
    // cancelled state.
    EXPECT_TRUE(Called("CancelSkillAreaBut"));
    EXPECT_EQ(logs.Count(platform::LogType::Warning, "点了技能选择区域外，取消技能选择。"), 1);
    EXPECT_EQ(MapLogic::useSkillIndex, 0);
    EXPECT_EQ(MapLogic::GetNowSelGenData(), g);
    // The destination is back on the stay cell, not on the general's own cell (3, 2).
    EXPECT_EQ(MapLogic::gotoGrid, (GridCell{4, 3}));
    // The cells to walk to show again, which proves that the general was selected anew.
    EXPECT_FALSE(View().CellsOf(MapLogic::P_CanRun).empty());
    // The new preview runs as a routine, so the shown cell is read after a step.
    platform::Engine::Step();
    EXPECT_EQ(MapLogic::nowSelMoveXY, (GridCell{4, 3}));
    // Nothing aimed: nothing to cancel.
    EXPECT_FALSE(MapLogic::CancelSkillArea());
}

// The enemy on (5, 3) is hit from (5, 2). Cancelling drops the target, but that cell must remain
// the destination.
TEST_F(MapLogicTapTest, CancelAttackDropsTheTargetAndKeepsTheMove) {
    Mover(0, "g1", {3, 2});
    Mover(1, "foe", {5, 3});
    MapLogic::ClickGen(0, 0, false);
    ASSERT_TRUE(MapLogic::ClickEnemy(MapLogic::GetTmpGrid(5, 3), 5, 3));
    // The preview has to end first so that the cancelling tap is not held up by a running walk.
    platform::Engine::Step(30);
    MapLogic::CancelAttack();
    EXPECT_FALSE(MapLogic::nowAttXY.has_value());
    // Read at once: the cancelling tap has already set the same destination again.
    EXPECT_EQ(MapLogic::gotoGrid, (GridCell{5, 2}));
    platform::Engine::Step(30);
    // Kind 1 is the button for a plain move. Together with the idle dispatcher below it shows that
    // cancelling sent nothing.
    EXPECT_EQ(MapLogic::okTipButType, 1);
    EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), false);
}

// The rows of "cd" fit an MP of 2: 3 + 2 - 3 + 1 = 3 in the round of use, then 2, 1 and 0. "blast"
// has no cooldown, and "nope" is not in the table; both give 0.
TEST_F(MapLogicTapTest, CooldownRoundsLeftCountDownToZero) {
    const struct {
        const char* skill;
        int lastUse, nowRound, left;
    } cases[] = {
        {"cd", 3, 3, 3}, {"cd", 3, 4, 2},    {"cd", 3, 5, 1},
        {"cd", 3, 6, 0}, {"blast", 3, 4, 0}, {"nope", 3, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " round " << c.nowRound);
        // The round is set on the battle because the function reads it there and gets only the
        // round of the last use as an argument.
        war->nowRound = c.nowRound;
        EXPECT_EQ(MapLogic::GetSkillRoundLeftNum(c.skill, c.lastUse), c.left);
    }
}

TEST_F(MapLogicTapTest, SkillVideoPlaysBeforeTheOrdersWhenRegistered) {
    Mover(0, "g1", {3, 2}, {"blast"});
    Mover(1, "foe", {3, 3});
    // Entries are split by commas and join a general's id and a skill id. The first belongs to
    // another general, so only the second may match.
    MapLogic::skillAniStr = "g9_blast,g1_blast";
    MapLogic::ClickGen(0, 0, false);
    ASSERT_TRUE(MapLogic::SkillClick(1));
    MapLogic::ClickSkillArea(3, 3);
    MapLogic::ClickSkillArea(3, 3);
    // Checked after the confirming tap; the tap before it only chose the target.
    EXPECT_TRUE(Called("ShowSkillVideo g1_blast"));
    // Without a window there is no video: the orders go as when it ends.
    EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), true);
}

// Covers the two refusals and one success; the single entry in "shown" proves that the refused
// calls never reached the hook.
TEST_F(MapLogicTapTest, SkillTipShowsTheSlotsSkill) {
    GenDataPtr g = Mover(0, "g1", {3, 2}, {"blast"});
    g->skillLvArr[1] = 4;
    g->skillRunRound[1] = 2;
    std::vector<MapLogic::SkillDetail> shown;
    MapLogic::showSkillDetail.Install([&](const MapLogic::SkillDetail& d) { shown.push_back(d); });
    // Nobody is selected yet, so even a valid slot is refused.
    EXPECT_FALSE(MapLogic::ShowIndexSkillDetail(1));
    MapLogic::ClickGen(0, 0, false);
    // A general has slots 0 to 3, so 4 is the first one past the end.
    EXPECT_FALSE(MapLogic::ShowIndexSkillDetail(4));
    EXPECT_TRUE(MapLogic::ShowIndexSkillDetail(1));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].skillID, "blast");
    EXPECT_EQ(shown[0].lv, 4);
    EXPECT_EQ(shown[0].runRound, 2);
}

// ---- the confirm button

TEST_F(MapLogicTapTest, ConfirmButtonFollowsTheCellOfItsKind) {
    Mover(0, "g1", {3, 2});
    MapLogic::ClickGen(0, 0, false);
    // The state is written by hand so that target, previewed cell and general's cell all differ,
    // and each kind can be told by the cell it picks.
    MapLogic::nowAttXY = GridCell{4, 2};
    MapLogic::nowSelMoveXY = GridCell{3, 3};
    const struct {
        int kind;
        GridCell cell;
    } cases[] = {{0, {4, 2}}, {2, {4, 2}}, {3, {4, 2}}, {4, {4, 2}}, {1, {3, 3}}, {7, {3, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Put back before each kind, as a cell left by the case before could hide a call that does
        // nothing.
        MapLogic::okTipButXY = {0, 0};
        MapLogic::okTipButType = c.kind;
        MapLogic::RefOKTipBut();
        EXPECT_EQ(MapLogic::okTipButXY, c.cell);
    }
    // With -1 no button is shown, and its cell must stay as it was.
    MapLogic::okTipButXY = {0, 0};
    MapLogic::okTipButType = -1;
    MapLogic::RefOKTipBut();
    EXPECT_EQ(MapLogic::okTipButXY, (GridCell{0, 0}));
}

// ---- the next general

TEST_F(MapLogicTapTest, NextGeneralWrapsAndSkipsThoseThatCannotAct) {
    // The list is a, b, c, d, where b has moved and d belongs to the AI, which leaves a and c.
    // From c the search passes d, wraps round and finds a; from a it passes b and finds c.
    Mover(0, "a", {0, 0});
    GenDataPtr b = Mover(0, "b", {1, 0});
    Mover(0, "c", {2, 0});
    GenDataPtr d = Mover(0, "d", {3, 0});
    b->isRun = true;
    d->aiType = 1;
    const struct {
        const char* from;  // null: nothing selected
        const char* next;
    } cases[] = {{nullptr, "a"}, {"a", "c"}, {"c", "a"}, {"d", "a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from ? c.from : "none");
        // Needed for the first row, which starts with nobody selected, and it keeps the rows
        // apart.
        MapLogic::ClearSelect(true);
        if (c.from) {
            const auto& list = war->teamList[0]->genList;
            const int index = static_cast<int>(
                std::find_if(list.begin(), list.end(), [&](const GenDataPtr& g) { return g->id == c.from; }) -
                list.begin());
            // Called directly and not by a tap, so that d can be the starting point although it
            // could not act.
            MapLogic::ClickReadyRun(0, index, true);
        }
        MapLogic::SelNextGen();
        ASSERT_TRUE(MapLogic::IsSelGen());
        EXPECT_EQ(MapLogic::GetNowSelGenData()->id, c.next);
        // The list of centrings grows over the rows, so only the last one is compared.
        EXPECT_EQ(View().Centred().back(), MapLogic::GetNowSelGenData()->hash);
    }
    // With everyone moved the search finds nobody, and the general selected before must remain
    // selected.
    for (const GenDataPtr& g : war->teamList[0]->genList) g->isRun = true;
    MapLogic::ClickReadyRun(0, 0, true);
    MapLogic::SelNextGen();
    EXPECT_EQ(MapLogic::GetNowSelGenData()->id, "a");
}

TEST_F(MapLogicTapTest, DefaultSelectionPrefersThePlayersGeneralsThenTheAIThenEndsTheStep) {
    war->isDemoStage = 1;  // no shuffle: list order
    // This general comes first in the list but holds a skill the hook below puts at the end, so
    // the other one must be chosen before it.
    GenDataPtr last = Mover(0, "last", {0, 0});
    last->skillIDArr[2] = "QiXingDeng";
    GenDataPtr first = Mover(0, "first", {1, 0});
    GenDataPtr ai = Mover(0, "ai", {2, 0});
    ai->aiType = 2;
    Mover(1, "foe", {7, 5});
    MapLogic::aiCaseAtTheEndSkill.Install([](std::string_view id) { return id == "QiXingDeng"; });
    std::vector<int> played;
    // Plays the AI's turn by marking the general as moved. Without that mark the next call would
    // pick the same general again and the step would never end.
    MapLogic::aiCaseAI.Install([&](const WarDataPtr&, int index, bool) {
        played.push_back(index);
        war->teamList[0]->genList[index]->isRun = true;
        return true;
    });

    MapLogic::DefSelectGen();
    EXPECT_EQ(MapLogic::GetNowSelGenData(), first);
    // Stands for the general's finished turn; nothing was ordered in this test, so the flag is set
    // by hand.
    first->isRun = true;
    MapLogic::DefSelectGen();
    EXPECT_EQ(MapLogic::GetNowSelGenData(), last);
    last->isRun = true;
    // Only the AI's general is left: the AI plays it.
    MapLogic::DefSelectGen();
    // Index 2 is the place in the whole team list, not in the list of AI generals.
    EXPECT_EQ(played, (std::vector<int>{2}));
    // Nobody left: the step ends.
    MapLogic::DefSelectGen();
    // Ending the step is an order played by a routine, so the side changes only after the engine
    // has stepped.
    platform::Engine::Step();
    EXPECT_EQ(war->nowRoundStep, 1);

    // The evaluation's own pick reads the same list with its own skips.
    const std::vector<int> list = MapLogic::DefSelectGenList(
        *war->teamList[0], false, false, [](std::string_view id) { return id == "QiXingDeng"; },
        [](const GenData& g) { return g.id == "first"; }, 50);
    // The turns above left everyone marked as moved, which would make the lists below empty.
    for (const GenDataPtr& g : war->teamList[0]->genList) g->isRun = false;
    EXPECT_EQ(MapLogic::DefSelectGenList(
                  *war->teamList[0], false, false, [](std::string_view id) { return id == "QiXingDeng"; },
                  [](const GenData& g) { return g.id == "first"; }, 50),
              (std::vector<int>{0}));
    // Both functions may be null: then nobody is skipped and nobody is put at the end.
    EXPECT_EQ(MapLogic::DefSelectGenList(*war->teamList[0], true, false, nullptr, nullptr, 50),
              (std::vector<int>{2}));
    (void)list;
}

// First without a general on the user's side, which logs an error, then with one, which the camera
// looks at. In both cases nobody is selected.
TEST_F(MapLogicTapTest, DefaultSelectionBeforeDeploymentLooksAtTheFirstGeneral) {
    war->isEntrance = 0;
    MapLogic::DefSelectGen();
    EXPECT_EQ(logs.Count(platform::LogType::Error, "搞毛线啊，怎么会我方一个人都没有！"), 1);
    GenDataPtr g = Mover(0, "g1", {3, 2});
    MapLogic::DefSelectGen();
    // A single entry shows that the failed first call moved no camera.
    EXPECT_EQ(View().Centred(), (std::vector<int>{g->hash}));
    EXPECT_FALSE(MapLogic::IsSelGen());
}

// Selects a general in a guided battle and records which hash reaches the window's story call.
TEST_F(MapLogicTapTest, ComplexGuideHearsTheSelectionsHashes) {
    war->complexWizard = true;
    war->nowRound = 3;
    Mover(0, "g1", {3, 2});
    ZRGameSetting::battleWindowOpen.Install([] { return true; });
    // A window whose battle plays never start and never lift the pause.
    struct Window : BoardWindow {
        std::vector<std::string> hashes;
        bool caseStory(int type, int parInt, const std::any& par) override {
            EXPECT_EQ(type, -1);
            EXPECT_EQ(parInt, -1);
            // The pointer form of any_cast gives null for another type and does not throw, so a
            // wrong argument shows up as a readable text in the comparison.
            const auto* hash = std::any_cast<std::string>(&par);
            hashes.push_back(hash != nullptr ? *hash : "(not a hash)");
            return false;
        }
    } window;
    // Declared after the window and therefore destroyed before it.
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    const std::vector<std::string>& hashes = window.hashes;
    MapLogic::ClickGen(0, 0, false);
    // The first hash sets the scripted pause; the second meets it and is refused with a warning.
    EXPECT_EQ(hashes, (std::vector<std::string>{"g1_30_3_2"}));
    EXPECT_FALSE(ServerToClient::takeOrderPauseBol);
    // The flag is static and outlives the test, so it is put back for the tests that follow.
    ServerToClient::takeOrderPauseBol = true;
    ZRGameSetting::battleWindowOpen.ResetForTests();
}

// ---- the outcome preview and the preview walk

TEST_F(MapLogicTapTest, OutcomeIsReadFromThePreviewedBattle) {
    GenDataPtr g = Mover(0, "g1", {3, 2});
    GenDataPtr foe = Mover(1, "foe", {4, 2});
    // No preview has run yet, so the general itself comes back.
    EXPECT_EQ(MapLogic::GetGenDataAfterAct(foe), foe);
    auto after = std::make_shared<WarData>();
    // Both sides must exist before the clones are placed by team index.
    for (int t = 0; t < 2; ++t) after->teamList.push_back(std::make_shared<TeamData>());
    GenDataPtr gAfter = g->Clone();
    GenDataPtr foeAfter = foe->Clone();
    after->teamList[0]->genList.push_back(gAfter);
    // The enemy is put among the fallen, as after a deadly attack, and must still be found there.
    after->teamList[1]->dieGenList.push_back(foeAfter);
    MapLogic::tryRunWarData = after;
    EXPECT_EQ(MapLogic::GetGenDataAfterAct(g), gAfter);
    EXPECT_EQ(MapLogic::GetGenDataAfterAct(foe), foeAfter);
    GenDataPtr other = Mover(1, "other", {5, 5});
    // This general is missing from the previewed battle, so the lookup falls back to the one
    // passed in.
    EXPECT_EQ(MapLogic::GetGenDataAfterAct(other), other);
    EXPECT_EQ(MapLogic::GetGenDataAfterAct(nullptr), nullptr);
}

// The directions used are 0 for +x, 1 for -y and 2 for -x. The general starts facing 3, which no
// row expects, so an unchanged direction always fails.
TEST_F(MapLogicTapTest, PreviewTurnsTheGeneralTowardItsLastStep) {
    const struct {
        const char* name;
        GridCell to;
        int toward;
    } cases[] = {
        {"east", {5, 2}, 0},
        {"west", {1, 2}, 2},
        {"south then east: the last step", {4, 3}, 0},
        {"north", {3, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GenDataPtr g = Mover(0, "g1", {3, 2}, {"blast"});
        g->toward = 3;
        MapLogic::ClickGen(0, 0, false);
        ASSERT_TRUE(MapLogic::CaseGotoGrid(c.to.x, c.to.y, false, false));
        // One step is enough because the general has no model to move; the next test covers the
        // timed walk.
        platform::Engine::Step();
        EXPECT_FALSE(MapLogic::movePreviewCor.IsRunning());
        EXPECT_EQ(MapLogic::nowSelMoveXY, c.to);
        EXPECT_EQ(g->toward, c.toward);
    }
}

// Gives the general a model, so the walk takes time and can be observed halfway, and later broken
// off.
TEST_F(MapLogicTapTest, WalkOfAGeneralWithAnObjectTakesItsTimeStepByStep) {
    GenDataPtr g = Mover(0, "g1", {3, 2});
    platform::RoutineHandle create =
        platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false));
    // The general keeps only a weak reference. The lock proves that the model was created and
    // gives the test something to measure.
    const auto object = g->itemObj.lock();
    ASSERT_TRUE(object);
    MapLogic::nowSelMoveXY = g->XY;
    std::vector<bool> ended;
    // Index cells, destination first; back 2 turns each step round.
    platform::RoutineHandle walk = platform::RoutineHost::Persistent().Start(MapLogic::MoveGenPreviewIE(
        g, {{5, 2}, {4, 2}, {3, 2}}, 0.9f, false, [&](bool done) { ended.push_back(done); }, 0, 1, 2));
    // The start cell is a frame; each step 10 / 0.9 / 45 = 0.247 s.
    platform::Engine::Step(2);
    EXPECT_EQ(MapLogic::nowSelMoveXY, (GridCell{4, 2}));
    // Moving toward +x would face 0; the turn of 2 makes it (0 + 2) % 4 = 2.
    EXPECT_EQ(g->toward, 2);
    const float x = object->GetTransform().LocalPosition().x;
    EXPECT_GT(x, MapLogic::GetGridPos(3, 2).x);
    EXPECT_LT(x, MapLogic::GetGridPos(4, 2).x);
    EXPECT_TRUE(ended.empty());
    platform::Engine::Step(30);
    EXPECT_FALSE(walk.IsRunning());
    EXPECT_EQ(MapLogic::nowSelMoveXY, (GridCell{5, 2}));
    // Compared exactly, so the walk has to end on the cell's own position and not merely close to
    // it.
    EXPECT_EQ(object->GetTransform().LocalPosition(), MapLogic::GetGridPos(5, 2));
    EXPECT_EQ(ended, (std::vector<bool>{true}));
    const auto& anims = View().Animations();
    ASSERT_FALSE(anims.empty());
    EXPECT_EQ(anims.front().second, "walk");
    // The animation goes back to standing at the end; otherwise the general would keep walking on
    // the spot.
    EXPECT_EQ(anims.back().second, "ready");

    // A walk whose object is destroyed on the way stops and calls back false (a script's move
    // waiting for it goes on).
    ended.clear();
    MapLogic::nowSelMoveXY = {5, 2};
    walk = platform::RoutineHost::Persistent().Start(MapLogic::MoveGenPreviewIE(
        g, {{3, 2}, {4, 2}}, 0.9f, false, [&](bool done) { ended.push_back(done); }, 0, 1, 0));
    platform::Engine::Step(2);
    // Comes after two frames, while the walk is still on its way; the steps after it let the
    // routine notice.
    MapLogic::GenDie(nullptr, false);
    platform::Engine::Step(30);
    EXPECT_FALSE(walk.IsRunning());
    EXPECT_EQ(ended, (std::vector<bool>{false}));
}

// ---- a battle played through the taps

namespace {

// Side 0 (g1, g2) against one weak enemy that ends its steps at once; returns the results the
// engine logged, as JSON texts.
std::vector<std::string> LoggedResults(const WarData& war) {
    // The results become texts, so they can be kept after the battle is rebuilt and compared field
    // by field.
    std::vector<std::string> texts;
    for (const JsonData& r : war.actionList) texts.push_back(r.ToJson());
    return texts;
}

// Reads the end from the engine's own log, so both halves of the test below stop on the same sign.
bool GameOver(const WarData& war) {
    return std::any_of(war.actionList.begin(), war.actionList.end(),
                       [](const JsonData& r) { return r["t"].ToString() == "gameOver"; });
}

}  // namespace

// Checks that taps add nothing to the battle beyond the orders they send: the same battle is
// played by hand and then from written orders, and both logs must agree.
TEST_F(MapLogicTapTest, BattlePlayedByTapsGivesTheReplayOfItsOrdersSentAsData) {
    // Used by both halves, so that they start from the same battle.
    const auto setUpBattle = [this] {
        for (GenDataPtr g : {Mover(0, "g1", {2, 2}, {"blast"}), Mover(0, "g2", {2, 3}, {"blast"})}) {
            g->att0 = g->att1 = 200;
            g->maxLife = g->life;
        }
        GenDataPtr foe = Mover(1, "foe", {4, 2});
        foe->life = foe->maxLife = 1000;
    };
    const auto stepEnd = [] { platform::Engine::Step(30); };

    // By taps: g1 moves beside the enemy and confirms with the stand-by tap; g2 previews a cell
    // beside it, aims its skill from there and confirms on the target; the enemy ends its step;
    // then the basic attack on the enemy until it falls.
    setUpBattle();
    // Selects g1, previews (3, 3) and then taps that cell again to confirm once the walk has
    // ended.
    MapLogic::CaseClick(2, 2, 0);
    MapLogic::CaseClick(3, 3, 0);
    stepEnd();
    MapLogic::CaseClick(3, 3, 0);
    stepEnd();
    ASSERT_TRUE(war->teamList[0]->genList[0]->isRun);
    MapLogic::CaseClick(2, 3, 0);
    // The preview puts g2 on (3, 2), beside the enemy on (4, 2). The skill is aimed from there
    // before any move is sent.
    MapLogic::CaseClick(3, 2, 0);
    stepEnd();
    ASSERT_TRUE(MapLogic::SkillClick(1));
    // The first tap chooses the target, the second confirms it; here no walk has to end in
    // between.
    MapLogic::CaseClick(4, 2, 0);
    MapLogic::CaseClick(4, 2, 0);
    stepEnd();
    // Six rounds at most, so a battle that never ends fails the check after the loop and does not
    // hang.
    for (int round = 0; round < 6 && !GameOver(*war); ++round) {
        // Both generals have acted by now, so the step must have passed to the enemy.
        ASSERT_EQ(war->nowRoundStep, 1);
        MapLogic::RoundOverRun();
        stepEnd();
        if (GameOver(*war)) break;
        // Selects g2 where it stands. The enemy is next to it, so the attack needs no walk to
        // another cell, but the preview still gets its steps before the confirming tap.
        MapLogic::CaseClick(3, 2, 0);
        MapLogic::CaseClick(4, 2, 0);
        stepEnd();
        MapLogic::CaseClick(4, 2, 0);
        stepEnd();
        if (GameOver(*war)) break;
        // Three taps on the general's own cell: selecting it, then asking for and confirming that
        // it stays.
        MapLogic::CaseClick(3, 3, 0);
        MapLogic::CaseClick(3, 3, 0);
        MapLogic::CaseClick(3, 3, 0);
        stepEnd();
    }
    ASSERT_TRUE(GameOver(*war));
    // It took the enemy's steps and more rounds of attacks.
    EXPECT_GE(war->nowRound, 2);
    // Taken before the rebuild below, which replaces the battle and its log.
    const std::vector<std::string> byTaps = LoggedResults(*war);

    // The same orders as data.
    TearDown();
    SetUp();
    setUpBattle();
    // Routes list the destination first and leave out the starting cell: g1 goes from (2, 2) over
    // (2, 3) to (3, 3), and g2 from (2, 3) over (2, 2) to (3, 2).
    const std::vector<std::string> orders = {
        R"([{"t":"move","nowRound":1,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":3,"y":3},{"x":2,"y":3}]}])",
        R"([{"t":"move","nowRound":1,"teamIndex":0,"genIndex":1,"moveRouteList":[{"x":3,"y":2},{"x":2,"y":2}]},)"
        R"({"t":"skill","nowRound":1,"teamIndex":0,"genIndex":1,"useSkillIndex":1,"attX":4,"attY":2}])",
    };
    for (const std::string& o : orders) {
        ServerToClient::DispatchOrders(Parse(o));
        stepEnd();
    }
    for (int round = 0; round < 6 && !GameOver(*war); ++round) {
        // The same end of a step that RoundOverRun gave in the first half, here sent as data.
        ServerToClient::DispatchOrders(MapLogic::GetRoundOverJson(*war));
        stepEnd();
        if (GameOver(*war)) break;
        // Read after the enemy's step has ended, because the orders must carry the round they are
        // played in.
        const std::string r = std::to_string(war->nowRound);
        // Slot 0 is the basic attack. The empty route stands for staying in place and goes ahead
        // of the attack, as it does when a tap confirms.
        ServerToClient::DispatchOrders(
            Parse(R"([{"t":"move","nowRound":)" + r +
                  R"(,"teamIndex":0,"genIndex":1,"moveRouteList":[]},)"
                  R"({"t":"skill","nowRound":)" +
                  r + R"(,"teamIndex":0,"genIndex":1,"useSkillIndex":0,"attX":4,"attY":2}])"));
        stepEnd();
        if (GameOver(*war)) break;
        ServerToClient::DispatchOrders(
            Parse(R"([{"t":"move","nowRound":)" + r + R"(,"teamIndex":0,"genIndex":0,"moveRouteList":[]}])"));
        stepEnd();
    }
    // The number of results, their order and all their fields have to match.
    EXPECT_EQ(LoggedResults(*war), byTaps);
}

}  // namespace tez::test
