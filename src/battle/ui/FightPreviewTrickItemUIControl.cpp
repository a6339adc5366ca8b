/*
 * Draws one proposal row and opens its dialogue. SetTrickJs stores the city, the row's index and
 * two JSON objects, then redraws. RefreshUi looks up the general and the stratagem in the config
 * tables, corrects effect and chance by the map and the city's alert, and writes the texts.
 * BtnDialogue_ClickFun builds the dialogue from the same stored values, and its first tab passes
 * city and index on to RTrick.
 */
#include "battle/ui/FightPreviewTrickItemUIControl.h"

#include <algorithm>
#include <memory>

#include "app/audio/AudioManager.h"
#include "battle/ui/FightPreviewTrickMod.h"
#include "battle/ui/RTrick.h"
#include "battle/ui/TrickStoryHooks.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "config/tables/TrickCFG.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"
#include "generals/roster/base/RGenerals.h"
#include "ui/controls/ImageBase.h"
#include "ui/framework/TezModBase.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

void FightPreviewTrickItemUIControl::SetTrickJs(const std::string& city_, int index_, JsonData genTrickJs_,
                                                JsonData cityTrickJs_) {
    city = city_;
    // The place of this proposal in the list from RTrick::GenList. It goes back to
    // RTrick::TryUseTrick unchanged, so it must keep that numbering.
    index = index_;
    genTrickJs = std::move(genTrickJs_);
    cityTrickJs = std::move(cityTrickJs_);
    gen_id = JsonReads::TextIfText(genTrickJs, "gen_id");
    trick_id = JsonReads::TextIfText(genTrickJs, "trick_id");
    RefreshUi();
}

void FightPreviewTrickItemUIControl::IntUiFunc() {
    PreText_Name = GetObjByName("PreText_Name");
    Text_TrickMSG = GetObjByName("Text_TrickMSG");
    PreText_Status = GetObjByName("PreText_Status");
    PreText_EffInfo = GetObjByName("PreText_EffInfo");
    PreText_SuccessRate = GetObjByName("PreText_SuccessRate");
    Raw_Head = GetObjByName("Raw_Head");
}

void FightPreviewTrickItemUIControl::DisUiFunc() {
    PreText_Name = Text_TrickMSG = PreText_Status = PreText_EffInfo = PreText_SuccessRate = Raw_Head =
        nullptr;
}

void FightPreviewTrickItemUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    genTrickJs = JsonData(nullptr);
    cityTrickJs = JsonData(nullptr);
}

int FightPreviewTrickItemUIControl::GetSuccessPercent(int iq, int winPct, int addMap, int addWarn) {
    const float ratio = static_cast<float>(iq) / 800.0f;
    // With iq 400 and winPct 40 the ratio is 0.5, so p is 0.5 x 60 + 40 = 70; addMap 10 and
    // addWarn -15 then make it 80 and 65. For a winPct below 100, an iq of 800 or more already
    // reaches the cap here.
    float p = std::min(100.0f, ratio * static_cast<float>(100 - winPct) + static_cast<float>(winPct));
    p = std::min(100.0f, p + static_cast<float>(addMap));
    p = std::min(99.0f, p + static_cast<float>(addWarn));
    // A chance below nothing would read as a negative percentage.
    return std::max(0, NumberUtils::TruncToInt(p));
}

// Looks up iq and winPct itself; RefreshUi, which has already read both, calls the static form.
int FightPreviewTrickItemUIControl::GetSuccessPercent(int addMap, int addWarn) const {
    return GetSuccessPercent(RGenerals::GetGenAttr(gen_id, "iqLmt"),
                             TrickCFG::GetTrickCFGValue(trick_id).winPct, addMap, addWarn);
}

void FightPreviewTrickItemUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    const bool known = !gen_id.empty() && GenCFG::GetGenCFG(gen_id) != nullptr;
    auto put = [](platform::SceneObject* obj, const std::string& text) {
        if (obj != nullptr) TezModBase::SetText(obj, text);
    };
    // Done before the check for an unknown general, so that case replaces the head of the previous
    // proposal too.
    if (auto* head = Raw_Head != nullptr ? Raw_Head->GetComponent<ImageBase>() : nullptr)
        head->SetImageName(known ? GenCFG::GetGenIconURL(gen_id) : "");
    if (!known) {
        // The server named a general the tables do not know: an empty card.
        for (platform::SceneObject* obj :
             {PreText_Name, Text_TrickMSG, PreText_Status, PreText_EffInfo, PreText_SuccessRate})
            put(obj, "");
        return;
    }
    put(PreText_Name, GenCFG::GetGenName(gen_id, 0, 2));
    // Read all at once: the next GetTrickCFGValue refills the same object.
    const TrickCFG::TrickCFGValue& trick = TrickCFG::GetTrickCFGValue(trick_id);
    const int type = trick.eff_status_type;
    const int winPct = trick.winPct;
    const JsonData effVals = trick.eff_vals;
    const std::string valName = FightPreviewTrickMod::ValName(type);
    // The pick is the general's quality, not the time, so a redraw of the same proposal asks for
    // the same line.
    put(Text_TrickMSG, LanguageCFG::GetTextDirect(TrickCFG::GetRandMSG("answer_msg0", GenCFG::GetQlt(gen_id)),
                                                  Rep::GetRep("valName", valName)));
    const int iq = RGenerals::GetGenAttr(gen_id, "iqLmt");
    put(PreText_Status, LanguageCFG::GetText("trick_gen_status",
                                             Rep::GetRep("tl", RGenerals::GetGenPower(gen_id), "iq", iq)));
    // CalcTrickPercent fills these from the map index and the city's alert: addMap and addWarn go
    // into the chance, effAdd into the effect range.
    int addMap = 0, addWarn = 0, effAdd = 0;
    TrickCFG::CalcTrickPercent(RCurMapInfo::GetMapIndex(), FightPreviewTrickMod::Alert(cityTrickJs), addMap,
                               addWarn, effAdd);
    // A missing or short eff_vals counts as 0, so the effect text can still be built.
    auto effAt = [&effVals](int i) {
        return !effVals.IsNull() && effVals.IsArray() && i < effVals.Count() ? JsonReads::ToNumber(effVals[i])
                                                                             : 0.0;
    };
    // Type 0 shows a single value and leaves effAdd out. Other types show a range shifted by it:
    // eff_vals 10 and 20 with effAdd 5 read as 15 to 25.
    if (type != 0) {
        put(PreText_EffInfo,
            LanguageCFG::GetText(
                "trick_eff_str123",
                Rep::GetRep("valName", valName, "pctMin", FightPreviewTrickMod::NumText(effAt(0) + effAdd),
                            "pctMax", FightPreviewTrickMod::NumText(effAt(1) + effAdd))));
    } else {
        put(PreText_EffInfo,
            LanguageCFG::GetText("trick_eff_str0", Rep::GetRep("valName", valName, "val",
                                                               FightPreviewTrickMod::NumText(effAt(0)))));
    }
    put(PreText_SuccessRate,
        LanguageCFG::GetText(
            "trick_success_rate",
            Rep::GetRep("val", std::to_string(GetSuccessPercent(iq, winPct, addMap, addWarn)) + "%")));
}

void FightPreviewTrickItemUIControl::BtnDialogue_ClickFun(const std::any&, const std::string&) {
    AudioManager::instance()->Click("click");
    TrickDialogue d;
    d.opener = FightPreviewTrickMod::kModName;
    d.genId = gen_id;
    // The pick comes from the city's JSON, so reopening the dialogue on the same data asks for the
    // same line.
    d.msg = TrickCFG::GetTrickRandMSG(trick_id, 0, FightPreviewTrickMod::Rand(cityTrickJs));
    d.tabs = {
        {"tab_0", LanguageCFG::GetText("trick_tab0_cost_tl",
                                       Rep::GetRep("tl", JsonReads::TextForm(TrickCFG::other(), "tl_cost")))},
        {"tab_1", LanguageCFG::GetText("trick_tab1_doNothing")}};
    // The callback captures copies instead of the row, because the row may be gone or set to
    // another proposal before a button is pressed.
    const std::string useCity = city;
    const int useIndex = index;
    d.onButton = [useCity, useIndex](const std::string& element) {
        if (element == "tab_0") {
            RTrick::TryUseTrick(useCity, useIndex);
            return true;
        }
        return element == "tab_1" || element == "MaskBack";
    };
    TrickStoryHooks::openDialogue(d);
}

}  // namespace tez
