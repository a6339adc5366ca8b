/*
 * Checks the roster's answers: counts and lists of generals, skill slots, vices, offices, levels
 * and battle cost, the checks with their notices, and the card pools. Each test puts JSON tables
 * into GameCFG, adds records through the fixture's helpers, then compares the static queries with
 * figures worked out from those tables. Records and tables are shared program state, so the tests
 * edit a record in place and ask again. Some answers need an earlier step: the holder of an office
 * is found only after a refresh, and the notices need the controls and the world map registered.
 */
#include "generals/roster/base/RGenerals.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameInfoBase.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RGenCheck.h"
#include "generals/roster/base/RGenPools.h"
#include "generals/roster/base/RWorkGens.h"
#include "generals/roster/base/RosterTest.h"
#include "platform/frame/EngineLog.h"
#include "roledata/GenPoolDicCls.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/UiControlsRegistration.h"
#include "worldmap/WorldMapRegistration.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// The base class is set up first and the tables follow, so its setup cannot overwrite them. A test
// that needs other figures sets the same table name again in its own body.
class RGeneralsTest : public test::RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        GameCFG::SetConfigForTests(
            "genCon", TezJson::JsonMapper::ToObject(R"({"g1":{"xing":"关","ming":"羽","skillId":"own1"}})"));
        GameCFG::SetConfigForTests("basic", TezJson::JsonMapper::ToObject(
                                                R"({"gen":{"gen_up_exp":[1,2,3],"genRedifNumLmtCoef":50},)"
                                                R"("public":{"action_power_cost":[[5,2],[10,4],[20,6]]}})"));
    }
};

// The top level is 3 because gen_up_exp has three steps, not because of any record: g1 stands at
// 7. That recorded level is not cut to the cap when other figures are derived from it.
TEST_F(RGeneralsTest, RecordsLevelsAndCaps) {
    AddGen("g1", 10, 7);
    AddGen("g2", 0, 3);
    EXPECT_EQ(RGenerals::GetGenTopLv(), 3);
    EXPECT_NE(RGenerals::GetGenData("g2", false), nullptr);
    EXPECT_EQ(RGenerals::GetGenData("g2", true), nullptr);  // not activated
    EXPECT_EQ(RGenerals::GetGenData("", false), nullptr);
    // Level 7 times genRedifNumLmtCoef 50 gives 350; a general without a record has no level to
    // multiply and answers 0.
    EXPECT_EQ(RGenerals::GetGenLifeTopNum("g1"), 350);
    EXPECT_EQ(RGenerals::GetGenLifeTopNum("nobody"), 0);

    // A row [level, cost] holds from its level up to the next row's. Level 9 still pays the 2 of
    // row 5, level 10 starts the 4, and 25 stays on the last row. Level 1 lies below the first row
    // and pays that row's cost as well.
    const struct {
        int lv;
        int cost;
    } costs[] = {{1, 2}, {5, 2}, {9, 2}, {10, 4}, {25, 6}};
    for (const auto& c : costs) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(RGenerals::GetCostPowerByLv(c.lv), c.cost);
    }
}

TEST_F(RGeneralsTest, SkillSlotsAndVices) {
    auto gen = AddGen("g1", 10, 7);
    AddSkill(*gen->skills, "s1", "stored", 4, 1);
    AddSkill(*gen->skills, "s3", "s33", 2, 3);
    AddSkill(*gen->skills_ext, "s1", "y", 1, 1);
    const auto main = RGenerals::GetSkillListFull("g1");
    // The list is indexed by position, so it has an entry for 0 to 3 even though only positions 1
    // and 3 were stored.
    ASSERT_EQ(main.size(), 4u);
    EXPECT_EQ(main[0], RGenerals::SkillSlot("", 0, 0));
    // The id comes from skillId in genCon, while level 4 is still the one stored at position 1.
    // Only the stored id is replaced.
    EXPECT_EQ(main[1], RGenerals::SkillSlot("own1", 4, 1));  // the own skill, whatever was stored
    EXPECT_EQ(main[3], RGenerals::SkillSlot("s33", 2, 3));
    const auto ext = RGenerals::GetSkillExtListFull("g1");
    ASSERT_GE(ext.size(), 2u);
    EXPECT_EQ(ext[1], RGenerals::SkillSlot("y", 1, 1));
    const auto none = RGenerals::GetSkillListFull("nobody");
    ASSERT_GE(none.size(), 3u);
    // Empty slots carry their own position too, here 2, so a caller can index the list without
    // first asking whether the general exists.
    EXPECT_EQ(none[2], RGenerals::SkillSlot("", 0, 2));

    // Vices are kept as JSON text. No text yet and text that does not parse both read as an empty
    // array, so callers can count and index without a null test.
    EXPECT_EQ(RGenerals::GetViceList("g1").ToJson(), "[]");
    gen->vices = R"(["g2","",""])";
    EXPECT_EQ(RGenerals::GetViceList("g1").Count(), 3);
    gen->vices = "{broken";
    EXPECT_EQ(RGenerals::GetViceList("g1").ToJson(), "[]");
}

// The level and cost tables of the issue's figures.
TEST_F(RGeneralsTest, LevelsFromExperienceAndTheCostOfABattle) {
    GameCFG::SetConfigForTests(
        "basic", TezJson::JsonMapper::ToObject(R"({"gen":{"gen_up_exp":[100,200,300]},)"
                                               R"("public":{"action_power_cost":[[5,2],[10,4]]}})"));
    // The steps add up: level 1 needs 100, level 2 needs 100 + 200 = 300, level 3 needs 600. So
    // 599 is still level 2, and a million stays at 3 because no fourth step exists.
    const struct {
        int exp;
        int lv;
    } levels[] = {{0, 0}, {99, 0}, {100, 1}, {599, 2}, {600, 3}, {1000000, 3}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(RGenerals::GetGenlvByExp(c.exp), c.lv);
    }
    EXPECT_EQ(RGenerals::GetGenLvExp(0), 0);
    EXPECT_EQ(RGenerals::GetGenLvExp(-1), 0);
    // This is the total experience for reaching a level, the inverse of the lookup above: 100 +
    // 200 = 300 for level 2. Level 4 has no step of its own, so 300 is added once more to 600.
    EXPECT_EQ(RGenerals::GetGenLvExp(2), 300);
    EXPECT_EQ(RGenerals::GetGenLvExp(4), 900) << "the last step repeats";
    for (const auto& [lv, cost] : {std::pair{0, 2}, {9, 2}, {10, 4}}) {
        SCOPED_TRACE(lv);
        EXPECT_EQ(RGenerals::GetCostPowerByLv(lv), cost);
    }

    auto gen = AddGen("g1", 150, 10);
    // GetGenActionPower answers the cost of a battle at the general's level, not the power held:
    // level 10 meets the row [10,4], so the answer is 4 while the record holds 3. IsPowerEnough
    // compares the two, and equal is enough.
    gen->action_power = 3;
    EXPECT_EQ(RGenerals::GetGenActionPower("g1"), 4);
    EXPECT_FALSE(RGenerals::IsPowerEnough("g1"));
    gen->action_power = 4;
    EXPECT_TRUE(RGenerals::IsPowerEnough("g1"));
    EXPECT_EQ(RGenerals::GetGenLvStr("g1"), "10ji");
    // The capture starts just before the queries for an unknown id, and each of the two logs the
    // missing record once.
    test::LogCapture log;
    EXPECT_EQ(RGenerals::GetGenActionPower("nobody"), 0);
    EXPECT_FALSE(RGenerals::IsPowerEnough("nobody"));
    EXPECT_EQ(log.Count(platform::LogType::Error, "武将数据不存在：nobody"), 2);
}

// Copies alone are a record but no activated general; a working general is not free.
TEST_F(RGeneralsTest, CopiesAloneAndWorkingGeneralsInCountsAndLists) {
    // The fourth argument is the number of copies held. The three records differ on purpose: g1 is
    // active with a copy, pieces has copies only, and busy is active with a post but no copies.
    AddGen("g1", 10, 7, 1);
    AddGen("pieces", 0, 0, 2);
    AddGen("busy", 5, 3);
    AddWork("busy", RWorkGens::WORK_TEAM, "0", "1");
    EXPECT_TRUE(RGenerals::HasGen("pieces"));
    EXPECT_FALSE(RGenerals::HasGen(""));
    EXPECT_FALSE(RGenerals::CaseGenActive("pieces"));
    EXPECT_EQ(RGenerals::GetGenData("pieces", true), nullptr);
    // The two are g1 and busy. Copies alone do not count here, whereas the empty term in the next
    // check applies no activation test and so reaches 3.
    EXPECT_EQ(RGenerals::GetGenNum(), 2);
    EXPECT_EQ(RGenerals::GetGenNum_MatchTerm(RGenerals::GenMatchTerm()), 3) << "no criteria: every record";
    EXPECT_EQ(Ids(RGenerals::GetGenPieceList()), (std::vector<std::string>{"g1", "pieces"}));
    // Both conditions are needed: pieces drops out as not activated, busy because it has a work
    // record.
    EXPECT_EQ(Ids(RGenerals::GetFreeGens()), (std::vector<std::string>{"g1"}));
    // Starting with four null entries shows that the caller's list is emptied and not appended to:
    // it ends with three entries, and the same list is returned.
    RGenerals::GenList kept{nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(&RGenerals::GetGenList(kept), &kept);
    EXPECT_EQ(Ids(kept), (std::vector<std::string>{"g1", "pieces", "busy"})) << "refilled, in map order";

    // A shortcut clears what a caller left on the shared term.
    RGenerals::GenMatchTerm::instance().minQlt = 99;
    // Only g1 at level 7 reaches 5. Had the quality limit of 99 stayed on the shared term, the
    // count would be 0. With -1 even the unactivated record at level 0 is counted.
    EXPECT_EQ(RGenerals::GetGenNum_LvUpper(5), 1);
    EXPECT_EQ(RGenerals::GetGenNum_LvUpper(-1), 3);
}

// The quality count keeps what it read of the table by place: it reads again for another table,
// another general at a place and a roster of another length.
TEST_F(RGeneralsTest, TheQualityCountFollowsTheTableAndTheRoster) {
    // GenCFG is reset before each new genCon, so the steps below differ only in the table and the
    // roster they set.
    const auto table = [](const char* text) {
        GenCFG::ResetForTests();
        GameCFG::SetConfigForTests("genCon", TezJson::JsonMapper::ToObject(text));
    };
    table(R"({"a":{"quality":4},"b":{"quality":1},"c":{"quality":3}})");
    AddGen("a", 1, 1);
    AddGen("b", 1, 1);
    // Only a, at 4, counts. The table also lists c at 3, but no record exists for it yet, and the
    // count goes over records.
    EXPECT_EQ(RGenerals::GetGenNum_QltUpper(3), 1);
    EXPECT_EQ(RGenerals::GetGenNum_QltUpper(3), 1) << "read again from what it kept";
    table(R"({"a":{"quality":4},"b":{"quality":3}})");
    // The limit is inclusive: b now stands exactly at 3 and joins a.
    EXPECT_EQ(RGenerals::GetGenNum_QltUpper(3), 2) << "another table";
    RoleDataClass::Instance().gens->Remove("b");
    AddGen("c", 1, 1);
    table(R"({"a":{"quality":4},"b":{"quality":3},"c":{"quality":0}})");
    // b has left and c stands at 0, so only a remains. The roster still has two entries, which
    // sets up the next step, where only the id at a place changes.
    EXPECT_EQ(RGenerals::GetGenNum_QltUpper(3), 1);
    RoleDataClass::Instance().gens->Remove("c");
    AddGen("b", 1, 1);
    // Neither the table nor the length of the roster differs from the previous count. A cache that
    // compared just those two would still answer 1.
    EXPECT_EQ(RGenerals::GetGenNum_QltUpper(3), 2) << "another general at the same place";
    AddGen("c", 1, 1);
    AddGen("x", 1, 1);
    EXPECT_EQ(RGenerals::GetGenNum_QltUpper(0), 4) << "a longer roster, an id the table lacks at 0";
    // Of the four records only a at 4 and b at 3 reach 1; c has quality 0 and x counts as 0.
    EXPECT_EQ(RGenerals::GetGenNum_QltUpper(1), 2);
}

// The list query's flags, role types and check; the shared term's role-type list.
TEST_F(RGeneralsTest, ListQueriesByFlagsRoleTypesAndCheck) {
    GameCFG::SetConfigForTests("genCon", TezJson::JsonMapper::ToObject(R"({
        "king":{"kingSign":1,"roleType":0,"quality":4},
        "doc":{"doctor":1,"roleType":1,"quality":2},
        "gov":{"affair":1,"roleType":1,"quality":1},
        "plain":{"roleType":0,"quality":3}})"));
    AddGen("king", 1, 5);
    AddGen("doc", 1, 9);
    AddGen("gov", 1, 9);
    AddGen("plain", 1, 1);
    AddGen("vice", 1, 2);
    AddWork("vice", RWorkGens::WORK_VICE, "king", "0");

    using Term = RGenerals::GenMatchTerm;
    // Each row fills a fresh term through a lambda without captures, which is what lets it convert
    // to a plain function pointer. The general called vice has no genCon row: it passes "doctor 0"
    // but is left out by "role type 1", so an absent row reads as flag 0 and matches no asked role
    // type there.
    const struct {
        const char* name;
        void (*setUp)(Term&);
        std::vector<std::string> ids;
    } cases[] = {
        {"nothing", [](Term&) {}, {"king", "doc", "gov", "plain", "vice"}},
        {"star 1", [](Term& t) { t.star = 1; }, {"king"}},
        {"doctor 0", [](Term& t) { t.doctor = 0; }, {"king", "gov", "plain", "vice"}},
        {"gov 1", [](Term& t) { t.gov = 1; }, {"gov"}},
        {"vice 1", [](Term& t) { t.vice = 1; }, {"vice"}},
        {"vice 0", [](Term& t) { t.vice = 0; }, {"king", "doc", "gov", "plain"}},
        {"role type 1", [](Term& t) { t.AddRoleType(1); }, {"doc", "gov"}},
        {"check",
         [](Term& t) { t.AddChkFunc([](const std::string& id, const GenDicCls&) { return id != "doc"; }); },
         {"king", "gov", "plain", "vice"}},
        // Level, then quality, higher first: doc and gov share level 9, doc's quality is higher.
        {"sorted", [](Term& t) { t.sortType = 0; }, {"doc", "gov", "king", "vice", "plain"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new term for each row keeps one row's criteria from narrowing the next.
        Term term;
        c.setUp(term);
        EXPECT_EQ(Ids(RGenerals::GetGenList_MatchTerm(term)), c.ids);
    }

    // Clear resets the length but leaves the old entries in the vector. After {0, 1} and a Clear,
    // adding 1 overwrites place 0 and leaves the stale 1 behind it. Readers must therefore stop at
    // roleTypeLen and not at the vector's size.
    Term& shared = Term::instance();
    shared.AddRoleTypes({0, 1});
    shared.Clear();
    shared.AddRoleType(1);
    EXPECT_EQ(shared.roleTypes, (std::vector<int>{1, 1}));
    EXPECT_EQ(shared.roleTypeLen, 1);
}

TEST_F(RGeneralsTest, VicesAndOffices) {
    GameCFG::SetConfigForTests(
        ExcelCfgInfo::official,
        TezJson::JsonMapper::ToObject(
            R"({"official":{"officials0":[{"key":"o_lo","level":1},{"key":"o_hi","level":3}]}})"));
    auto a = AddGen("a", 1, 1);
    auto b = AddGen("b", 1, 1);
    auto c = AddGen("c", 1, 1);
    // A vice's position is its index in this array, empty strings included: v1 is at 1 and w1 at
    // 4. Six entries make 5 the last valid position, so 6 and -1 answer an empty id.
    a->vices = R"(["","v1","","","w1",""])";
    a->officialId = "o_hi";
    b->officialId = "o_hi";
    c->officialId = "o_lo";
    EXPECT_TRUE(RGenerals::HasVice("a"));
    EXPECT_EQ(RGenerals::GetViceByPos("a", 1), "v1");
    EXPECT_EQ(RGenerals::GetViceByPos("a", 6), "");
    EXPECT_EQ(RGenerals::GetViceByPos("a", -1), "");
    for (const char* none : {"b", "nobody"}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(RGenerals::HasVice(none));
        EXPECT_EQ(RGenerals::GetViceByPos(none, 0), "");
    }
    // An array of empty strings has length 3 but no vice in it, so HasVice must look at the
    // entries and not at the count.
    b->vices = R"(["","",""])";
    EXPECT_FALSE(RGenerals::HasVice("b"));

    EXPECT_EQ(RGenerals::GetGenIdByOfficial("o_hi"), "") << "free before the first refresh";
    // The lookup from office to general is built here from the officialId of the records. Changing
    // a record later needs another refresh before this lookup follows.
    RGenerals::RefreshGenOfficialInfo();
    EXPECT_EQ(RGenerals::GetGenIdByOfficial("o_hi"), "a") << "the first holder in map order";
    EXPECT_EQ(RGenerals::GetGenIdByOfficial("o_lo"), "c");
    EXPECT_EQ(RGenerals::GetGenIdByOfficial("o_none"), "");
    EXPECT_EQ(RGenerals::GetGenOfficialId("c"), "o_lo");
    EXPECT_EQ(RGenerals::GetGenOfficialLv("a"), 3);
    // a and b hold the office of level 3, c the one of level 1. The count is per general, so two
    // holders of the same office count twice.
    EXPECT_EQ(RGenerals::GetGenNum_OfficialLvUpper(2), 2);
}

// The checks show their notice only when asked; the level cap is the current chapter's.
// The checks' notices reach the player's fly-up texts, the level cap comes from the current
// chapter: both through the registrations of the controls and the world map that answer them.
TEST_F(RGeneralsTest, ChecksAndTheirNotices) {
    RegisterUiControls();
    RegisterWorldMap();
    GameCFG::SetConfigForTests(ExcelCfgInfo::mapListConfig,
                               TezJson::JsonMapper::ToObject(R"({"pveMapList":[{"topGenLv":10}]})"));
    GameCFG::SetConfigForTests("language", TezJson::JsonMapper::ToObject(
                                               R"({"gen_exp_add_canNot_expFull":"[genName]已达等级上限"})"));
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    // Reading the notices also clears the list, so each comparison sees only what was raised since
    // the last one.
    const auto notices = [] {
        std::vector<std::string> texts;
        for (const FlyUpInfo& info : FlyUpText::flyUpInfoList) texts.push_back(info.flyUpStr);
        FlyUpText::flyUpInfoList.clear();
        return texts;
    };
    auto gen = AddGen("g1", 1, 9);
    gen->action_power = 5;

    EXPECT_FALSE(RGenCheck::CheckExist("nobody", false));
    EXPECT_TRUE(notices().empty()) << "no notice without MsgIfNot";
    EXPECT_FALSE(RGenCheck::CheckExist("nobody", true));
    // The language table set above has no entry for this notice, so the expected text is the key
    // itself.
    EXPECT_EQ(notices(), (std::vector<std::string>{"gen_not_exist"}));

    // Having exactly the asked amount, 5 of 5, is enough.
    EXPECT_TRUE(RGenCheck::CheckTLEnough("g1", 5, true));
    EXPECT_FALSE(RGenCheck::CheckTLEnough("g1", 6, true));
    EXPECT_TRUE(RGenCheck::CanAddExp("g1", true));
    // The chapter's topGenLv is 10. At 9 experience may still be added; at 10 the general is full.
    gen->lv = 10;
    EXPECT_FALSE(RGenCheck::CanAddExp("g1", false));
    EXPECT_FALSE(RGenCheck::CanAddExp("g1", true));
    // Five checks ran since the last read, but only two of them both failed and were asked to
    // tell. The name in the second text is xing and ming from the fixture's genCon, put in place
    // of [genName].
    EXPECT_EQ(notices(), (std::vector<std::string>{"fight_team_power_lack", "关羽已达等级上限"}));
}

TEST_F(RGeneralsTest, CardPools) {
    // The role data starts without a pool root, and the query must answer null instead of reaching
    // through it.
    EXPECT_EQ(RGenPools::GetGenPools("card1"), nullptr) << "no root";
    auto& pools = RoleDataClass::Instance().gen_pool;
    pools = DataDictionary::GetObject();
    auto pool = std::make_shared<GenPoolDicCls>();
    pools->Set("card1", pool);
    pools->Set("other", std::make_shared<WorkGenDicCls>());
    EXPECT_EQ(RGenPools::GetGenPools("card1"), pool);
    EXPECT_EQ(RGenPools::GetGenPools("other"), nullptr) << "a record of another class";
    EXPECT_EQ(RGenPools::GetGenPools("card2"), nullptr);
}

}  // namespace
}  // namespace tez::test
