/*
 * Feeds replay records to BattleReport::Lines and compares the whole report, line by line. The
 * fixture fills the general and skill tables with a few entries, wraps each case's records in one
 * fixed replay and resets the tables afterwards, since they are static state shared by every test
 * in the process. Expected names therefore rest on those tables, and sides, hashes and start cells
 * on the fixed replay, so a change to either reaches many cases at once.
 */
#include "main/BattleReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// Two sides: 刘备 (hash 0, still to be placed) and 关羽 (hash 1) against 夏侯惇 (hash 1000, at
// (3, 0)) and an id the general table does not know (hash 1001, at (3, 1)). The records in the
// cases are copied from engine results.
class BattleReportTest : public ::testing::Test {
  protected:
    // The resets come first, so that entries left by another test in the same process cannot show
    // up in these lines. The tables must be filled before Lines is called, because it looks names
    // up in them rather than in the replay.
    void SetUp() override {
        GameCFG::ResetForTests();
        GenCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        // A shown name is xing and ming joined: 夏侯 and 惇 give 夏侯惇. c_unknown has no entry, and the
        // cases expect its bare id.
        GameCFG::SetConfigForTests("genCon", Parse(R"({
            "g_liubei": {"xing": "刘", "ming": "备", "quality": 4},
            "g_guanyu": {"xing": "关", "ming": "羽", "quality": 4},
            "g_xiahoudun": {"xing": "夏侯", "ming": "惇", "quality": 3}})"));
        // Buffs share this table with skills: the buff_stun entry is what lets a buffIDArr change
        // read "gains 眩晕".
        GameCFG::SetConfigForTests("warChessSkill", Parse(R"({"skillObj": {
            "PuGong": {"name": "骑兵冲击", "type": 0},
            "sk_wusheng": {"name": "武圣", "type": 0},
            "guard": {"name": "坚守", "type": 1},
            "buff_stun": {"name": "眩晕", "type": 3}}})"));
    }
    // GoogleTest runs this after a failed expectation too, so the entries set above do not reach
    // the next test.
    void TearDown() override {
        GameCFG::ResetForTests();
        GenCFG::ResetForTests();
        LanguageCFG::ResetForTests();
    }

    static JsonData Parse(const std::string& text) { return TezJson::JsonMapper::ToObject(text); }

    // Takes the records as comma-separated JSON without the enclosing brackets and puts them
    // inside actionList. An empty text still gives a valid replay, with no actions.
    static std::string Replay(const std::string& actions) {
        // Skill records point at a general by hash, moves by side and index, so both the hashes
        // and the list order matter to the cases. Neither 刘备's -999 pair nor 关羽's absent XY counts
        // as a start place, which is why only 曹军 gets a "starts" line. kingSign repeats 夏侯惇's id
        // under another hash and must not be listed as a further general.
        return R"({"userTeamIndex": 0, "nowRound": 0, "nowRoundStep": 0, "teamList": [
            {"teamName": "刘备军", "genList": [{"id": "g_liubei", "hash": 0, "XY": [-999, -999]}, {"id": "g_guanyu", "hash": 1}]},
            {"teamName": "曹军", "genList": [{"id": "g_xiahoudun", "hash": 1000, "XY": [3, 0]},
                                            {"id": "c_unknown", "hash": 1001, "XY": [3, 1]}],
             "kingSign": {"id": "g_xiahoudun", "hash": 998}}],
            "actionList": [)" +
               actions + "]}";
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans the table
    // resets as well as the test body.
    LogCapture logs;
};

// An attack as the engine writes it: the opening records in one result, the hit in the next.
const char* kAttack = R"(
    {"t": "skill", "nowRound": 0, "skillGridList": [{"x": 2, "y": 0, "runList": [
        {"mode": 3, "key": "PuGong", "x": 2, "y": 0, "hash": 0, "attX": 3, "attY": 0},
        {"mode": 0, "key": "PuGong", "x": 2, "y": 0, "hash": 0, "attX": 3, "attY": 0},
        {"mode": 2, "key": "skillRunRound", "i": 100.0, "x": 2, "y": 0, "hash": 0, "val": 0.0, "valRaw": -100.0, "index": 0},
        {"mode": 15, "key": "PuGong", "x": 2, "y": 0, "hash": 0},
        {"mode": 8, "key": "", "x": 2, "y": 0, "hash": 0},
        {"mode": 15, "key": "PuGong", "x": 3, "y": 0, "hash": 1000}]}]},
    {"t": "skill", "nowRound": 0, "skillGridList": [{"x": 3, "y": 0, "runList": [
        {"mode": 3, "key": "PuGong", "x": 3, "y": 0, "hash": 1000, "attX": 2, "attY": 0},
        {"mode": 0, "key": "att", "x": 2, "y": 0, "hash": 0, "attX": 3, "attY": 0},
        {"mode": 0, "key": "be_att", "x": 3, "y": 0, "hash": 1000, "attX": 3, "attY": 0},
        {"mode": 9, "key": "", "x": 3, "y": 0, "hash": 1000},
        {"mode": 1, "key": "life", "i": -43.0, "x": 3, "y": 0, "hash": 1000, "val": 157.0, "valRaw": 200.0},
        {"mode": 1, "key": "lifeBK", "i": 21.0, "x": 3, "y": 0, "hash": 1000, "val": 21.0, "valRaw": 0.0},
        {"mode": 10, "key": "", "x": 3, "y": 0, "hash": 1000}]},
        {"x": 2, "y": 0, "runList": [{"mode": 16, "key": "PuGong", "x": 2, "y": 0, "hash": 0}]}]})";

// Lines has to carry state from one record to the next. A skill use opened in one result can get
// its hits in the following one, yet makes a single line; a death recorded inside a use is told
// after that line. A round's banner waits until something happens in the step: in the passive case
// the last round record is followed directly by gameOver, so "Round 2" is not announced.
TEST_F(BattleReportTest, LinesFollowTheActionList) {
    // Records count rounds from 0 and the text from 1. The end line goes by round records: a skill
    // with nowRound 2 alone still ends in "round 1 (0 rounds played)". Its winner comes from the
    // index: 1 is the first side, -1 the second, 0 nobody. With endType 0 the reason depends on
    // who still stands, so "every general fell" needs the losing side empty, and a survivor such
    // as c_unknown gives the stage goal instead.
    struct Case {
        const char* name;
        // A std::string because the first case joins a literal with kAttack. Two character
        // pointers cannot be added, hence the explicit std::string around that literal.
        std::string actions;
        // The full report in order, so an extra line fails as surely as a missing one. That is how
        // records that should stay silent, such as killNum, def0Add or an unknown kind, are
        // checked.
        std::vector<std::string> lines;
    };
    // Amounts are val minus valRaw, as some records have no i: 157 - 200 gives -43. Changes to one
    // target add up at its first hit: c_unknown goes from 50 to 20 to 0, so -50 stands ahead of
    // 夏侯惇. A life gain followed by an equal drop in lifeBK is reserve life: 1008 to 1114 with
    // lifeBK 106 to 0 gives +106, kept apart from the earlier +20. A gain of 10 with lifeBK rising
    // by 5 is plain. Once 夏侯惇 falls, c_unknown moves to index 0 and the joined 关羽 takes index 1.
    const Case cases[] = {
        {"deployment, start, move and an attack over two results",
         std::string(R"({"t": "startGame", "stageID": "s1"},
            {"t": "entranceDone", "XYData": [[-4, -1], [-4, 0]]},
            {"t": "initGame"},
            {"t": "move", "nowRound": 0, "teamIndex": 0, "genIndex": 0, "moveRouteList": [{"x": 2, "y": 0}, {"x": 1, "y": 0}]},)") +
             kAttack,
         {"刘备军 deploys: 刘备 at (-4, -1), 关羽 at (-4, 0)",
          "曹军 starts: 夏侯惇 at (3, 0), c_unknown at (3, 1)", "The battle begins",
          "== Round 1: 刘备军 ==", "刘备 moves to (2, 0)", "刘备 uses 骑兵冲击 on (3, 0): 夏侯惇 -43"}},
        {"an area skill: hits summed per target in order, a death after the use line, the end",
         R"({"t": "skill", "nowRound": 2, "skillGridList": [{"x": 1, "y": 1, "runList": [
              {"mode": 3, "key": "sk_wusheng", "x": 1, "y": 1, "hash": 1, "attX": 2, "attY": 1},
              {"mode": 0, "key": "sk_wusheng", "x": 1, "y": 1, "hash": 1, "attX": 2, "attY": 1}]},
              {"x": 2, "y": 1, "runList": [
              {"mode": 1, "key": "life", "x": 2, "y": 1, "hash": 1001, "val": 20.0, "valRaw": 50.0},
              {"mode": 1, "key": "life", "x": 2, "y": 1, "hash": 1000, "val": 0.0, "valRaw": 12.5},
              {"mode": 1, "key": "life", "x": 2, "y": 1, "hash": 1001, "val": 0.0, "valRaw": 20.0},
              {"mode": 0, "key": "genDie", "x": 2, "y": 1, "hash": 1000, "attX": 0, "attY": 0},
              {"mode": 4, "key": "genDie", "x": 2, "y": 1, "hash": 1000},
              {"mode": 4, "key": "genDie", "x": 2, "y": 1, "hash": 1001}]},
              {"x": 1, "y": 1, "runList": [{"mode": 16, "key": "sk_wusheng", "x": 1, "y": 1, "hash": 1}]}]},
            {"t": "gameOver", "index": 1, "endType": 0})",
         {"关羽 uses 武圣 on (2, 1): c_unknown -50, 夏侯惇 -12.5", "夏侯惇 falls", "c_unknown falls",
          "Battle over in round 1 (0 rounds played): 刘备军 wins (every general of 曹军 fell)"}},
        {"a passive at the start, a buff, a heal outside a use, banners; none for a step the end judgement "
         "cut",
         R"({"t": "initGame"},
            {"t": "skill", "nowRound": 0, "skillGridList": [{"x": 0, "y": 0, "runList": [
              {"mode": 0, "key": "guard", "x": 0, "y": 0, "hash": 0, "attX": 0, "attY": 0},
              {"mode": 1, "key": "def0Add", "i": 0.5, "x": 0, "y": 0, "hash": 0, "val": 0.5, "valRaw": 0.0},
              {"mode": 6, "key": "buffIDArr", "hash": 1000, "val": "buff_stun", "valRaw": "", "index": 0}]}]},
            {"t": "skill", "nowRound": 0, "skillGridList": [{"x": 0, "y": 0, "runList": [
              {"mode": 1, "key": "life", "x": 0, "y": 0, "hash": 1, "val": 90.0, "valRaw": 60.0},
              {"mode": 6, "key": "buffIDArr", "hash": 1000, "val": "", "valRaw": "buff_stun", "index": 0}]}]},
            {"t": "round", "nowRound": 0, "nowRoundStep": 1},
            {"t": "move", "nowRound": 0, "teamIndex": 1, "genIndex": 1, "moveRouteList": []},
            {"t": "round", "nowRound": 1, "nowRoundStep": 0},
            {"t": "gameOver", "index": -1, "endType": 1})",
         {"曹军 starts: 夏侯惇 at (3, 0), c_unknown at (3, 1)", "The battle begins",
          "== Round 1: 刘备军 ==", "刘备: 坚守 takes effect: 夏侯惇 gains 眩晕", "关羽 +30",
          "夏侯惇 loses 眩晕", "== Round 1: 曹军 ==", "c_unknown holds its ground",
          "Battle over in round 1 (1 round played): 曹军 wins (the round limit was reached)"}},
        {"reserve life returned on a kill is told apart from the skill's own life change, in a use and "
         "outside",
         R"({"t": "skill", "nowRound": 0, "skillGridList": [{"x": 1, "y": 0, "runList": [
              {"mode": 3, "key": "sk_wusheng", "x": 0, "y": 0, "hash": 1, "attX": 1, "attY": 0},
              {"mode": 0, "key": "sk_wusheng", "x": 0, "y": 0, "hash": 1, "attX": 1, "attY": 0},
              {"mode": 1, "key": "life", "i": 20.0, "x": 1, "y": 0, "hash": 1, "val": 1008.0, "valRaw": 988.0},
              {"mode": 1, "key": "life", "i": -129.0, "x": 0, "y": 0, "hash": 1000, "val": 0.0, "valRaw": 129.0},
              {"mode": 1, "key": "lifeBK", "i": 64.0, "x": 0, "y": 0, "hash": 1000, "val": 498.0, "valRaw": 434.0},
              {"mode": 1, "key": "killNum", "i": 1.0, "x": 1, "y": 0, "hash": 1, "val": 1.0, "valRaw": 0.0},
              {"mode": 1, "key": "life", "i": 106.0, "x": 1, "y": 0, "hash": 1, "val": 1114.0, "valRaw": 1008.0},
              {"mode": 1, "key": "lifeBK", "i": -106.0, "x": 1, "y": 0, "hash": 1, "val": 0.0, "valRaw": 106.0},
              {"mode": 4, "key": "genDie", "x": 0, "y": 0, "hash": 1000}]},
              {"x": 0, "y": 0, "runList": [{"mode": 16, "key": "sk_wusheng", "x": 0, "y": 0, "hash": 1}]}]},
            {"t": "skill", "nowRound": 0, "skillGridList": [{"x": 0, "y": 0, "runList": [
              {"mode": 1, "key": "life", "x": 0, "y": 0, "hash": 0, "val": 90.0, "valRaw": 60.0},
              {"mode": 1, "key": "lifeBK", "x": 0, "y": 0, "hash": 0, "val": 0.0, "valRaw": 30.0},
              {"mode": 1, "key": "life", "x": 0, "y": 0, "hash": 0, "val": 100.0, "valRaw": 90.0},
              {"mode": 1, "key": "lifeBK", "x": 0, "y": 0, "hash": 0, "val": 5.0, "valRaw": 0.0}]}]})",
         {"关羽 uses 武圣 on (1, 0): 关羽 +20, 夏侯惇 -129, 关羽 +106 (reserve life)", "夏侯惇 falls",
          "刘备 +30 (reserve life)", "刘备 +10"}},
        {"a death shifts the indices of moves; a joined general is named and moves by its index",
         R"({"t": "skill", "nowRound": 0, "skillGridList": [{"x": 3, "y": 0, "runList": [
              {"mode": 4, "key": "genDie", "x": 3, "y": 0, "hash": 1000}]}]},
            {"t": "joinGen", "genList": [{"id": "g_guanyu", "hash": 1002, "flag": 1, "XY": [3, 2]}],
             "stepByStepCreat": 0, "inReplayList": 1},
            {"t": "move", "nowRound": 0, "teamIndex": 1, "genIndex": 0, "moveRouteList": [{"x": 1, "y": 1}]},
            {"t": "move", "nowRound": 0, "teamIndex": 1, "genIndex": 1, "moveRouteList": [{"x": 2, "y": 1}]},
            {"t": "gameOver", "index": 1, "endType": 0})",
         {"夏侯惇 falls", "关羽 joins 曹军 at (3, 2)", "c_unknown moves to (1, 1)", "关羽 moves to (2, 1)",
          "Battle over in round 1 (0 rounds played): 刘备军 wins (a goal of the stage was reached)"}},
        {"numbers of any kind: a change past 32 bits, a cell written with fractions",
         R"({"t": "skill", "nowRound": 0, "skillGridList": [{"x": 0, "y": 0, "runList": [
              {"mode": 1, "key": "life", "x": 0, "y": 0, "hash": 1, "val": 3000000060, "valRaw": 60.0}]}]},
            {"t": "move", "nowRound": 0, "teamIndex": 0, "genIndex": 1, "moveRouteList": [{"x": 1.0, "y": 2.7}]})",
         {"关羽 +3000000000", "关羽 moves to (1, 2)"}},
        {"records of unknown kinds, wrong types and unknown generals",
         R"(5, null, {"t": "fly"}, {"x": 1},
            {"t": "move", "teamIndex": 7, "genIndex": "a", "moveRouteList": {"x": 1}},
            {"t": "entranceDone", "XYData": [[1], "x", [2, 3], [4, 5], [6, 7]]},
            {"t": "skill", "skillGridList": [{"runList": [{"mode": 1, "key": "life", "hash": 4242, "val": "x"},
              {"mode": 4, "hash": 4242}, 3, {"mode": "0"}]}, 9]},
            {"t": "gameOver", "index": 0})",
         {"side 7 general -1 holds its ground", "刘备军 deploys: 刘备 at (2, 3), 关羽 at (4, 5)",
          "#4242 falls", "Battle over in round 1 (0 rounds played): no winner"}},
    };
    // For moves, the first route point is the destination: (2, 0), (1, 0) reads "moves to (2, 0)",
    // and 2.7 is cut to 2. An empty route, or one that is not a list, reads "holds its ground". In
    // the damaged entranceDone, [1] and "x" are passed over without using up a general, so 刘备 gets
    // (2, 3) and 关羽 (4, 5); [6, 7] finds nobody left.
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, which would otherwise point at the same line
        // for every case.
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT, so one failing case does not hide the results of those after
        // it.
        EXPECT_EQ(BattleReport::Lines(Parse(Replay(c.actions))), c.lines);
    }
    // A root that is a list, or null as below, has no replay fields to read and must give an empty
    // report, not an exception.
    EXPECT_TRUE(BattleReport::Lines(Parse("[1, 2]")).empty());
    EXPECT_TRUE(BattleReport::Lines(JsonData(nullptr)).empty());
}

}  // namespace
}  // namespace tez::test
