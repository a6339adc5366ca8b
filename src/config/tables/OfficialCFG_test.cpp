/*
 * Checks office lookups and vice slot opening against the tables loaded from affairs.json. Both
 * tests run rows of expected values through the static readers, with unknown and empty ids among
 * them.
 */
#include "config/tables/OfficialCFG.h"

#include <gtest/gtest.h>

#include "config/tables/TableAccessorTestFixture.h"

namespace tez {
namespace {

class OfficialCFGTest : public test::TableAccessorTest {
  protected:
    OfficialCFGTest() { Load("affairs.json"); }
};

TEST_F(OfficialCFGTest, OfficesLevelsAndRanks) {
    struct Case {
        const char* id;
        int level;
        const char* name;
    };
    const Case cases[] = {
        {"o_a", 0, "县令"}, {"o_b", 1, "太守"}, {"o_c", 2, "将军"}, {"o_z", -1, ""}, {"", -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(OfficialCFG::GetOfficialLevel(c.id), c.level);
        EXPECT_EQ(OfficialCFG::GetOfficialName(c.id), c.name);
    }
    EXPECT_EQ(OfficialCFG::GetRankName(1), "五品");
    // Level 2 exists, as "o_c" shows, yet the rank lookup, which reads "officials0" only, has no
    // text for it.
    EXPECT_EQ(OfficialCFG::GetRankName(2), "");
    EXPECT_EQ(OfficialCFG::GetViceJson().ToJson(), R"({"v":1})");
    EXPECT_EQ(OfficialCFG::GetViceAddtion("o_b").ToJson(), R"({"vice":[1,1,0]})");
    EXPECT_TRUE(OfficialCFG::GetViceAddtion("o_z").IsNull());
}

TEST_F(OfficialCFGTest, ViceSlotsOpenByOfficeLevel) {
    struct Case {
        const char* gen;
        const char* office;
        int pos;
        bool open;
    };
    // The same general gains slots with the office: slot 1 is closed at "o_a" and open at "o_b".
    // "g_hide" is refused at "o_c", an office that opens slot 2 for "g_cao".
    const Case cases[] = {
        {"g_cao", "o_a", 0, true},  {"g_cao", "o_a", 1, false}, {"g_cao", "o_a", 2, false},
        {"g_cao", "o_b", 1, true},  {"g_cao", "o_c", 2, true},  {"g_cao", "o_c", -1, false},
        {"g_cao", "", 0, false},    {"g_cao", "o_z", 0, false}, {"g_hide", "o_c", 0, false},
        {"g_diao", "o_a", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gen) + "/" + c.office + "/" + std::to_string(c.pos));
        EXPECT_EQ(OfficialCFG::IsGenViceOpen(c.gen, c.office, c.pos), c.open);
    }
}

}  // namespace
}  // namespace tez
