#include "battle/ui/FightPreviewDownUIContainerControl.h"

#include "battle/engine/WarData.h"
#include "battle/ui/FightPreviewDownUI0Control.h"
#include "battle/ui/FightPreviewDownUI1Control.h"
#include "battle/ui/FightPreviewDownUI2Control.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonData;

void FightPreviewDownUIContainerControl::SetPreviewExtendUI() {
    FightPreviewMod* mod = FightPreviewMod::fightPreviewMod;
    curPar = mod != nullptr ? mod->curPar : nullptr;
    RefreshUi();
}

void FightPreviewDownUIContainerControl::IntUiFunc() {
    DownStyle0 = GetComponentByObjName<FightPreviewDownUI0Control>("DownStyle0");
    DownStyle1 = GetComponentByObjName<FightPreviewDownUI1Control>("DownStyle1");
    DownStyle2 = GetComponentByObjName<FightPreviewDownUI2Control>("DownStyle2");
}

void FightPreviewDownUIContainerControl::DisUiFunc() {
    // Each panel: its events, then its UI.
    if (DownStyle0 != nullptr) DownStyle0->DoClearUICtrl();
    if (DownStyle1 != nullptr) DownStyle1->DoClearUICtrl();
    if (DownStyle2 != nullptr) DownStyle2->DoClearUICtrl();
    DownStyle0 = nullptr;
    DownStyle1 = nullptr;
    DownStyle2 = nullptr;
}

void FightPreviewDownUIContainerControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    curPar = nullptr;
}

void FightPreviewDownUIContainerControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    FightPreviewDownUIBaseControl* panels[] = {DownStyle0, DownStyle1, DownStyle2};
    for (FightPreviewDownUIBaseControl* panel : panels)
        if (panel != nullptr) panel->Object()->SetActive(false);
    if (!curPar) return;
    const WarDataPtr war = curPar->warData();
    FightPreviewDownUIBaseControl* chosen = DownStyle0;
    if (!curPar->localReplay && !(war && war->isRePlay)) {
        if (curPar->fightType == "ywt")
            chosen = DownStyle1;
        else if (curPar->fightType == "world_boss_0")
            chosen = DownStyle2;
    }
    if (chosen == nullptr) return;
    chosen->Object()->SetActive(true);
    chosen->SetPreviewExtendUI();
}

FightPreviewDownUIBaseControl* FightPreviewDownUIContainerControl::ShownPanel() const {
    const FightPreviewDownUIBaseControl* panels[] = {DownStyle0, DownStyle1, DownStyle2};
    for (const FightPreviewDownUIBaseControl* panel : panels)
        if (panel != nullptr && panel->Object()->ActiveInHierarchy())
            return const_cast<FightPreviewDownUIBaseControl*>(panel);
    return nullptr;
}

JsonData FightPreviewDownUIContainerControl::GetOtherjs() {
    JsonData js = JsonData::NewObject();
    FightPreviewDownUIBaseControl* panels[] = {DownStyle0, DownStyle1, DownStyle2};
    for (FightPreviewDownUIBaseControl* panel : panels)
        if (panel != nullptr && panel->Object()->ActiveInHierarchy()) MergeJs(js, panel->GetOtherjs());
    return js;
}

JsonData FightPreviewDownUIContainerControl::MergeJs(JsonData tarJs, const JsonData& insertJs) {
    if (tarJs.IsNull() || insertJs.IsNull() || !tarJs.IsObject() || !insertJs.IsObject()) return tarJs;
    for (const auto& member : insertJs.Members())
        if (!tarJs.ContainsKey(member.key.View()))
            tarJs.SetJsonData(member.key.View(), TezJson::JsonObjectUtils::Clone(member.value));
    return tarJs;
}

}  // namespace tez
