/*
 * Derives what a general's cell shows, such as caption, count, icon and template, from the
 * record's id, count and style. Forced texts win over derived ones, and an empty id gives an empty
 * caption, a placeholder icon and background 0.
 */
#include "ui/controls/GenGridParam.h"

#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

std::string GenGridParam::GetDownNameStr() {
    if (!downName.empty()) return downName;
    if (id.empty() || cardStyle == 0) return "";
    return LanguageCFG::AddQualityColor(GenCFG::GetGenName(id, 0, 0), GenCFG::GetQlt(id), 0);
}

std::string GenGridParam::GetNumStr() {
    if (!numStr_force.empty()) return numStr_force;
    // A single item shows no number unless numStr_force is set.
    if (num == 1) return "";
    return GetNumStrStyle(num, 0);
}

std::string GenGridParam::GetIconURL() {
    return id.empty() ? "Image/SinglePic/empty.png" : GenCFG::GetGenIconURL(id);
}

int GenGridParam::GetBackImageIndex() {
    return id.empty() ? 0 : GenCFG::GetQlt(id);
}

std::string GenGridParam::GetItemPath(int itemStyle) {
    // An itemStyle of -1 stands for the record's own cardStyle.
    const int style = itemStyle == -1 ? cardStyle : itemStyle;
    return style == 0 ? "Prefab/Control/CommonComp/Grid/GridGenStyle0.prefab"
                      : "Prefab/Control/CommonComp/Grid/GridGenStyle1.prefab";
}

std::shared_ptr<GenGridParam> GenGridParam::GetPiecePm(const std::string& id, int num, const JsonData& ext) {
    // The general record does not keep ext: its factory callers set objJs themselves.
    auto pm = MakeRecord<GenGridParam>(id, num, 6, JsonData(nullptr));
    if (!ext.IsNull()) {
        using TezJson::JsonObjectUtils;
        pm->num = JsonObjectUtils::GetInt(ext, "num", 0);
        pm->caseNew = JsonObjectUtils::GetInt(ext, "new", 0) == 1;
        // Only ever switches the flag on: a missing or 0 value leaves the record's hideNum as it
        // was, whereas num and caseNew are overwritten.
        if (JsonObjectUtils::GetInt(ext, "hideNum", 0) == 1) pm->hideNum = true;
    }
    return pm;
}

}  // namespace tez
