// The prop reader: counts by id over the legal stacks, single stacks, lists, time limits,
// validity and red points.
#include "roledata/readers/RProps.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameTime.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "roledata/PropDicCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/ReadersTestFixture.h"

namespace tez::test {
namespace {

using TezJson::JsonMapper;

// Fills the prop table and builds the JSON of prop stacks from small string helpers, so that each
// test states just the keys, counts and times it is about.
class RPropsTest : public ReadersTest {
  protected:
    void SetUp() override {
        ReadersTest::SetUp();
        // The four ids cover the branches under test: p1 is usable by its type, p2 only through a
        // client function, plain by neither, and arm is the one piece of equipment.
        Table("propCon", R"({
            "p1":{"name":"令","useType":1},
            "p2":{"name":"符","useType":0,"clientFun":"open"},
            "plain":{"name":"石","useType":0},
            "arm":{"name":"甲","mainType":1}})");
        // Time values in the tests are offsets from this moment. The boundary cases need the
        // reader to see the same second when it asks the clock itself.
        now = GameTime::GetTimestamp();
    }
    // A stack; ints is the inside of its "ints" map.
    static std::string Stack(const char* key, const char* id, int num, const std::string& ints = {}) {
        std::string s = std::string("\"") + key + R"(":{"id":")" + id + R"(","num":)" + std::to_string(num);
        if (!ints.empty()) s += R"(,"ints":{)" + ints + "}";
        return s + "}";
    }
    static std::string Int(const char* key, int64_t value) {
        return std::string("\"") + key + R"(":{"value":)" + std::to_string(value) + "}";
    }
    // Starts 100 s ago and lasts 100 + endFromNow, so the limit ends at now + endFromNow.
    // Timed(-1) lasts 99 s and ended a second ago; Timed(0) ends at this very second.
    std::string Timed(int64_t endFromNow) const {
        return Int("dur_start", now - 100) + "," + Int("dur", 100 + endFromNow);
    }

    int64_t now = 0;
};

TEST_F(RPropsTest, CountsSumTheLegalStacksOfAnId) {
    // The stacks k3, k5 and k6 each break a different condition of legality: expired, empty, and
    // an id the table does not know.
    Apply(R"({"props":{)" + Stack("k1", "p1", 3) + "," + Stack("k2", "p1", 4) + "," +
          Stack("k3", "p1", 2, Timed(-1)) + "," + Stack("k4", "p1", 5, Timed(0)) + "," +
          Stack("k5", "p1", 0) + "," + Stack("k6", "unknown", 9) + "}}");
    EXPECT_EQ(RProps::GetPropNum("p1"), 12);  // 3 + 4 + 5: the stack ending now still counts
    EXPECT_EQ(RProps::GetPropNum("unknown"), 0);
    // Counting again meets k3 and k5 a second time, which must not add entries to the report
    // dictionary checked next.
    EXPECT_EQ(RProps::GetPropNum("p1"), 12);
    EXPECT_EQ(RProps::errorPropReportDict.size(), 3u);  // k3, k5 and k6, each once
    EXPECT_TRUE(RProps::errorPropReportDict.contains("k3"));

    struct Case {
        const char* key;
        bool legal;
    } cases[] = {{"k1", true}, {"k3", false}, {"k4", true}, {"k5", false}, {"k6", false}, {"none", false}};
    // The key "none" has no stack at all, so GetProp returns null for it without reporting
    // anything.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(RProps::GetProp(c.key) != nullptr, c.legal);
    }
    // Dispose clears the dictionary only while the reader is running, hence the Init just before
    // it.
    RProps::Init();
    RProps::Dispose();
    EXPECT_TRUE(RProps::errorPropReportDict.empty());
}

TEST_F(RPropsTest, EmptyAndExpiredStacksInLookupsAndLists) {
    Apply(R"({"props":{)" + Stack("e0", "p1", 0) + "," + Stack("x2", "p1", 2, Timed(-5)) + "," +
          Stack("a1", "arm", 1) + "}}");
    const auto first = RProps::GetIDPropDicCls("p1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dataKey, "x2");  // the empty stack is skipped, the expired one is not
    // Unlike the lookup above, the count wants legal stacks: e0 is empty and x2 ended 5 s ago, so
    // nothing is left to add.
    EXPECT_EQ(RProps::GetPropNum("p1"), 0);
    const RProps::PropList items = RProps::GetPropList(false);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->dataKey, "x2");
    const RProps::PropList gear = RProps::GetPropList(true);
    ASSERT_EQ(gear.size(), 1u);
    EXPECT_EQ(gear[0]->dataKey, "a1");
    EXPECT_EQ(RProps::GetIDPropDicCls("none"), nullptr);
    EXPECT_TRUE(RProps::CaseDurExist("x2"));
    EXPECT_FALSE(RProps::CaseDurExist("a1"));
    EXPECT_EQ(RProps::GetDurEndTimestamp("x2"), now - 5);
    EXPECT_EQ(RProps::GetDurEndTimestamp("a1"), 0);
}

TEST_F(RPropsTest, DaysUntilAPropMayBeUsed) {
    struct Case {
        const char* name;
        int64_t startFromNow;  // 0: no "valid_start"
        int64_t days;
        bool valid;
    } cases[] = {
        {"no start", 0, 0, true},
        {"100000 s ahead", 100000, 2, false},
        {"exactly a day ahead", 86400, 1, false},
        {"a second ahead", 1, 1, false},
        {"now", -0, 0, true},
        {"an hour past", -3600, 0, true},
        {"two days past", -2 * 86400 - 5, 0, true},  // 0, not the 1 of a negative day count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An offset of 0 appears in two cases, so the name decides whether "valid_start" is left
        // out or set to the present second.
        const std::string ints = c.startFromNow == 0 && std::string(c.name) == "no start"
                                     ? std::string()
                                     : Int("valid_start", now + c.startFromNow);
        Apply(R"({"props":{)" + Stack("k", "p1", 1, ints) + "}}");
        EXPECT_EQ(RProps::GetValidEndDay("k"), c.days);
        EXPECT_EQ(RProps::IsValid("k"), c.valid);
        // The cases share the key k, so the props are reset to keep one case's time values out of
        // the next.
        RoleDataClass::Instance().DoRootChildReset("props");
    }
}

TEST_F(RPropsTest, RedPoints) {
    // The limit for a red point is 86400 s left: 86401 is above it and shows none, while 86400 is
    // not and shows one. Being expired does not hide the point, but a start still ahead does.
    struct Case {
        const char* name;
        const char* id;
        std::string ints;
        bool red;
    } cases[] = {
        {"usable untimed", "p1", "", true},
        {"client function only", "p2", "", true},
        {"not usable", "plain", "", false},
        {"more than a day left", "p1", Timed(86401), false},
        {"its last day", "p1", Timed(86400), true},
        {"expired, still there", "p1", Timed(-10), true},
        {"not yet valid", "p1", Int("valid_start", now + 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(R"({"props":{)" + Stack("k", c.id, 1, c.ints) + "}}");
        // Both overloads must agree, since k is the only stack in the props and the scan has
        // nothing else to find.
        EXPECT_EQ(RProps::HasPropRed(RProps::GetIDPropDicCls(c.id)), c.red);
        EXPECT_EQ(RProps::HasPropRed(), c.red);
        RoleDataClass::Instance().DoRootChildReset("props");
    }
    Apply(R"({"props":{)" + Stack("k", "p1", 1) + "}}");
    // The mark is made by stack key, not by prop id, so the same usable stack that was red in the
    // first case now stays quiet.
    RProps::propRedDic["k"] = 1;  // its details were shown
    EXPECT_FALSE(RProps::HasPropRed());
    EXPECT_FALSE(RProps::HasPropRed(nullptr));
}

TEST_F(RPropsTest, ListsByTermFilteredAndSortedByQuality) {
    Table("genCfg", "{}");
    Apply(R"({"props":{)" + Stack("k1", "p1", 1) + "," + Stack("k2", "p2", 0) + "," + Stack("k3", "arm", 2) +
          "}}");
    RProps::PropList list;
    // A null term means no filter and no sorting.
    RProps::GetPropList_MatchTerm(nullptr, list);
    ASSERT_EQ(list.size(), 3u);  // every stack, empty ones too
    RProps::PropMatchTerm& term = RProps::PropMatchTerm::instance();
    term.AddChkFunc([](const std::string& id, const PropDicCls& prop) { return id != "p2" && prop.num > 0; });
    // The list still holds three stacks from the call before; a size of 2 afterwards shows that it
    // is cleared, not appended to.
    RProps::GetPropList_MatchTerm(&term, list);
    ASSERT_EQ(list.size(), 2u);
    // sortType is still -1, so the accepted stacks keep the order in which the props were walked.
    EXPECT_EQ(list[0]->dataKey, "k1");
    EXPECT_EQ(list[1]->dataKey, "k3");
    // The term is one shared instance, so the filter would otherwise still apply to the next list
    // built with it.
    term.Clear();
    EXPECT_EQ(term.sortType, -1);
    EXPECT_EQ(RProps::GetPropList_MatchTerm(&term, list).size(), 3u);
}

}  // namespace
}  // namespace tez::test
