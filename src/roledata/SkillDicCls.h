// One skill item owned (root "skills", keyed by skill id).
#pragma once

#include <string>

#include "roledata/DataBase.h"

namespace tez {

class SkillDicCls : public DataNode<SkillDicCls> {
  public:
    std::string id;
    // General who learned it; empty while no general has learned it
    std::string genId;

    static void BindProperties(DataPropertyBuilder<SkillDicCls>& t) {
        t.Add<&SkillDicCls::id>("id").Add<&SkillDicCls::genId>("genId");
    }
};

}  // namespace tez
