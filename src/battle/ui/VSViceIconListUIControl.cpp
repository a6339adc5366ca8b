/*
 * Keeps a fixed array of six ids and draws each slot as either an icon cell or a placeholder.
 * Setting a list overwrites the whole array and then redraws, and the redraw reads only that
 * array.
 */
#include "battle/ui/VSViceIconListUIControl.h"

#include <algorithm>

#include "config/tables/GenCFG.h"
#include "ui/controls/GridGenStyle0Control.h"

namespace tez {

void VSViceIconListUIControl::SetViceIconList(const std::vector<std::string>* vices) {
    const size_t n = vices != nullptr ? std::min<size_t>(kCells, vices->size()) : 0;
    // Slots past the end of the list get an empty id, so nothing of a longer earlier list remains:
    // two ids fill cells 0 and 1 and blank 2 to 5.
    for (size_t i = 0; i < kCells; ++i) vice_ids[i] = i < n ? (*vices)[i] : std::string();
    RefreshUi();
}

void VSViceIconListUIControl::IntUiFunc() {
    for (int i = 0; i < kCells; ++i) {
        gridCtrlList[i] = GetComponentByObjName<GridGenStyle0Control>("GridGen|" + std::to_string(i));
        emptyList[i] = GetObjByName("empty|" + std::to_string(i));
    }
}

void VSViceIconListUIControl::DisUiFunc() {
    gridCtrlList.fill(nullptr);
    emptyList.fill(nullptr);
}

void VSViceIconListUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    vice_ids.fill(std::string());
}

void VSViceIconListUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    for (int i = 0; i < kCells; ++i) {
        const std::string& id = vice_ids[i];
        // A general the table does not know has no icon to show: its cell stays a placeholder.
        const bool shown = !id.empty() && GenCFG::GetGenCFG(id) != nullptr;
        if (emptyList[i] != nullptr) emptyList[i]->SetActive(!shown);
        GridGenStyle0Control* cell = gridCtrlList[i];
        if (cell == nullptr) continue;
        // Cell and placeholder get opposite states from the same test, so a slot with both objects
        // never shows the two together.
        cell->Object()->SetActive(shown);
        if (shown) cell->SetGridNormal(GenCFG::GetMiniIconURLIfHave(id), "", GenCFG::GetQlt(id), "", 1);
    }
}

}  // namespace tez
