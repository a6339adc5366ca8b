/*
 * Checks how a GenFilter turns its stored ticks into answers: which generals pass, whether the
 * filter counts as touched, and what text goes to the account storage. The fixture puts five small
 * generals into genCon. The case table sets up a new filter for each case and runs CaseMatchFilter
 * and HasFilter on it, and the later tests follow one filter through a sequence of setters and
 * reads, where each expectation depends on the calls before it. Ticks are stored as 0 or 1 under
 * keys such as "quality3", and an absent key is not the same as a stored 0.
 */
#include "generals/roster/base/GenFilter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/CookieUtils.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RosterTest.h"
#include "platform/frame/EngineLog.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class GenFilterTest : public RosterTest {
  protected:
    // The base fixture is set up first, then genCon is replaced. The five rows differ in quality,
    // and q0 and affair share adaptIndex 1, so a case can tell the affair flag from the aptitude
    // box.
    void SetUp() override {
        RosterTest::SetUp();
        GameCFG::SetConfigForTests("genCon", TezJson::JsonMapper::ToObject(R"({
            "q0":{"quality":0,"camp":1,"adaptIndex":1},
            "q1":{"quality":1,"camp":2,"adaptIndex":2,"gender":1},
            "q3":{"quality":3,"camp":3,"adaptIndex":0,"roleType":1},
            "king":{"quality":4,"camp":1,"kingSign":1,"adaptIndex":3},
            "affair":{"quality":2,"camp":0,"affair":1,"adaptIndex":1}})"));
    }
    // Only the id is filled in, so whatever else a match depends on has to come from genCon by
    // that id. Each record sits behind a unique_ptr, so the returned reference stays valid when
    // later ids are added.
    static const GenDicCls& Gen(const std::string& id) {
        static std::map<std::string, std::unique_ptr<GenDicCls>> gens;  // kept: records by id, never changed
        auto& gen = gens[id];
        if (!gen) {
            gen = std::make_unique<GenDicCls>();
            gen->id = id;
        }
        return *gen;
    }
    // Puts the data in place without going through a setter, so a case can hold shapes no setter
    // writes, such as a group with a single key or a tick that is text.
    static void Store(GenFilter& f, const char* json) {
        f.genFilterData = TezJson::JsonMapper::ToObject(json);
    }
};

// The readings of the stored ticks, each from a filter set up as the case says.
TEST_F(GenFilterTest, StoredTicksDecideWhichGeneralsPass) {
    // A case lists only the generals that matter to it, each with the expected match. hasFilter is
    // checked apart from them, since a filter can count as touched and still let everyone through.
    const struct {
        const char* name;
        std::function<void(GenFilter&)> setUp;
        std::vector<std::pair<const char*, bool>> matches;
        bool hasFilter;
    } cases[] = {
        {"fresh", [](GenFilter&) {}, {{"q0", true}, {"q3", true}, {"king", true}}, false},
        {"only quality3 stored as 1: the absent keys pass too",
         [](GenFilter& f) { Store(f, R"({"quality":{"quality3":1}})"); },
         {{"q0", true}, {"q3", true}},
         true},
        {"qualities stored 0 but quality1",
         [](GenFilter& f) {
             // Writes all five keys, so q0 and q3 now meet a stored 0 and fail. In the case above
             // the same generals passed because their keys were absent.
             for (int q = 0; q < 5; ++q) f.SetQuality(q, q == 1 ? 1 : 0);
         },
         {{"q0", false}, {"q1", true}, {"q3", false}},
         true},
        {"both genders ticked restrict nothing",
         [](GenFilter& f) {
             // q0 has no gender in genCon and still passes, yet HasFilter turns true because ticks
             // are stored.
             f.SetGender(0, 1);
             f.SetGender(1, 1);
         },
         {{"q0", true}, {"q1", true}},
         true},
        {"every camp stored 0: untouched",
         [](GenFilter& f) {
             // q0 is of camp 1, whose key holds 0, and still passes: with no camp ticked the zeros
             // do not restrict.
             for (int c = 0; c < 4; ++c) f.SetCamp(c, 0);
         },
         {{"q0", true}, {"q1", true}},
         false},
        {"an affair general by its flag once an aptitude box is ticked",
         [](GenFilter& f) {
             // Affair and q0 both have adaptIndex 1, which is ticked. Affair fails through its own
             // flag of 0, q0 passes by the box, and q1 fails because box 2 holds 0.
             f.SetAffair(0);
             f.SetAdaptIndex(1, 1);
             for (int a : {0, 2, 3}) f.SetAdaptIndex(a, 0);
         },
         {{"affair", false}, {"q0", true}, {"q1", false}},
         true},
        {"a king by its flag alone while the aptitude group is untouched",
         [](GenFilter& f) { f.SetKingSigin(0); },
         {{"king", true}, {"q0", true}},
         false},
        {"a ticked king flag touches the aptitude group",
         [](GenFilter& f) { f.SetKingSigin(1); },
         {{"king", true}, {"q0", true}},
         true},
        {"hideNotIn alone changes no match", [](GenFilter& f) { f.SetHideNotIn(1); }, {{"q0", true}}, true},
        {"a quality fixed unticked and stored 0 stays untouched",
         [](GenFilter& f) {
             // Entry 3 of the always array is 0 and the stored tick is 0 as well, so the group
             // equals its opening state and q3 passes.
             f.alwaysQualitys = std::vector<int>{1, 1, 1, 0, 1};
             f.SetQuality(3, 0);
         },
         {{"q3", true}},
         false},
        {"an always array shorter than its group fixes only its entries",
         [](GenFilter& f) {
             // Quality 0 equals its fixed entry of 1, but quality 1 lies past the end of the
             // array, so its tick counts as a change and HasFilter is true.
             f.alwaysQualitys = std::vector<int>{1};
             f.SetQuality(0, 1);
             f.SetQuality(1, 1);
         },
         {{"q0", true}, {"q3", true}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GenFilter f;
        c.setUp(f);
        for (const auto& [id, matches] : c.matches) EXPECT_EQ(f.CaseMatchFilter(Gen(id)), matches) << id;
        EXPECT_EQ(f.HasFilter(), c.hasFilter);
    }
}

TEST_F(GenFilterTest, TheReadingsOfOneTick) {
    GenFilter f;
    EXPECT_TRUE(f.GetQualityList().IsNull()) << "absent until set";
    EXPECT_TRUE(f.ContainQuality(2)) << "an absent key passes";
    EXPECT_FALSE(f.ContainQualityCheck(2)) << "and is not shown ticked";
    // With quality 2 stored as 0 and nothing ticked, CheckQuality(2) is still true. Ticking
    // quality 4 below ends that initial state, and the same call turns false.
    f.SetQuality(2, 0);
    EXPECT_FALSE(f.ContainQuality(2));
    EXPECT_TRUE(f.ContainQuality()) << "unticked without an always array is the initial state";
    EXPECT_TRUE(f.CheckQuality(2));
    f.SetQuality(4, 1);
    EXPECT_FALSE(f.CheckQuality(2));
    EXPECT_TRUE(f.CheckQuality(4));
    EXPECT_TRUE(f.CheckQuality(7)) << "a quality without a box has no key";
    EXPECT_EQ(f.GetQualityList().ToJson(), R"({"quality2":0,"quality4":1})");
    EXPECT_TRUE(f.ContainDoctorSingle());
    EXPECT_FALSE(f.ContainDoctorSingleCheck());
    EXPECT_FALSE(f.ContainHideNotIn());

    // Against an array of ones, quality 4 stored as 1 agrees with its entry, while quality 2
    // stored as 0 differs.
    f.alwaysQualitys = std::vector<int>{1, 1, 1, 1, 1};
    EXPECT_TRUE(f.CheckInit(f.GetQualityList(), "quality", f.alwaysQualitys, 4))
        << "ticked as the opener set it";
    EXPECT_FALSE(f.CheckInit(f.GetQualityList(), "quality", f.alwaysQualitys, 2));
    f.ClearFilterValues();
    EXPECT_FALSE(f.alwaysQualitys.has_value());
    EXPECT_EQ(f.GetFilterData().ToJson(), "{}");
    EXPECT_FALSE(f.HasFilter());
}

// Each setter saves the whole filter as JSON text under the account key.
TEST_F(GenFilterTest, EverySetterSavesTheWholeFilter) {
    GenFilter f;
    f.SetCamp(1, 1);
    EXPECT_EQ(CookieUtils::GetAccountString(GenFilter::kSaveKey, ""), R"({"camp":{"camp1":1}})");
    f.SetKingSigin(0);
    EXPECT_EQ(CookieUtils::GetAccountString(GenFilter::kSaveKey, ""),
              R"({"camp":{"camp1":1},"kingSigin":0})");
    f.ClearFilterValues();
    EXPECT_EQ(CookieUtils::GetAccountString(GenFilter::kSaveKey, ""), R"({"camp":{"camp1":1},"kingSigin":0})")
        << "clearing does not save";
}

// A tick that is no integer reads as absent and is logged once; no read raises.
TEST_F(GenFilterTest, ATickOfAnotherKindReadsAsAbsent) {
    GenFilter f;
    Store(f, R"({"quality":{"quality0":"1","quality1":0.5},"camp":[1],"doctor":{}})");
    // The capture opens before the first read, so the single warning falls inside it.
    test::LogCapture log;
    EXPECT_TRUE(f.ContainQuality(0));
    EXPECT_FALSE(f.ContainQualityCheck(1));
    EXPECT_TRUE(f.ContainQuality());
    EXPECT_TRUE(f.GetCampList().IsNull()) << "a group that is no object is absent";
    EXPECT_TRUE(f.ContainDoctorSingle());
    EXPECT_TRUE(f.CaseMatchFilter(Gen("q0")));
    EXPECT_FALSE(f.HasFilter());
    EXPECT_EQ(log.Count(platform::LogType::Warning, "GenFilter: "), 1) << "logged once";
}

}  // namespace
}  // namespace tez::test
