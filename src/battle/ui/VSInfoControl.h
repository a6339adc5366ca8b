// The top bar of the battle window: the round counter and one panel per side, the player's team
// always on TeamInfo0. The window gives it the battle once built (Init) and asks for a redraw
// after each result (RefData). Main thread only.
#pragma once

#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class VSRoundUIControl;
class VSTeamInfoUIControl;

class VSInfoControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSInfoControl";

    WarDataPtr warData;
    VSRoundUIControl* roundCtrl = nullptr;
    VSTeamInfoUIControl* TeamInfo0 = nullptr;
    VSTeamInfoUIControl* TeamInfo1 = nullptr;

    void Init(const WarDataPtr& _warData);
    // The argument is not used.
    void RefData(bool _refName) {
        (void)_refName;
        RefreshUi();
    }
    // Names, icons and signs of both sides are renewed at the next redraw.
    void ReForstRun();
    // 0: the player's team; any other: the other side. Null when the battle has no such team.
    TeamDataPtr GetSortedIndexTeamData(int index) const;
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
