/*
 * Checks that the PostWarCFG readers agree on the same entries of maps.json, first with the table
 * present and then without it. The rows cover a full entry, one that lacks some fields, and a
 * fight type with no entry.
 */
#include "config/tables/PostWarCFG.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::StpKeys;

class PostWarCFGTest : public MissionAndMapTablesTest {
  protected:
    PostWarCFGTest() { Load("maps.json"); }
    // Writes null as "null", so that the rows can state absent nodes as plain text.
    static std::string Text(const JsonData& v) { return v.IsNull() ? "null" : v.ToJson(); }
};

TEST_F(PostWarCFGTest, ReadersByFightTypeWithTheirDefaults) {
    EXPECT_EQ(PostWarCFG::GetCFG(), GameCFG::GetConfig("postwar"));
    struct Case {
        const char* fightType;
        const char* entry;
        const char* extra;
        const char* extraK;
        int reLifeTime;
        int reqAdd;
    } cases[] = {
        {"storyFt1", R"({"reLifeTime":30,"req_add":2,"extra":{"k":1}})", R"({"k":1})", "1", 30, 2},
        {"ywt", R"({"req_add":-1})", "null", "null", 0, -1},  // no "reLifeTime"
        {"res1", "null", "null", "null", 0, 0},               // no entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fightType);
        EXPECT_EQ(Text(PostWarCFG::GetFightTypeCFG(c.fightType)), c.entry);
        EXPECT_EQ(Text(PostWarCFG::GetChildVal(c.fightType)), c.entry);
        EXPECT_EQ(Text(PostWarCFG::GetPostWarJson(c.fightType, "extra")), c.extra);
        // A path of three keys reaches inside "extra"; where "extra" is absent, the result is null
        // and no error.
        EXPECT_EQ(Text(PostWarCFG::GetStpKeysVal(StpKeys::GetKeys(c.fightType, "extra", "k"))), c.extraK);
        EXPECT_EQ(PostWarCFG::GetReLifeTime(c.fightType), c.reLifeTime);
        EXPECT_EQ(PostWarCFG::GetReqAdd(c.fightType), c.reqAdd);
    }
    // The nodes are the table's own.
    EXPECT_EQ(PostWarCFG::GetPostWarJson("storyFt1", "extra"), PostWarCFG::GetCFG()["storyFt1"]["extra"]);
    // GetChildVal is not limited to fight types: it returns any top-level value, here the number
    // under "ver".
    EXPECT_EQ(Text(PostWarCFG::GetChildVal("ver")), "1");

    // Without the table every reader gives its default.
    Install("postwar", JsonData(nullptr));
    // These checks come last because the table has just been replaced by null. "storyFt1" gave 30
    // and 2 above and now gives 0 for both, so nothing is remembered from the earlier reads.
    EXPECT_TRUE(PostWarCFG::GetCFG().IsNull());
    EXPECT_TRUE(PostWarCFG::GetFightTypeCFG("storyFt1").IsNull());
    EXPECT_TRUE(PostWarCFG::GetPostWarJson("storyFt1", "extra").IsNull());
    EXPECT_TRUE(PostWarCFG::GetStpKeysVal(StpKeys::GetKeys("storyFt1")).IsNull());
    EXPECT_EQ(PostWarCFG::GetReLifeTime("storyFt1"), 0);
    EXPECT_EQ(PostWarCFG::GetReqAdd("storyFt1"), 0);
}

}  // namespace
}  // namespace tez::test
