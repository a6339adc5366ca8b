// The round counter of the top bar: one number, or the round and the maximum with a separator,
// drawn as digit images in seven slots ("Nums/Num0" .. "Nums/Num6"; images 0-9 are the digits,
// 10 the separator). It redraws only when its numbers or style change. Main thread only.
#pragma once

#include <array>
#include <vector>

#include "core/state/ProgramState.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ImageGroupControl;

class VSRoundUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSRoundUIControl";
    static constexpr int MAX_OBJ_NUM = 7;

    int indexLeft = -1;
    // -1 = no second number.
    int indexRight = -1;
    // 0 one number, 1 two numbers with a separator.
    int style = 0;
    // The digit slots; a missing slot is null.
    std::vector<ImageGroupControl*> NumObjList;
    // Image index per slot, -1 = hidden; shared scratch, reused at every redraw.
    static inline ProgramState<std::array<int, MAX_OBJ_NUM>> indexValArr{"VSRoundUIControl.indexValArr",
                                                                         {-1, -1, -1, -1, -1, -1, -1}};
    static inline ProgramState<std::vector<int>> cacheValList{"VSRoundUIControl.cacheValList"};
    // Redraws so far; the top bar redraws the counter only when its numbers change.
    int redrawCount = 0;

    void SetRound(int _indexVal0, bool _force);
    void SetStyleRound(int _style, int _indexLeft, int _indexRight, bool _force);
    // Layout-editor hook: draws when both numbers are set.
    void EditorSetPar();
    // The decimal digits of inVal, most significant first, into _returnArr (emptied first); the
    // form without a list makes a new one.
    static std::vector<int>& GetValList(int inVal, std::vector<int>& _returnArr);
    static std::vector<int> GetValList(int inVal);

    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
