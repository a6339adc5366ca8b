#include "battle/ui/FightPreviewDownUIContainerControl.h"

#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/framework/TezModBase.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;

void FightPreviewDownUIContainerControl::SetPreviewExtendUI() {
    FightPreviewMod* mod = FightPreviewMod::fightPreviewMod;
    curPar = mod != nullptr ? mod->curPar : nullptr;
    RefreshUi();
}

void FightPreviewDownUIContainerControl::IntUiFunc() {
    PreText_Title = GetObjByName("PreText_Title");
    PreText_Evaluate = GetComponentByObjName<CountDownCompStyle0TextControl>("PreText_Evaluate");
    // it finds its text elements once set up
    if (PreText_Evaluate != nullptr) PreText_Evaluate->InitUi();
}

void FightPreviewDownUIContainerControl::DisUiFunc() {
    PreText_Title = nullptr;
    PreText_Evaluate = nullptr;
}

void FightPreviewDownUIContainerControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    curPar = nullptr;
}

void FightPreviewDownUIContainerControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (curPar == nullptr) return;
    // The title as the panels give it: the arena's text, else the city's name where the map has it.
    std::string title;
    if (curPar->fightType == "ywt")
        title = LanguageCFG::GetText("ywt_fight_preview_title_def");
    else if (!curPar->city.empty() && !RCurMapInfo::GetCityCFG(curPar->city).IsNull())
        title = LanguageCFG::EscapeMarkup(RCurMapInfo::GetCityName(curPar->city));
    if (!title.empty() && PreText_Title != nullptr) TezModBase::SetText(PreText_Title, title);
    if (PreText_Evaluate != nullptr && FightPreviewMod::fightPreviewMod != nullptr)
        FightPreviewMod::fightPreviewMod->RefreshEvaluateText(PreText_Evaluate);
}

JsonData FightPreviewDownUIContainerControl::GetOtherjs() {
    return JsonData::NewObject();
}

JsonData FightPreviewDownUIContainerControl::MergeJs(JsonData tarJs, const JsonData& insertJs) {
    if (tarJs.IsNull() || insertJs.IsNull() || !tarJs.IsObject() || !insertJs.IsObject()) return tarJs;
    for (const auto& member : insertJs.Members())
        if (!tarJs.ContainsKey(member.key.View()))
            tarJs.SetJsonData(member.key.View(), TezJson::JsonObjectUtils::Clone(member.value));
    return tarJs;
}

}  // namespace tez
