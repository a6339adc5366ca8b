/*
 * Drives the equipment filter through its static setters and compares what passes, what the button
 * reports and what is saved with fixed expectations. A case is a list of setter calls that Apply
 * replays on an emptied filter, and Qualities and RoleTypes turn the row checks into strings of 1
 * and 0. The last test bypasses the setters and plants odd JSON to see how the readers treat it.
 */
#include "generals/roster/base/PropEquipFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CookieUtils.h"
#include "core/json/JsonMapper.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using Filter = PropEquipFilter;

// One setter call: "quality" and "roleType" take n, "zhuanshu" and "hideNotIn" only the value.
struct Tick {
    std::string what;
    int n;
    int value;
};

// Calls run in list order, so a later tick of the same box overwrites an earlier one. A name other
// than the four changes nothing.
void Apply(const std::vector<Tick>& ticks) {
    for (const Tick& t : ticks) {
        if (t.what == "quality") Filter::SetQuality(t.n, t.value);
        if (t.what == "roleType") Filter::SetRoleType(t.n, t.value);
        if (t.what == "zhuanshu") Filter::SetZhuanshu(t.value);
        if (t.what == "hideNotIn") Filter::SetHideNotIn(t.value);
    }
}

// Stores a value for each quality that has a box, because a key left out would pass. With ticked =
// 2 the values are 0,0,1,0,0,0; with -1 no box matches and six zeros are stored.
std::vector<Tick> QualitiesOnly(int ticked) {
    std::vector<Tick> ticks;
    for (int q = 0; q < Filter::maxQuality; ++q) ticks.push_back({"quality", q, q == ticked ? 1 : 0});
    return ticks;
}

// "1" where the item passes, for qualities 0 to 7 (6 and 7 have no box) and role types 0 and 1.
std::string Qualities() {
    std::string s;
    // The position in the string is the quality, so "00100011" means that 2, 6 and 7 pass.
    for (int q = 0; q < 8; ++q) s += Filter::CheckQuality(q) ? '1' : '0';
    return s;
}
std::string RoleTypes() {
    // The first character is made a string so that + joins text instead of adding two char codes.
    return std::string(1, Filter::CheckRoleType(0) ? '1' : '0') + (Filter::CheckRoleType(1) ? '1' : '0');
}

TEST(PropEquipFilter, RowsPassWhatIsTickedOrNeverStoredAndTheButtonSeesEveryRestriction) {
    struct Case {
        const char* name;
        std::vector<Tick> ticks;
        const char* qualities;
        const char* roleTypes;
        bool zhuanshu, line2, hasFilter;
    } cases[] = {
        {"a fresh process", {}, "11111111", "11", true, true, false},
        {"only quality 2 ticked: 5 out, 6 and 7 have no key", QualitiesOnly(2), "00100011", "11", true, true,
         true},
        {"quality 3 stored alone: absent keys count as ticked",
         {{"quality", 3, 1}},
         "11111111",
         "11",
         true,
         true,
         true},
        {"role type 1 ticked, zhuanshu 0",
         {{"roleType", 0, 0}, {"roleType", 1, 1}, {"zhuanshu", 0, 0}},
         "11111111",
         "01",
         false,
         false,
         true},
        {"zhuanshu alone empties the role types, and the button says so",
         {{"roleType", 0, 0}, {"roleType", 1, 0}, {"zhuanshu", 0, 1}},
         "11111111",
         "00",
         true,
         false,
         true},
        {"hideNotIn alone", {{"hideNotIn", 0, 1}}, "11111111", "11", true, true, true},
        {"everything stored 0",
         [] {
             // No quality equals -1, so this gives six stored zeros, and the second row and
             // hideNotIn are appended to them. A row with no tick restricts nothing, hence the
             // strings of ones.
             auto t = QualitiesOnly(-1);
             t.insert(t.end(),
                      {{"roleType", 0, 0}, {"roleType", 1, 0}, {"zhuanshu", 0, 0}, {"hideNotIn", 0, 0}});
             return t;
         }(),
         "11111111", "11", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filter outlives a case, so without this the ticks of one case would carry into the
        // next.
        Filter::ResetData();
        Apply(c.ticks);
        EXPECT_EQ(Qualities(), c.qualities);
        EXPECT_EQ(RoleTypes(), c.roleTypes);
        EXPECT_EQ(Filter::CheckZhuanshu(), c.zhuanshu);
        EXPECT_EQ(Filter::CheckLine2(), c.line2);
        EXPECT_EQ(Filter::HasFilter(), c.hasFilter);
    }
}

TEST(PropEquipFilter, EverySetterSavesTheWholeFilterAndResetEmptiesItWithoutSaving) {
    Filter::SetQuality(2, 1);
    Filter::SetHideNotIn(1);
    // Read after two setters, so the text must hold both values, not just the last one set.
    const std::string saved = CookieUtils::GetAccountString(Filter::kSaveKey);
    EXPECT_EQ(saved, Filter::GetFilterData().ToJson());
    EXPECT_EQ(saved, R"({"quality":{"quality2":1},"hideNotIn":1})");
    EXPECT_TRUE(Filter::ContainQualityCheck(2));
    EXPECT_FALSE(Filter::ContainQualityCheck(3)) << "absent: passes, but not shown ticked";
    EXPECT_TRUE(Filter::ContainQuality(3));

    Filter::ResetData();
    EXPECT_FALSE(Filter::HasFilter());
    EXPECT_EQ(Filter::GetFilterData().Count(), 0);
    // The account still holds the text from before the reset.
    EXPECT_EQ(CookieUtils::GetAccountString(Filter::kSaveKey), saved);
    EXPECT_EQ(Filter::GetGenderList(), nullptr) << "never written";
}

TEST(PropEquipFilter, AValueThatIsNoIntegerReadsAsAbsentAndIsLoggedOnce) {
    // Assigned directly, since the setters take int values and could not store text, a fraction, a
    // list or a bool.
    Filter::equipFilterData = TezJson::JsonMapper::ToObject(
        R"({"quality":{"quality1":"1","quality2":1.5},"roleType":[1],"zhuanshu":"1","hideNotIn":true})");
    LogCapture log;
    EXPECT_TRUE(Filter::ContainQuality(1));
    EXPECT_FALSE(Filter::ContainQualityCheck(1));
    EXPECT_FALSE(Filter::ContainQualityCheck(2));
    EXPECT_EQ(Filter::GetRoleTypeList(), nullptr);
    EXPECT_TRUE(Filter::ContainZhuanshuSingle());
    EXPECT_FALSE(Filter::ContainHideNotIn());
    EXPECT_FALSE(Filter::HasFilter());
    EXPECT_EQ(Qualities(), "11111111");
    // Five stored values are of the wrong kind and several are read repeatedly, yet one warning is
    // expected in total.
    EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
}

}  // namespace
}  // namespace tez::test
