/*
 * Checks the mission readers against missions.json with the role placed on map 1, "root1". Under
 * that setting the pseudo-area AREA_P_Pve answers like storyCfg_root1, and several tests use the
 * pair to show that both names lead to one table. Other tests replace a table, a mission's copy,
 * the map or the installed index answer, and then read again through the same public calls. The
 * order of steps within such a test matters, because each expectation builds on the changes made
 * before it.
 */
#include "config/tables/MissionCFG.h"

#include <utility>
#include <vector>

#include "config/GameCFG.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "core/json/JsonMapper.h"
#include "roledata/MissDicCls.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// Each test gets a fresh fixture object, so the map override is applied again before its body
// runs.
class MissionCFGTest : public MissionAndMapTablesTest {
  protected:
    MissionCFGTest() {
        Load("missions.json");
        OverrideRoleMap(1, "root1");
    }
};

TEST_F(MissionCFGTest, EntryReadersAndDefaults) {
    // The first two rows reach the same mission by the pseudo-area and by the table's own name;
    // the third finds another mission under the same id in the second map's table. A missing
    // mission and a missing area share the defaults: type -1, an empty name, no group and not
    // daily.
    struct Case {
        const char* area;
        const char* id;
        int type;
        const char* name;
        std::optional<std::string> group;
        bool daily;
    } cases[] = {
        {"AREA_P_Pve", "m1", 3, "讨伐黄巾", "main", true},
        {"storyCfg_root1", "m1", 3, "讨伐黄巾", "main", true},
        {"storyCfg_root2", "m1", 8, "二图任务", std::nullopt, false},
        {"AREA_P_Pve", "nosuch", -1, "", std::nullopt, false},
        {"nosuchArea", "m1", -1, "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.area) + "/" + c.id);
        EXPECT_EQ(MissionCFG::GetMissType(c.area, c.id), c.type);
        EXPECT_EQ(MissionCFG::GetMissName(c.area, c.id), c.name);
        EXPECT_EQ(MissionCFG::GetMissGroup(c.area, c.id), c.group);
        EXPECT_EQ(MissionCFG::IsDailyMission(c.area, c.id), c.daily);
    }
    EXPECT_EQ(MissionCFG::GetMissGroupIndex("AREA_P_Pve", "m1"), 2);
    EXPECT_EQ(MissionCFG::GetMissGroupIndex("AREA_P_Pve", "m_plain"), 0);
    EXPECT_EQ(MissionCFG::GetTipColor("AREA_P_Pve", "m1"), 4);
    EXPECT_TRUE(MissionCFG::IsMissNeedNotStart("AREA_P_Pve", "m_rep"));
    EXPECT_FALSE(MissionCFG::IsMissNeedNotStart("AREA_P_Pve", "m1"));
    EXPECT_EQ(MissionCFG::GetMissCity("AREA_P_Pve", "m_plain"), std::nullopt);

    // A role record made from another configuration reads that configuration.
    MissDicCls record;
    record.cfgMissId = "m_plain";
    // The record's cfgMissId wins over the id passed in: m1 itself has type 3, while m_plain has
    // type 1.
    EXPECT_EQ(MissionCFG::GetMissType("AREA_P_Pve", "m1", &record), 1);
    record.cfgMissId = "m1";
    EXPECT_EQ(MissionCFG::GetMissCity("AREA_P_Pve", "m1", &record), "c15");

    EXPECT_EQ(MissionCFG::GetMissRwdIDList("AREA_P_Pve", "m1"), (std::vector<std::string>{"r1", "r2"}));
    // Filled beforehand to show that a mission without rewards still empties the caller's list.
    std::vector<std::string> buffer{"old"};
    EXPECT_TRUE(MissionCFG::GetMissRwdIDList("AREA_P_Pve", "m_plain", &buffer).empty());
    EXPECT_TRUE(buffer.empty());
}

// Inside a pass the answers are a plain look-up's, asked once or again; a table or a copy
// changed within it is seen at once, and so is a move to another map once the pass is told.
TEST_F(MissionCFGTest, APassAnswersAsAPlainLookUpAndSeesWhatChanges) {
    // Mixes hits, a missing mission, a missing area and a malformed area name, so failed look-ups
    // are asked twice within the pass too.
    const std::pair<const char*, const char*> asked[] = {
        {"AREA_P_Pve", "m1"},     {"storyCfg_root1", "m1"}, {"storyCfg_root2", "m1"},
        {"AREA_P_Pve", "nosuch"}, {"nosuchArea", "m1"},     {"bad area!", "m1"},
    };
    // Turns the whole entry into text, so a comparison covers all its fields; "none" stands for a
    // null entry.
    const auto text = [](const char* area, const char* id) {
        const JsonData cfg = MissionCFG::GetMissCFG(area, id);
        return cfg.IsNull() ? std::string("none") : cfg.ToJson();
    };
    // Collected before any pass is open, as the reference for the answers inside one.
    std::vector<std::string> plain;
    for (const auto& [area, id] : asked) plain.push_back(text(area, id));
    {
        const MissionCFG::Pass pass;
        // The first round asks each pair for the first time in the pass and the second round asks
        // again; both must match the plain answers.
        for (int round = 0; round < 2; ++round) {
            for (size_t i = 0; i < std::size(asked); ++i) {
                SCOPED_TRACE(std::string(asked[i].first) + "/" + asked[i].second);
                EXPECT_EQ(text(asked[i].first, asked[i].second), plain[i]);
            }
        }
        // Replaces the whole second table while the pass is open. Type 9 instead of the earlier 8
        // shows that the pass does not hold on to the old table.
        GameCFG::SetConfigForTests("storyCfg_root2",
                                   JsonMapper::ToObject(R"({"ver": 1, "m1": {"type": 9}})"));
        EXPECT_EQ(MissionCFG::GetMissType("storyCfg_root2", "m1"), 9);
        // The copy is stored under the table's own name but read through the pseudo-area, which
        // must resolve to the same mission.
        MissionCFGRep::SetRepMissCFGDirect("storyCfg_root1", "m1", JsonMapper::ToObject(R"({"type": 7})"));
        EXPECT_EQ(MissionCFG::GetMissType("AREA_P_Pve", "m1"), 7);
        // With the copy gone, the type falls back from 7 to the table's 3.
        MissionCFGRep::ClearRepMissCFG("storyCfg_root1", "m1", false);
        EXPECT_EQ(MissionCFG::GetMissType("AREA_P_Pve", "m1"), 3);
        OverrideRoleMap(2, "root2");
        // Needed after the map change: the pass has to be told before the pseudo-area is read
        // again. The 9 expected next comes from the table replaced above, now reached through
        // AREA_P_Pve.
        MissionCFG::ForgetPass();
        EXPECT_EQ(MissionCFG::GetMissType("AREA_P_Pve", "m1"), 9);
    }
    // The pass has ended with its block, so going back to the first map needs no ForgetPass.
    OverrideRoleMap(1, "root1");
    EXPECT_EQ(MissionCFG::GetMissType("AREA_P_Pve", "m1"), 3);
}

// A stage's terms are counted from index 0, and a stage with no terms ends the count of stages.
// Here stage 0 has two terms, stage 1 has one and stage 2 has none, which makes two stages.
TEST_F(MissionCFGTest, StagesCountConsecutiveTerms) {
    EXPECT_EQ(MissionCFG::GetStpTermNum("AREA_P_Pve", "m1", 0), 2);
    EXPECT_EQ(MissionCFG::GetStpTermNum("AREA_P_Pve", "m1", 1), 1);
    EXPECT_EQ(MissionCFG::GetStpTermNum("AREA_P_Pve", "m1", 2), 0);
    EXPECT_EQ(MissionCFG::GetStpNum("AREA_P_Pve", "m1"), 2);  // stage 3 is past the gap
    EXPECT_TRUE(MissionCFG::IsStpMission("AREA_P_Pve", "m1"));
    EXPECT_FALSE(MissionCFG::IsStpMission("AREA_P_Pve", "m_plain"));
    EXPECT_EQ(MissionCFG::GetStpRwdIDList("AREA_P_Pve", "m1", 0).ToJson(), R"(["sr0"])");
    // Stage 1 exists but has no reward list, so the answer is null rather than an empty array.
    EXPECT_TRUE(MissionCFG::GetStpRwdIDList("AREA_P_Pve", "m1", 1).IsNull());
}

TEST_F(MissionCFGTest, SharedSummaryIsRefilledPerCall) {
    // The call returns a reference to one shared summary. The test keeps this reference and reads
    // later missions through it, so a caller that needs the values beyond the next call has to
    // copy them.
    MissCFGCacheDirect& first = MissionCFG::GetMissCFGValueDirect("AREA_P_Pve", "m1");
    EXPECT_TRUE(first.legal);
    EXPECT_EQ(first.name, "讨伐黄巾");
    EXPECT_EQ(first.genID, "g_liu");
    EXPECT_TRUE(first.hasFinishTerm);
    EXPECT_EQ(first.rwdIDArr.ToJson(), R"(["r1","r2"])");

    MissCFGCacheDirect& second = MissionCFG::GetMissCFGValueDirect("AREA_P_Pve", "m_rep");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.genID, std::nullopt);  // an empty "genIcon"
    EXPECT_TRUE(first.rwdIDArr.IsNull());

    // The result is not taken, since the reference from the first call already shows the refilled
    // summary.
    MissionCFG::GetMissCFGValueDirect("AREA_P_Pve", "nosuch");
    EXPECT_FALSE(first.legal);
    EXPECT_EQ(first.name, "");
    // A missing mission gives an empty text here, unlike the missing value that m_rep gives for
    // its empty icon.
    EXPECT_EQ(first.genID, "");
    EXPECT_EQ(first.genName, "");
    // The id asked for is kept even when no mission was found, so legal is the field that tells
    // the two cases apart.
    EXPECT_EQ(first.missID, "nosuch");
}

TEST_F(MissionCFGTest, WindowParametersOfTheMissionsStory) {
    // Null is the answer both for a window name without parameters and for a mission that has none
    // for this window.
    EXPECT_EQ(MissionCFG::GetMissOpenModNormalPar("AREA_P_Pve", "m1", "WinMod").ToJson(), R"({"tab":2})");
    EXPECT_TRUE(MissionCFG::GetMissOpenModNormalPar("AREA_P_Pve", "m1", "NoMod").IsNull());
    EXPECT_TRUE(MissionCFG::GetMissOpenModNormalPar("AREA_P_Pve", "m_plain", "WinMod").IsNull());
}

TEST_F(MissionCFGTest, TheMissionIndexComesFromTheMissionsAnswer) {
    // Removes the installed answer however the test ends, including an early return from the
    // ASSERT below. The answer refers to local variables of this test and must not be called after
    // it.
    struct ResetHook {
        ~ResetHook() { MissionCFG::getMissionsCache.ResetForTests(); }
    } resetHook;
    // Until the missions subsystem answers, every area has an index without groups; each call
    // gives its own object.
    ASSERT_FALSE(MissionCFG::getMissionsCache.Installed());
    for (const char* area : {"AREA_P_Pve", "storyCfg_root1", "nosuch"}) {
        SCOPED_TRACE(area);
        EXPECT_EQ(MissionCFG::GetMissionCache(area).ToJson(), R"({"gpMissIdsObj":{}})");
    }
    // The two objects have the same content, so the inequality is about identity: a caller that
    // changes one does not affect the next.
    EXPECT_NE(MissionCFG::GetMissionCache("P_Nor_Miss"), MissionCFG::GetMissionCache("P_Nor_Miss"));

    // The answer gets the area as asked: resolving the pseudo-area is its own work.
    std::vector<std::string> asked;
    const JsonData index = Js(R"({"gpMissIdsObj":{"main":["m1"]}})");
    MissionCFG::getMissionsCache.Install([&](const std::string& area) {
        asked.push_back(area);
        return index;
    });
    EXPECT_EQ(MissionCFG::GetMissionCache("AREA_P_Pve"), index);
    EXPECT_EQ(MissionCFG::GetMissionCache("P_Nor_Miss"), index);
    // Two calls lead to exactly two questions, in order and with the names unchanged.
    EXPECT_EQ(asked, (std::vector<std::string>{"AREA_P_Pve", "P_Nor_Miss"}));
}

TEST(MissionCFG, ConstantsAndSpecialCities) {
    EXPECT_FALSE(MissSpecialCity::CaseAutoRunCity("innerCity"));
    EXPECT_TRUE(MissSpecialCity::CaseAutoRunCity("mainUI_autoRun"));
    EXPECT_EQ(MissionCFGCity::GetMirrorKey("m2"), "cityMirror_m2");
    // Compares addresses: a repeated request returns the same stored string instead of building a
    // new one.
    EXPECT_EQ(&MissionCFGCity::GetMirrorKey("m2"), &MissionCFGCity::GetMirrorKey("m2"));
    EXPECT_EQ(MissionCFG::TotalAreaKeyVec.size(), 3u);
}

}  // namespace
}  // namespace tez::test
