/*
 * Checks GenCondition against a small table of generals and texts that the fixture loads anew for
 * each test. Rules find a general's camp, quality and kind by its id in that table, so teams are
 * plain id lists and the expected indexes and messages follow from the table's rows. Most tests
 * run a list of named cases through one method; the mark test passes GenData records instead, and
 * the last one covers the JSON form. The ids "k1" and "d1" are passed as king sign and doctor
 * wherever a case depends on them.
 */
#include "battle/engine/GenCondition.h"

#include <gtest/gtest.h>

#include "app/GameInfoBase.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"

namespace tez {
namespace {

using platform::LogType;
using Ids = std::vector<std::string>;

// The cases lean on these rows: camp 1 is g1, g2 and g4, camp 2 among the five is g3 alone, and g5
// is the one with gender 1 and adaptIndex 3. Changing a value here shifts expected indexes in
// several tests.
constexpr std::string_view kGenerals = R"({
  "g1":{"xing":"关","ming":"羽","camp":1,"quality":5,"adaptIndex":0,"roleType":0,"gender":0},
  "g2":{"xing":"张","ming":"飞","camp":1,"quality":4,"adaptIndex":1,"roleType":0,"gender":0},
  "g3":{"xing":"曹","ming":"操","camp":2,"quality":5,"adaptIndex":0,"roleType":1,"gender":0},
  "g4":{"xing":"刘","ming":"备","camp":1,"quality":5,"adaptIndex":2,"roleType":1,"gender":0},
  "g5":{"xing":"貂","ming":"蝉","camp":3,"quality":4,"adaptIndex":3,"roleType":1,"gender":1},
  "k1":{"xing":"孙","ming":"权","camp":2,"quality":3},
  "d1":{"xing":"华","ming":"佗","camp":3,"quality":3}
})";

// The "Tip" entries serve the preview and those without it the team check, so the wording (最多…人
// against 至多…名) shows which set a method took. Just the values that the tests spell out have a
// text; a case with another camp or quality needs its entry added.
constexpr std::string_view kTexts = R"({
  "text_rp_color":"<c=[p0]>[p1]</c>",
  "fightGenCaseNumMin":"至少[genNum]人","fightGenCaseNumMax":"最多[genNum]人",
  "fightGenCaseEx":"不可上阵：","fightGenCaseIn":"必须上阵：",
  "fightGenCaseNumMinTip":"至少[genNum]名","fightGenCaseNumMaxTip":"至多[genNum]名",
  "fightGenCaseNumMidTip":"[genNum]名","jiang":"武将",
  "camp1":"蜀","camp2":"魏","quality5":"橙色","gender1":"女","adaptIndexM0":"骑","roleTypeM1":"文"
})";

class GenConditionTest : public test::BattleTest {
  protected:
    // The tables are reached through static calls, so they are reset on both sides of a test:
    // nothing loaded elsewhere is met here, and these rows do not stay for later tests.
    void SetUp() override {
        BattleTest::SetUp();
        ResetTexts();
        GameCFG::SetConfigForTests("genCon", Parse(kGenerals));
        GameCFG::SetConfigForTests("language", Parse(kTexts));
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    }
    void TearDown() override {
        ResetTexts();
        BattleTest::TearDown();
    }
    static void ResetTexts() {
        GenCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        Rep::ResetForTests();
    }
    // Both rule lists are strings and both limits ints, so swapped arguments still compile:
    // included comes before excluded, minimum before maximum.
    static GenCondition Cond(const std::string& included, const std::string& excluded, int minNum,
                             int maxNum) {
        GenCondition c;
        c.includedGenList = included;
        c.excludedGenList = excluded;
        c.minNum = minNum;
        c.maxNum = maxNum;
        return c;
    }
};

// Index i holds general g(i+1), so an expected {4, 3} means g5, then g4.
const Ids kFive = {"g1", "g2", "g3", "g4", "g5"};

TEST_F(GenConditionTest, GeneralsToMark) {
    struct Case {
        const char* name;
        const char* included;
        const char* excluded;
        int maxNum;
        Ids team;
        std::vector<int> expected;
    };
    // Expected indexes stand in marking order: excluded generals from the front, then the surplus
    // from the back. A maxNum of 0 sets no limit. With "x_c2,x_q9" and room for 3, g3 takes one
    // place and the unmet q9 holds another, so one of g1, g2, g4 and g5 stays and 4, 3, 1 are
    // marked.
    const Case cases[] = {
        {"too many, no rules: the last ones", "", "", 3, kFive, {4, 3}},
        {"one included rule met by the first", "g1", "", 3, kFive, {4, 3}},
        {"reserved generals are kept", "x_c1,x_g1", "", 3, kFive, {3, 2}},
        {"room kept for an included rule nobody meets yet", "x_c2,x_q9", "", 3, kFive, {4, 3, 1}},
        {"every general meeting an excluded rule", "", "x_c1", 0, kFive, {0, 1, 3}},
        {"an excluded king sign marks nobody", "", "k1", 0, kFive, {}},
        {"an included doctor reserves nobody", "d1", "", 2, {"g1", "g2", "g3"}, {2}},
        {"excluded first, then the count", "", "g2", 2, {"g1", "g2", "g3", "g4"}, {1, 3}},
        {"blank slots do not count", "", "", 1, {"g1", "", "g3"}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call blanks entries of the list it is given, so it gets a copy of the case's team.
        Ids team = c.team;
        EXPECT_EQ(Cond(c.included, c.excluded, 0, c.maxNum).GetDisGenList(team, "k1", "d1"), c.expected);
    }
}

TEST_F(GenConditionTest, TeamCheck) {
    struct Case {
        const char* name;
        const char* included;
        const char* excluded;
        int minNum;
        int maxNum;
        Ids team;
        std::optional<std::string> message;
    };
    // An included rule uses up the general that meets it: for "x_c1,x_c1" g1 meets the first and
    // g3, of camp 2, cannot meet the second. A blank slot counts towards the minimum here, though
    // it takes no room in GetDisGenList.
    const Case cases[] = {
        {"all rules met", "g1,x_c2", "x_g1", 1, 3, {"g1", "g3"}, std::nullopt},
        {"too few", "", "", 3, 0, {"g1", "g2"}, "至少3人"},
        {"blank slots count", "", "", 2, 0, {"g1", ""}, std::nullopt},
        {"too many", "", "", 0, 1, {"g1", "g2"}, "最多1人"},
        {"excluded king sign", "", "g9,k1", 0, 0, {"g1"}, "不可上阵：<c=ffd02e>孙权</c>"},
        {"excluded kind", "", "x_c2", 0, 0, {"g1", "g3"}, "不可上阵：魏武将"},
        {"included doctor", "d1", "", 0, 0, {"g1"}, std::nullopt},
        {"one general for two equal rules", "g1,g1", "", 0, 0, {"g1", "g2"}, "必须上阵：<c=ff3d2e>关羽</c>"},
        {"two generals for two equal rules", "g1,g1", "", 0, 0, {"g1", "g1"}, std::nullopt},
        {"label and two conditions", "lbl_c1_q5", "", 0, 0, {"g2", "g4"}, std::nullopt},
        {"each rule its own general", "x_c1,x_c1", "", 0, 0, {"g1", "g3"}, "必须上阵：蜀武将"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A leftover text proves that success clears the message.
        std::optional<std::string> info = "stale";
        const bool ok =
            Cond(c.included, c.excluded, c.minNum, c.maxNum).CaseGenCondition(c.team, info, "k1", "d1");
        EXPECT_EQ(ok, !c.message.has_value());
        EXPECT_EQ(info, c.message);
    }
}

TEST_F(GenConditionTest, ConditionParts) {
    struct Case {
        const char* rule;
        const char* gen;
        bool met;
    };
    const Case cases[] = {
        {"lbl_c1_q5", "g1", true},  {"lbl_c1_q5", "g4", true},    {"lbl_c1_q5", "g2", false},
        {"lbl_c1_q5", "g3", false}, {"any_a3_r1_g1", "g5", true}, {"any_a3_r1_g1", "g4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + c.gen);
        Ids team = {c.gen};
        // Neither outcome gives 7, so the check below shows that index is written on a match and
        // on a miss.
        int index = 7;
        EXPECT_EQ(GenCondition::CaseGenList(team, c.rule, true, index, "", ""), c.met);
        EXPECT_EQ(index, c.met ? 0 : -1);
        EXPECT_EQ(team[0].empty(), c.met);
    }
    EXPECT_EQ(logs.Count(LogType::Error), 0);

    // A part this table cannot read is logged and counts as met.
    for (const char* rule : {"lbl_z1", "lbl_c", "lbl_cx_q5"}) {
        // The three rules have an unknown letter, a missing value and a value that is no number.
        // The log is cleared for each, so the count of 1 belongs to that rule alone.
        SCOPED_TRACE(rule);
        logs.Clear();
        Ids team = {"g1"};
        int index = -1;
        EXPECT_TRUE(GenCondition::CaseGenList(team, rule, false, index, "", ""));
        EXPECT_EQ(logs.Count(LogType::Error, std::string("出现奇怪的判定条件了，请检查：") + rule), 1);
    }
    // A support unit's id is met by any team with an entry, not by an empty one.
    Ids empty = {"", ""};
    int index = 3;
    EXPECT_FALSE(GenCondition::CaseGenList(empty, "k1", true, index, "k1", "d1"));
    Ids one = {"", "g2"};
    // Although remove is true, nothing is blanked: the support unit has no slot in the team, hence
    // index -1.
    EXPECT_TRUE(GenCondition::CaseGenList(one, "k1", true, index, "k1", "d1"));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(one, (Ids{"", "g2"}));
}

TEST_F(GenConditionTest, MarksGenerals) {
    std::vector<GenDataPtr> gens;
    for (const std::string& id : kFive) {
        auto g = std::make_shared<GenData>();
        g->id = id;
        gens.push_back(g);
    }
    gens[0]->chk_result = 1;  // already kept out: not counted
    // Bit 3 gives the value 8. Were g1 counted, four generals would compete for two places and g4
    // would be marked too.
    Cond("", "x_c2", 0, 2).GenDisGenList(gens, "k1", "d1", 3);
    std::vector<int> states;
    for (const auto& g : gens) states.push_back(g->chk_result);
    // g3 for the rule; then of g2, g4, g5 only two may stay.
    EXPECT_EQ(states, (std::vector<int>{1, 0, 8, 0, 8}));
}

TEST_F(GenConditionTest, PreviewTexts) {
    EXPECT_EQ(GenCondition::GetSingleGenRuleInfo(""), "");
    EXPECT_EQ(GenCondition::GetSingleGenRuleInfo("g1"), "<c=ff3d2e>关羽</c>");
    EXPECT_EQ(GenCondition::GetSingleGenRuleInfo("lbl_c1_q5"), "蜀橙色武将");
    EXPECT_EQ(GenCondition::GetSingleGenRuleInfo("lbl_g1_a0_r1"), "女骑文武将");
    // The unreadable part is logged and left out while the rest keeps its text; with no readable
    // part left, even the closing 武将 is dropped.
    EXPECT_EQ(GenCondition::GetSingleGenRuleInfo("lbl_z1_c2"), "魏武将");
    EXPECT_EQ(logs.Count(LogType::Error, "出现奇怪的判定条件了，请检查：lbl_z1_c2"), 1);
    EXPECT_EQ(GenCondition::GetSingleGenRuleInfo("lbl_z1"), "");

    EXPECT_EQ(GenCondition::GetGenRuleInfo(""), "");
    // Repeats are merged by their text, not by the rule: lbl_c1_q5 and x_c1_q5 differ in label yet
    // count as ×2. Empty rules add nothing.
    EXPECT_EQ(GenCondition::GetGenRuleInfo("g1,lbl_c1_q5,g1,x_c1_q5,,"),
              "<c=ff3d2e>关羽</c>×2、蜀橙色武将×2");

    struct Case {
        int minNum;
        int maxNum;
        const char* included;
        const char* text;
        bool otherIn;
    };
    // A limit of 0 is not mentioned, and equal limits give a single number.
    const Case cases[] = {
        {0, 0, "", "", false},
        {0, 3, "", "至多3名", false},
        {2, 0, "", "至少2名", false},
        {2, 2, "", "2名", false},
        {1, 4, "x_c2", "1-4名必须上阵：魏武将", true},
        {0, 0, "g1,g1", "必须上阵：<c=ff3d2e>关羽</c>×2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected value, so a call that leaves it unwritten fails.
        bool otherIn = !c.otherIn;
        EXPECT_EQ(Cond(c.included, "", c.minNum, c.maxNum).GetIncludedGenListMark(otherIn), c.text);
        EXPECT_EQ(otherIn, c.otherIn);
    }
    EXPECT_EQ(Cond("", "", 0, 0).GetExcludedGenListMark(), "");
    EXPECT_EQ(Cond("", "x_c1,g3", 0, 0).GetExcludedGenListMark(), "不可上阵：蜀武将、<c=ff3d2e>曹操</c>");
}

TEST_F(GenConditionTest, JsonForm) {
    const GenCondition c = Cond("g1,x_c1", "g2", 1, 4);
    // Compared as text, so the order of the keys is fixed as well.
    EXPECT_EQ(GenCondition::ToJson(c).value(),
              R"({"includedGenList":"g1,x_c1","excludedGenList":"g2","minNum":1,"maxNum":4})");
    EXPECT_EQ(GenCondition::FromJson(Parse(*GenCondition::ToJson(c))), c);
    // Missing keys keep the defaults of a new record.
    EXPECT_EQ(GenCondition::FromJson(Parse(R"({"maxNum":2})")), Cond("", "", 0, 2));
    EXPECT_FALSE(GenCondition::ToJson(std::nullopt).has_value());
}

}  // namespace
}  // namespace tez
