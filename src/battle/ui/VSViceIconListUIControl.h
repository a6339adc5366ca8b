// The six vice-general cells of a general panel: a small head icon for each vice general, a
// placeholder for each empty slot. Main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class GridGenStyle0Control;

class VSViceIconListUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSViceIconListUIControl";
    static constexpr int kCells = 6;

    // Empty = no vice general in that slot.
    std::array<std::string, kCells> vice_ids{};
    std::array<GridGenStyle0Control*, kCells> gridCtrlList{};
    std::array<platform::SceneObject*, kCells> emptyList{};

    // The first six ids; null gives none.
    void SetViceIconList(const std::vector<std::string>* vices);
    // Layout-editor hook: the current ids again.
    void SetDefault() { RefreshUi(); }
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
