/*
 * Pins down which conversions are strict and which are lenient: unboxing wants the exact type,
 * whereas the JSON helpers and GetDouble accept several kinds. Tables and single checks cover
 * rounding, range limits and the exception type raised for each refusal.
 */
#include "core/json/TypeUtils.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/CoreExceptions.h"

namespace TezJson {
namespace {

TEST(TypeUtils, UnboxingIsExact) {
    EXPECT_EQ(TypeUtils::ToInt(std::any(5)), 5);
    EXPECT_EQ(TypeUtils::ToLong(std::any(int64_t{1} << 40)), int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(TypeUtils::ToDouble(std::any(2.5)), 2.5);
    EXPECT_DOUBLE_EQ(TypeUtils::ToFloat(std::any(0.1f)), static_cast<double>(0.1f));
    // The value 5 would fit, but the boxed type differs, and that alone decides.
    EXPECT_THROW(TypeUtils::ToInt(std::any(int64_t{5})), tez::InvalidCastException);
    EXPECT_THROW(TypeUtils::ToLong(std::any(5)), tez::InvalidCastException);
    EXPECT_THROW(TypeUtils::ToDouble(std::any(1.0f)), tez::InvalidCastException);
    EXPECT_EQ(TypeUtils::ToString(std::any(std::string("t"))), "t");
    EXPECT_EQ(TypeUtils::ToString(std::any()), std::nullopt);
    EXPECT_THROW(TypeUtils::ToString(std::any(3)), tez::InvalidCastException);
    // Bit 32 is dropped, leaving 0x23456789; in the next check all 32 low bits are set, which
    // reads as -1.
    EXPECT_EQ(TypeUtils::LongToInit(0x1'2345'6789), 0x2345'6789);
    EXPECT_EQ(TypeUtils::LongToInit(0xFFFF'FFFF), -1);
    EXPECT_TRUE(TypeUtils::IsNullOrEmpty(""));
    EXPECT_FALSE(TypeUtils::IsNullOrEmpty(" "));
}

TEST(TypeUtils, JsonConversions) {
    EXPECT_EQ(TypeUtils::JsonDataToIntForce(JsonData(" 42")), 42);
    // A JSON number is not parsed as text, so 7.9 is truncated to 7, while the text 4.2 below is
    // refused.
    EXPECT_EQ(TypeUtils::JsonDataToIntForce(JsonData(7.9)), 7);
    EXPECT_THROW(TypeUtils::JsonDataToIntForce(JsonData("4.2")), tez::FormatException);
    // 3000000000 is above 2147483647, and the range error is raised as a FormatException too.
    EXPECT_THROW(TypeUtils::JsonDataToIntForce(JsonData("3000000000")), tez::FormatException);
    EXPECT_THROW(TypeUtils::JsonDataToInt(JsonData("4")), tez::InvalidCastException);
    EXPECT_DOUBLE_EQ(TypeUtils::JsonDataToFloat(JsonData(0.1)), static_cast<double>(0.1f));
    EXPECT_EQ(TypeUtils::JsonDataToString(JsonData(nullptr)), "");
    EXPECT_TRUE(TypeUtils::ContainsKey(JsonData(JsonType::None), "k") == false);
}

TEST(TypeUtils, GetDoubleAndGetLong) {
    struct Case {
        const char* what;
        std::any value;
        double asDouble;
        int64_t asLong;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Each initialiser's own type decides what is boxed, so 4 is an int and 1.5f a float. Negative
    // values show truncation toward zero: -2.75 gives -2, not -3.
    const Case cases[] = {
        {"json int", JsonData(3), 3, 3},
        {"json long", JsonData(int64_t{1} << 53), 9007199254740992.0, int64_t{1} << 53},
        {"json text", JsonData("-2.75"), -2.75, -2},
        {"json double", JsonData(9.99), 9.99, 9},
        {"boxed long", int64_t{-8}, -8, -8},
        {"boxed int", 4, 4, 4},
        {"boxed float", 1.5f, 1.5, 1},
        {"boxed double", -0.5, -0.5, 0},
        {"positive infinity", inf, inf, std::numeric_limits<int64_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(TypeUtils::GetDouble(c.value), c.asDouble);
        EXPECT_EQ(TypeUtils::GetLong(c.value), c.asLong);
    }
    // Text is read as a number only inside a JsonData; a boxed std::string is refused.
    EXPECT_THROW(TypeUtils::GetDouble(std::any(std::string("1"))), tez::InvalidCastException);
    EXPECT_THROW(TypeUtils::GetDouble(std::any(JsonData(true))), tez::InvalidCastException);
}

}  // namespace
}  // namespace TezJson
