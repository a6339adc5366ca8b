// A skill entry of the general panels and the general tooltip. This form keeps what it is given;
// its drawing (name, level, description, signs) and its click come with the skill widgets.
// Main thread only.
#pragma once

#include <string>

#include "battle/engine/GenData.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class VSSkillInfoUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSSkillInfoUIControl";

    std::string skillID;
    int lv = 0;
    int runRound = 0;
    std::string skillIDAdd;
    int lvAdd = 0;
    GenDataPtr genData;
    // 0 board general, 1 king sign, 2 doctor.
    int genType = 0;
    // The general's team index.
    int flag = 0;
    bool previewSkillBrief = false;

    void SetSkill(const std::string& _skillID, int _lv, int _runRound, const std::string& _skillIDAdd, int _lvAdd,
                  const GenDataPtr& _genData, int _genType, bool _preivewSkillBrief);
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
