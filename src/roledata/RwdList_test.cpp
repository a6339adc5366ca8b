/*
 * Rolls and previews reward ids against small package trees written as JSON text, and compares the
 * resulting arrays as text, so key order and entry order are checked along with the values. The
 * fixture puts an in-memory map behind the configuration reader. A test therefore defines its ids
 * first, scripts the random draws where the outcome depends on them, and only then rolls. Unknown
 * ids and broken nodes are also checked through the captured log. The last test works on plain id
 * strings and needs no fixture.
 */
#include "roledata/RwdList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "roledata/RwdIDResorted.h"
#include "roledata/RwdPm.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RoleMap.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

JsonData Js(const std::string& text) {
    return JsonMapper::ToObject(text);
}

// Reward tables served from memory; draws scripted where a test depends on them.
class RwdListTest : public ::testing::Test {
  protected:
    RwdListTest() {
        // The current map comes from the role data, through the current-map facade.
        RegisterWorldMapBase();
        // The map is searched on each call, so a Define made after this point is seen by the next
        // roll. A missing table must come back as null, which lets the lookup go on to the next
        // table.
        RwdList::configTable.Install([this](const std::string& name) {
            auto it = tables.find(name);
            return it == tables.end() ? JsonData(nullptr) : it->second;
        });
    }
    ~RwdListTest() override {}
    // Splices the package text in as raw JSON, so it must be a complete object. Defining an id
    // again in the same table replaces it, which the case loops rely on when they reuse "r".
    void Define(const std::string& id, const std::string& package, const std::string& table = "rwdListCon") {
        if (!tables.contains(table)) tables[table] = Js("{}");
        tables[table].SetJsonData(id, Js(R"({"package":)" + package + "}"));
    }
    static void Draws(std::vector<double> d) { MathUtils::random.ScriptForTests(std::move(d)); }

    // Keyed by table name, then by reward id inside each table. GoogleTest builds a new fixture
    // for each test, so it starts empty.
    std::map<std::string, JsonData> tables;
    test::LogCapture log;
};

// Equal ends make the count 10 whatever is drawn, and without "modePar" the chance is 100, so
// tests can use this leaf without scripting draws.
constexpr const char* kGold10 = R"({"packType":1,"type":9,"id":"gold","numA":10,"numB":10})";

TEST_F(RwdListTest, UnknownIdLogsAndGivesAnEmptyArray) {
    EXPECT_EQ(RwdList::GetRealRwdList("nope").ToJson(), "[]");
    EXPECT_EQ(RwdList::GetRealRwdList("nope", true).ToJson(), "[]");
    EXPECT_EQ(log.Count(platform::LogType::Error, "错误的RwdID nope"), 2);

    // Without a table reader (the default) no id is known.
    RwdList::configTable.ResetForTests();
    // The definition does land in `tables`, but after the reset nothing reads that map, so the id
    // stays unknown.
    Define("r", kGold10);
    EXPECT_EQ(RwdList::GetRealRwdList("r").ToJson(), "[]");
}

TEST_F(RwdListTest, TheCurrentMapTableComesFirst) {
    Define("r", kGold10);
    Define("r", R"({"packType":1,"type":3,"id":"p1","numA":2,"numB":2})", "rwdCon_root0");
    Define("only", kGold10);
    // The role starts on "root0", so "rwdCon_root0" wins over the general table; "only" is missing
    // there and falls back to "rwdListCon".
    EXPECT_EQ(RwdList::GetRealRwdList("r").ToJson(), R"([{"type":3,"id":"p1","num":2}])");
    EXPECT_EQ(RwdList::GetRealRwdList("only").ToJson(), R"([{"type":9,"id":"gold","num":10}])");

    // Now the name looked up is "rwdCon_root1". No such table exists yet, so "r" falls back to
    // gold until the next Define creates one.
    test::OverrideRoleMap(1, "root1");
    EXPECT_EQ(RwdList::GetRealRwdList("r").ToJson(), R"([{"type":9,"id":"gold","num":10}])");
    Define("r", R"({"packType":1,"type":3,"id":"p2","numA":1})", "rwdCon_root1");
    EXPECT_EQ(RwdList::GetRealRwdList("r").ToJson(), R"([{"type":3,"id":"p2","num":1}])");
}

// Each expected result has to hold for the whole range of draws. With ends 1 and 2, a draw of
// 0.999999 gives 1.999999, which is cut to 1; with ends 0 and 1 the count is cut to 0 and the
// entry disappears.
TEST_F(RwdListTest, LeafCountsAndChances) {
    struct Case {
        const char* name;
        const char* package;
        const char* expected;
    };
    const Case cases[] = {
        {"fixed count", kGold10, R"([{"type":9,"id":"gold","num":10}])"},
        {"upper end is open", R"({"packType":1,"type":9,"id":"gold","numA":1,"numB":2})",
         R"([{"type":9,"id":"gold","num":1}])"},
        {"below one gives nothing", R"({"packType":1,"type":9,"id":"gold","numA":0,"numB":1})", "[]"},
        {"part multiplies", R"({"packType":1,"type":9,"id":"gold","numA":3,"partNum":4})",
         R"([{"type":9,"id":"gold","num":12}])"},
        {"no chance", R"({"packType":1,"modePar":0,"type":9,"id":"gold","numA":1})", "[]"},
        {"group without chance", R"({"modePar":0,"package":[{"packType":1,"type":9,"id":"gold"}]})", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Define("r", c.package);
        // The draw 0.0 is the critical one for a chance of 0: a comparison that let equality pass
        // would hand out the reward.
        for (double u : {0.0, 0.5, 0.999999}) {
            // All four values are equal, so it does not matter which draw decides the chance and
            // which the count.
            Draws({u, u, u, u});
            EXPECT_EQ(RwdList::GetRealRwdList("r").ToJson(), c.expected);
        }
    }
}

TEST_F(RwdListTest, WeightedChildrenPickOneAfterTheIndependentOnes) {
    Define("r", R"({"package":[
        {"mode":1,"modePar":1,"packType":1,"type":3,"id":"a","numA":1},
        {"packType":1,"type":3,"id":"c","numA":1},
        {"mode":1,"modePar":3,"packType":1,"type":3,"id":"b","numA":1}]})");
    // Draws: root chance, c's chance, c's count, the pick over [0, 4), the picked leaf's count.
    Draws({0.5, 0.5, 0.5, 0.2, 0.5});
    // The pick is 0.2 * 4 = 0.8, inside a's share [0, 1). Although "a" is defined first, "c" leads
    // the result because independent children are handled before the weighted pick.
    EXPECT_EQ(RwdList::GetRealRwdList("r").ToJson(),
              R"([{"type":3,"id":"c","num":1},{"type":3,"id":"a","num":1}])");
    // 0.25 * 4 is exactly 1, the end of a's share, and it belongs to the next child: b covers [1,
    // 4).
    Draws({0.5, 0.5, 0.5, 0.25, 0.5});
    EXPECT_EQ(RwdList::GetRealRwdList("r").ToJson(),
              R"([{"type":3,"id":"c","num":1},{"type":3,"id":"b","num":1}])");

    // All weights 0: the last weighted child.
    Define("z", R"({"package":[{"mode":1,"modePar":0,"packType":1,"type":3,"id":"a","numA":1},
        {"mode":1,"modePar":0,"packType":1,"type":3,"id":"b","numA":1}]})");
    EXPECT_EQ(RwdList::GetRealRwdList("z").ToJson(), R"([{"type":3,"id":"b","num":1}])");
}

// The second gold entry is folded into the first, 2 + 5 = 7, and p1 keeps its place behind it.
TEST_F(RwdListTest, EqualEntriesAreSummedInTheFirstPlace) {
    Define("r", R"({"package":[
        {"packType":1,"type":9,"id":"gold","numA":2},
        {"packType":1,"type":3,"id":"p1","numA":1},
        {"packType":1,"type":9,"id":"gold","numA":5}]})");
    EXPECT_EQ(RwdList::GetRealRwdList("r").ToJson(),
              R"([{"type":9,"id":"gold","num":7},{"type":3,"id":"p1","num":1}])");

    // 64-bit sums: no cut to 32 bits.
    Define("big", R"({"package":[{"packType":1,"type":9,"id":"gold","numA":2000000000},
        {"packType":1,"type":9,"id":"gold","numA":2000000000}]})");
    EXPECT_EQ(RwdList::GetRealRwdList("big").ToJson(), R"([{"type":9,"id":"gold","num":4000000000}])");

    // An entry carrying "probability" is not a plain one, so it neither takes nor gives counts.
    // The first plain entry behind it becomes the target: 2 + 3 = 5.
    JsonData withMore = Js(R"([{"type":9,"id":"g","num":1,"probability":5},{"type":9,"id":"g","num":2},
                               {"type":9,"id":"g","num":3}])");
    EXPECT_EQ(RwdList::GetMergeRwdList(withMore).ToJson(),
              R"([{"type":9,"id":"g","num":1,"probability":5},{"type":9,"id":"g","num":5}])");
}

// The group has 50 percent and two equal weights, so each of its leaves gets 25. Leaf "a" appears
// again at 100, and the two chances combine to 100, not 125. Its range sums the smaller ends, 1 +
// 1 = 2, and the larger ends, 3 + 4 = 7, even though the second leaf has them in reverse order.
// For "b" the part number doubles 2 to 4.
TEST_F(RwdListTest, PreviewSharesChancesWithoutDrawing) {
    Define("r", R"({"package":[
        {"modePar":50,"package":[
            {"mode":1,"modePar":1,"packType":1,"type":3,"id":"a","numA":1,"numB":3},
            {"mode":1,"modePar":1,"packType":1,"type":3,"id":"b","numA":2,"numB":2,"partNum":2}]},
        {"packType":1,"modePar":0,"type":3,"id":"never","numA":1,"numB":1},
        {"packType":1,"type":3,"id":"a","numA":4,"numB":1}]})");
    EXPECT_EQ(RwdList::GetRealRwdList("r", true).ToJson(),
              R"([{"type":3,"id":"a","probability":100.0,"num":2,"maxNum":7},)"
              R"({"type":3,"id":"b","probability":25.0,"num":4,"maxNum":4}])");
}

TEST_F(RwdListTest, ABrokenPreviewNodeIsLoggedAndSkipped) {
    // Leaf "a" has neither count, which breaks its node. Leaf "b" has only "numB", which also
    // serves as its "numA", so it is valid and shows that the walk went on.
    Define("r",
           R"({"package":[{"packType":1,"type":3,"id":"a"},{"packType":1,"type":3,"id":"b","numB":1}]})");
    EXPECT_EQ(RwdList::GetRealRwdList("r", true).ToJson(),
              R"([{"type":3,"id":"b","probability":100.0,"num":1,"maxNum":1}])");
    EXPECT_EQ(log.Count(platform::LogType::Error, "解析包裹出错！！！ CaseProbability"), 1);
    EXPECT_TRUE(log.Contains(R"(_package = {"packType":1,"type":3,"id":"a"})"));
    EXPECT_EQ(log.Count(platform::LogType::Error, "_probability = 100"), 1);
    // The output is still empty here because the broken leaf comes before the valid one.
    EXPECT_EQ(log.Count(platform::LogType::Error, "_outPackage = []"), 1);
}

TEST_F(RwdListTest, ListsOfIdsAreRolledTogetherAndParsedFromText) {
    Define("a", kGold10);
    Define("b",
           R"({"package":[)" + std::string(kGold10) + R"(,{"packType":1,"type":3,"id":"p1","numA":2}]})");
    // 10 from each id makes 20 gold. The keys come in the order "type", "num", "id", the order
    // RwdPm gives new entries, unlike the order of a single roll.
    EXPECT_EQ(RwdList::GetIndexListRwdList({"a", "b"}, false).ToJson(),
              R"([{"type":9,"num":20,"id":"gold"},{"type":3,"num":2,"id":"p1"}])");
    EXPECT_EQ(RwdList::GetIndexListRwdList({"a", "a"}, true).Count(), 2);  // previews are appended
    EXPECT_EQ(RwdPm::GetRwdDataArrFromJsonStr(R"(["a","b"])").ToJson(),
              R"([{"type":9,"num":20,"id":"gold"},{"type":3,"num":2,"id":"p1"}])");
    // The first element is not text, so the array counts as finished entries and comes back
    // without a roll.
    EXPECT_EQ(RwdPm::GetRwdDataArrFromJsonStr(R"([{"type":9,"id":"x","num":1}])").ToJson(),
              R"([{"type":9,"id":"x","num":1}])");
    // In turn: no text, an empty array, an object, text that does not parse, a number and a JSON
    // null. Each gives null and not an empty array.
    for (const char* text : {"", "[]", "{}", "[1", "7", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(RwdPm::GetRwdDataArrFromJsonStr(text).IsNull());
    }
}

TEST_F(RwdListTest, TheLeafOfATypeAndIdInThePackage) {
    Define("root", R"({"packType":1,"type":9,"id":"gold","numB":7})");
    Define("kids", R"({"package":[{"packType":1,"type":3,"id":"p1","numA":2,"numB":5},
                                 {"package":[{"packType":1,"type":9,"id":"deep","numA":1}]}]})");
    const auto root = RwdList::GetNumInPackage("root", 9, "gold");
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->numA, 7);  // no "numA": the "numB"
    EXPECT_EQ(root->numB, 7);
    const auto kid = RwdList::GetNumInPackage("kids", 3, "p1");
    ASSERT_TRUE(kid.has_value());
    EXPECT_EQ(kid->numA, 2);
    EXPECT_EQ(kid->numB, 5);
    // "deep" sits inside a nested group, one level below the children that are searched.
    EXPECT_FALSE(RwdList::GetNumInPackage("kids", 9, "deep"));  // direct children only
    // The id exists, but as type 3; both parts must match.
    EXPECT_FALSE(RwdList::GetNumInPackage("kids", 9, "p1"));
    EXPECT_FALSE(RwdList::GetNumInPackage("nothing", 9, "gold"));
    EXPECT_TRUE(log.Contains("错误的RwdID nothing"));
}

// The sign keeps its meaning only at the start of an id with something behind it. In other ids
// every occurrence is removed, so "r1{atvRwd}x{atvRwd}" becomes "r1x" and the bare sign becomes an
// empty string.
TEST(RwdIDResorted, ActivityIdsStayOthersLoseTheSign) {
    struct Case {
        const char* id;
        const char* resorted;
        bool atv;
    } cases[] = {
        {"{atvRwd}r1", "{atvRwd}r1", true},
        {"{atvRwd}", "", false},  // too short to be an activity's id
        {"r1{atvRwd}x{atvRwd}", "r1x", false},
        {"plain", "plain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(RwdIDResorted::CaseAtvRwdID(c.id), c.atv);
        EXPECT_EQ(RwdIDResorted::GetResortedID(c.id), c.resorted);
    }
    EXPECT_EQ(RwdIDResorted::GetResortedIDList({"a{atvRwd}", "b"}), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace tez
