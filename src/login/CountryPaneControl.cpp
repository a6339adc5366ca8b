#include "login/CountryPaneControl.h"

namespace tez {

void CountryPaneControl::CountryItem_ClickFun(int indexPar) {
    if (indexPar < 0 || indexPar >= static_cast<int>(countryList.size())) return;
    CountryConfig::SetSelect(countryList[static_cast<size_t>(indexPar)]);
    // A copy: the callback may hide the picker and clear it.
    if (const std::function<void()> callback = countryCallback) callback();
}

}  // namespace tez
