/*
 * Pins the edge cases of ArrayUtils: indexes outside the array, values equal to a threshold,
 * malformed ability levels, and identity against equal content. Two small builders make the JSON
 * arrays that most tests feed in. The merge and membership tests build separate empty objects,
 * which only identity can tell apart.
 */
#include "core/ArrayUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using TezJson::JsonData;

JsonData Ints(std::initializer_list<int> values) {
    JsonData arr = JsonData::NewArray();
    for (int v : values) arr.AddInt(v);
    return arr;
}

JsonData Texts(std::initializer_list<const char*> values) {
    JsonData arr = JsonData::NewArray();
    for (const char* v : values) arr.AddString(v);
    return arr;
}

TEST(ArrayUtils, GetValueInArrayClampsOnlyPastTheEnd) {
    const JsonData arr = Ints({10, 20, 30});
    struct Case {
        int index;
        // The value -1 is free to stand for null because the elements are all positive.
        int expected;  // -1: null
    } cases[] = {{-1, -1}, {0, 10}, {2, 30}, {5, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const JsonData got = ArrayUtils::GetValueInArray(c.index, arr);
        if (c.expected < 0) {
            EXPECT_TRUE(got.IsNull());
        } else {
            EXPECT_EQ(got.ToInt(), c.expected);
        }
    }
    EXPECT_TRUE(ArrayUtils::GetValueInArray(0, JsonData::NewArray()).IsNull());
    EXPECT_TRUE(ArrayUtils::GetValueInArray(0, JsonData(nullptr)).IsNull());
    // Not an array: logged, then read by position all the same.
    test::LogCapture log;
    JsonData obj;
    obj.SetInt("a", 7);
    // The object has a single member, so index 3 is clamped to position 0 and gives 7.
    EXPECT_EQ(ArrayUtils::GetValueInArray(3, obj).ToInt(), 7);
    EXPECT_EQ(log.Count(platform::LogType::Log, "cfg error!"), 1);
}

// A value equal to a threshold counts as having passed it: 5 gives 1 while 4 gives 0, and 25
// passes all three.
TEST(ArrayUtils, GetIndexFromArrayCountsThresholdsNotAbove) {
    const JsonData thresholds = Ints({5, 10, 20});
    struct Case {
        int value, index;
    } cases[] = {{10, 2}, {25, 3}, {4, 0}, {5, 1}, {19, 2}, {20, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ArrayUtils::GetIndexFromArray(c.value, thresholds), c.index);
    }
    EXPECT_EQ(ArrayUtils::GetIndexFromArray(1, JsonData::NewArray()), 0);
}

TEST(ArrayUtils, GetAbilityGroupListSplitsAbilitiesAndLevels) {
    JsonData abilities = Texts({"101|3&102", "", "201|12"});
    // The null element takes index 3 and, like the empty text at index 1, yields no group, so the
    // expected indexes are 0, 2 and 4.
    abilities.AddJsonData(nullptr);
    abilities.AddString("301");
    using G = ArrayUtils::AbilityGroup;
    EXPECT_EQ(ArrayUtils::GetAbilityGroupList(abilities, 0),
              (std::vector<G>{{0, "101", 3}, {0, "102", 1}, {2, "201", 12}, {4, "301", 1}}));
    // The override replaces written levels too: "101|3" comes out with level 5.
    EXPECT_EQ(ArrayUtils::GetAbilityGroupList(abilities, 5),
              (std::vector<G>{{0, "101", 5}, {0, "102", 5}, {2, "201", 5}, {4, "301", 5}}));
    // Spaces around the number and a minus sign are accepted in a level.
    EXPECT_EQ(ArrayUtils::GetAbilityGroupList(Texts({"7| -2 "}), 0), (std::vector<G>{{0, "7", -2}}));
    EXPECT_THROW(ArrayUtils::GetAbilityGroupList(Texts({"7|x"}), 0), FormatException);
    // A bar with nothing after it is a level that is present but empty, so it throws, unlike "301"
    // above, which has no bar and gets level 1.
    EXPECT_THROW(ArrayUtils::GetAbilityGroupList(Texts({"7|"}), 0), FormatException);
    // Well formed but too large for an int; it raises the same exception type as text that is no
    // number.
    EXPECT_THROW(ArrayUtils::GetAbilityGroupList(Texts({"7|99999999999"}), 0), FormatException);
    // A level that is not read is not checked.
    EXPECT_EQ(ArrayUtils::GetAbilityGroupList(Texts({"7|x"}), 2), (std::vector<G>{{0, "7", 2}}));
}

TEST(ArrayUtils, JoinAndBits) {
    EXPECT_EQ(ArrayUtils::ListToString({"a", "b"}, ","), "a,b");
    EXPECT_EQ(ArrayUtils::ListToString({}, ","), "");
    EXPECT_EQ(ArrayUtils::ListToString({"关羽"}, "|"), "关羽");
    EXPECT_EQ(ArrayUtils::GetBit(-1, 31), 1);
    // The index wraps: 34 mod 32 is 2, and bit 2 is the one set in 4.
    EXPECT_EQ(ArrayUtils::GetBit(4, 34), 1);
    EXPECT_EQ(ArrayUtils::GetBit(4, 1), 0);
}

TEST(ArrayUtils, MembershipByValueAndByIdentity) {
    EXPECT_TRUE(ArrayUtils::IsInList(20, Ints({10, 20})));
    EXPECT_FALSE(ArrayUtils::IsInList(30, Ints({10, 20})));
    const int plain[] = {1, 2, 3};
    EXPECT_TRUE(ArrayUtils::IsInList(3, plain));
    EXPECT_FALSE(ArrayUtils::IsInList(4, plain));
    const std::vector<std::string> names{"a", "b"};
    const std::vector<std::string> none;
    EXPECT_TRUE(ArrayUtils::IsInListString("b", &names));
    EXPECT_FALSE(ArrayUtils::IsInListString("c", &names));
    // An empty list and, on the next line, a null pointer both answer false.
    EXPECT_FALSE(ArrayUtils::IsInListString("", &none));
    EXPECT_FALSE(ArrayUtils::IsInListString("a", nullptr));
    EXPECT_TRUE(ArrayUtils::IsStringDataInList("y", Texts({"x", "y"})));
    EXPECT_FALSE(ArrayUtils::IsStringDataInList("z", Texts({"x", "y"})));

    // The lookalike has the same empty content as a but is a node of its own, so a comparison by
    // content would wrongly find it in the list.
    JsonData a = JsonData::NewObject(), b = JsonData::NewObject(), lookalike = JsonData::NewObject();
    JsonData list = JsonData::NewArray();
    list.AddJsonData(a);
    EXPECT_TRUE(ArrayUtils::IsJsonDataInList(a, list));
    EXPECT_FALSE(ArrayUtils::IsJsonDataInList(lookalike, list));
    JsonData other = JsonData::NewArray();
    other.AddJsonData(b);
    EXPECT_FALSE(ArrayUtils::IsJsonHasSameValue(list, other));
    // The lists have nothing in common until a joins the second one.
    other.AddJsonData(a);
    EXPECT_TRUE(ArrayUtils::IsJsonHasSameValue(list, other));
}

TEST(ArrayUtils, MergeToJsonListAddsWhatIsNotThereByIdentity) {
    JsonData a = JsonData::NewObject(), b = JsonData::NewObject(), c = JsonData::NewObject();
    JsonData source = JsonData::NewArray();
    source.AddJsonData(a);
    source.AddJsonData(b);
    // Repeated on purpose: b must still arrive only once in the result.
    source.AddJsonData(b);
    JsonData result = JsonData::NewArray();
    result.AddJsonData(c);
    result.AddJsonData(a);
    const JsonData merged = ArrayUtils::MergeToJsonList(source, result);
    // The returned value is the very node passed in, so the caller's own array has grown and no
    // copy was made.
    EXPECT_TRUE(merged == result);
    // Stops the test on a wrong count, before the elements are read by index.
    ASSERT_EQ(result.Count(), 3);
    EXPECT_TRUE(result[0] == c);
    EXPECT_TRUE(result[1] == a);
    EXPECT_TRUE(result[2] == b);
    // Merging an array into itself adds nothing.
    ArrayUtils::MergeToJsonList(result, result);
    EXPECT_EQ(result.Count(), 3);
}

}  // namespace
}  // namespace tez
