// The battle data preview of the fight preview: both sides of the coming battle. Its least form
// keeps the battle shown and the kind of fight, and writes each side's team name and general
// count ("PreText_Name0/1", "PreText_Num0/1"); the columns of generals, the slots and the detail
// tips come with the data preview. Main thread only; one preview panel at a time (the battle is
// also held statically for its rows).
#pragma once

#include <string>

#include "battle/engine/WarData.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class WarChessDataPreViewUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WarChessDataPreViewUIControl";

    // The kind of fight, set by the fight preview ("ywt" the arena).
    static inline std::string fightType;
    WarDataPtr warData;
    // The battle shown, for the rows.
    static inline WarDataPtr staticWarData;

    void SetPreViewUI(const WarDataPtr& _warData);
    void RefreshUi() override;
    void ClearUICtrl() override;
    static void ResetForTests() {
        fightType.clear();
        staticWarData = nullptr;
    }

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
