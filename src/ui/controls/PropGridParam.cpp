/*
 * Answers what a prop cell shows: caption, count text, icon, frame and exclusive sign. A forced
 * value wins over the config tables, and the caption and frame looked up are stored in the same
 * fields as the forced ones. The id therefore has to be set before the first caption or frame is
 * asked for.
 */
#include "ui/controls/PropGridParam.h"

#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/PropCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/StpKeys.h"
#include "roledata/URLManager.h"

namespace tez {

std::string PropGridParam::GetDownNameStr() {
    if (cardStyle == 0) return "";
    if (downNameStr_force.empty()) {
        int backIndex = 0;
        std::string color;
        BasicCFG::CalcGridItemValues(id, backIndex, color);
        // A forced frame is never replaced by the looked-up one.
        if (backIndex_force == -1) backIndex_force = backIndex;
        downNameStr_force = LanguageCFG::AddColorStr(PropCFG::GetPropName(id), color);
    }
    return downNameStr_force;
}

// A forced text shows even with numVisible off. Otherwise a count of 1 stays blank, while 0 or 5
// is formatted.
std::string PropGridParam::GetNumStr() {
    if (!numStrForce.empty()) return numStrForce;
    if (!numVisible || num == 1) return "";
    return GetNumStrStyle(num, 0);
}

std::string PropGridParam::GetIconURL() {
    if (!iconUrl_force.empty()) return iconUrl_force;
    return URLManager::GetPropIconURL(PropCFG::GetPropIconID(id), 0);
}

int PropGridParam::GetBackImageIndex() {
    if (backIndex_force != -1) return backIndex_force;
    std::string color;
    // The lookup writes straight into the cache field, so the next call returns above.
    BasicCFG::CalcGridItemValues(id, backIndex_force, color);
    return backIndex_force;
}

std::string PropGridParam::GetItemPath(int /*itemStyle*/) {
    return "Prefab/Control/CommonComp/Grid/GridPropStyle0.prefab";
}

bool PropGridParam::CaseZhanShu() const {
    // A zhuan other than -1 decides alone: 1 gives true, 0 false, without reading objJs.
    if (zhuan != -1) return zhuan == 1;
    const std::string genId =
        TezJson::JsonObjectUtils::GetStpString(objJs, TezJson::StpKeys::GetKeys("ext", "genId"), "");
    return !genId.empty() && GenCFG::GetGenCFG(genId) != nullptr;
}

std::shared_ptr<PropGridParam> PropGridParam::GetPropPm(const std::string& id, int num, JsonData ext) {
    return MakeRecord<PropGridParam>(id, num, 3, std::move(ext));
}

}  // namespace tez
