// Role-data record of one of the player's generals, under its general id in the root "gens".
// So far the fields that the roster, the teams and the battle set-up read; the skill maps are
// taken from the pool when the record is initialised and given back when it is disposed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "roledata/DataDictionary.h"
#include "roledata/GenSkillDicCls.h"

namespace tez {

class GenDicCls : public DataBase {
  public:
    std::string id;
    // Copies of the general held.
    int32_t num = 0;
    // Total experience; the general is activated only when it is above 0.
    int32_t exp = 0;
    int32_t lv = 0;
    int32_t action_power = 0;
    int32_t awake_times = 0;
    int32_t break_times = 0;
    // JSON text of an array of general ids by position (0-3 vices, 4-5 wives); "" for none.
    std::string vices;
    // Main skills by slot key "s0".."s3" ("s1" is the general's own skill) and the extra skill
    // paired with each main slot.
    std::shared_ptr<DataDictionary<GenSkillDicCls>> skills;
    std::shared_ptr<DataDictionary<GenSkillDicCls>> skills_ext;
    int32_t loyal = 0;
    std::string officialId;
    // Which defence each wife position feeds (0 or 1).
    int32_t wife = 0;

  protected:
    void InitFun() override {
        skills = DataDictionary<GenSkillDicCls>::GetObject();
        skills_ext = DataDictionary<GenSkillDicCls>::GetObject();
    }
    void DisposeFun() override {
        DataDictionary<GenSkillDicCls>::DisObject(skills);
        DataDictionary<GenSkillDicCls>::DisObject(skills_ext);
        skills.reset();
        skills_ext.reset();
    }
};

}  // namespace tez
