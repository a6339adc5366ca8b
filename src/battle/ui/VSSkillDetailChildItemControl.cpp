/*
 * Fills one skill block of the detail popup from a skill id and a level that counts from 0.
 * SetGenSkill stores the values and calls RefreshUi, which reads the table entry and derives name,
 * description, cooldown text and diagrams from it; an id without an entry gives empty texts, image
 * 0 and hidden diagrams. A refresh ends by starting a routine that lays the block out one frame
 * later, and the next refresh or DisUiFunc stops a routine still waiting.
 */
#include "battle/ui/VSSkillDetailChildItemControl.h"

#include "battle/engine/BasicDataLogic.h"
#include "battle/ui/VSSkillAreaUIControl.h"
#include "battle/ui/VSSkillParts.h"
#include "config/LanguageCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

void VSSkillDetailChildItemControl::SetGenSkill(const std::string& _skillID, int _lv, int _runR) {
    skillID = _skillID;
    lv = _lv;
    runR = _runR;
    RefreshUi();
}

// RefreshUi looks the other elements up by name each time, so these four pointers are all that
// DisUiFunc has to drop.
void VSSkillDetailChildItemControl::IntUiFunc() {
    VSSkillLvSign = GetComponentByObjName<ImageGroupControl>("VSSkillLvSign");
    PreText_RoundLeft = GetObjByName("PreText_RoundLeft");
    SkillArea_Sel = GetComponentByObjName<VSSkillAreaUIControl>("SkillArea_Sel");
    SkillArea_Run = GetComponentByObjName<VSSkillAreaUIControl>("SkillArea_Run");
}

void VSSkillDetailChildItemControl::DisUiFunc() {
    layoutCor_.Stop();
    VSSkillLvSign = nullptr;
    PreText_RoundLeft = nullptr;
    SkillArea_Sel = SkillArea_Run = nullptr;
}

void VSSkillDetailChildItemControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    const TezJson::JsonData entry = VSSkillParts::SkillEntry(skillID, NAME);
    const bool known = !entry.IsNull();
    if (PreText_RoundLeft != nullptr) {
        PreText_RoundLeft->SetActive(true);
        // MP 2 gives the cooldown text with roundNum 2; 0, which an unknown skill also gets, gives
        // the text for no limit.
        const int mp = known ? WarChessSkillCFG::SkillMP(entry) : 0;
        VSSkillParts::SetText(PreText_RoundLeft,
                              mp != 0
                                  ? LanguageCFG::GetText("WarChessMod_numRound", Rep::GetRep("roundNum", mp))
                                  : LanguageCFG::GetText("WarChessMod_numRound_noLimit"));
    }
    VSSkillParts::SetImage(GetComponentByObjName<ImageGroupControl>("SkillNameBackImG"),
                           VSSkillParts::BackIndexOf(entry));
    // The stored level counts from 0 and the name shows it from 1, so lv 1 reads as level 2.
    // SkillEntry has already warned about an unknown id; testing known first avoids a second
    // warning from SkillText.
    VSSkillParts::SetText(
        GetObjByName("PreText_SkillName"),
        known ? VSSkillParts::SkillText(
                    skillID, NAME, [&] { return WarChessSkillCFG::GetSkillNameLvStr(skillID, lv + 1, 0); })
              : std::string());
    VSSkillParts::SetText(GetObjByName("Text_SkillIntro"),
                          known ? VSSkillParts::SkillText(skillID, NAME,
                                                          [&] {
                                                              return BasicDataLogic::GetSkillIntro(
                                                                  skillID, lv, 0, false, "C4C4C5", "", true,
                                                                  "", "");
                                                          })
                                : std::string());
    VSSkillParts::SetImage(VSSkillLvSign, known ? WarChessSkillCFG::GetSkillQuality(skillID) : 0);
    const int type = known ? WarChessSkillCFG::SkillType(entry) : -1;
    const bool areas = type == 0 || type == 1;
    VSSkillParts::SetActive(GetObjByName("Canvas_AreaList"), areas);
    if (areas) {
        // The second argument picks the diagram, 0 the selection area and 1 the run area; false
        // lets a grid that already shows this id and style skip the redraw.
        if (SkillArea_Sel != nullptr) SkillArea_Sel->SetSkill(skillID, 0, false);
        if (SkillArea_Run != nullptr) SkillArea_Run->SetSkill(skillID, 1, false);
    }
    layoutCor_.Stop();
    if (Object() != nullptr && Object()->ActiveInHierarchy())
        layoutCor_ = platform::RoutineHost::OnObject(Object()).Start(LayoutIE(Object()->Handle(), this));
}

platform::Routine VSSkillDetailChildItemControl::LayoutIE(std::weak_ptr<platform::SceneObject> life,
                                                          VSSkillDetailChildItemControl* self) {
    co_await platform::NextFrame();
    // The object can be destroyed during the wait, so self is not touched before life has been
    // checked.
    if (life.expired()) co_return;
    if (auto* arrange = self->Object()->GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(true);
    if (auto* ui = self->Object()->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

}  // namespace tez
