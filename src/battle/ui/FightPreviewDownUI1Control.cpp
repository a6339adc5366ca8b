#include "battle/ui/FightPreviewDownUI1Control.h"

#include "app/CookieUtils.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "core/Notice.h"
#include "pvp/base/RYwt.h"
#include "teams/base/RTeamDataSimple.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using TezJson::JsonData;

namespace {

void Relayout(platform::SceneObject* obj) {
    if (auto* ui = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr) ui->AdjustInfo(true);
}

}  // namespace

void FightPreviewDownUI1Control::IntUiFunc() {
    FightPreviewDownUIBaseControl::IntUiFunc();
    PreText_ywtCardText = GetObjByName("PreText_ywtCardText");
    ChkBox_ShortFight = GetComponentByObjName<CheckboxBase>("ChkBox_ShortFight");
    if (ChkBox_ShortFight != nullptr) ChkBox_ShortFight->SetValue(false);
}

void FightPreviewDownUI1Control::DisUiFunc() {
    FightPreviewDownUIBaseControl::DisUiFunc();
    PreText_ywtCardText = nullptr;
    ChkBox_ShortFight = nullptr;
}

void FightPreviewDownUI1Control::ClearUICtrl() {
    FightPreviewDownUIBaseControl::ClearUICtrl();
    rfAnyNextFrame = false;
    rfChkValueNextFrame = false;
}

void FightPreviewDownUI1Control::IntEvtFunc() {
    FightPreviewDownUIBaseControl::IntEvtFunc();
    if (!listeningTeams_) {
        listeningTeams_ = true;
        teamsSub_ =
            Notice::AddListener(RTeamDataSimple::PVP_SIMPLE_TEAM_OBJ_CHANGE,
                                NoticeCallback::Of<&FightPreviewDownUI1Control::OnSimpleTeamChange>(this), 0);
    }
    ls_day_any = std::make_unique<DataSyncListener>("day_any", "DayAnyChgEvt", 0.2f, nullptr, false, this);
    ls_day_any->superListener = true;
}

void FightPreviewDownUI1Control::DisEvtFunc() {
    FightPreviewDownUIBaseControl::DisEvtFunc();
    if (listeningTeams_) {
        listeningTeams_ = false;
        teamsSub_.Reset();
    }
    if (ls_day_any) ls_day_any->Dispose();
    ls_day_any.reset();
}

void FightPreviewDownUI1Control::RefreshUi() {
    FightPreviewDownUIBaseControl::RefreshUi();
    if (!curPar) return;
    if (ChkBox_ShortFight != nullptr) {
        const bool show = curPar->fightType == "ywt";
        ChkBox_ShortFight->Object()->SetActive(show);
        if (show) ChkBox_ShortFight->SetValue(CookieUtils::GetRoleInt(kShortFightKey, 0) == 1);
    }
    RefreshAtkTimes();
    Relayout(Object());
}

void FightPreviewDownUI1Control::RefreshAtkTimes() {
    TezModBase::SetText(PreText_ywtCardText, RYwt::GetAtkTimesStr());
    if (platform::SceneObject* add = GetObjByName("Btn_AddAtkTimes")) {
        Relayout(add);
        Relayout(add->Parent());
    }
}

void FightPreviewDownUI1Control::FixedUpdate() {
    if (rfAnyNextFrame) {
        rfAnyNextFrame = false;
        RefreshAtkTimes();
    }
    if (rfChkValueNextFrame) {
        rfChkValueNextFrame = false;
        if (ChkBox_ShortFight != nullptr && ChkBox_ShortFight->Object()->ActiveInHierarchy())
            CookieUtils::SetRoleVal(kShortFightKey, JsonData(ChkBox_ShortFight->Value ? 1 : 0));
    }
}

JsonData FightPreviewDownUI1Control::GetOtherjs() {
    JsonData js = JsonData::NewObject();
    const bool active = ChkBox_ShortFight != nullptr && ChkBox_ShortFight->Object()->ActiveInHierarchy();
    js.SetInt("short_fight_v1", active && ChkBox_ShortFight->Value ? 1 : 0);
    return js;
}

bool FightPreviewDownUI1Control::ChkBox_ShortFight_CheckboxClickFun(const std::any&, const std::string&,
                                                                    int) {
    // The box toggles after this answer; its new value is stored on the next fixed step.
    rfChkValueNextFrame = true;
    return true;
}

void FightPreviewDownUI1Control::Btn_ResetFighTeam_ClickFun(const std::any&, const std::string&) {
    RTeamDataSimple::GotoEditSimpleTeamObj(0);
}

void FightPreviewDownUI1Control::Btn_AddAtkTimes_ClickFun(const std::any&, const std::string&) {
    RYwt::TryBuyAtkTimes("RYwt");
}

void FightPreviewDownUI1Control::OnSimpleTeamChange(const std::string&, const std::any&) {
    FightPreviewMod* mod = FightPreviewMod::fightPreviewMod;
    if (mod == nullptr || !mod->curPar) return;
    const std::shared_ptr<ModPar_FightPreviewMod> record = mod->curPar;
    record->norSimpleTeamObj = RTeamDataSimple::GetFirstSimpleTeamObjClone();
    mod->SetPar(record);
}

void FightPreviewDownUI1Control::DayAnyChgEvt(const DataValue&) {
    rfAnyNextFrame = true;
}

void FightPreviewDownUI1Control::BindClickFuns(ClickFunBinder<FightPreviewDownUI1Control>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("ChkBox_ShortFight_CheckboxClickFun",
             &FightPreviewDownUI1Control::ChkBox_ShortFight_CheckboxClickFun)
        .Fun("Btn_ResetFighTeam_ClickFun", &FightPreviewDownUI1Control::Btn_ResetFighTeam_ClickFun)
        .Fun("Btn_AddAtkTimes_ClickFun", &FightPreviewDownUI1Control::Btn_AddAtkTimes_ClickFun);
}

void FightPreviewDownUI1Control::BindListenerFuns(ListenerFunTable<FightPreviewDownUI1Control>& t) {
    t.Class(NAME).Fun("DayAnyChgEvt", &FightPreviewDownUI1Control::DayAnyChgEvt);
}

}  // namespace tez
