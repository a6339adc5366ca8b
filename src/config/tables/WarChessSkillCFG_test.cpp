/*
 * Checks the WarChessSkillCFG accessors on known, sparse, oddly typed and unknown skills, then the
 * level label, then an absent table. Later tests install their own tables over the fixture's to
 * reach the defaults.
 */
#include "config/tables/WarChessSkillCFG.h"

#include <gtest/gtest.h>

#include "config/tables/TableAccessorTestFixture.h"

namespace tez {
namespace {

// Loads the skill table for each test, so a test may replace it without affecting the next one.
class WarChessSkillCFGTest : public test::TableAccessorTest {
  protected:
    WarChessSkillCFGTest() { Load("skills.json"); }
};

TEST_F(WarChessSkillCFGTest, SkillFieldsAndDefaults) {
    struct Case {
        const char* id;
        const char* name;
        int type;
        int mode;
        int quality;
        const char* brief;
        bool found;
    };
    // sk_bare has type and mode 0, which must not turn into the -1 given for unknown ids. The
    // empty id is treated like any other unknown id.
    const Case cases[] = {
        {"sk_fire", "火计", 2, 1, 4, "放火", true},
        {"sk_bare", "裸", 0, 0, 0, "", true},
        // Read as the battle reads them: a number of any kind, and only a text as a name.
        {"sk_odd", "", -1, 1, 3, "", true},
        {"nope", "", -1, -1, 0, "", false},
        {"", "", -1, -1, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(WarChessSkillCFG::GetSkillName(c.id), c.name);
        EXPECT_EQ(WarChessSkillCFG::GetSkillType(c.id), c.type);
        EXPECT_EQ(WarChessSkillCFG::GetSkillMode(c.id), c.mode);
        EXPECT_EQ(WarChessSkillCFG::GetSkillQuality(c.id), c.quality);
        EXPECT_EQ(WarChessSkillCFG::GetSkillIntro(c.id), c.brief);
        // The found column tells an absent entry from one whose members merely read as defaults,
        // which the values above can't show for sure.
        EXPECT_EQ(!WarChessSkillCFG::GetSkillCFG(c.id).IsNull(), c.found);
    }
}

// The first rows need a top level of 11: 15 is cut to 12, and 12 is the highest level shown
// unchanged. 0 and -3 show that there is no lower bound. The style argument differs between the
// calls and has no effect.
TEST_F(WarChessSkillCFGTest, NameAndLevelLabel) {
    struct Case {
        const char* id;
        int lv;
        const char* expected;
    };
    const Case cases[] = {
        {"sk_fire", 15, "火计 12"}, {"sk_fire", 12, "火计 12"}, {"sk_fire", 0, "火计 0"},
        {"sk_fire", -3, "火计 -3"}, {"nope", 5, " 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(WarChessSkillCFG::GetSkillNameLvStr(c.id, c.lv, 3), c.expected);
    }
    // With a top of 5 the cap becomes 6, which shows that the level is read on each call. The
    // empty "basic" below brings back the default of 11.
    Install("basic", test::Js(R"({"skill":{"skillTopLv":5}})"));
    EXPECT_EQ(WarChessSkillCFG::GetSkillNameLvStr("sk_fire", 15, 0), "火计 6");
    Install("basic", test::Js("{}"));
    EXPECT_EQ(WarChessSkillCFG::GetSkillTopLv(), 11);
}

// A null table must pass through each lookup as null and end in the same defaults as an unknown
// id, without throwing.
TEST_F(WarChessSkillCFGTest, AnAbsentTableGivesTheDefaults) {
    Install("warChessSkill", TezJson::JsonData(nullptr));
    EXPECT_TRUE(WarChessSkillCFG::GetTotalCFG().IsNull());
    EXPECT_TRUE(WarChessSkillCFG::GetSkillObj().IsNull());
    EXPECT_TRUE(WarChessSkillCFG::GetSkillCFG("sk_fire").IsNull());
    EXPECT_EQ(WarChessSkillCFG::GetSkillName("sk_fire"), "");
    EXPECT_EQ(WarChessSkillCFG::GetSkillType("sk_fire"), -1);
    EXPECT_EQ(WarChessSkillCFG::GetSkillQuality("sk_fire"), 0);
}

}  // namespace
}  // namespace tez
