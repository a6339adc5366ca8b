#include "generals/roster/base/RGenerals.h"

#include <gtest/gtest.h>

#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class RGeneralsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset();
        GameCFG::SetConfigForTests(
            "genCon", TezJson::JsonMapper::ToObject(R"({"g1":{"xing":"关","ming":"羽","skillId":"own1"}})"));
        GameCFG::SetConfigForTests("basic", TezJson::JsonMapper::ToObject(
                                                R"({"gen":{"gen_up_exp":[1,2,3],"genRedifNumLmtCoef":50},)"
                                                R"("public":{"action_power_cost":[[5,2],[10,4],[20,6]]}})"));
        RoleDataClass::Instance().gens = DataDictionary::GetObject();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        GameCFG::ResetForTests();
        GenCFG::ResetForTests();
        RoleDataClass::ResetForTests();
    }
    static std::shared_ptr<GenDicCls> AddGen(const std::string& id, int exp, int lv) {
        auto gen = std::make_shared<GenDicCls>();
        gen->Init();
        gen->id = id;
        gen->exp = exp;
        gen->lv = lv;
        RoleDataClass::Instance().gens->Set(id, gen);
        return gen;
    }
    static void AddSkill(DataDictionary& dict, const std::string& key, const std::string& id, int lv,
                         int pos) {
        auto rec = std::make_shared<GenSkillDicCls>();
        rec->id = id;
        rec->lv = lv;
        rec->pos = pos;
        dict.Set(key, rec);
    }
};

TEST_F(RGeneralsTest, RecordsLevelsAndCaps) {
    AddGen("g1", 10, 7);
    AddGen("g2", 0, 3);
    EXPECT_EQ(RGenerals::GetGenTopLv(), 3);
    EXPECT_NE(RGenerals::GetGenData("g2", false), nullptr);
    EXPECT_EQ(RGenerals::GetGenData("g2", true), nullptr);  // not activated
    EXPECT_EQ(RGenerals::GetGenData("", false), nullptr);
    EXPECT_EQ(RGenerals::GetGenLifeTopNum("g1"), 350);
    EXPECT_EQ(RGenerals::GetGenLifeTopNum("nobody"), 0);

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
    ASSERT_EQ(main.size(), 4u);
    EXPECT_EQ(main[0], RGenerals::SkillSlot("", 0, 0));
    EXPECT_EQ(main[1], RGenerals::SkillSlot("own1", 4, 1));  // the own skill, whatever was stored
    EXPECT_EQ(main[3], RGenerals::SkillSlot("s33", 2, 3));
    const auto ext = RGenerals::GetSkillExtListFull("g1");
    ASSERT_GE(ext.size(), 2u);
    EXPECT_EQ(ext[1], RGenerals::SkillSlot("y", 1, 1));
    const auto none = RGenerals::GetSkillListFull("nobody");
    ASSERT_GE(none.size(), 3u);
    EXPECT_EQ(none[2], RGenerals::SkillSlot("", 0, 2));

    EXPECT_EQ(RGenerals::GetViceList("g1").ToJson(), "[]");
    gen->vices = R"(["g2","",""])";
    EXPECT_EQ(RGenerals::GetViceList("g1").Count(), 3);
    gen->vices = "{broken";
    EXPECT_EQ(RGenerals::GetViceList("g1").ToJson(), "[]");
}

}  // namespace
}  // namespace tez::test
