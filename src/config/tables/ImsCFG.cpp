/*
 * Looks up counter definitions in the IMSCfg table by a step path: the id alone gives the whole
 * definition, id and "key" its counter key, and id, "stats", AnyKey and a member name one setting
 * of that key. Absent settings get a default, except the initial value.
 */
#include "config/tables/ImsCFG.h"

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::StpKeys;

JsonData ImsCFG::GetImsCFG(std::string_view mid) {
    return CFGUtils::GetStpChild(ExcelCfgInfo::IMSCfg, mid);
}

std::variant<std::string, int64_t> ImsCFG::GetImsInitVal(std::string_view mid, std::string_view AnyKey) {
    const JsonData v =
        CFGUtils::GetStpChild(ExcelCfgInfo::IMSCfg, StpKeys::GetKeys(mid, "stats", AnyKey, "initValue"));
    if (!v.IsNull() && v.IsString()) return v.ToText();
    return v.ToLong();
}

std::string ImsCFG::GetImsKeyType(std::string_view mid, std::string_view AnyKey) {
    // A counter without "keyType" counts as "normal".
    return CFGUtils::GetStpString(ExcelCfgInfo::IMSCfg, StpKeys::GetKeys(mid, "stats", AnyKey, "keyType"),
                                  ANY_KEY_TYPE_NORMAL);
}

std::string ImsCFG::GetImsAnyKey(std::string_view mid) {
    return CFGUtils::GetStpString(ExcelCfgInfo::IMSCfg, StpKeys::GetKeys(mid, "key"), "");
}

int32_t ImsCFG::GetImsValType(std::string_view mid, std::string_view AnyKey) {
    return CFGUtils::GetStpInt(ExcelCfgInfo::IMSCfg, StpKeys::GetKeys(mid, "stats", AnyKey, "valType"), 0);
}

}  // namespace tez
