/*
 * Checks how GetRep turns its arguments into pairs, how AddKeyVal changes a map afterwards, and
 * how the pool of 20 maps is reused. The pool and its index are static, so the fixture resets them
 * around each test. Maps are compared as ordered lists of pairs, which checks the order of entries
 * as well as their values.
 */
#include "config/Rep.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Contents(const Rep* rep) {
    return Pairs(rep->begin(), rep->end());
}

struct RepTest : ::testing::Test {
    void SetUp() override { Rep::ResetForTests(); }
    void TearDown() override { Rep::ResetForTests(); }
};

TEST_F(RepTest, GetRepTakesPairsInOrderUntilAnEmptyKey) {
    const std::string none;
    // The table calls GetRep eight times before the first comparison. That works because eight is
    // below the pool size of 20, so no map is refilled while a case still points to it.
    struct Case {
        const char* name;
        Rep* rep;
        Pairs expected;
    } cases[] = {
        {"texts and numbers",
         Rep::GetRep("a", "x", "n", 12, "f", 2.5, "l", int64_t{1} << 40, "b", true),
         {{"a", "x"}, {"n", "12"}, {"f", "2.5"}, {"l", "1099511627776"}, {"b", "True"}}},
        {"none reads null",
         Rep::GetRep("a", nullptr, "s", static_cast<const char*>(nullptr), "j", TezJson::JsonData(nullptr)),
         {{"a", "null"}, {"s", "null"}, {"j", "null"}}},
        {"a key without a value", Rep::GetRep("a", 1, "b"), {{"a", "1"}, {"b", "null"}}},
        {"an empty key ends the pairs", Rep::GetRep("a", 1, none, 2, "c", 3), {{"a", "1"}}},
        {"a null key ends the pairs", Rep::GetRep("a", 1, nullptr, 2, "c", 3), {{"a", "1"}}},
        {"a duplicate replaces in place", Rep::GetRep("a", 1, "b", 2, "a", 3), {{"a", "3"}, {"b", "2"}}},
        {"no pairs", Rep::GetRep(), {}},
        {"JSON value text", Rep::GetRep("j", TezJson::JsonData(7)), {{"j", "7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Contents(c.rep), c.expected);
    }
}

// Fifteen pairs use all that TakeFilled reads: the loop ends at maxPairNum, not at an empty key.
TEST_F(RepTest, FifteenPairsAreKept) {
    Rep* rep = Rep::GetRep("k0", 0, "k1", 1, "k2", 2, "k3", 3, "k4", 4, "k5", 5, "k6", 6, "k7", 7, "k8", 8,
                           "k9", 9, "k10", 10, "k11", 11, "k12", 12, "k13", 13, "k14", 14);
    ASSERT_EQ(rep->Count(), 15);
    ASSERT_NE(rep->TryGetValue("k14"), nullptr);
    EXPECT_EQ(*rep->TryGetValue("k14"), "14");
}

TEST_F(RepTest, TheTwentyFirstMapIsTheFirstEmptiedAndRefilled) {
    Rep* first = Rep::GetRep("a", 1, "b", 2);
    std::vector<Rep*> handedOut{first};
    // Calls 2 to 20 take the nineteen other maps, so none of them may equal the first.
    for (int i = 2; i <= 20; ++i) handedOut.push_back(Rep::GetRep("i", i));
    for (std::size_t i = 1; i < handedOut.size(); ++i) EXPECT_NE(handedOut[i], first) << "call " << i + 1;

    Rep* twentyFirst = Rep::GetRep("c", 3);
    EXPECT_EQ(twentyFirst, first);
    EXPECT_EQ(Contents(twentyFirst), (Pairs{{"c", "3"}}));
    // Call 22 carries on round the pool and gets the map of call 2, which shows that the order
    // repeats too.
    EXPECT_EQ(Rep::GetRep("d", 4), handedOut[1]);
}

TEST_F(RepTest, AddKeyValAddsOrReplaces) {
    Rep* rep = Rep::GetRep("a", 1);
    rep->AddKeyVal("b", 2);
    // The key "a" keeps its first place although it is set after "b".
    rep->AddKeyVal("a", "x");
    EXPECT_EQ(Contents(rep), (Pairs{{"a", "x"}, {"b", "2"}}));
    EXPECT_TRUE(rep->ContainsKey("b"));
    EXPECT_EQ(rep->TryGetValue("z"), nullptr);
}

}  // namespace
}  // namespace tez
