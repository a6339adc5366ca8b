/*
 * Draws a skill entry and turns a click on it into the detail popup. SetSkill stores its arguments
 * and calls RefreshUi, which fills the elements from the skill table and registers the entry under
 * a name that holds the skill id. A click starts ClickIE, which one frame later hands the stored
 * values to the battle window's ShowSkillDetail.
 */
#include "battle/ui/VSSkillInfoUIControl.h"

#include "app/LaunchManager.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/ui/VSSkillParts.h"
#include "battle/ui/WarChessMod.h"
#include "config/tables/WarChessSkillCFG.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

void VSSkillInfoUIControl::SetSkill(const std::string& _skillID, int _lv, int _runRound,
                                    const std::string& _skillIDAdd, int _lvAdd, const GenDataPtr& _genData,
                                    int _genType, bool _preivewSkillBrief) {
    skillID = _skillID;
    lv = _lv;
    runRound = _runRound;
    skillIDAdd = _skillIDAdd;
    lvAdd = _lvAdd;
    genData = _genData;
    genType = _genType;
    // A copy taken now, 0 without a general; a later change of the general's flag shows after the
    // next SetSkill.
    flag = _genData != nullptr ? _genData->flag : 0;
    previewSkillBrief = _preivewSkillBrief;
    RefreshUi();
}

void VSSkillInfoUIControl::IntUiFunc() {
    VSSkillLvSign = GetComponentByObjName<ImageGroupControl>("VSSkillLvSign");
    // The image list depends on the build and is set at lookup; RefreshUi then picks an image from
    // it by quality.
    if (VSSkillLvSign != nullptr)
        VSSkillLvSign->SetImageName(LaunchManager::IsBanhao() ? kQualityImagesBanhao : kQualityImages);
    Type1 = GetObjByName("Type1");
    BtnDetail = GetObjByName("BtnDetail");
}

void VSSkillInfoUIControl::DisUiFunc() {
    clickCor_.Stop();
    VSSkillLvSign = nullptr;
    Type1 = nullptr;
    BtnDetail = nullptr;
}

void VSSkillInfoUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Drops the reference to the general, so that a cleared entry does not hold on to it.
    genData = nullptr;
}

void VSSkillInfoUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    const TezJson::JsonData entry = VSSkillParts::SkillEntry(skillID, NAME);
    const bool known = !entry.IsNull();
    VSSkillParts::SetImage(GetComponentByObjName<ImageGroupControl>("SkillNameBackImG"),
                           VSSkillParts::BackIndexOf(entry));
    VSSkillParts::SetText(
        GetObjByName("PreText_SkillName"),
        known ? VSSkillParts::SkillText(
                    skillID, NAME, [&] { return WarChessSkillCFG::GetSkillNameLvStr(skillID, lv + 1, 0); })
              : std::string());
    // A previewed brief passes false to GetSkillBrief for both of its last arguments and hides the
    // detail button.
    const bool full = !previewSkillBrief;
    VSSkillParts::SetText(
        GetObjByName("Text_SkillIntro"),
        known ? VSSkillParts::SkillText(
                    skillID, NAME,
                    [&] { return BasicDataLogic::GetSkillBrief(skillID, false, false, "", full, full); })
              : std::string());
    VSSkillParts::SetActive(BtnDetail, full);
    VSSkillParts::SetImage(VSSkillLvSign, known ? WarChessSkillCFG::GetSkillQuality(skillID) : 0);
    const int type = known ? WarChessSkillCFG::SkillType(entry) : -1;
    platform::SceneObject* type0 = GetObjByName("Type0");
    // A board general's skill of type 1 gets alpha 1 and image 1; with genType 1, or for type 3 or
    // an unknown skill, the sign gets alpha 0 and its image stays as it was.
    const bool showType = known && type >= 0 && type <= 2 && genType == 0;
    VSSkillParts::SetAlpha(type0, showType ? 1.0f : 0.0f);
    if (showType && type0 != nullptr) VSSkillParts::SetImage(type0->GetComponent<ImageGroupControl>(), type);
    if (auto* ui = Object()->GetComponent<TezUIBase>()) ui->SetObjName("VSSkillInfoUIBack|" + skillID, false);
    VSSkillParts::SetActive(Type1, !skillIDAdd.empty());
}

void VSSkillInfoUIControl::VSSkillInfoUIBack_ClickFun(const std::any&, const std::string&) {
    // A second click before the routine has run replaces the first, so the popup is asked for
    // once.
    clickCor_.Stop();
    if (Object() != nullptr && Object()->ActiveInHierarchy())
        clickCor_ = platform::RoutineHost::OnObject(Object()).Start(ClickIE(Object()->Handle(), this));
}

platform::Routine VSSkillInfoUIControl::ClickIE(std::weak_ptr<platform::SceneObject> life,
                                                VSSkillInfoUIControl* self) {
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    // Entries of other windows (the general windows outside battle) open nothing.
    WarChessMod* mod = WarChessMod::warChessMod;
    // Both have to hold: a battle window exists, and it is the one this entry sits in.
    if (mod == nullptr || self->Object()->GetComponentInParent<WarChessMod>(true) != mod) co_return;
    mod->ShowSkillDetail(self->flag, self->skillID, self->lv, self->runRound, self->skillIDAdd, self->lvAdd,
                         self->genData);
}

}  // namespace tez
