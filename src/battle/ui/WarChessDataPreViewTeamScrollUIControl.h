// One side's column of generals in the battle data preview: a scroll list of rows, the enemy's
// ordered by quality, the player's in team order without NPCs (only NPCs in a demo stage), the
// fallen after the living. A tap on a row opens the general's tooltip. Main thread only; the
// battle shown is the static warData (one preview at a time).
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "core/state/ProgramState.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

class ScrollViewControl;
class TezUIBase;

class WarChessDataPreViewTeamScrollUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WarChessDataPreViewTeamScrollUIControl";
    static constexpr const char* ItemPath0 = "Prefab/Main/WarChess/Comp/WarChessPreGenUI0.prefab";
    static constexpr const char* ItemPath1 = "Prefab/Main/WarChess/Comp/WarChessPreGenUI1.prefab";
    static constexpr float scrollItem_H_div_H = 0.3155555f;

    static inline ProgramState<WarDataPtr> warData{"WarChessDataPreViewTeamScrollUIControl.warData"};
    int tIndex = 0;
    TeamDataPtr teamData;
    ScrollViewControl* scroll = nullptr;
    platform::RectTransform* scrollRtf = nullptr;
    std::shared_ptr<std::vector<std::shared_ptr<TezUIParBase>>> itemListLeft;
    static inline ProgramState<std::vector<GenDataPtr>> cacheGenList{
        "WarChessDataPreViewTeamScrollUIControl.cacheGenList"};

    void SetTeamData(int _tIndex, const TeamDataPtr& _teamData);
    void RefreshUi() override;
    void ClearUICtrl() override;
    // The row function of the records: the row widget shows the record's general and index.
    static void RefreshLeftTabItem(TezUIBase& element, TezUIParNormal& record);
    void FtTeamGen_ClickFun(const std::any& eventData, const std::string& parK);
    // The generals listed, in row order.
    std::vector<GenDataPtr> ListedGens() const;

    static void BindClickFuns(ClickFunBinder<WarChessDataPreViewTeamScrollUIControl>& t);
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<WarChessDataPreViewTeamScrollUIControl>();
    }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
