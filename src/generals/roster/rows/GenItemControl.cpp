/*
 * Fills the detail texts of two roster row layouts and then hands the row to the base for its
 * common part. The configured attributes come from the general's table row, while the combat
 * values come from the derived record through ShowValues, so either source can be missing without
 * holding back the other.
 */
#include "generals/roster/rows/GenItemControl.h"

#include <array>
#include <string>
#include <utility>

#include "config/tables/GenCFG.h"
#include "config/tables/GenCfgClass.h"
#include "core/NumberUtils.h"
#include "core/json/JsonData.h"
#include "generals/roster/GenIconElements.h"
#include "generals/roster/base/GenListData.h"
#include "roledata/GenDicCls.h"

namespace tez {

using namespace gen_icon;

namespace {

// The combat values of the derived record as whole numbers; a missing key shows nothing.
void ShowValues(const GenItemBaseControl& row, const GenDicCls& gen,
                const std::array<std::pair<const char*, const char*>, 4>& slots) {
    // One lookup serves the whole loop. Null is tested before ContainsKey, and the key before the
    // read; a value such as 812.9 is cut to "812", not rounded.
    const TezJson::JsonData& record = GenListData::Record(gen);
    for (const auto& [element, key] : slots) {
        platform::SceneObject* text = row.GetObjByName(element);
        if (text == nullptr || record.IsNull() || !record.ContainsKey(key)) continue;
        PutText(text, std::to_string(NumberUtils::TruncToInt(record[key].ToDouble())));
    }
}

}  // namespace

// Both detail parts dereference genCls, so a null record skips them but still reaches the base,
// which logs it.
void GenItemControl::ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) {
    if (genCls != nullptr) {
        if (const auto cfg = GenCFG::GetGenCFG(genCls->id)) {
            PutText(GetObjByName("PreText_Wuli"), std::to_string(cfg->frcLmt));
            PutText(GetObjByName("PreText_Tongshuai"), std::to_string(cfg->cmdLmt));
            PutText(GetObjByName("PreText_Zhili"), std::to_string(cfg->iqLmt));
            PutText(GetObjByName("PreText_Zhengzhi"), std::to_string(cfg->polLmt));
            PutText(GetObjByName("PreText_Meili"), std::to_string(cfg->chaLmt));
        }
        // Elements that this template lacks are skipped inside ShowValues, so portrait and
        // landscape share one slot list.
        ShowValues(*this, *genCls,
                   {{{"PreText_Attr6", "atk0"},
                     {"PreText_Attr7", "def0"},
                     {"PreText_Attr8", "atk1"},
                     {"PreText_Attr9", "def1"}}});
    }
    GenItemBaseControl::ShowGen(genCls, isH);
}

void GenItem1Control::ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) {
    if (genCls != nullptr)
        ShowValues(*this, *genCls,
                   {{{"PreText_Info0", "atk0"},
                     {"PreText_Info1", "def0"},
                     {"PreText_Info2", "atk1"},
                     {"PreText_Info3", "def1"}}});
    GenItemBaseControl::ShowGen(genCls, isH);
}

}  // namespace tez
