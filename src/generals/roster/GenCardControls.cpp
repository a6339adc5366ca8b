/*
 * Fills the cards that show one general, in three styles. CreateGenCard obtains a card and passes
 * it to SetGenCard, which stores id and record and runs RefreshUi; that writes the common parts
 * and calls ShowDownRow and AfterBack, where the styles put their own. Names and images come from
 * the id, the level from the record, which may be a player's or a battle's. Update pulses the
 * brightness apart from all this, and DisposeGenCard hands the object back.
 */
#include "generals/roster/GenCardControls.h"

#include <algorithm>
#include <memory>

#include "battle/engine/GenData.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "generals/roster/GenIconElements.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/GenDicCls.h"
#include "roledata/URLManager.h"
#include "ui/controls/GridGenKingDoctorAdapIndexControl.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/NameValueControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using namespace gen_icon;

GenCardBaseControl* GenCardBaseControl::CreateGenCard(const std::string& _genID, const std::any& _genDic,
                                                      SceneObject* parent, int _uiStyle) {
    // Any style other than 1 or 2 gets the first template.
    const char* path = _uiStyle == 1 ? itemPath1 : _uiStyle == 2 ? itemPath2 : itemPath0;
    SceneObject* made = UIClass::GetUIComp_Buff(path, parent);
    if (made == nullptr) return nullptr;
    auto* card = made->GetComponent<GenCardBaseControl>();
    if (card == nullptr) {
        Logger::Error("GenCardBaseControl: the template {0} carries no card", path);
        // The caller gets null and could not return the object itself, so it goes back here.
        UIClass::DisUIComp_Buff(made);
        return nullptr;
    }
    card->SetGenCard(_genID, _genDic);
    return card;
}

void GenCardBaseControl::DisposeGenCard(SceneObject* card) {
    UIClass::DisUIComp_Buff(card);
}

void GenCardBaseControl::SetGenCard(const std::string& _genID, const std::any& _genDic) {
    genDic = _genDic;
    genID = _genID;
    // Must follow both assignments, since the refresh reads the id and the record from the fields.
    RefreshUi();
}

void GenCardBaseControl::SetBlink(bool _value) {
    // Only the flag changes; the pulse's index and direction are kept, so it resumes where it
    // stopped.
    isBlink = _value;
}

const GenDicCls* GenCardBaseControl::PlayerRecord() const {
    // The pointer form gives null for an empty or differently typed value instead of throwing. The
    // result is valid only while genDic holds the record, so it should not be kept across
    // SetGenCard or ClearUICtrl.
    const auto* gen = std::any_cast<std::shared_ptr<GenDicCls>>(&genDic);
    return gen != nullptr ? gen->get() : nullptr;
}

int GenCardBaseControl::RecordLv() const {
    // The player's record is tried first, then the battle's; with neither the level is 0.
    if (const GenDicCls* gen = PlayerRecord()) return gen->lv;
    const auto* battle = std::any_cast<GenDataPtr>(&genDic);
    return battle != nullptr && *battle != nullptr ? (*battle)->lv : 0;
}

void GenCardBaseControl::IntUiFunc() {
    TezCtrlExtend::IntUiFunc();
    tezUIBase = Object() != nullptr ? Object()->GetComponent<TezUIBase>() : nullptr;
    PreText_GenName = GetObjByName("PreText_GenName");
    PreText_Lv = GetObjByName("PreText_Lv");
}

void GenCardBaseControl::DisUiFunc() {
    TezCtrlExtend::DisUiFunc();
    tezUIBase = nullptr;
}

void GenCardBaseControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Gives up the card's share of the record, which would otherwise live on with an idle card.
    genDic.reset();
}

void GenCardBaseControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    const std::string& id = genID;
    Show(GetObjByName("RawImg_Icon"), true);
    Show(PreText_GenName, true);
    if (ShowsDownRow()) Show(GetObjByName("Control_bingli"), true);
    Show(GetObjByName("Img_NameBk"), true);
    PutImage(GetObjByName("RawImg_Icon"), URLManager::GetGenIconURL(GenCFG::GetGenIconID(id)));
    PutText(PreText_GenName, GenCFG::GetGenName(id, 0, 0));
    PutText(PreText_Lv, LanguageCFG::Lv(RecordLv()));
    ShowDownRow(id);
    PutIndex(GetObjByName("ImG_camp"), GenCFG::GetCamp(id));
    GridGenKingDoctorAdapIndexControl::ShowSigns(GetComponentByObjName<ImageGroupControl>("ImG_kingdoctor"),
                                                 GetComponentByObjName<ImageGroupControl>("ImG_adaptIndex"),
                                                 id);
    PutIndex(GetObjByName("ImG_Quality"), GenCFG::GetQlt(id));
    SceneObject* back = GetObjByName("Img_genBack");
    Show(back, true);
    PutImage(back, GenCFG::GetGenBackKeyIDAtlasPath(id, 0));
    AfterBack(id);
    // One pass after everything is written, the AfterBack part included; style 2 relies on it for
    // its bar.
    if (tezUIBase != nullptr) tezUIBase->AdjustInfo(true, false);
}

void GenCardBaseControl::Update() {
    // A changeMax of 0 must stop here, as it is a divisor below.
    if (!isBlink || changeMax <= 0 || Object() == nullptr || !Object()->ActiveInHierarchy()) return;
    int next = brightIndex;
    // The index climbs to changeMax - 1 and walks back to 0. With 10 it goes 0 to 9 and down
    // again, 18 frames a round, and brightness runs from 0.5 to 0.9 * maxBright + 0.5.
    if (changeType == 0) {
        next = brightIndex + 1;
        if (next >= changeMax - 1) changeType = 1;
    } else {
        next = brightIndex - 1;
        if (next <= 0) changeType = 0;
    }
    brightIndex = next % changeMax;
    if (auto* root = Object()->GetComponent<TezUIBase>())
        root->SetSaturationBrightness(1, static_cast<float>(brightIndex) / changeMax * maxBright + 0.5f);
}

namespace {

NameValueControl* DownRow(const GenCardBaseControl& card) {
    return card.GetComponentByObjName<NameValueControl>("Control_bingli");
}

}  // namespace

void GenCardStyle0Control::ShowDownRow(const std::string& id) {
    if (NameValueControl* row = DownRow(*this))
        row->ShowInfo(LanguageCFG::GetText("team_bingli"), std::to_string(RGenerals::GetGenLifeTopNum(id)));
}

void GenCardStyle0Control::SetDownText(const std::string& text) {
    // Lasts until the next RefreshUi, which writes the troop row again.
    if (NameValueControl* row = DownRow(*this)) row->ShowInfo(text, "");
}

void GenCardStyle1Control::ShowDownRow(const std::string&) {
    const GenDicCls* gen = PlayerRecord();
    NameValueControl* row = DownRow(*this);
    // Loyalty exists only in the player's record here, so without one nothing is written.
    if (gen == nullptr || row == nullptr) return;
    const std::string value = std::to_string(gen->loyal) + "/100";
    row->ShowInfo(LanguageCFG::GetText("keyName_zhongcheng"),
                  gen->loyal < loyal_up_limit ? value : LanguageCFG::AddQualityColor(value, 4, 0));
}

void GenCardStyle2Control::AfterBack(const std::string& id) {
    // Reads the role data by id, not the record given to the card; a general without data leaves
    // the bar untouched.
    if (const auto gen = RGenerals::GetGenData(id, false)) ShowExpBar(gen->lv, gen->exp, false);
}

void GenCardStyle2Control::SetLvExp(int lv, int exp, const std::string& color) {
    const std::string text = std::to_string(lv) + LanguageCFG::GetText("ji");
    PutText(PreText_Lv, color.empty() ? text : "<color=" + color + ">" + text + "</color>");
    // No refresh follows this call, so the bar has to run its own layout pass.
    ShowExpBar(lv, exp, true);
}

void GenCardStyle2Control::ShowExpBar(int lv, int exp, bool ownPass) {
    // The table holds running totals. If level 5 starts at 1000 and level 6 at 1500, 1200
    // experience gives 200 of 500: a bar of 40 percent and the text "200/500". Beyond the step the
    // bar stops at 100 while the text keeps the real number.
    const int from = RGenerals::GetGenLvExp(lv);
    const int step = RGenerals::GetGenLvExp(lv + 1) - from;
    const int got = exp - from;
    // A step of no experience would divide by zero: the bar shows full, as at the level cap.
    const float percent = step == 0 ? 100.0f : std::min(static_cast<float>(got) / step * 100.0f, 100.0f);
    if (SceneObject* bar = GetObjByName("Img_expbar")) {
        if (auto* element = bar->GetComponent<TezUIBase>()) {
            // Both, so that the pass reads the value as percent rather than converting old pixels.
            element->Width = ValType{percent, SetType::Percent};
            element->_widthUnit = SetType::Percent;
            if (ownPass) element->AdjustInfo(true);
        }
    }
    PutText(GetObjByName("PreText_Exp"),
            step == 0 ? std::string("-/-") : std::to_string(got) + "/" + std::to_string(step));
}

}  // namespace tez
