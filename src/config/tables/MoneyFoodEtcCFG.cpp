/*
 * Uses a material's id directly as the text id of its name, while icons share one text that takes
 * the id as a parameter; the combined form puts the icon first with nothing between.
 */
#include "config/tables/MoneyFoodEtcCFG.h"

#include "config/LanguageCFG.h"
#include "config/Rep.h"

namespace tez {

std::string MoneyFoodEtcCFG::GetMaterialsName(std::string_view id) {
    return LanguageCFG::GetText(id);
}

std::string MoneyFoodEtcCFG::GetMaterialsIcon(std::string_view id) {
    return LanguageCFG::GetText("materials_icon", Rep::GetRep("p0", id));
}

std::string MoneyFoodEtcCFG::GetMaterialsIconAndName(std::string_view id) {
    return GetMaterialsIcon(id) + GetMaterialsName(id);
}

}  // namespace tez
