// One general's row in a column of the battle data preview: head, quality frame, name, level,
// life bar, the stamina of the player's own generals outside the arena and replays, and the
// cannot-fight mark. Main thread only; the battle shown is the static WarData (one preview at a
// time).
#pragma once

#include "battle/engine/GenData.h"
#include "battle/engine/WarData.h"
#include "core/state/ProgramState.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ImageGroupControl;
class VSBloodBarControl;

class WarChessDataPreViewGenItemUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WarChessDataPreViewGenItemUIControl";

    GenDataPtr genData;
    static inline ProgramState<WarDataPtr> WarData{"WarChessDataPreViewGenItemUIControl.WarData"};
    int index = 0;
    ImageGroupControl* ImG_Bk = nullptr;
    platform::SceneObject* PreText_GenName = nullptr;
    platform::SceneObject* RawImg_Icon = nullptr;
    ImageGroupControl* GoCanNot = nullptr;
    platform::SceneObject* GoSelected = nullptr;
    platform::SceneObject* PreText_Lv = nullptr;
    platform::SceneObject* PreText_tl = nullptr;
    // Optional.
    VSBloodBarControl* bloodCtrl = nullptr;
    platform::SceneObject* IndexSign = nullptr;

    void SetGenData(const GenDataPtr& _genData, int _index);
    void RefreshUi() override;
    void ClearUICtrl() override;
    // The cannot-fight mark of a general's check state; nothing without the mark.
    static void SetGoCanNotGroupIndex(ImageGroupControl* goCanNot, const GenDataPtr& genData);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
