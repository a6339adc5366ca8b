// The generals placed in a skill's shop slots (root "skill_shops", keyed by skill id).
#pragma once

#include <string>

#include "roledata/DataBase.h"

namespace tez {

class SkillShopDicCls : public DataNode<SkillShopDicCls> {
  public:
    std::string id;
    // JSON object text: group index (decimal text) to an object of slot index (decimal text) to general id
    std::string genJson;

    static void BindProperties(DataPropertyBuilder<SkillShopDicCls>& t) {
        t.Add<&SkillShopDicCls::id>("id").Add<&SkillShopDicCls::genJson>("genJson");
    }
};

}  // namespace tez
