#include "battle/ui/FightPreviewDownUI2Control.h"

#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "net/LongCmdDispatchValue.h"
#include "pvp/base/RAtvWorldBoss.h"
#include "roledata/RwdPm.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

void FightPreviewDownUI2Control::IntUiFunc() {
    FightPreviewDownUIBaseControl::IntUiFunc();
    BtnAtk = GetObjByName("BtnAtk");
    BtnSwitchEnemy = GetObjByName("BtnSwitchEnemy");
    PreText_Evaluate = GetComponentByObjName<CountDownCompStyle0TextControl>("PreText_Evaluate");
    if (PreText_Evaluate != nullptr) PreText_Evaluate->InitUi();
    PreText_SwitchCost = GetObjByName("PreText_SwitchCost");
}

void FightPreviewDownUI2Control::DisUiFunc() {
    FightPreviewDownUIBaseControl::DisUiFunc();
    BtnAtk = BtnSwitchEnemy = PreText_SwitchCost = nullptr;
    PreText_Evaluate = nullptr;
}

void FightPreviewDownUI2Control::IntEvtFunc() {
    FightPreviewDownUIBaseControl::IntEvtFunc();
    if (listening_) return;
    listening_ = true;
    worldBossSub_ = Notice::AddListener(
        kPushWorldBoss, NoticeCallback::Of<&FightPreviewDownUI2Control::OnWorldBoss>(this), 0);
}

void FightPreviewDownUI2Control::DisEvtFunc() {
    FightPreviewDownUIBaseControl::DisEvtFunc();
    if (!listening_) return;
    listening_ = false;
    worldBossSub_.Reset();
}

void FightPreviewDownUI2Control::RefreshUi() {
    FightPreviewDownUIBaseControl::RefreshUi();
    if (!curPar) return;
    const std::string costId = RAtvWorldBoss::SwitchEnemyCostID();
    TezModBase::SetText(PreText_SwitchCost, costId.empty() ? std::string() : RwdPm::GetRwdString(costId, 0));
    if (FightPreviewMod::fightPreviewMod != nullptr)
        FightPreviewMod::fightPreviewMod->RefreshEvaluateText(PreText_Evaluate);
    area = JsonReads::TextIfText(curPar->extParJs, "area");
    missId = JsonReads::TextIfText(curPar->extParJs, "missId");
    if (auto* ui = Object()->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

void FightPreviewDownUI2Control::BtnSwitchEnemy_ClickFun(const std::any&, const std::string&) {
    RAtvWorldBoss::TrySwitchEnemy(area, missId);
}

void FightPreviewDownUI2Control::OnWorldBoss(const std::string&, const std::any& data) {
    const JsonData* value = LongCmdDispatchValue::ValueOf(data);
    if (value == nullptr || value->IsNull() || !value->IsObject()) return;
    if (JsonReads::LongIfNumber(*value, "type", -1) != 2) return;
    if (JsonReads::TextIfText(*value, "area") != area || JsonReads::TextIfText(*value, "miss_id") != missId)
        return;
    FightPreviewMod* mod = FightPreviewMod::fightPreviewMod;
    if (mod == nullptr || !mod->curPar) return;
    const std::shared_ptr<ModPar_FightPreviewMod> record = mod->curPar;
    // The stage id is worked out anew from the paragraph's parameters.
    record->barrierID.clear();
    mod->SetPar(record);
}

void FightPreviewDownUI2Control::BindClickFuns(ClickFunBinder<FightPreviewDownUI2Control>& t) {
    t.Class(NAME).Inherit<TezControlBase>().Fun("BtnSwitchEnemy_ClickFun",
                                                &FightPreviewDownUI2Control::BtnSwitchEnemy_ClickFun);
}

}  // namespace tez
