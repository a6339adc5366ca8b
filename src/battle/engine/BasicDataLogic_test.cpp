/*
 * Checks the rules on which a battle board rests: cached skill tables, combat values and step
 * points, area shapes, work grids, facings, placement of generals, lookups and VIP values. Most
 * tests build a small two-side battle with Battle(), change a general or a table directly and
 * compare the result with cells or numbers worked out by hand. Cells are relative to the board's
 * centre and may be negative, while work grids are indexed from zero, so many expectations depend
 * on converting between the two. Tables are shared JSON nodes, which is why an edit in place is
 * visible to the engine's cache.
 */
#include "battle/engine/BasicDataLogic.h"

#include <gtest/gtest.h>

#include "battle/engine/BattleServices.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "core/CoreExceptions.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using CellList = BasicDataLogic::CellList;

// Each area is a list of paths, and a path is a row of steps: 1 is x + 1, 2 is y + 1, 3 is x - 1,
// 4 is y - 1 and 0 stays put. The cell where a path ends belongs to the area, so [1,1,2] gives (2,
// 1). A path of -1 means the whole board, filtered by "target": 8 takes the enemies, 4 the other
// generals of the own side, 2 the acting general, and 15 takes every cell.
constexpr std::string_view kAreas = R"({
  "path112":{"area":[[1,1,2]],"reDirection":1,"target":8},
  "fixed112":{"area":[[1,1,2]],"reDirection":0,"target":8},
  "cross":{"area":[[1],[2],[3],[4],[1,3],[2,0,1,4]],"target":8},
  "wide":{"area":[[1],[1,1]],"target":8},
  "enemies":{"area":[[-1]],"target":8},
  "others":{"area":[[-1]],"target":12},
  "sides":{"area":[[-1]],"target":14},
  "self":{"area":[[-1]],"target":2},
  "board":{"area":[[-1]],"target":15}
})";

class BasicDataLogicTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // GetConfig hands out the shared table, so replacing "areaObj" here changes what the
        // engine reads. The base SetUp has to run first, as the table must already be there.
        JsonData skills = GameCFG::GetConfig("warChessSkill");
        skills.SetJsonData("areaObj", Parse(kAreas));
        // Screen size and density are static and VipValuesAndCamera changes them, so they are
        // reset on both sides of a test.
        TezSceneBase::ResetForTests();
        UiConfig::ResetForTests();
    }
    void TearDown() override {
        TezSceneBase::ResetForTests();
        UiConfig::ResetForTests();
        BattleTest::TearDown();
    }
    // Side 0: g1 (-1, 0), g2 (0, 0); side 1: c1 (3, 2), c2 (4, 2); 16 x 12 cells, (1, 1) blocked.
    static WarDataPtr Battle(const std::string& extra = "") {
        // extra is the bare text of further stage fields, without braces, such as a "blockGrid"
        // entry.
        const std::string sides =
            SideText("A", GenText("g1", R"("XY":[-1,0])") + "," + GenText("g2", R"("XY":[0,0])")) + "," +
            SideText("B", GenText("c1", R"("XY":[3,2])") + "," + GenText("c2", R"("XY":[4,2])"));
        return WarData::GetWarData(Parse(StageText(sides, extra)), false);
    }
    // whole is an output that is written either way: tests preset it to the opposite value to
    // prove that a call sets it and does not just leave it alone.
    static CellList Expand(const std::string& id, int direction, const WarData& w, bool& whole,
                           const GridCell* self = nullptr, const BasicDataLogic::WorkGrid* grid = nullptr) {
        CellList list;
        BasicDataLogic::GetAreaListFull(list, id, direction, w, whole, self, grid, 0);
        return list;
    }
};

// What the copies and the scans read of a skill, once per skill: read again from a new table
// and from one that changed in place.
TEST_F(BasicDataLogicTest, SkillFactsFollowTheTable) {
    // The facts come back by reference, so a new reference is taken after each change of the table
    // instead of reading an older one.
    const BasicDataLogic::SkillFacts& own = BasicDataLogic::GetSkillFacts("own1");
    EXPECT_TRUE(own.found);
    EXPECT_TRUE(own.isObject);
    EXPECT_EQ(own.type, 0);
    EXPECT_EQ(own.mp, 2);
    EXPECT_FALSE(own.effectiveIsText);
    EXPECT_FALSE(own.hasPassive);
    EXPECT_EQ(BasicDataLogic::GetSkillFacts("buffB_XY").mode, 5);
    EXPECT_EQ(BasicDataLogic::GetSkillFacts("buffA_DC").mode, 6);
    EXPECT_FALSE(BasicDataLogic::GetSkillFacts("nope").found);
    EXPECT_FALSE(BasicDataLogic::GetSkillFacts("").found);

    // The new table turns "effectiveID" into text, adds "own1_PS", whose mere presence makes it
    // the passive of own1, and holds an entry that is a number. That last one counts as found but
    // not as an object, and its type stays -1.
    GameCFG::SetConfigForTests(
        "warChessSkill",
        Parse(
            R"({"skillObj":{"own1":{"type":1,"MP":4,"mode":5,"effectiveID":"beforeRound"},"own1_PS":{"type":1},)"
            R"("odd":3},"areaObj":{},"effectObj":{},"effectiveObj":{},"effectivePointObj":{},"aniObj":{},)"
            R"("summonObj":{}})"));
    BasicDataLogic::InitCFG(true);
    const BasicDataLogic::SkillFacts& changed = BasicDataLogic::GetSkillFacts("own1");
    EXPECT_EQ(changed.type, 1);
    EXPECT_EQ(changed.mp, 4);
    EXPECT_EQ(changed.mode, 5);
    EXPECT_TRUE(changed.effectiveIsText);
    EXPECT_EQ(changed.effectiveID, "beforeRound");
    EXPECT_TRUE(changed.hasPassive);
    EXPECT_EQ(changed.passive, "own1_PS");
    const BasicDataLogic::SkillFacts& odd = BasicDataLogic::GetSkillFacts("odd");
    EXPECT_TRUE(odd.found);
    EXPECT_FALSE(odd.isObject);
    EXPECT_EQ(odd.type, -1);

    // Removed straight from the cached table with no InitCFG call, so the facts must notice the
    // change by themselves.
    BasicDataLogic::skillCfg.Remove("own1");
    EXPECT_FALSE(BasicDataLogic::GetSkillFacts("own1").found);
}

// Within a decision or an order run the table is checked at the first read only; once the
// outermost scope ends, a table changed in place is read again.
TEST_F(BasicDataLogicTest, SkillFactsCheckTheTableOncePerSteadyScope) {
    // The stamp stands for one state of the facts: equal stamps mean that nothing was read again
    // in between.
    const uint64_t before = BasicDataLogic::SkillFactsStamp();
    {
        const BasicDataLogic::SteadyTables steady;
        EXPECT_TRUE(BasicDataLogic::GetSkillFacts("own1").found);
        {
            // Scopes nest. When the inner one ends, the outer still holds the table steady, so the
            // stamp below has to be unchanged.
            const BasicDataLogic::SteadyTables inner;
            EXPECT_EQ(BasicDataLogic::GetSkillFacts("own1").mp, 2);
        }
        EXPECT_EQ(BasicDataLogic::SkillFactsStamp(), before);
    }
    // Both scopes have ended, so the next read checks the table again, misses own1 and moves the
    // stamp.
    BasicDataLogic::skillCfg.Remove("own1");
    EXPECT_FALSE(BasicDataLogic::GetSkillFacts("own1").found);
    EXPECT_NE(BasicDataLogic::SkillFactsStamp(), before);

    // A table loaded inside a scope is checked when it is there.
    BasicDataLogic::ResetForTests();
    const BasicDataLogic::SteadyTables steady;
    EXPECT_EQ(BasicDataLogic::GetSkillFacts("buffB_XY").mode, 5);
    // The reload does not bring own1 back: skillCfg is part of the configured table itself, so the
    // removal above reached that table too.
    EXPECT_FALSE(BasicDataLogic::GetSkillFacts("own1").found);
}

TEST_F(BasicDataLogicTest, CombatValues) {
    // Level scales only the base part, not the break part. At level 5 of 10 attack is 150 x 0.5 +
    // 150 x 0.1 x 0.8 = 87 and defence 100 x 0.5 + 8 = 58. The attribute bonus multiplies both
    // results and the defence bonus only defence, so bonuses of 2 and 0.5 give 162 x 2 = 324 and
    // 108 x 2 x 0.5 = 108.
    const struct {
        float frc, iq, cmd;
        int breakTimes, lv;
        float attributeBonus, defenseBonus;
        float att, def;
    } cases[] = {
        {100, 100, 100, 0, 10, 1, 1, 162, 108},  // top level: 150 + 150 x 0.1 x 0.8, 100 + 100 x 0.1 x 0.8
        {100, 100, 100, 0, 5, 1, 1, 87, 58},
        {100, 100, 100, 45, 10, 1, 1, 270, 180},  // (45 + 5) / 50 = 1
        {100, 100, 100, 0, 10, 2, 0.5f, 324, 108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "lv " << c.lv << " break " << c.breakTimes << " bonus " << c.attributeBonus);
        float a0 = 0, a1 = 0, d0 = 0, d1 = 0;
        BasicDataLogic::CaseAttDefVal(c.frc, c.iq, c.cmd, c.breakTimes, c.attributeBonus, c.defenseBonus,
                                      c.lv, a0, a1, d0, d1);
        EXPECT_FLOAT_EQ(a0, c.att);
        EXPECT_FLOAT_EQ(a1, c.att);
        EXPECT_FLOAT_EQ(d0, c.def);
        EXPECT_FLOAT_EQ(d1, c.def);
    }
    // The four values are added up before the division: 1 + 2 + 3 + 4 = 10.
    EXPECT_FLOAT_EQ(BasicDataLogic::GetDoctorRatio(1, 2, 3, 4), 10 / WarBasicCfg::doctorAdditionRatio);
}

TEST_F(BasicDataLogicTest, StepPoints) {
    // A stun or root buff forces zero whatever the general's type, and an adjustment of -9 stops
    // at zero instead of going negative. Type 0 with an adjustment of 1 gives 5, so its base is 4.
    const struct {
        const char* name;
        int adapt, stepNumAdj, awakeTimes;
        const char* buff;
        int steps;
    } cases[] = {
        {"type 2, awakened, slowed", 2, 0, 1, "buffB_CZ", 7},
        {"stunned", 2, 0, 1, "buffB_XY", 0},
        {"rooted", 2, 0, 1, "buffB_DS", 0},
        {"large negative adjustment", 2, -9, 0, "", 0},
        {"type 0", 0, 1, 0, "", 5},
    };
    WarDataPtr w = Battle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GenData& g = *w->teamList[0]->genList[0];
        g.adapt = c.adapt;
        g.stepNumAdj = c.stepNumAdj;
        g.awakeTimes = c.awakeTimes;
        // Emptying the slots first keeps the buff of the previous case from counting. The new buff
        // goes into slot 3, so the lookup has to go beyond the first slot.
        g.buffIDArr = {};
        g.buffIDArr[3] = c.buff;
        EXPECT_EQ(BasicDataLogic::GetStepNum(g), c.steps);
    }
    // 4 lies past the last known type and throws, so a bad type is not turned into some default
    // step count.
    w->teamList[0]->genList[0]->adapt = 4;
    EXPECT_THROW(BasicDataLogic::GetStepNum(*w->teamList[0]->genList[0]), ArgumentOutOfRangeException);
    EXPECT_EQ(BasicDataLogic::GetUseStepNum(*w, 7, 5), 2);
    EXPECT_EQ(BasicDataLogic::GetUseStepNum(*w, 8, 5), 10000);
}

TEST_F(BasicDataLogicTest, AreaExpansionByPathAndFacing) {
    WarDataPtr w = Battle();
    // Facing 1 turns every step a quarter, (x, y) to (y, -x), so (2, 1) becomes (1, -2); facing 2
    // negates both, giving (-2, -1). Ends keep the order of their paths, and a cell reached twice
    // is listed once: in "cross" the path 2, 0, 1, 4 comes back to (1, 0) and adds nothing.
    const struct {
        const char* id;
        int facing;
        CellList cells;
    } cases[] = {
        {"path112", 1, {{1, -2}}},  // codes 4, 4, 1
        {"path112", 0, {{2, 1}}},
        {"path112", 2, {{-2, -1}}},
        {"fixed112", 1, {{2, 1}}},                                 // no turning without "reDirection"
        {"cross", 0, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}}},  // the last path ends on (1, 0) again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " facing " << c.facing);
        bool whole = true;
        EXPECT_EQ(Expand(c.id, c.facing, *w, whole), c.cells);
        EXPECT_FALSE(whole);
    }

    CellList front;
    // Paths start one step ahead of the general. Facing 1 that is (0, -1), and one or two turned
    // steps lead on to (0, -2) and (0, -3).
    BasicDataLogic::GetAreaListByDirection(front, Parse("[[1],[1,1]]"), 1);  // from (0, -1), turned
    EXPECT_EQ(front, (CellList{{0, -2}, {0, -3}}));

    bool whole = false;
    int target = 0;
    CellList single;
    BasicDataLogic::GetAreaList("", single, 4, 5, 0, *w, whole, target, nullptr, nullptr, 0);
    EXPECT_EQ(single, (CellList{{4, 5}}));
    EXPECT_EQ(target, 2);
    EXPECT_THROW(Expand("nowhere", 0, *w, whole), KeyNotFoundException);
}

TEST_F(BasicDataLogicTest, WholeBoardAreas) {
    WarDataPtr w = Battle();
    const GridCell self{-1, 0};
    // Enemies are listed before the own side. "others" has target 12 = 8 + 4 and so lacks the
    // acting general at (-1, 0); "sides" has 14 and includes it.
    const struct {
        const char* id;
        CellList cells;
    } cases[] = {
        {"enemies", {{3, 2}, {4, 2}}},
        {"others", {{3, 2}, {4, 2}, {0, 0}}},  // the acting general left out
        {"sides", {{3, 2}, {4, 2}, {-1, 0}, {0, 0}}},
        {"self", {{-1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        bool whole = false;
        EXPECT_EQ(Expand(c.id, 0, *w, whole, &self), c.cells);
        EXPECT_TRUE(whole);
    }
    bool whole = false;
    EXPECT_EQ(Expand("board", 0, *w, whole).size(), 16u * 12u);
    const BasicDataLogic::WorkGrid occupied = BasicDataLogic::GetBasicGrid(*w, -1);
    // With a grid passed in, the whole-board list shrinks to cells that hold a general; empty
    // cells and the blocked (1, 1) drop out.
    EXPECT_EQ(Expand("board", 0, *w, whole, nullptr, &occupied), (CellList{{-1, 0}, {0, 0}, {3, 2}, {4, 2}}));
    // Without the acting general's cell there is no telling whom to leave out, so the call throws.
    EXPECT_THROW(Expand("others", 0, *w, whole), ArgumentException);

    // The union of ids keeps repeats; a whole-board id is the result alone.
    const CellList two = BasicDataLogic::GetAreaArrList(Parse(R"(["wide","wide"])"), 0, *w, whole, &self, 0);
    EXPECT_EQ(two, (CellList{{1, 0}, {2, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(whole);
    // The cells already gathered from "wide" are dropped, and "cross" after it adds nothing.
    const CellList all =
        BasicDataLogic::GetAreaArrList(Parse(R"(["wide","enemies","cross"])"), 0, *w, whole, &self, 0);
    EXPECT_EQ(all, (CellList{{3, 2}, {4, 2}}));
    EXPECT_TRUE(whole);
}

TEST_F(BasicDataLogicTest, WorkGridsAndAttackGrids) {
    WarDataPtr w = Battle(R"("blockGrid":[{"x":1,"y":1},{"x":30,"y":30}])");
    BasicDataLogic::WorkGrid grid = BasicDataLogic::GetBasicGrid(*w, -1);
    ASSERT_EQ(grid.size(), 16u);
    ASSERT_EQ(grid[0].size(), 12u);
    // Converts a cell to its grid entry. The board runs from -8 to 7 and from -6 to 5, so cell (0,
    // 0) is entry (8, 6).
    auto at = [&w](BasicDataLogic::WorkGrid& g, int x, int y) -> int& { return g[x - w->minX][y - w->minY]; };
    EXPECT_EQ(at(grid, 1, 1), -99999);  // the off-board blocked cell is skipped
    // An occupied cell packs the side above the low 16 bits and the general's hash below them: c2
    // is side 1 with hash 1001. g2 is side 0 with hash 1, which leaves just 1, and -1 marks an
    // empty cell.
    EXPECT_EQ(at(grid, 4, 2), 0x10000 + 1001);
    EXPECT_EQ(at(grid, 0, 0), 1);
    EXPECT_EQ(at(grid, 2, 2), -1);

    // An offset list around the general at work-grid entry (8, 6) = cell (0, 0); blocked cells stay.
    BasicDataLogic::WorkGrid att = BasicDataLogic::GetSelGrid(*w, -1);
    ASSERT_EQ(att.size(), 16u);
    ASSERT_EQ(att[0].size(), 12u);
    // From cell (0, 0) the offset (-9, 0) falls left of the first column, -8, and has to be
    // skipped, not written outside the grid. A marked cell stores the entry it is reached from, x
    // above the low 16 bits and y below: 8 * 0x10000 + 6.
    BasicDataLogic::SetAttArea(*w, att, CellList{{1, 0}, {1, 1}, {-9, 0}}, 8, 6, false, false, -1, -1);
    EXPECT_EQ(at(att, 1, 0), 8 * 0x10000 + 6);
    EXPECT_EQ(at(att, 1, 1), -99999);
    // A whole-board list marks the enemy's very cell.
    bool whole = false;
    const GridCell self{0, 0};
    w->teamList[1]->genList[0]->XY = GridCell{2, -3};
    const CellList enemies = Expand("enemies", 0, *w, whole, &self);
    BasicDataLogic::SetAttArea(*w, att, enemies, 8, 6, false, true, -1, -1);
    EXPECT_EQ(at(att, 2, -3), 8 * 0x10000 + 6);

    // Without a near point the first source stays unless forced; with one the closest wins.
    const CellList right{{1, 0}};
    // Entry (10, 6) is cell (2, 0), so the offset (-1, 0) also lands on (1, 0) and competes with
    // the mark set from (8, 6).
    BasicDataLogic::SetAttArea(*w, att, CellList{{-1, 0}}, 10, 6, false, false, -1, -1);
    EXPECT_EQ(at(att, 1, 0), 8 * 0x10000 + 6);
    BasicDataLogic::SetAttArea(*w, att, CellList{{-1, 0}}, 10, 6, true, false, -1, -1);
    EXPECT_EQ(at(att, 1, 0), 10 * 0x10000 + 6);
    BasicDataLogic::SetAttArea(*w, att, right, 8, 6, false, false, 8, 7);  // (8, 6) is closer to (8, 7)
    EXPECT_EQ(at(att, 1, 0), 8 * 0x10000 + 6);
    // The order is swapped here: the nearer source (8, 6) is already stored, and the farther (10,
    // 6) must not replace it.
    BasicDataLogic::SetAttArea(*w, att, CellList{{-1, 0}}, 10, 6, false, false, 8, 7);
    EXPECT_EQ(at(att, 1, 0), 8 * 0x10000 + 6);

    // x = 8 is one past the last column, 7. A general off the board throws, while a blocked cell
    // off the board is skipped.
    w->teamList[0]->genList[0]->XY = GridCell{8, 0};
    EXPECT_THROW(BasicDataLogic::GetBasicGrid(*w, -1), ArgumentOutOfRangeException);
}

TEST_F(BasicDataLogicTest, Facings) {
    // Facing 0 looks towards larger x, 1 towards smaller y, 2 towards smaller x and 3 towards
    // larger y. The longer axis decides. On a tie the y axis wins, so (1, 1) gives 3 and (1, -1)
    // gives 1, and (0, 0) ends up as 1. With false as first argument the facing is 0 in each case.
    const struct {
        GridCell xy;
        int facing;
    } cases[] = {{{0, 0}, 1}, {{2, 1}, 0}, {{-2, 1}, 2}, {{1, 1}, 3}, {{1, -1}, 1}, {{-1, 3}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xy.x << "," << c.xy.y);
        EXPECT_EQ(BasicDataLogic::GetDirection(true, c.xy), c.facing);
        EXPECT_EQ(BasicDataLogic::GetDirection(false, c.xy), 0);
    }
    // gridXNum and gridYNum count half the board, so 3 gives six columns and six rows.
    WarDataPtr w =
        WarData::GetWarData(Parse(StageText(SideText("A", ""), R"("gridXNum":3,"gridYNum":3)")), false);
    // x -3..2, y -3..2: the cell (-1, -1) is at equal distance 2 from the left and bottom edges.
    EXPECT_EQ(BasicDataLogic::GetInitToward(*w, GridCell{-1, -1}), 0);
    // A general looks away from its nearest edge into the board: from the right edge towards
    // smaller x, from the bottom towards larger y, from the top towards smaller y.
    EXPECT_EQ(BasicDataLogic::GetInitToward(*w, GridCell{2, 0}), 2);
    EXPECT_EQ(BasicDataLogic::GetInitToward(*w, GridCell{0, -3}), 3);
    EXPECT_EQ(BasicDataLogic::GetInitToward(*w, GridCell{0, 2}), 1);
}

TEST_F(BasicDataLogicTest, PlacementOnACrowdedBoard) {
    WarDataPtr w = Battle();
    EXPECT_EQ(BasicDataLogic::GetCoincideXY(2, 2, *w, false), (GridCell{2, 2}));
    // c1 stands on (3, 2) and c2 on (4, 2), so both the wanted cell and its right neighbour are
    // out.
    EXPECT_EQ(BasicDataLogic::GetCoincideXY(3, 2, *w, false), (GridCell{3, 3}));  // (4, 2) is taken
    EXPECT_EQ(BasicDataLogic::GetCoincideXY(1, 1, *w, false), (GridCell{2, 1}));  // (1, 1) blocked
    w->teamList[0]->genList[0]->XY = GridCell{-5, -5};                            // the entrance cell is free
    EXPECT_EQ(BasicDataLogic::GetCoincideXY(-1, 0, *w, false), (GridCell{-1, 0}));
    // With true the wanted cell itself is refused even when free, which makes the general step
    // aside.
    EXPECT_EQ(BasicDataLogic::GetCoincideXY(-1, 0, *w, true), (GridCell{-1, 1}));  // (0, 0) is taken
    EXPECT_EQ(BasicDataLogic::GetXYGenNum(3, 2, *w), 1);

    // A 6 x 6 board whose corner 3 x 3 is blocked: the search goes on past two cells, onto the board.
    std::string blocked;
    for (int x = -3; x <= -1; ++x) {
        for (int y = -3; y <= -1; ++y)
            blocked += (blocked.empty() ? "" : ",") + std::string(R"({"x":)") + std::to_string(x) +
                       R"(,"y":)" + std::to_string(y) + "}";
    }
    const std::string small = R"("gridXNum":3,"gridYNum":3,"blockGrid":[)" + blocked + "]";
    WarDataPtr corner = WarData::GetWarData(Parse(StageText(SideText("A", ""), small)), false);
    // (0, -3) is free and just as near as (-3, 0), so this also pins down which of two equal cells
    // is chosen.
    EXPECT_EQ(BasicDataLogic::GetCoincideXY(-3, -3, *corner, false), (GridCell{-3, 0}));

    // Every cell blocked: refused, never a cell off the board or a taken one.
    blocked.clear();
    for (int x = -3; x <= 2; ++x) {
        for (int y = -3; y <= 2; ++y)
            blocked += (blocked.empty() ? "" : ",") + std::string(R"({"x":)") + std::to_string(x) +
                       R"(,"y":)" + std::to_string(y) + "}";
    }
    const std::string full = R"("gridXNum":3,"gridYNum":3,"blockGrid":[)" + blocked + "]";
    WarDataPtr none = WarData::GetWarData(
        Parse(StageText(SideText("A", "") + "," + SideText("B", GenText("c1", R"("XY":[0,0])")), full)),
        false);
    EXPECT_EQ(BasicDataLogic::GetCoincideXY(0, 0, *none, false), std::nullopt);
    // With no cell to move to, the general keeps its own, and the failure shows up only as a
    // logged error.
    BasicDataLogic::EntranceDoneCase(*none);
    EXPECT_EQ(none->teamList[1]->genList[0]->XY, (GridCell{0, 0}));
    EXPECT_EQ(logs.Count(platform::LogType::Error, "no free cell for c1"), 1);
}

TEST_F(BasicDataLogicTest, EndOfDeployment) {
    WarDataPtr w = Battle();
    // Both opponents on one cell; the first moves aside, the second keeps it.
    w->teamList[1]->genList[1]->XY = GridCell{3, 2};
    std::vector<std::pair<std::string, GridCell>> moved;
    BattleServices::setGenPos.Install([&moved](GenData& g, int x, int y) {
        moved.emplace_back(g.id, GridCell{x, y});
    });
    platform::SceneObject* shown = platform::SceneObject::Create("c2");
    // Only c2 gets a scene object. setGenPos is called for generals that have one, so c1 changes
    // its cell without a call.
    w->teamList[1]->genList[1]->itemObj = shown->Handle();

    // The cells go to side 0 in list order: g1 takes the first, g2 the second, and the third is
    // left over. Side 1 is then spread out: c1 sees c2 on (3, 2) and moves to (4, 2), after which
    // c2 finds the cell its own.
    BasicDataLogic::EntranceDone(Parse(R"({"XYData":[[-2,-2],[-3,-2],[-4,-2]]})"), *w);
    EXPECT_EQ(w->teamList[0]->genList[0]->XY, (GridCell{-2, -2}));
    EXPECT_EQ(w->teamList[0]->genList[1]->XY, (GridCell{-3, -2}));
    EXPECT_EQ(w->teamList[1]->genList[0]->XY, (GridCell{4, 2}));
    EXPECT_EQ(w->teamList[1]->genList[1]->XY, (GridCell{3, 2}));
    EXPECT_EQ(moved,
              (std::vector<std::pair<std::string, GridCell>>{{"c2", {3, 2}}}));  // only it has an object
    EXPECT_EQ(w->isEntrance, 1);
}

// An entrance list that cannot be read leaves each opponent on its own cell, logged, instead of
// ending the deployment.
TEST_F(BasicDataLogicTest, EndOfDeploymentWithUnreadableEntranceCells) {
    const struct {
        const char* name;
        const char* grid;
    } cases[] = {
        {"text x", R"([{"x":"a","y":0}])"},
        {"null x", R"([{"x":null,"y":0}])"},
        {"no x", R"([{"y":0}])"},
        {"not a cell", R"([7])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count below is per case, so errors logged by the case before must go.
        logs.Clear();
        WarDataPtr w = Battle(std::string(R"("entranceGrid":)") + c.grid);
        w->teamList[1]->genList[1]->XY = GridCell{3, 2};
        ASSERT_NO_THROW(BasicDataLogic::EntranceDoneCase(*w));
        EXPECT_EQ(w->teamList[1]->genList[0]->XY, (GridCell{3, 2}));
        EXPECT_EQ(w->teamList[1]->genList[1]->XY, (GridCell{3, 2}));
        // Two errors, one per opponent: a failure on the first does not stop the second from being
        // handled.
        EXPECT_EQ(logs.Count(platform::LogType::Error, "EntranceDoneCase: entrance cells unreadable"), 2);
    }
}

TEST_F(BasicDataLogicTest, GeneralLookupsAndNewHashes) {
    WarDataPtr w = Battle();
    w->teamList[1]->doctor = GenData::GetGen(Gen("c3"), 1, 1, 1, 1, 1, 1);
    // Hashes start at the side number times 1000, so 1001 is the second general of side 1.
    const GenDataPtr byHash = BasicDataLogic::GetGenData(1001, *w);
    ASSERT_TRUE(byHash);
    EXPECT_EQ(byHash->id, "c2");
    const GenDataPtr atCell = BasicDataLogic::GetGenData(0, 0, *w);
    ASSERT_TRUE(atCell);
    EXPECT_EQ(atCell->id, "g2");
    // The same overload that takes a cell treats 99999 as a marker for the doctor, with the second
    // number as the side. A side that does not exist gives null, as does a cell with nobody on it.
    const GenDataPtr doctor = BasicDataLogic::GetGenData(99999, 1, *w);
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->id, "c3");
    EXPECT_EQ(BasicDataLogic::GetGenData(99998, 1, *w), nullptr);
    EXPECT_EQ(BasicDataLogic::GetGenData(99999, 5, *w), nullptr);
    EXPECT_EQ(BasicDataLogic::GetGenData(5, 5, *w), nullptr);

    EXPECT_EQ(BasicDataLogic::GetNewHash(*w, 1), 1002);
    // Fallen generals count too. With 1007 among them the next hash is 1008, so the hash of a dead
    // general is not handed out again.
    w->teamList[1]->dieGenList.push_back(GenData::GetGen(Gen("c3", R"("XY":[5,5])"), 1, 1, 1, 1, 1, 1));
    w->teamList[1]->dieGenList.back()->hash = 1007;
    EXPECT_EQ(BasicDataLogic::GetNewHash(*w, 1), 1008);
    w->teamList[1]->genList.clear();
    w->teamList[1]->dieGenList.clear();
    // With nobody left, living or dead, numbering starts again at side x 1000.
    EXPECT_EQ(BasicDataLogic::GetNewHash(*w, 1), 1000);
    EXPECT_THROW(BasicDataLogic::GetNewHash(*w, 2), ArgumentOutOfRangeException);
}

TEST_F(BasicDataLogicTest, VipValuesAndCamera) {
    // At VIP level 0 the lists give their first entries: 3 recruits, a limit of 7 and a time scale
    // of 0.5. A "vip_SmartAI" of 0 is met by level 0, so the feature is on.
    GameCFG::SetConfigForTests("basic",
                               Parse(R"({"gen":{"gen_up_exp":[1]},"public":{"vip_SmartAI":0,)"
                                     R"("vip_CityMoveTimeScale":[0.5,0.25],"vip_CopperRecruit":[3,4],)"
                                     R"("vip_CopperNumLimit":[7]}})"));
    EXPECT_EQ(BasicDataLogic::GetVIPLv(), 0);
    EXPECT_FLOAT_EQ(BasicDataLogic::GetCityMoveTimeBasic(), 0.04f);
    EXPECT_EQ(BasicDataLogic::GetCopperRecruitLimit(), 3);
    EXPECT_EQ(BasicDataLogic::GetCopperNumLimit(), 7);
    EXPECT_TRUE(BasicDataLogic::GetIsSamrtAI());

    // At 100 dots per centimetre a height of 1200 is 12 cm, above the 10.8 cm reference, and the
    // scale stops at 1. A height of 540 is 5.4 cm and gives 0.5.
    UiConfig::measuredDpc = 100;
    TezSceneBase::screenWidth = 2000;
    TezSceneBase::screenHeight = 1200;
    EXPECT_FLOAT_EQ(BasicDataLogic::GetHorizontalCamNearScale(), 1);
    TezSceneBase::screenHeight = 540;
    EXPECT_FLOAT_EQ(BasicDataLogic::GetHorizontalCamNearScale(), 5.4f / 10.8f);
    EXPECT_EQ(logs.Count(platform::LogType::Log, "横版，摄像机距离推进0.54"), 1);
}

TEST_F(BasicDataLogicTest, TableCache) {
    BasicDataLogic::InitCFG(false);
    EXPECT_FALSE(BasicDataLogic::areaCfg.IsNull());
    EXPECT_TRUE(BasicDataLogic::skillShop.IsNull());  // the skill-shop table may be missing
    const auto table = [](const std::string& skills) {
        return Parse(R"({"skillObj":)" + skills +
                     R"(,"areaObj":{},"effectObj":{"e":{}},"effectiveObj":{},"effectivePointObj":{},)"
                     R"("aniObj":{},"summonObj":{}})");
    };
    GameCFG::SetConfigForTests("warChessSkill", table(R"({"x":{}})"));
    BasicDataLogic::InitCFG(false);
    EXPECT_TRUE(BasicDataLogic::skillCfg.ContainsKey("own1"));  // kept until forced
    BasicDataLogic::InitCFG(true);
    EXPECT_TRUE(BasicDataLogic::skillCfg.ContainsKey("x"));
    EXPECT_TRUE(BasicDataLogic::effectCfg.ContainsKey("e"));

    // A table without one of its parts does not load: the lookup names the part, and the cache
    // keeps what it held, so no battle runs with skills that find no area or effect.
    for (const char* part :
         {"skillObj", "areaObj", "effectObj", "effectiveObj", "effectivePointObj", "aniObj", "summonObj"}) {
        SCOPED_TRACE(part);
        // Parsed anew in each pass, because Remove changes the table in place and would otherwise
        // take away one more part each time. The skill "y" must not reach the cache, which still
        // holds "x".
        JsonData partial = table(R"({"y":{}})");
        partial.Remove(part);
        GameCFG::SetConfigForTests("warChessSkill", partial);
        // Caught by hand because the message matters: it has to name the part that is absent.
        try {
            BasicDataLogic::InitCFG(true);
            ADD_FAILURE() << "a table without its part loaded";
        } catch (const KeyNotFoundException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The given key '" + std::string(part) + "' was not present in the dictionary.");
        }
        EXPECT_TRUE(BasicDataLogic::skillCfg.ContainsKey("x"));
        EXPECT_TRUE(BasicDataLogic::effectCfg.ContainsKey("e"));
        EXPECT_TRUE(BasicDataLogic::warChessSkill.IsNull());  // tried again on the next lookup
    }

    // Unlike a table with a part left out, a null table does not throw even when the reload is
    // forced.
    GameCFG::SetConfigForTests("warChessSkill", JsonData(nullptr));
    BasicDataLogic::InitCFG(true);
    EXPECT_TRUE(BasicDataLogic::skillCfg.ContainsKey("x"));  // no table: the parts stay
}

}  // namespace
}  // namespace tez::test
