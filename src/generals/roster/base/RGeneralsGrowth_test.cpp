// The skill slots, troop maps and growth rules of the roster, over fixture tables and a role
// applied as the server sends it; the prop counts, VIP level and skill experience through the
// registrations that answer them at start-up.
#include <gtest/gtest.h>

#include <string>

#include "app/GameInfoBase.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RGenTroopMap.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RosterTest.h"
#include "roledata/readers/RoleDataReadersRegistration.h"
#include "teams/base/TeamsBaseRegistration.h"
#include "tests/support/FreshEngine.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// Fixture for tests that load small tables, merge role JSON and then ask the static facades. The
// facades read tables and role data at the call, so a test may change either between two
// expectations. The office map is the exception and needs its refresh.
class GrowthTest : public RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        // The registrations install the hooks for prop counts, VIP level and skill experience.
        // Without them the hooks answer 0, and the breakthrough and skill cost expectations would
        // fail.
        RegisterRoleDataReaders();
        RegisterTeamsBase();
        // Both generals have quality 2, which selects the "...2" arrays of the basic table. Only
        // "g" has a skill of its own.
        Table("genCon", R"({"g":{"quality":2,"roleType":0,"skillId":"own"},"h":{"quality":2,"roleType":0}})");
        Table("propCon",
              R"({"cp2":{"name":"转"},"vp2":{"name":"副"},"tp0":{"name":"阵"},"tp3":{"name":"图"}})");
        // The qualities differ on purpose: 3 for "own" against 1 for "a" and "x", so a slot's
        // quality tells which id is stored in it.
        Table("warChessSkill", R"({"skillObj":{"a":{"quality":1},"own":{"quality":3},"x":{"quality":1}}})");
        // The lengths matter as much as the values: 25 breakthrough steps end in the middle of the
        // third stage of ten, and three awakening entries permit two awakenings.
        Table("basic", R"({"gen":{
            "breakNeedArr2":[3,4,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],
            "awakeNeedArr2":[5,10,20],"awakeLvLmt":[20,40],
            "genConvertPropArr":["cp0","cp1","cp2","cp3","cp4"],"genResetPropReturn":30,"vicePropId2":"vp2",
            "troopMapTopLvArr":[5,5,5,5,5,5],"troopMapAddTypeArr":[0,0,0,1,0,0],
            "troopMapActiveNumList0":[8,16],"troopMapActiveNumList1":[4,6,9],
            "troopCostPropList":["tp0","tp1","tp2","tp3","tp4","tp5"],"troopCostNum":50,
            "troopVipReturnArr":[20,40],"troopVipReturnArr1":[10,50]},
          "public":{"vip_expInheritUpLv":[30,40,60]},
          "skill":{"skillUpExp_quality1":[10,20,30]}})");
        Table("language", R"({"troopmapEffect0":"武防","troopmapEffect3":"智攻"})");
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    }
    // Replaces the whole table of that name, so a test that sets "basic" again must supply each
    // key it still needs.
    static void Table(const std::string& name, const std::string& json) {
        GameCFG::SetConfigForTests(name, TezJson::JsonMapper::ToObject(json));
    }
    // The role as the server sends it: its "gens" (and props, work records) merged in.
    static void Apply(const std::string& json) {
        // The JSON is merged into the role, so fields left out keep their earlier values. Several
        // tests rely on this and send only what changes.
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
    }
    // Null for an unknown id. The pointer owns nothing and the role data keeps the record alive,
    // so the tests fetch it anew for each check and do not hold it across an Apply.
    static GenDicCls* Gen(const std::string& id) { return RGenerals::GetGenData(id, false).get(); }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it spans
    // the whole test.
    FreshEngine engine;
};

TEST_F(GrowthTest, SkillSlotsReadByStoredIdsAndTheOwnSkill) {
    // Main slot 0 is filled, slot 2 has a level but an empty id, slots 1 and 3 have no record; the
    // only extra skill sits at position 1.
    Apply(
        R"({"gens":{"g":{"id":"g","exp":1,"skills":{"s0":{"id":"a","lv":2,"pos":0},"s2":{"id":"","lv":5,"pos":2}},
                            "skills_ext":{"s1":{"id":"x","lv":3,"pos":1}}}}})");
    using Slot = RGenerals::SkillSlot;
    EXPECT_EQ(RGenerals::GetSkillList("g"), (std::vector<Slot>{{"a", 2, 0}}));
    EXPECT_EQ(RGenerals::GetSkillLv(Gen("g"), 2), -1) << "a slot with an empty id";
    EXPECT_EQ(RGenerals::GetSkillLv("g", 0), 2);
    // "a" at level 2 and "x" at level 3 count. Slot 2 has level 5 but no id, so it does not.
    EXPECT_EQ(RGenerals::GetGenSkillNum_LvUpper("g", 1), 2) << "a main and an extra slot";
    // An emptied slot keeps its stored level 5, while a position without a record shows level 0.
    EXPECT_EQ(RGenerals::GetSkillListFull("g"),
              (std::vector<Slot>{{"a", 2, 0}, {"", 0, 1}, {"", 5, 2}, {"", 0, 3}}));
    // Position 1 is the own skill's place among the main slots only, so the extra slot there still
    // reports "x".
    EXPECT_EQ(RGenerals::GetSkillExtListFull("g")[1], Slot("x", 3, 1)) << "an extra slot as stored";
    EXPECT_EQ(RGenerals::GetGenSkillPos("g", "x"), 1) << "found in the extra slots";
    ASSERT_NE(RGenerals::GetGenSkillExtByPos("g", 1), nullptr);
    EXPECT_EQ(RGenerals::GetGenSkillExtByPos("g", 0), nullptr);
    // Skill experience: "a" (quality 1) at lv 2 cost 10 + 20, "x" at lv 3 cost 60.
    EXPECT_EQ(RGenerals::GetSkillReturn("g"), 30);
    // Reaching level 3 costs all three steps of the quality 1 table, 10 + 20 + 30.
    EXPECT_EQ(RGenerals::GetSkillReturnExt("g"), 60);
    EXPECT_EQ(RGenerals::GetSkillReturnAll("g"), 90);

    EXPECT_EQ(RGenerals::GetGenSkillPos("nobody", "a"), -1);
    EXPECT_EQ(RGenerals::GetSkillReturnAll("nobody"), 0);
    EXPECT_EQ(RGenerals::GetGenSkillList("nobody"), nullptr);
    EXPECT_TRUE(RGenerals::GetSkillList("nobody").empty());
    // An unknown general still yields four slots, so callers may index 0 to 3 without a size
    // check.
    EXPECT_EQ(RGenerals::GetSkillListFull("nobody")[3], Slot("", 0, 3));
}

// Slot "s1" reads as stored until a look-up passes it, and as the own skill after.
TEST_F(GrowthTest, TheOwnSkillSlotIsSetInPlaceOnlyByTheLookUps) {
    // Slot "s1" is stored with "a" although the general's own skill is "own", so a reader that
    // substitutes the id differs visibly from one that does not.
    Apply(
        R"({"gens":{"g":{"id":"g","exp":1,"skills":{"s1":{"id":"a","lv":2,"pos":1},"s2":{"id":"x","lv":1,"pos":2}}}}})");
    EXPECT_EQ(RGenerals::GetSkillListFull("g")[1], RGenerals::SkillSlot("own", 2, 1));
    EXPECT_EQ(RGenerals::GetSkillList("g")[0], RGenerals::SkillSlot("own", 2, 1));
    // Quality goes by the stored id and so serves as the probe here: 1 means "a" is still stored,
    // 3 means a look-up has written "own".
    EXPECT_EQ(RGenerals::GetSkillQuality(Gen("g"), 1), 1) << "the stored id still";
    // The position given already holds the skill, so the look-up ends there and "s1" stays
    // untouched.
    ASSERT_NE(RGenerals::GetGenSkill("g", "x", 2), nullptr) << "found at its position";
    EXPECT_EQ(RGenerals::GetSkillQuality("g", 1), 1) << "step 1 does not pass s1";
    // Position 0 has no record, so the look-up falls back to walking the main slots, rewrites "s1"
    // on the way and finds the skill there.
    ASSERT_NE(RGenerals::GetGenSkill("g", "own", 0), nullptr);
    EXPECT_EQ(RGenerals::GetSkillQuality("g", 1), 3) << "normalised by the walk";
    EXPECT_EQ(RGenerals::GetGenSkill("g", "a", 0), nullptr) << "the stored id is gone";
}

TEST_F(GrowthTest, TroopMapsBonusesTextAndReset) {
    // The bonuses 12.75 and 7.25 are exact in binary, so the results below show the rounding rule
    // and not a representation error. "h" differs from "g" in its vice upgrade.
    Apply(R"({"gens":{"g":{"id":"g","exp":1,"troop_maps":{
        "t0":{"lv":1,"pos":0,"add":12.75},"t1":{"lv":0,"pos":1,"add":7.25},"t3":{"lv":2,"pos":3,"add":2.5}}},
        "h":{"id":"h","exp":1,"vice_up":1}}})");
    // The defence values drop the fraction: 12.75 counts as 12 and 7.25 as 7.
    EXPECT_EQ(RGenTroopMap::GetTroopMapDef0("g"), 12);
    EXPECT_EQ(RGenTroopMap::GetTroopMapDef1("g"), 7);
    EXPECT_FLOAT_EQ(RGenTroopMap::GetTroopMapAdd("g", 0), 12.8f);
    // The displayed bonus is rounded to one decimal with halves going up: 7.25 becomes 7.3, where
    // rounding to even would give 7.2.
    EXPECT_FLOAT_EQ(RGenTroopMap::GetTroopMapAdd("g", 1), 7.3f);
    EXPECT_EQ(RGenTroopMap::GetTroopMapAdd("g"), "武防+12.8<br>智攻+2.5%<br>") << "lv 0 has no line";
    // Maps 0 and 1 count for group 0 and map 3 for group 1.
    EXPECT_EQ(RGenTroopMap::GetTroopMapActiveNum("g", 0), 2) << "lv 0 is active";
    EXPECT_EQ(RGenTroopMap::GetTroopMapActiveNum("g", 1), 1);
    EXPECT_EQ(RGenTroopMap::GetTroopMapLevel("g", 5), -1);
    EXPECT_EQ(RGenTroopMap::GetTroopMapAdd("nobody"), "");
    // The first element fixes the tuple type, which lets the others be plain braces. The vice
    // upgrade of "h" raises both limits by one, and an unknown general gets the limits of one
    // without it.
    for (const auto& [id, main, second] : {std::tuple{"g", 1, 2}, {"h", 2, 3}, {"nobody", 1, 2}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(RGenTroopMap::GetActiveTopNum(id, 0), main);
        EXPECT_EQ(RGenTroopMap::GetActiveTopNum(id, 1), second);
    }

    // The pieces returned follow the group and the number of active maps: 8 is the first entry of
    // the group 0 list, 6 the second entry of the group 1 list. Level 0 returns pieces alone, and
    // an active number of 0 returns nothing.
    const struct {
        int pos, lv, activeNum, vip;
        const char* back;
    } resets[] = {
        // 40 x 50 / 100 = 20 props; pieces of the main group's first activation.
        {1, 2, 1, 1, R"([{"type":6,"num":8,"id":"g"},{"type":3,"num":20,"id":"tp1"}])"},
        // 50 x 25 / 100 = 12.5, truncated.
        {3, 3, 2, 1, R"([{"type":6,"num":6,"id":"g"},{"type":3,"num":12,"id":"tp3"}])"},
        // A VIP level past the array reads its last entry.
        {3, 3, 2, 9, R"([{"type":6,"num":6,"id":"g"},{"type":3,"num":12,"id":"tp3"}])"},
        {1, 0, 1, 1, R"([{"type":6,"num":8,"id":"g"}])"},
        {1, 2, 0, 1, "[]"},
    };
    for (const auto& r : resets) {
        SCOPED_TRACE(testing::Message()
                     << r.pos << " lv " << r.lv << " active " << r.activeNum << " vip " << r.vip);
        EXPECT_EQ(RGenTroopMap::GetTroopMapResetReturn("g", r.pos, r.lv, r.activeNum, r.vip).ToJson(),
                  r.back);
    }
}

// Breakthroughs in stages of ten per awakening; an awakening needs copies, level and the stage.
TEST_F(GrowthTest, BreakthroughAndAwakeningRules) {
    // Five convert props cover the dearest step, which costs 4, so in the table below only the
    // stage and the cap can stop a breakthrough.
    Apply(R"({"props":{"k":{"id":"cp2","num":5}}})");
    // Rows come in near misses: 10 breakthroughs with 5 copies at level 20 may awaken, while 4
    // copies or level 19 may not. After the awakening the next stage opens. The last two rows have
    // used up their awakenings and reached the cap of 25.
    const struct {
        int breakTimes, awakeTimes, num, lv;
        bool canBreak, canAwake;
    } cases[] = {
        {9, 0, 5, 20, true, false},    {10, 0, 5, 20, false, true},   {10, 0, 4, 20, false, false},
        {10, 0, 5, 19, false, false},  {10, 1, 10, 40, true, false},  {20, 1, 10, 40, false, true},
        {20, 1, 10, 39, false, false}, {30, 2, 99, 99, false, false}, {25, 2, 99, 99, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "break " << c.breakTimes << " awake " << c.awakeTimes);
        // Each row sends all the fields the two rules read, so nothing carries over from the row
        // before.
        Apply(R"({"gens":{"g":{"id":"g","exp":1,"lv":)" + std::to_string(c.lv) + R"(,"num":)" +
              std::to_string(c.num) + R"(,"break_times":)" + std::to_string(c.breakTimes) +
              R"(,"awake_times":)" + std::to_string(c.awakeTimes) + "}}}");
        EXPECT_EQ(RGenerals::HasBreakRed(Gen("g")), c.canBreak);
        EXPECT_EQ(RGenerals::HasAwakeRed(Gen("g")), c.canAwake);
    }
    // Not enough convert props for the first step (3).
    Apply(R"({"props":{"k":{"id":"cp2","num":2}},"gens":{"g":{"break_times":0,"awake_times":0}}})");
    // The stage is open and the cap far off, so the 2 props against a need of 3 are the sole
    // reason for the refusal.
    EXPECT_FALSE(RGenerals::HasBreakRed(Gen("g")));
    EXPECT_EQ(RGenerals::GetGenTopBreakLv("g"), 25);
    EXPECT_EQ(RGenerals::GetGenTopAwakeLv("g"), 3);
    EXPECT_FALSE(RGenerals::HasBreakRed(nullptr));
}

// A breakthrough lights a roster item only for a working general; an office prospect for any.
TEST_F(GrowthTest, RedPointsOfBreakthroughsAndOffices) {
    // The three offices ask for the same merit, so which one counts depends only on level and
    // holder.
    Table("official", R"({"official":{"officials0":[
        {"key":"o3","feat":10,"level":3},{"key":"o4","feat":10,"level":4},{"key":"o5","feat":10,"level":5}]}})");
    // Without merit, copies or a full stage, the breakthrough is the only thing that could light
    // this general.
    Apply(R"({"props":{"k":{"id":"cp2","num":5}},"gens":{"g":{"id":"g","exp":1,"lv":1,"break_times":0}}})");
    ASSERT_TRUE(RGenerals::HasBreakRed(Gen("g")));
    EXPECT_FALSE(RGenerals::HasUpRed(Gen("g"))) << "a free general's breakthrough";
    EXPECT_FALSE(RGenerals::HasGenRed());
    // The work record is the only change, so the red points that follow come from it.
    Apply(R"({"work_gens":{"g":{"id":"g","work_type":1,"work_id":"0","work_flag":"0"}}})");
    EXPECT_TRUE(RGenerals::HasAwakeBreak(Gen("g")));
    EXPECT_TRUE(RGenerals::HasUpRed(Gen("g")));
    EXPECT_TRUE(RGenerals::HasGenRed());

    // Offices 3 and 5 free within the merit (4 held by another general).
    Apply(
        R"({"gens":{"h":{"id":"h","exp":1,"merit":20,"officialId":"o5"},"i":{"id":"i","exp":1,"officialId":"o4"}}})");
    // The office check reads the map of holders, which does not follow the role data by itself;
    // each change of offices therefore needs a refresh before the check.
    RGenerals::RefreshGenOfficialInfo();
    EXPECT_FALSE(RGenerals::HasOfficialUpRed(Gen("h"))) << "holds level 5, the best free is 3";
    // "h" steps down to level 3 and "i" gives up level 4, so the best free office is now 5, above
    // the one held.
    Apply(R"({"gens":{"h":{"officialId":"o3"},"i":{"officialId":""}}})");
    RGenerals::RefreshGenOfficialInfo();
    EXPECT_TRUE(RGenerals::HasOfficialUpRed(Gen("h"))) << "level 4 and 5 are free now";
    Apply(R"({"gens":{"h":{"officialId":"","merit":5}}})");
    // No refresh is needed here: merit 5 is below the 10 each office asks for, so none qualifies
    // whatever the map says.
    EXPECT_FALSE(RGenerals::HasOfficialUpRed(Gen("h"))) << "no merit for any";
}

TEST_F(GrowthTest, CostsAndWhatAResetReturns) {
    // Two breakthroughs cost 3 + 4 = 7 props, and 30% of that is 2.1, returned as 2. "h" has no
    // breakthrough and no vice upgrade, so both its costs are empty.
    Apply(R"({"gens":{"g":{"id":"g","exp":1,"break_times":2,"awake_times":0,"vice_up":1},
                      "h":{"id":"h","exp":1,"break_times":0,"awake_times":0}}})");
    EXPECT_EQ(RGenerals::GetBreakAwakeCost("g").ToJson(), R"([{"type":3,"num":7,"id":"cp2"}])");
    EXPECT_EQ(RGenerals::GetResetBreakReturn("g").ToJson(), R"([{"type":3,"num":2,"id":"cp2"}])") << "2.1";
    EXPECT_EQ(RGenerals::GetBreakAwakeCost("h").ToJson(), "[]");
    EXPECT_EQ(RGenerals::GetViceUpCost("g").ToJson(), R"([{"type":3,"num":1,"id":"vp2"}])");
    EXPECT_EQ(RGenerals::GetViceUpCost("h").ToJson(), "[]");

    // 12 breakthroughs sum 3 + 4 + 10 x 1 = 17, one awakening 5: halves go away from zero.
    Apply(R"({"gens":{"g":{"break_times":12,"awake_times":1}}})");
    // At 50% both shares end in a half, 8.5 and 2.5, and become 9 and 3; rounding to even would
    // give 8 and 2. At 1% both shares round to 0 and the result is an empty array.
    const struct {
        int percent;
        const char* back;
    } returns[] = {
        {30, R"([{"type":3,"num":5,"id":"cp2"},{"type":6,"num":2,"id":"g"}])"},  // 5.1, 1.5
        {50, R"([{"type":3,"num":9,"id":"cp2"},{"type":6,"num":3,"id":"g"}])"},  // 8.5, 2.5
        {5, R"([{"type":3,"num":1,"id":"cp2"}])"},                               // 0.85, 0.25
        {1, "[]"},
    };
    for (const auto& r : returns) {
        SCOPED_TRACE(r.percent);
        // The percentage is read from the table at each call, so replacing "basic" is enough and
        // the role stays as it is. Its 13 steps still cover the 12 breakthroughs done.
        Table("basic", R"({"gen":{"breakNeedArr2":[3,4,1,1,1,1,1,1,1,1,1,1,1],"awakeNeedArr2":[5,10],
            "genConvertPropArr":["cp0","cp1","cp2"],"genResetPropReturn":)" +
                           std::to_string(r.percent) + "}}");
        EXPECT_EQ(RGenerals::GetResetBreakReturn("g").ToJson(), r.back);
    }
}

TEST_F(GrowthTest, InheritanceCapsByVipLevel) {
    // No VIP level has been applied, so the first entry of [30,40,60] is read, while the overall
    // cap is the last.
    EXPECT_EQ(RGenerals::GetInheritUserTopLv(), 30) << "VIP 0";
    EXPECT_EQ(RGenerals::GetInheritTopLv(), 60);
}

}  // namespace
}  // namespace tez::test
