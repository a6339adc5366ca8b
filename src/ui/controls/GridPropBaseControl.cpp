/*
 * Keeps a second, prop-typed pointer to the cell's record and switches the exclusive sign by it.
 */
#include "ui/controls/GridPropBaseControl.h"

#include <utility>

namespace tez {

void GridPropBaseControl::SetGrid(std::shared_ptr<GridBaseParam> record) {
    // Cast before the base call, which takes the record by move; a record of another kind gives
    // null, and a refresh then hides the sign.
    propGridPm = std::dynamic_pointer_cast<PropGridParam>(record);
    GridBaseControl::SetGrid(std::move(record));
}

void GridPropBaseControl::IntUiFunc() {
    GridBaseControl::IntUiFunc();
    Sign_Zhuan = GetObjByName("Sign_Zhuan");
}

void GridPropBaseControl::RefreshUi() {
    GridBaseControl::RefreshUi();
    if (Sign_Zhuan != nullptr) Sign_Zhuan->SetActive(propGridPm != nullptr && propGridPm->CaseZhanShu());
}

void GridPropBaseControl::SetDefault() {
    if (gridPm != nullptr) SetGrid(gridPm);
}

void GridPropBaseControl::ClearUICtrl() {
    GridBaseControl::ClearUICtrl();
    propGridPm = nullptr;
    Sign_Zhuan = nullptr;
}

}  // namespace tez
