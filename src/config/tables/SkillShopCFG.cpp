#include "config/tables/SkillShopCFG.h"

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/json/StpKeys.h"

namespace tez {

using TezJson::JsonData;

JsonData SkillShopCFG::allCfg() {
    return GameCFG::GetConfig(ExcelCfgInfo::skill_shop);
}

JsonData SkillShopCFG::GetCfgJson(std::string_view tbName, std::string_view key) {
    return CFGUtils::GetStpChild(ExcelCfgInfo::skill_shop, TezJson::StpKeys::GetKeys(tbName, key));
}

JsonData SkillShopCFG::GetSkillGenCfg(std::string_view skillId) {
    return GetCfgJson("skills", skillId);
}

JsonData SkillShopCFG::GetCfgList(std::string_view tabName) {
    return CFGUtils::GetStpChild(ExcelCfgInfo::skill_shop, tabName);
}

}  // namespace tez
