// A skill entry of the general panels and the general tooltip: name and level, the short
// description, quality, type sign and the mark of an added skill; a click opens the skill
// detail popup beside the HUD. Main thread only.
#pragma once

#include <any>
#include <string>

#include "battle/engine/GenData.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class ImageGroupControl;

class VSSkillInfoUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSSkillInfoUIControl";
    // Quality 0 to 4 in the review build and in the normal build.
    static constexpr const char* kQualityImagesBanhao =
        "Image/UI/Other/WarChessBattle[BH_C],Image/UI/Other/WarChessBattle[BH_C],Image/UI/Other/"
        "WarChessBattle[BH_B],"
        "Image/UI/Other/WarChessBattle[BH_A],Image/UI/Other/WarChessBattle[BH_S]";
    static constexpr const char* kQualityImages =
        "Image/UI/Public/Common[jn_D],Image/UI/Public/Common[jn_C],Image/UI/Public/Common[jn_B],"
        "Image/UI/Public/Common[jn_A],Image/UI/Public/Common[jn_S]";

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

    ImageGroupControl* VSSkillLvSign = nullptr;
    platform::SceneObject* Type1 = nullptr;
    platform::SceneObject* BtnDetail = nullptr;

    void SetSkill(const std::string& _skillID, int _lv, int _runRound, const std::string& _skillIDAdd,
                  int _lvAdd, const GenDataPtr& _genData, int _genType, bool _preivewSkillBrief);
    bool CaseShowType0(int skillType) const { return genType == 0 && skillType < 3; }
    void ClearUICtrl() override;
    void RefreshUi() override;

    void VSSkillInfoUIBack_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<VSSkillInfoUIControl>& t) {
        t.Class("VSSkillInfoUIControl")
            .Inherit<TezControlBase>()
            .Fun("VSSkillInfoUIBack_ClickFun", &VSSkillInfoUIControl::VSSkillInfoUIBack_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<VSSkillInfoUIControl>(); }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static platform::Routine ClickIE(std::weak_ptr<platform::SceneObject> life, VSSkillInfoUIControl* self);
    platform::RoutineHandle clickCor_;
};

}  // namespace tez
