/*
 * Derives a record's corner badges from its object JSON, where Sort reads back the kind badge that
 * AddTipStyle0 stores under "ext", and empties that JSON on disposal.
 */
#include "ui/controls/GridBaseParam.h"

#include "config/tables/NumTextUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/StpKeys.h"

namespace tez {

using TezJson::JsonObjectUtils;
using TezJson::StpKeys;

void GridBaseParam::Dispose() {
    if (!objJs.IsNull()) objJs.Clear();
    objJs = JsonData(nullptr);
}

void GridBaseParam::Sort() {
    if (objJs.IsNull()) return;
    if (tip_style0_type == -1) {
        tip_style0_type = JsonObjectUtils::GetStpInt(objJs, StpKeys::GetKeys("ext", "tip_style0_type"), -1);
    }
    if (tip_style1_type == -1) {
        tip_style1_type = JsonObjectUtils::GetStpInt(objJs, StpKeys::GetKeys("ext", "tip_style1_type"), -1);
    }
    if (tip_style1_type != -1) return;
    // An explicit random badge has already returned above. A probability of 40, under "ext" or at
    // the top level, gives badge 0; a missing one reads as 100 and leaves -1, so certain items get
    // none.
    if (JsonObjectUtils::GetStpDouble(objJs, StpKeys::GetKeys("ext", "probability"), 100) < 100) {
        tip_style1_type = 0;
    } else if (JsonObjectUtils::GetDouble(objJs, "probability", 100) < 100) {
        tip_style1_type = 0;
    }
}

void GridBaseParam::AddTipStyle0(JsonData obj, int type) {
    if (obj.IsNull() || !obj.IsObject()) return;
    if (!obj.ContainsKey("ext") || obj["ext"].IsNull() || !obj["ext"].IsObject()) {
        obj.SetJsonData("ext", JsonData(TezJson::JsonType::Object));
    }
    obj["ext"].SetInt("tip_style0_type", type);
}

std::string GridBaseParam::GetNumStrStyle(int num, int style) {
    return NumTextUtils::GetResortedNumStyle(num, style);
}

}  // namespace tez
