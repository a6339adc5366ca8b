// One skill slot of a general (its `skills` or `skills_ext`).
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class GenSkillDicCls : public DataNode<GenSkillDicCls> {
  public:
    // Skill configuration id; an empty id means an empty slot and is skipped by readers
    std::string id;
    int32_t lv = 0;
    // Slot position; readers return −1 when the skill is not found
    int32_t pos = 0;
    // 0 for a skill of the main slots, non-zero for an extra skill
    int32_t ext = 0;

    static void BindProperties(DataPropertyBuilder<GenSkillDicCls>& t) {
        t.Add<&GenSkillDicCls::id>("id")
            .Add<&GenSkillDicCls::lv>("lv")
            .Add<&GenSkillDicCls::pos>("pos")
            .Add<&GenSkillDicCls::ext>("ext");
    }
};

}  // namespace tez
