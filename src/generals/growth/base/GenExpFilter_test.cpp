/*
 * Runs the filter over ten fixture generals and compares who passes with a string of ones and
 * zeros. SetUp gives the generals differing camps, types, sexes, stages and posts, Confirm writes
 * the boxes through the setters, and Passing reads the outcome through CaseMatchFilter. Further
 * tests cover the post states, the saved text, the camp group's initial array and stored values of
 * the wrong type.
 */
#include "generals/growth/base/GenExpFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CookieUtils.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RosterTest.h"
#include "roledata/GenDicCls.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

// The fixture generals, in the order of the expected pass strings below: camp, role type and
// gender from the table; stage 0 (no breakthrough) unless given; post from the work records.
const char* const kIds[] = {"stage2", "stage0", "team",    "vice1",   "wife5",
                            "free",   "camp5",  "builder", "badflag", "other"};

// The order of kIds ties the parts together: gens is filled in that order, and a position in a
// pass string stands for the general at the same index.
class GenExpFilterTest : public RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        // Camp 5 lies outside the four camp boxes, so its key is never written and that general
        // passes any camp ticks.
        GameCFG::SetConfigForTests("genCon", TezJson::JsonMapper::ToObject(R"({
            "stage2":{"camp":0,"roleType":0,"gender":0}, "stage0":{"camp":1,"roleType":1,"gender":1},
            "team":{"camp":0,"roleType":0,"gender":0},   "vice1":{"camp":2,"roleType":1,"gender":0},
            "wife5":{"camp":3,"roleType":0,"gender":1},  "free":{"camp":0,"roleType":0,"gender":0},
            "camp5":{"camp":5,"roleType":0,"gender":0},  "builder":{"camp":0,"roleType":0,"gender":0},
            "badflag":{"camp":0,"roleType":0,"gender":0}, "other":{"camp":0,"roleType":0,"gender":0}})"));
        for (const char* id : kIds) gens.push_back(AddGen(id, 1, 1));
        // The first id is stage2, so front() is the one general moved out of stage 0: 4
        // breakthroughs and 1 awakening give stage 2.
        auto& stage2 = gens.front();
        stage2->break_times = 4;
        stage2->awake_times = 1;
        // The second argument is the work type: 1 team, 0 vice, 2 building, and 7 a type the
        // filter has no state for. The last is the flag, which matters only for vices: "1" is
        // below position 4, "5" is not, and "x" can't be parsed.
        AddWork("team", 1, "", "2");
        AddWork("vice1", 0, "team", "1");
        AddWork("wife5", 0, "team", "5");
        AddWork("builder", 2, "b_farm", "");
        AddWork("badflag", 0, "team", "x");
        AddWork("other", 7, "", "");
    }
    // What a confirmation of the filter window writes: every box, 1 for those given.
    static void Confirm(GenExpFilter& f, const std::vector<std::pair<std::string, int>>& ticked) {
        // An index below 0 matches every number and the group "all" matches every group, so
        // {"all", -1} ticks every box.
        const auto on = [&](const std::string& group, int n) {
            for (const auto& [g, i] : ticked)
                if ((g == group || g == "all") && (i == n || i < 0)) return 1;
            return 0;
        };
        // The zeros have to be written too. An absent key passes, so ticking stage 2 shuts out
        // stage 0 only because jieduan0 is stored as 0.
        for (int n = 0; n < GenExpFilter::campMax; ++n) f.SetCamp(n, on("camp", n));
        for (int n = 0; n < GenExpFilter::leixingMax; ++n) f.SetLeixing(n, on("leixing", n));
        for (int n = 0; n < GenExpFilter::zhuangtaiMax; ++n) f.SetZhuangtai(n, on("zhuangtai", n));
        for (int n = 0; n < GenExpFilter::jieduanMax; ++n) f.SetJieduan(n, on("jieduan", n));
        for (int n = 0; n < GenExpFilter::sexMax; ++n) f.SetSex(n, on("sex", n));
    }
    // "1" for each fixture general that passes.
    std::string Passing(const GenExpFilter& f) const {
        std::string s;
        for (const auto& gen : gens) s += f.CaseMatchFilter(*gen) ? '1' : '0';
        return s;
    }
    std::vector<std::shared_ptr<GenDicCls>> gens;
};

TEST_F(GenExpFilterTest, AConfirmedFilterKeepsTheTickedValuesOfEachGroup) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> ticked;
        // stage2 stage0 team vice1 wife5 free camp5 builder badflag other
        const char* passing;
        // Listed apart from the pass string because the two can differ: with every box ticked all
        // ten generals pass, yet the filter counts as set.
        bool hasFilter;
    } cases[] = {
        {"nothing ticked", {}, "1111111111", false},
        {"stage 2: break_times 4 and awake_times 1 kept, break_times 0 out",
         {{"jieduan", 2}},
         "1000000000",
         true},
        {"stage 0", {{"jieduan", 0}}, "0111111111", true},
        {"team members; a flag that is no number and another post type pass",
         {{"zhuangtai", 0}},
         "0010000011",
         true},
        {"vices below position 4", {{"zhuangtai", 1}}, "0001000011", true},
        {"wives: position 5", {{"zhuangtai", 2}}, "0000100011", true},
        {"building officers", {{"zhuangtai", 3}}, "0000000111", true},
        {"no post", {{"zhuangtai", 4}}, "1100011011", true},
        {"camp 0; camp 5 has no box and passes", {{"camp", 0}}, "1010011111", true},
        {"type 1", {{"leixing", 1}}, "0101000000", true},
        {"sex 1", {{"sex", 1}}, "0100100000", true},
        {"every box ticked", {{"all", -1}}, "1111111111", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh filter for each case, so no ticks carry over.
        GenExpFilter f;
        Confirm(f, c.ticked);
        EXPECT_EQ(Passing(f), c.passing);
        EXPECT_EQ(f.HasFilter(), c.hasFilter);
    }
}

TEST_F(GenExpFilterTest, PostStatesFromTheWorkRecords) {
    LogCapture log;
    // The bad flag is asked for twice to show that the second lookup adds no warning. The count of
    // 1 also needs the logged flag to be unset when this test begins.
    const std::pair<const char*, std::optional<int>> states[] = {{"team", 0},
                                                                 {"vice1", 1},
                                                                 {"wife5", 2},
                                                                 {"builder", 3},
                                                                 {"free", 4},
                                                                 {"other", std::nullopt},
                                                                 {"badflag", std::nullopt},
                                                                 {"badflag", std::nullopt}};
    for (const auto& [id, state] : states) EXPECT_EQ(GenExpFilter::GetZhuangtai(id), state) << id;
    EXPECT_EQ(log.Count(platform::LogType::Warning, "work_flag"), 1) << "logged once";
}

TEST_F(GenExpFilterTest, AbsentKeysCountAsTickedAndTheSettingsGetTheWholeTextOnEverySetter) {
    GenExpFilter f;
    EXPECT_FALSE(f.HasFilter());
    // Reading a group that was never stored yields null and creates nothing.
    EXPECT_EQ(f.GetCampList(), nullptr);
    f.SetSex(1, 1);
    EXPECT_TRUE(f.ContainSexCheck(1));
    EXPECT_FALSE(f.ContainSexCheck(0));
    EXPECT_TRUE(f.ContainSex(0)) << "never stored: passes";
    // The sex group is now touched, but sex0 is absent rather than 0, so generals of sex 0 still
    // pass, and sex 1 is ticked.
    EXPECT_EQ(Passing(f), "1111111111");
    EXPECT_EQ(CookieUtils::GetAccountString(GenExpFilter::kSaveKey), R"({"sex":{"sex1":1}})");
    // Storing a 0 still saves, and the text must now hold both groups.
    f.SetJieduan(3, 0);
    EXPECT_EQ(CookieUtils::GetAccountString(GenExpFilter::kSaveKey), f.GetFilterData().ToJson());

    const std::string saved = f.GetFilterData().ToJson();
    // Set only so that the clearing has something to remove.
    f.alwaysCamps = std::vector<int>{1, 1};
    f.ClearFilterValues();
    EXPECT_FALSE(f.alwaysCamps.has_value());
    EXPECT_FALSE(f.HasFilter());
    EXPECT_EQ(CookieUtils::GetAccountString(GenExpFilter::kSaveKey), saved) << "clearing saves nothing";
}

TEST_F(GenExpFilterTest, TheCampGroupIsUntouchedWhereTheAlwaysArrayHoldsItsTicks) {
    GenExpFilter f;
    f.SetCamp(0, 1);
    f.SetCamp(1, 1);
    // Without an initial array, any stored 1 makes the group touched.
    EXPECT_FALSE(f.ContainCamp());
    // An array shorter than the group covers its entries; camp 1 is not fixed.
    f.alwaysCamps = std::vector<int>{1};
    EXPECT_FALSE(f.ContainCamp());
    // Camps 0 and 1 match their entries of 1; camps 2 and 3 were never stored, which agrees with
    // 0.
    f.alwaysCamps = std::vector<int>{1, 1, 0, 0};
    EXPECT_TRUE(f.ContainCamp());
    EXPECT_FALSE(f.HasFilter());
    EXPECT_TRUE(GenExpFilter::CheckInit(f.GetCampList(), "camp", std::nullopt, 2)) << "absent";
    EXPECT_FALSE(GenExpFilter::CheckInit(f.GetCampList(), "camp", std::nullopt, 0));
}

TEST_F(GenExpFilterTest, AStoredValueThatIsNoIntegerPassesUntickedAndIsLoggedOnce) {
    GenExpFilter f;
    // Assigned directly because the setters take only integers. It covers a string, a fraction and
    // a group that is no object.
    f.genFilterData = TezJson::JsonMapper::ToObject(R"({"camp":{"camp0":"1","camp1":0.5},"sex":"x"})");
    LogCapture log;
    EXPECT_FALSE(f.ContainCampCheck(0));
    EXPECT_TRUE(f.ContainCamp(0));
    // None of these values counts as a tick, so both groups stay untouched and nobody is filtered
    // out.
    EXPECT_FALSE(f.HasFilter());
    EXPECT_EQ(Passing(f), "1111111111");
    EXPECT_EQ(log.Count(platform::LogType::Warning, "no integer"), 1);
}

}  // namespace
}  // namespace tez::test
