/*
 * Fills one adviser card from a proposal's JSON: gen_id is looked up in the config tables for the
 * general's name and head picture. SetGenINFO stores the JSON and draws at once only on an active
 * card; on an inactive one OnEnable draws later from what was stored.
 */
#include "battle/ui/FightPreviewTrickGenItemUIControl.h"

#include "config/tables/GenCFG.h"
#include "core/json/JsonReads.h"
#include "ui/controls/ImageBase.h"
#include "ui/framework/TezModBase.h"

namespace tez {

using TezJson::JsonReads;

void FightPreviewTrickGenItemUIControl::SetGenINFO(TezJson::JsonData js) {
    genTrickJs = std::move(js);
    gen_id = JsonReads::TextIfText(genTrickJs, "gen_id");
    trick_id = JsonReads::TextIfText(genTrickJs, "trick_id");
    if (Object() != nullptr && Object()->ActiveInHierarchy()) RefreshUi();
}

void FightPreviewTrickGenItemUIControl::OnEnable() {
    TezCtrlExtend::OnEnable();
    // Null means nothing has been set yet or ClearUICtrl dropped it, so there is nothing to draw.
    if (!genTrickJs.IsNull()) RefreshUi();
}

void FightPreviewTrickGenItemUIControl::IntUiFunc() {
    PreText_GenName = GetObjByName("PreText_GenName");
    Raw_Head = GetObjByName("Raw_Head");
}

void FightPreviewTrickGenItemUIControl::DisUiFunc() {
    PreText_GenName = nullptr;
    Raw_Head = nullptr;
}

void FightPreviewTrickGenItemUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // gen_id and trick_id keep their last values until the next SetGenINFO.
    genTrickJs = TezJson::JsonData(nullptr);
}

void FightPreviewTrickGenItemUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // The id is the server's: an unknown general shows an empty card.
    const bool known = !gen_id.empty() && GenCFG::GetGenCFG(gen_id) != nullptr;
    if (PreText_GenName != nullptr)
        TezModBase::SetText(PreText_GenName, known ? GenCFG::GetGenName(gen_id, 0, 2) : "");
    if (auto* head = Raw_Head != nullptr ? Raw_Head->GetComponent<ImageBase>() : nullptr)
        head->SetImageName(known ? GenCFG::GetGenIconURL(gen_id) : "");
}

}  // namespace tez
