// The fixture of the roster facades' tests: an empty "gens" of the role data, records added by
// hand, the tables reset before and after.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/RoleDataClass.h"
#include "roledata/WorkGenDicCls.h"

namespace tez::test {

// AddGen writes through the gens dictionary that SetUp puts in place, so a derived fixture with
// its own SetUp has to call this one before it adds generals.
class RosterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset();
        // Set after the reset, so that it lands in the role data the test will use.
        RoleDataClass::Instance().gens = DataDictionary::GetObject();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        GameCFG::ResetForTests();
        GenCFG::ResetForTests();
        RoleDataClass::ResetForTests();
    }
    static std::shared_ptr<GenDicCls> AddGen(const std::string& id, int exp, int lv, int num = 0) {
        auto gen = std::make_shared<GenDicCls>();
        // Init comes before the assignments, so that nothing it sets can overwrite them.
        gen->Init();
        gen->id = id;
        gen->exp = exp;
        gen->lv = lv;
        gen->num = num;
        RoleDataClass::Instance().gens->Set(id, gen);
        return gen;
    }
    static void AddWork(const std::string& id, int type, const std::string& workId, const std::string& flag) {
        // Taken by reference: a dictionary created on the next line becomes the role's own, and
        // later calls add to it.
        auto& works = RoleDataClass::Instance().work_gens;
        if (!works) works = DataDictionary::GetObject();
        auto work = std::make_shared<WorkGenDicCls>();
        work->id = id;
        work->work_type = type;
        work->work_id = workId;
        work->work_flag = flag;
        works->Set(id, work);
    }
    // Keeps the list's order, so a test can compare a sort's result directly.
    static std::vector<std::string> Ids(const RGenerals::GenList& list) {
        std::vector<std::string> ids;
        for (const auto& gen : list) ids.push_back(gen->id);
        return ids;
    }
    // The key a skill is filed under is separate from its id: key "s2" may hold id "sk_a".
    static void AddSkill(DataDictionary& dict, const std::string& key, const std::string& id, int lv,
                         int pos) {
        auto rec = std::make_shared<GenSkillDicCls>();
        rec->id = id;
        rec->lv = lv;
        rec->pos = pos;
        dict.Set(key, rec);
    }
};

}  // namespace tez::test
