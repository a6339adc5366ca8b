/*
 * Fills one row of the preview from a general's battle record. SetGenData stores the record and
 * redraws; the redraw also reads the static WarData and the panel's static fightType, so both must
 * be set before the rows are drawn. The choice of the cannot-fight mark is a static method that
 * works on its arguments alone.
 */
#include "battle/ui/WarChessDataPreViewGenItemUIControl.h"

#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/WarChessDataPreViewUIControl.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/GenDicCls.h"
#include "roledata/URLManager.h"
#include "teams/base/FCheckState.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezModBase.h"

namespace tez {

void WarChessDataPreViewGenItemUIControl::IntUiFunc() {
    ImG_Bk = GetComponentByObjName<ImageGroupControl>("ImG_Bk");
    PreText_GenName = GetObjByName("PreText_GenName");
    RawImg_Icon = GetObjByName("RawImg_Icon");
    GoCanNot = GetComponentByObjName<ImageGroupControl>("GoCanNot");
    GoSelected = GetObjByName("GoSelected");
    PreText_Lv = GetObjByName("PreText_Lv");
    PreText_tl = GetObjByName("PreText_tl");
    bloodCtrl = Object()->GetComponentInChildren<VSBloodBarControl>(true);
    IndexSign = GetObjByName("IndexSign");
    // Both marks are hidden here because the redraw returns early while the row has no general and
    // would leave them as the prefab has them.
    if (GoCanNot != nullptr) GoCanNot->Object()->SetActive(false);
    if (GoSelected != nullptr) GoSelected->SetActive(false);
}

void WarChessDataPreViewGenItemUIControl::DisUiFunc() {
    ImG_Bk = nullptr;
    PreText_GenName = RawImg_Icon = GoSelected = PreText_Lv = PreText_tl = IndexSign = nullptr;
    GoCanNot = nullptr;
    bloodCtrl = nullptr;
}

void WarChessDataPreViewGenItemUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    genData = nullptr;
}

void WarChessDataPreViewGenItemUIControl::SetGenData(const GenDataPtr& _genData, int _index) {
    genData = _genData;
    index = _index;
    RefreshUi();
}

void WarChessDataPreViewGenItemUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // Without a general nothing below is touched, so the row keeps what it last showed.
    if (!genData) return;
    if (auto* icon = RawImg_Icon != nullptr ? RawImg_Icon->GetComponent<ImageBase>() : nullptr)
        icon->SetImageName(URLManager::GetGenIconURL(GenCFG::GetGenIconID(genData->id)));
    // The quality serves directly as the index of the frame picture.
    if (ImG_Bk != nullptr) ImG_Bk->SetImageIndex(GenCFG::GetQlt(genData->id), false, true);
    // Escaping makes markup characters in a name appear as plain text instead of being read as
    // tags.
    TezModBase::SetText(PreText_GenName, LanguageCFG::EscapeMarkup(genData->GetName()));
    TezModBase::SetText(PreText_Lv, std::to_string(genData->lv) + "级");
    if (bloodCtrl != nullptr) bloodCtrl->SetBlood(genData, false);
    if (IndexSign != nullptr) IndexSign->SetActive(false);
    const bool replay = WarData != nullptr && WarData->isRePlay;
    // One failing condition is enough to hide the stamina: the arena, an NPC, a general with flag
    // 1 or a replay. A missing battle counts as no replay.
    const bool stamina =
        WarChessDataPreViewUIControl::fightType != "ywt" && !genData->isNPC && genData->flag != 1 && !replay;
    if (PreText_tl != nullptr) {
        PreText_tl->SetActive(stamina);
        if (stamina) {
            // Stamina comes from the roster record found by id, not from the battle record; a
            // general without a roster record shows 0.
            const auto record = RGenerals::GetGenData(genData->id, false);
            TezModBase::SetText(PreText_tl, "体力：" + std::to_string(record ? record->action_power : 0));
        }
    }
    SetGoCanNotGroupIndex(GoCanNot, genData);
}

// ---- the cannot-fight mark

void WarChessDataPreViewGenItemUIControl::SetGoCanNotGroupIndex(ImageGroupControl* goCanNot,
                                                                const GenDataPtr& genData) {
    if (goCanNot == nullptr) return;
    // A check result of 0 means there is nothing to mark, and NPCs are not marked whatever their
    // result.
    if (genData == nullptr || genData->chk_result == 0 || genData->isNPC) {
        goCanNot->Object()->SetActive(false);
        return;
    }
    const int chk = genData->chk_result;
    // The tests run in order of priority and the first match wins, so a result that matches both
    // lack of life and lack of power shows picture 0, not 1. Picture 2 is left for a non-zero
    // result that matches none of the three states.
    int index = 2;
    if (FCheckState::CaseState(chk, FCheckState::state_life_lack))
        index = 0;
    else if (FCheckState::CaseState(chk, FCheckState::state_pow_lack))
        index = 1;
    else if (FCheckState::CaseState(chk, FCheckState::state_cond_illegal))
        index = 3;
    goCanNot->Object()->SetActive(true);
    goCanNot->SetImageIndex(index, true, true);
}

}  // namespace tez
