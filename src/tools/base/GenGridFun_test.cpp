// The general builder of stage scripts: table entry, difficulty, skill slots and its JSON.
#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "tools/base/EditStage.h"
#include "tools/base/GenGridFun.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// Replaces the shared config table with three small ones, so that the expected numbers in the
// tests can be traced to the JSON below.
class GenGridFunTest : public ::testing::Test {
  protected:
    // The hook is static and outlives a test, so it is reset before the install and again in
    // TearDown. A name other than the three gets a null JsonData.
    void SetUp() override {
        GenGridFun::configTable.ResetForTests();
        GenGridFun::configTable.Install([](const std::string& name) -> JsonData {
            if (name == "genCon")
                return TezJson::JsonMapper::ToObject(
                    R"({"g1": {"adaptIndex": 2, "quality": 4, "camp": 1, "cmdLmt": 90, "frcLmt": 80, "iqLmt": 70,
                               "polLmt": 60, "chaLmt": 50, "skillId": "sk_own"}})");
            // Three difficulty levels, counted from 1: level 3 reads the last entry of each array,
            // such as life 1200 and skillLv 3.
            if (name == "basic")
                return TezJson::JsonMapper::ToObject(
                    R"({"stageGenDiff": {"life": [800, 1000, 1200], "awakeTimes": [0, 1, 2],
                                         "skillLv": [1, 2, 3], "bonus": [1, 1.2, 1.4]}})");
            // One entry, sk_x, is left once the basic attack, the passive skill and g1's own
            // sk_own are ruled out.
            if (name == "warChessSkill")
                return TezJson::JsonMapper::ToObject(
                    R"({"skillObj": {"pg": {"type": 0, "uniqueID": 1}, "passive": {"type": 1, "uniqueID": 30},
                                     "sk_own": {"type": 0, "uniqueID": 31}, "sk_x": {"type": 0, "uniqueID": 32}}})");
            return JsonData(nullptr);
        });
    }
    void TearDown() override { GenGridFun::configTable.ResetForTests(); }
};

TEST_F(GenGridFunTest, TheEntryAndTheDifficultyGiveTheGeneralsJson) {
    GenGridFun g;
    g.genID = "g1";
    g.teamIndex = 1;
    g.x = 3;
    g.y = -1;
    g.diffCoefficient = 9;  // past the table: its last level
    g.SetGenBasicInfo();
    g.SetGenDiff();
    EXPECT_EQ(g.Adapt(), 2);
    // The 9 is cut to the three levels there are, and the result is written back to the field.
    EXPECT_EQ(g.diffCoefficient, 3);
    EXPECT_EQ(g.lv, 6);  // 5 x 3 / 2 - 1
    EXPECT_EQ(g.breakTimes, 7);
    const JsonData j = g.GetJson();
    EXPECT_EQ(j["id"].ToString(), "g1");
    EXPECT_EQ(j["flag"].ToInt(), 1);
    EXPECT_EQ(j["life"].ToInt(), 1200);
    EXPECT_EQ(j["maxLife"].ToInt(), 1200);
    EXPECT_EQ(j["awakeTimes"].ToInt(), 2);
    EXPECT_EQ(j["adapt"].ToInt(), 2);
    EXPECT_EQ(j["camp"].ToInt(), 1);
    EXPECT_FLOAT_EQ(j["cmd"].ToFloat(), 90);
    // The level 3 bonus of 1.4 goes into both values: 1.4 x 0.95 = 1.33 and 1.4 x 1.05 = 1.47.
    EXPECT_FLOAT_EQ(j["attributeBonus"].ToFloat(), 1.4f * 0.95f);
    EXPECT_FLOAT_EQ(j["defenseBonus"].ToFloat(), 1.4f * 1.05f);
    EXPECT_EQ(j["XY"].ToJson(), "[3,-1]");
    EXPECT_EQ(j["skillLvArr"].ToJson(), "[3,3,3,3]");

    // A general the table does not know, without a difficulty table: the defaults.
    GenGridFun::configTable.ResetForTests();
    GenGridFun unknown;
    unknown.genID = "nobody";
    unknown.diffCoefficient = 0;
    unknown.SetGenBasicInfo();
    unknown.SetGenDiff();
    EXPECT_EQ(unknown.Adapt(), 0);
    // 0 lies below the first level and is raised to 1.
    EXPECT_EQ(unknown.diffCoefficient, 1);
    EXPECT_EQ(unknown.lv, 1);
    // This is the default: level 1 of the fixture's table, reset above, would have given 800.
    EXPECT_EQ(unknown.life, 1000);
}

// Slot 2 takes the general's own skill first; a second extra skill fills slot 3 from the skill
// table.
TEST_F(GenGridFunTest, SkillSlotsFollowTheNumberOfExtraSkills) {
    struct Case {
        int ext;
        const char* slot2;
        bool slot3Filled;
    };
    const Case cases[] = {{0, "", false}, {1, "sk_own", false}, {2, "sk_own", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        GenGridFun g;
        g.genID = "g1";
        // Reads the entry of g1 first, since slot 2 is expected to hold its skillId.
        g.SetGenBasicInfo();
        // Slots 0 and 1 start filled, so the empty strings expected below show that
        // SetGenGridSkill clears them.
        g.skillIDArr = {"a", "b", "", ""};
        EditStage::SetGenGridSkill(g, c.ext, 0);
        EXPECT_EQ(g.skillIDArr[0], "");
        EXPECT_EQ(g.skillIDArr[1], "");
        EXPECT_EQ(g.skillIDArr[2], c.slot2);
        // The only active skill that is neither a basic attack nor slot 2's.
        EXPECT_EQ(g.skillIDArr[3], c.slot3Filled ? "sk_x" : "");
    }
}

}  // namespace
}  // namespace tez::test
