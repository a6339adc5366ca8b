/*
 * Fills one pooled row: ShowInfo looks up the two text elements on first use and writes the name
 * and code into them. The pointers are kept between calls, so ClearControl has to drop them before
 * the row is reused.
 */
#include "login/CountryItemControl.h"

#include "config/LanguageCFG.h"
#include "login/CountryConfig.h"
#include "ui/controls/TextBase.h"

namespace tez {

void CountryItemControl::ShowInfo(const CountryData& data, const std::string& color) {
    if (PreText_Name == nullptr) PreText_Name = GetComponentByObjName<TextBase>("PreText_Name");
    if (PreText_Code == nullptr) PreText_Code = GetComponentByObjName<TextBase>("PreText_Code");
    // An empty colour passes the text through bare; a missing element below is skipped without
    // stopping the other.
    const std::string name =
        color.empty() ? data.countryName : LanguageCFG::AddColorStr(data.countryName, color);
    const std::string code =
        color.empty() ? data.countryCode : LanguageCFG::AddColorStr(data.countryCode, color);
    if (PreText_Name != nullptr) PreText_Name->SetText(name);
    if (PreText_Code != nullptr) PreText_Code->SetText(code);
}

void CountryItemControl::ClearControl(bool clearChildren) {
    // The pooled row may come back under another template's parent: look the texts up again.
    PreText_Name = nullptr;
    PreText_Code = nullptr;
    TezControlBase::ClearControl(clearChildren);
}

}  // namespace tez
