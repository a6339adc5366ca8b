/*
 * Checks how reward arrays are added to, mixed and scaled, mostly by comparing their JSON text.
 * Equality between two JSON values is used here as a test of identity: it tells whether a call
 * returned the same node or a copy, even where the contents match. The inputs are looked at again
 * after the calls, since some calls must leave them alone and others must empty them.
 */
#include "roledata/RwdPm.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

JsonData Js(const std::string& text) {
    return JsonMapper::ToObject(text);
}

// The cases cover a missing array, a zero count, a merge, a range, a second type with the same id,
// duplicate entries with a negative count, and a sum beyond 32 bits.
TEST(RwdPm, AddCountsMergeByTypeAndId) {
    struct Case {
        const char* name;
        const char* start;  // "" for none
        int type;
        const char* id;
        int64_t num;
        const char* expected;
    };
    const Case cases[] = {
        {"null array gets a new one", "", 9, "gold", 5, R"([{"type":9,"num":5,"id":"gold"}])"},
        {"zero adds nothing", "", 9, "gold", 0, "[]"},
        {"same type and id grows", R"([{"type":9,"num":5,"id":"gold"}])", 9, "gold", 7,
         R"([{"type":9,"num":12,"id":"gold"}])"},
        {"maxNum grows too", R"([{"type":3,"id":"p1","num":1,"maxNum":4}])", 3, "p1", 2,
         R"([{"type":3,"id":"p1","num":3,"maxNum":6}])"},
        {"other type is a new entry", R"([{"type":9,"num":5,"id":"g1"}])", 6, "g1", 1,
         R"([{"type":9,"num":5,"id":"g1"},{"type":6,"num":1,"id":"g1"}])"},
        {"the last match takes the count", R"([{"type":3,"num":1,"id":"p"},{"type":3,"num":2,"id":"p"}])", 3,
         "p", -1, R"([{"type":3,"num":1,"id":"p"},{"type":3,"num":1,"id":"p"}])"},
        {"64-bit counts", R"([{"type":9,"num":3000000000,"id":"gold"}])", 9, "gold", 3000000000,
         R"([{"type":9,"num":6000000000,"id":"gold"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonData start = *c.start ? Js(c.start) : JsonData(nullptr);
        JsonData out = RwdPm::AddObjToPmList(start, c.type, c.id, c.num);
        EXPECT_EQ(out.ToJson(), c.expected);
        if (!start.IsNull()) {
            // The array passed in must itself be changed and returned, because callers may ignore
            // the return value.
            EXPECT_TRUE(out == start);
        }
    }
}

TEST(RwdPm, TypedAddersUseTheirKinds) {
    JsonData arr = RwdPm::AddMaterial("gold", 1);
    // The result is dropped on purpose here and below: `arr` has to grow in place.
    RwdPm::AddProp("p1", 2, arr);
    RwdPm::AddGenPiece("g1", 3, arr);
    EXPECT_EQ(
        arr.ToJson(),
        R"([{"type":9,"num":1,"id":"gold"},{"type":3,"num":2,"id":"p1"},{"type":6,"num":3,"id":"g1"}])");
}

// The types match, so the ids are compared, and the number 7 is not turned into the text "7" but
// raises.
TEST(RwdPm, AnIdThatIsNotTextRaises) {
    JsonData arr = Js(R"([{"type":3,"num":1,"id":7}])");
    EXPECT_THROW(RwdPm::AddProp("7", 1, arr), InvalidCastException);
}

TEST(RwdPm, MixedObjsCopyTheFirstAndAddTheSecond) {
    JsonData a = Js(R"([{"type":9,"num":5,"id":"gold"}])");
    JsonData b = Js(R"([{"type":9,"num":2,"id":"gold"},{"type":3,"num":1,"id":"p1"}])");
    JsonData merged = RwdPm::GetMixedObjs(a, b, false, false);
    EXPECT_EQ(merged.ToJson(), R"([{"type":9,"num":7,"id":"gold"},{"type":3,"num":1,"id":"p1"}])");
    EXPECT_EQ(a.ToJson(), R"([{"type":9,"num":5,"id":"gold"}])");

    JsonData appended = RwdPm::GetMixedObjs(a, b, false, true);
    EXPECT_EQ(appended.Count(), 3);
    // Both entries read gold with count 2, so only a real copy makes them unequal.
    EXPECT_FALSE(appended[1] == b[0]);

    // A null first input acts as an empty array. The result keeps its entries although `b` is
    // emptied afterwards, because they were built anew.
    JsonData fromNull = RwdPm::GetMixedObjs(JsonData(nullptr), b, true, false);
    EXPECT_EQ(fromNull.ToJson(), R"([{"type":9,"num":2,"id":"gold"},{"type":3,"num":1,"id":"p1"}])");
    EXPECT_EQ(b.Count(), 0);

    // The mirrored case: a null second input adds nothing, and the first is still emptied.
    RwdPm::GetMixedObjs(a, JsonData(nullptr), true, false);
    EXPECT_EQ(a.Count(), 0);
}

// 3 * 1.5 = 4.5 is rounded down to 4 in style 1 and up to 5 in style 0. The scale 2e9 gives
// 6000000000, which needs the 64-bit style.
TEST(RwdPm, MultiObjsScaleEveryCount) {
    struct Case {
        double scale;
        int style;
        const char* expected;
    };
    const Case cases[] = {
        {1.5, 1, R"([{"type":9,"num":4,"id":"gold"}])"},
        {1.5, 0, R"([{"type":9,"num":5,"id":"gold"}])"},
        {1, 0, R"([{"type":9,"num":3,"id":"gold"}])"},
        {2e9, 0, R"([{"type":9,"num":6000000000,"id":"gold"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        JsonData in = Js(R"([{"type":9,"num":3,"id":"gold"}])");
        JsonData out = RwdPm::GetMultiObjs(in, c.scale, false, c.style);
        EXPECT_EQ(out.ToJson(), c.expected);
        // Holds for scale 1 as well, where the contents are equal but the array must still be a
        // new one.
        EXPECT_FALSE(out == in);
        EXPECT_EQ(in.ToJson(), R"([{"type":9,"num":3,"id":"gold"}])");
    }
    JsonData in = RwdPm::AddMaterial("gold", 2);
    // The scaled copy keeps 2 * 3 = 6 while the input is emptied.
    EXPECT_EQ(RwdPm::GetMultiObjs(in, 3, true, 0).ToJson(), R"([{"type":9,"num":6,"id":"gold"}])");
    EXPECT_EQ(in.Count(), 0);
}

}  // namespace
}  // namespace tez
