#include "battle/ui/WarChessDataPreViewUIControl.h"

#include "battle/engine/TeamData.h"
#include "config/LanguageCFG.h"
#include "ui/framework/TezModBase.h"

namespace tez {

void WarChessDataPreViewUIControl::SetPreViewUI(const WarDataPtr& _warData) {
    warData = _warData;
    staticWarData = _warData;
    RefreshUi();
}

void WarChessDataPreViewUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    warData = nullptr;
    staticWarData = nullptr;
}

void WarChessDataPreViewUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    for (int side = 0; side < 2; ++side) {
        const TeamData* team = warData != nullptr ? warData->TeamAt(side) : nullptr;
        const std::string n = std::to_string(side);
        // Team names come from the server or other players.
        if (platform::SceneObject* name = GetObjByName("PreText_Name" + n))
            TezModBase::SetText(name, team != nullptr ? LanguageCFG::EscapeMarkup(team->teamName) : std::string());
        if (platform::SceneObject* num = GetObjByName("PreText_Num" + n))
            TezModBase::SetText(num, team != nullptr ? std::to_string(team->genList.size()) + "/" +
                                                           std::to_string(team->genList.size() + team->dieGenList.size())
                                                     : std::string());
    }
}

}  // namespace tez
