#include "battle/ui/FightPreviewDownUIBaseControl.h"

#include "battle/engine/BattleServices.h"
#include "battle/engine/GenCondition.h"
#include "battle/engine/WarData.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "config/LanguageCFG.h"
#include "config/tables/ResPointCFG.h"
#include "core/json/JsonReads.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/PreRichText.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonReads;

void FightPreviewDownUIBaseControl::SetPreviewExtendUI() {
    FightPreviewMod* mod = FightPreviewMod::fightPreviewMod;
    curPar = mod != nullptr ? mod->curPar : nullptr;
    RefreshUi();
}

platform::SceneObject* FightPreviewDownUIBaseControl::WindowObject() const {
    if (FightPreviewMod::fightPreviewMod != nullptr) return FightPreviewMod::fightPreviewMod->Object();
    return Object() != nullptr ? Object()->Parent() : nullptr;
}

void FightPreviewDownUIBaseControl::IntUiFunc() {
    platform::SceneObject* window = WindowObject();
    platform::SceneObject* name = NamedBelow(window, "PreText_Name");
    platform::SceneObject* down = NamedBelow(window, "PreText_DownText");
    PreText_Name = name != nullptr ? name->GetComponent<PreRichText>() : nullptr;
    PreText_DownText = down != nullptr ? down->GetComponent<PreRichText>() : nullptr;
    if (name != nullptr) name->SetActive(false);
    if (down != nullptr) down->SetActive(false);
}

void FightPreviewDownUIBaseControl::DisUiFunc() {
    PreText_Name = nullptr;
    PreText_DownText = nullptr;
}

void FightPreviewDownUIBaseControl::DisEvtFunc() {
    corRfDownText.Stop();
}

void FightPreviewDownUIBaseControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    curPar = nullptr;
}

void FightPreviewDownUIBaseControl::AddCacheText(const std::string& text) {
    if (cacheTextLen >= static_cast<int>(cacheTexts.size())) return;
    cacheTexts[static_cast<size_t>(cacheTextLen++)] = text;
}

void FightPreviewDownUIBaseControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    cacheTextLen = 0;
    if (!curPar) return;
    RefreshTitle();
    const WarDataPtr war = curPar->warData();
    if (war && war->genCondition) {
        bool otherIn = false;
        std::string line = war->genCondition->GetIncludedGenListMark(otherIn);
        if (std::string b = war->genCondition->GetExcludedGenListMark(); !b.empty())
            line += (otherIn ? std::string("，") : LanguageCFG::GetText("fightGenCaseStr")) + b;
        if (!line.empty()) AddCacheText(line);
    }
    RefreshConditionTextList();
}

void FightPreviewDownUIBaseControl::RefreshTitle() {
    std::string title;
    bool set = false;
    const JsonData& normal = curPar->normalPar;
    if (!normal.IsNull() && normal.IsObject() && normal.ContainsKey("area") && normal.ContainsKey("missId")) {
        title = BattleServices::getShowGenName(JsonReads::TextForm(normal, "area"),
                                               JsonReads::TextForm(normal, "missId"));
        set = true;
    } else if (curPar->fightType == "res1" || curPar->fightType == "res2") {
        title = LanguageCFG::EscapeMarkup(RCurMapInfo::GetCityName(curPar->city)) + "·" +
                ResPointCFG::GetRpLvName(curPar->id, curPar->lv);
        set = true;
        if (curPar->GetRpOwnerID() != 0) AddCacheText(kDoubleCostText);
    } else if (curPar->fightType == "i1") {
        title = LanguageCFG::EscapeMarkup(RCurMapInfo::GetCityName(curPar->city));
        set = true;
    } else if (curPar->fightType == "ywt") {
        title = LanguageCFG::GetText("ywt_fight_preview_title_def");
        set = true;
        AddCacheText(LanguageCFG::GetText("fightPreview_downText_ywt"));
    } else if (!RCurMapInfo::GetCityCFG(curPar->city).IsNull()) {
        title = LanguageCFG::EscapeMarkup(RCurMapInfo::GetCityName(curPar->city));
        set = true;
    }
    if (!set || PreText_Name == nullptr) return;
    PreText_Name->Object()->SetActive(true);
    PreText_Name->SetText(title);
}

void FightPreviewDownUIBaseControl::ShowDownText(const std::string& text) {
    shownText_ = text;
    if (PreText_DownText == nullptr) return;
    PreText_DownText->Object()->SetActive(true);
    PreText_DownText->SetText(text);
}

std::string FightPreviewDownUIBaseControl::ShownConditionText() const {
    if (PreText_DownText == nullptr || !PreText_DownText->Object()->ActiveSelf()) return {};
    return shownText_;
}

void FightPreviewDownUIBaseControl::RefreshConditionTextList() {
    corRfDownText.Stop();
    const WarDataPtr war = curPar->warData();
    const bool replay = curPar->localReplay || (war && war->isRePlay);
    if (replay) {
        if (PreText_DownText != nullptr) PreText_DownText->Object()->SetActive(false);
        return;
    }
    if (const std::optional<std::string> cond = curPar->GetDownConditionText(); cond && !cond->empty()) {
        // The paragraph's own text stands alone; the gathered ones are not shown.
        pIndex = 0;
        ShowDownText(*cond);
        return;
    }
    if (cacheTextLen == 0) {
        if (PreText_DownText != nullptr) PreText_DownText->Object()->SetActive(false);
        return;
    }
    pIndex = 0;
    ShowDownText(cacheTexts[0]);
    if (cacheTextLen < 2 || Object() == nullptr) return;
    corRfDownText = platform::RoutineHost::OnObject(Object()).Start(RfDownTextIE(Object()->Handle(), this));
}

platform::Routine FightPreviewDownUIBaseControl::RfDownTextIE(std::weak_ptr<platform::SceneObject> life,
                                                              FightPreviewDownUIBaseControl* self) {
    co_await platform::NextFrame();
    for (;;) {
        co_await platform::WaitSeconds(WAIT_SEC);
        if (life.expired() || cacheTextLen == 0) co_return;
        ++self->pIndex;
        self->ShowDownText(cacheTexts[static_cast<size_t>(self->pIndex % cacheTextLen)]);
    }
}

}  // namespace tez
