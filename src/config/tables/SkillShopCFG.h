// The skill exchange shop of the table "skill_shop": an entry per skill and the tab lists.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class SkillShopCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData allCfg();
    // [tbName][key], or null.
    static JsonData GetCfgJson(std::string_view tbName, std::string_view key);
    static JsonData GetSkillGenCfg(std::string_view skillId);
    // [tabName], or null.
    static JsonData GetCfgList(std::string_view tabName);
};

}  // namespace tez
