/*
 * Looks up combinations and groups in one table by two routes: a combination is reached by its key
 * path, while a group is found by walking an array.
 */
#include "config/tables/GenCFGCombo.h"

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/StpKeys.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

JsonData GenCFGCombo::genCombo() {
    return GameCFG::GetConfig(ExcelCfgInfo::genCombo);
}

JsonData GenCFGCombo::GetComboCFG(std::string_view comboID) {
    return JsonObjectUtils::GetStpChild(genCombo(), TezJson::StpKeys::GetKeys("comboList", comboID));
}

JsonData GenCFGCombo::GetIDGroupCFG(std::string_view groupID) {
    const JsonData groups = JsonObjectUtils::GetChild(genCombo(), "group");
    if (groups.IsNull() || !groups.IsArray()) return JsonData(nullptr);
    for (const JsonData& group : groups.Elements()) {
        // A group without "groupID" reads as "", so it would match an empty groupID.
        if (JsonObjectUtils::GetString(group, "groupID", "") == groupID) return group;
    }
    return JsonData(nullptr);
}

}  // namespace tez
