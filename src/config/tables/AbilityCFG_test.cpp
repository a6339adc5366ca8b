/*
 * Runs the ability readers against the rows that the fixture loads from basic.json. The cases go
 * from single values to intro texts, the level-up preview, sums per attribute node, building
 * texts, grouped intros and plain field readers. Whether a level argument counts from 0 or from 1
 * differs between the readers, and the expected numbers pin that down for each. The value cases
 * also look at the fixture's log, since a failed read shows there while the caller just receives
 * 0.
 */
#include "config/tables/AbilityCFG.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class AbilityCFGTest : public MissionAndMapTablesTest {
  protected:
    AbilityCFGTest() { Load("basic.json"); }
};

TEST_F(AbilityCFGTest, ValuesByLevelIndex) {
    struct Case {
        const char* id;
        int lv;
        float value;
    } cases[] = {{"ab_att", 0, 2.5f}, {"ab_att", 2, 0.3333f}, {"ab_att", 9, 0.3333f}, {"ab_att", -1, 0.0f}};
    // Indexes 2 and 9 both give 0.3333, which shows the last value being reused past the end.
    // Exact float comparison works because results are cut to four decimals and match the
    // literals.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.lv));
        EXPECT_EQ(AbilityCFG::GetAbilityValue(c.id, c.lv), c.value);
    }
    EXPECT_EQ(AbilityCFG::GetAbilityValueStr("ab_att", 0), "2.5");
    // This has to stand before the reads below, which are expected to leave log entries. Up to
    // here neither the index past the end nor index -1 has caused an error entry.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);

    // The returned 0 looks like a real value of 0; only the log entry, with id and index, tells
    // them apart.
    EXPECT_EQ(AbilityCFG::GetAbilityValue("ab_bare", 0), 0.0f);
    EXPECT_TRUE(log.Contains("GetAbilityValue:ab_bare   lv:0"));
    EXPECT_EQ(AbilityCFG::GetAbilityValueStr("ab_att", -1), "0");
    EXPECT_TRUE(log.Contains("GetAbilityValue:ab_att   lv:-1"));
}

TEST_F(AbilityCFGTest, IntroShowsTheValueOfTheLevel) {
    struct Case {
        const char* id;
        int lv;
        const char* intro;
    } cases[] = {
        {"ab_att", 1, "攻击+2"},     // 2.5 rounds to the even neighbour
        {"ab_att", 2, "攻击+4"},     // 3.5 likewise
        {"ab_crit", 2, "暴击10%"},   // a percent node
        {"ab_text", 1, "冲锋[s0]"},  // a text-only ability keeps its name
        {"unknown", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intro);
        EXPECT_EQ(AbilityCFG::GetAbilityIntro(c.id, c.lv), c.intro);
    }
    // The unknown id yields an empty text but keeps its place in the joined string, hence the two
    // commas in a row.
    EXPECT_EQ(AbilityCFG::GetJsonListAbilityIntro(Js(R"(["ab_att","unknown","ab_text"])"), 1),
              "攻击+2,,冲锋[s0]");
    // With notZero set the ab_crit entry drops out at level 1, so the result can be shorter than
    // the id list and its positions no longer match the ids.
    const std::vector<std::string> notZero =
        AbilityCFG::GetJsonListAbilityIntroList(Js(R"(["ab_crit","ab_att"])"), 1, true);
    EXPECT_EQ(notZero, std::vector<std::string>{"攻击+2"});
}

// ab_crit has four values, and from index 0 only levels 2 and 4 are listed, because level 3 brings
// no rise. Starting at index 3, level 4 is still reported, so the start index itself is compared
// with the value before it. An ability without a name gives no list at all, which is different
// from an empty one.
TEST_F(AbilityCFGTest, LevelUpPreviewListsTheRises) {
    const auto steps = AbilityCFG::GetAdvaceIntroArray("ab_crit", 0);
    ASSERT_TRUE(steps.has_value());
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0], AbilityCFG::AdvanceIntro(2, 0.1f, "暴击10%"));
    EXPECT_EQ((*steps)[1], AbilityCFG::AdvanceIntro(4, 0.2f, "暴击20%"));
    const auto later = AbilityCFG::GetAdvaceIntroArray("ab_crit", 3);
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->size(), 1u);
    EXPECT_FALSE(AbilityCFG::GetAdvaceIntroArray("ab_bare", 0).has_value());
}

TEST_F(AbilityCFGTest, GainMapSumsPerNodeInFirstSeenOrder) {
    // In this list "lv" is a 0-based index: ab_att at 0 gives 2.5 and ab_att2 gives 1.75, together
    // 4.25 under "att".
    const JsonData list = Js(R"([{"id":"ab_crit","lv":1},{"id":"ab_att","lv":0},{"id":"ab_att2","lv":0}])");
    // Values are single-precision sums, stored as numbers.
    const JsonData all = AbilityCFG::GetAbilityGainValueMap(list, 2);
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all.Keys()[0].View(), "crit");
    EXPECT_EQ(all["crit"].ToFloat(), 0.1f);
    EXPECT_EQ(all["att"].ToFloat(), 4.25f);
    // For actorSelf 0 the ab_att entry is left out, so "att" falls to 1.75 while "crit" stays.
    const JsonData own = AbilityCFG::GetAbilityGainValueMap(list, 0);
    EXPECT_EQ(own.Count(), 2);
    EXPECT_EQ(own["att"].ToFloat(), 1.75f);
    EXPECT_EQ(AbilityCFG::GetAbilityGainValueMap(JsonData(nullptr), 2).ToJson(), "{}");

    // Here "lv" is a 1-based level, so ab_att at 1 gives the same 2.5 that index 0 gives above.
    // Truncating each value makes 2 + 1 = 3, where truncating the sum 4.25 would make 4. ab_crit
    // raises another node and adds nothing.
    const JsonData byLevel = Js(R"([{"abilityId":"ab_att","lv":1},{"abilityId":"ab_att2","lv":1},
                                    {"abilityId":"ab_crit","lv":4}])");
    EXPECT_EQ(AbilityCFG::GetAbilityValue(byLevel, "att"), 3);  // 2.5 and 1.75, each truncated
}

TEST_F(AbilityCFGTest, BuildingDependencyText) {
    // The last title is joined with "或" and earlier ones with "、"; without a title the whole
    // sentence is dropped, not just the names.
    EXPECT_EQ(AbilityCFG::GetBuildDependStr("ab_att"), "任命校尉、司农或市令后生效");
    EXPECT_EQ(AbilityCFG::GetBuildDependStr("ab_crit"), "任命校尉或司农后生效");
    EXPECT_EQ(AbilityCFG::GetBuildDependStr("ab_att2"), "");
}

TEST_F(AbilityCFGTest, GroupedIntrosOnePerGroup) {
    std::vector<AbilityCFG::GroupAbility> list = {
        {1, "ab_text", 1}, {0, "ab_att", 1}, {1, "unknown", 1}, {1, "ab_att", 2}, {0, "ab_crit", 2}};
    // Entries keep their order inside a group, and the unknown ability is skipped without leaving
    // an empty place, unlike in GetJsonListAbilityIntro.
    EXPECT_EQ(AbilityCFG::GetAbilityIntroArray(&list),
              (std::vector<std::string>{"攻击+2,暴击10%", "冲锋[s0],攻击+4"}));
    EXPECT_EQ(std::get<0>(list.front()), 0);  // sorted in place
    const std::vector<JsonData> json = AbilityCFG::GetAbilityIntroJsonArray(&list);
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[1].ToJson(), R"([1,"冲锋[s0],攻击+4"])");
    EXPECT_TRUE(AbilityCFG::GetAbilityIntroArray(nullptr).empty());
    EXPECT_EQ(AbilityCFG::GetAbilityIntroArray(std::vector<AbilityCFG::AbilityLv>{{"ab_att", 2, 0}}),
              std::vector<std::string>{"攻击+4"});
}

TEST_F(AbilityCFGTest, FieldReadersAndTheirDefaults) {
    EXPECT_EQ(AbilityCFG::GetAbilityMainType("ab_bare"), 0);  // a text that is no int
    EXPECT_EQ(AbilityCFG::GetAbilityMainType("unknown"), 0);
    EXPECT_TRUE(AbilityCFG::IsSkill("ab_att") == false);
    EXPECT_EQ(AbilityCFG::GetFormatArr("ab_att", 5), "f1");
    EXPECT_EQ(AbilityCFG::GetAbilityTitle("ab_att"), "");
    EXPECT_EQ(AbilityCFG::GetValueFormat1("unknown"), "");
    EXPECT_EQ(AbilityCFG::GetValueFormat("ab_att"), 2);
    EXPECT_TRUE(AbilityCFG::GetWarSkillArr("ab_att").IsNull());
    EXPECT_EQ(AbilityCFG::GetAbilityValueLen("ab_crit"), 4);
    // The gain node has no default, so an unknown id raises here, while the main type above falls
    // back to 0.
    EXPECT_ANY_THROW(AbilityCFG::GetAbilityGainNode("unknown"));
}

}  // namespace
}  // namespace tez::test
