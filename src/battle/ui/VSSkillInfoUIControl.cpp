#include "battle/ui/VSSkillInfoUIControl.h"

namespace tez {

void VSSkillInfoUIControl::SetSkill(const std::string& _skillID, int _lv, int _runRound, const std::string& _skillIDAdd,
                                    int _lvAdd, const GenDataPtr& _genData, int _genType, bool _preivewSkillBrief) {
    skillID = _skillID;
    lv = _lv;
    runRound = _runRound;
    skillIDAdd = _skillIDAdd;
    lvAdd = _lvAdd;
    genData = _genData;
    genType = _genType;
    flag = _genData != nullptr ? _genData->flag : 0;
    previewSkillBrief = _preivewSkillBrief;
    RefreshUi();
}

void VSSkillInfoUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    genData = nullptr;
}

}  // namespace tez
