/*
 * Works out the caption, amount, icon and template of a resource cell from its id, count and card
 * style.
 */
#include "ui/controls/MoneyFoodEtcGridParam.h"

#include "config/LanguageCFG.h"
#include "roledata/URLManager.h"

namespace tez {

// Style 0 shows no caption; other styles show the language text stored under the resource's id.
std::string MoneyFoodEtcGridParam::GetDownNameStr() {
    return cardStyle == 0 ? "" : LanguageCFG::GetText(id);
}

// An amount of 1 is left blank, while 0 is still formatted.
std::string MoneyFoodEtcGridParam::GetNumStr() {
    return num == 1 ? "" : GetNumStrStyle(num, 0);
}

std::string MoneyFoodEtcGridParam::GetIconURL() {
    return URLManager::GetMoneyFoodIconURL(id, 0);
}

std::string MoneyFoodEtcGridParam::GetItemPath(int /*itemStyle*/) {
    return "Prefab/Control/CommonComp/Grid/GridMoneyFoodEtcStyle0.prefab";
}

std::shared_ptr<MoneyFoodEtcGridParam> MoneyFoodEtcGridParam::GetPm(const std::string& id, int num,
                                                                    JsonData ext) {
    return MakeRecord<MoneyFoodEtcGridParam>(id, num, 9, std::move(ext));
}

}  // namespace tez
