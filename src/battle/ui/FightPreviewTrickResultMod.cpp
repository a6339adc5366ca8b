/*
 * Shows how a stratagem draw ended and hands the player's answer back to the opener through the
 * completion in its record. SetPar stores that record, Start waits a frame before RefreshUi fills
 * the picture and text, and the two buttons go through Complete with 0 or 1. Complete and Dispose
 * share the completion: whoever has settled it clears it, so a window closing after an accepted
 * answer doesn't report -1 as well.
 */
#include "battle/ui/FightPreviewTrickResultMod.h"

#include "battle/ui/FightPreviewTrickMod.h"
#include "battle/ui/RTrick.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "ui/controls/RawImageGroupControl.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

void FightPreviewTrickResultMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    // A record of another type leaves curPar as it was, so the methods below have to cope with a
    // null curPar.
    if (auto mine = std::dynamic_pointer_cast<ModPar_FightPreviewTrickResultMod>(par))
        curPar = std::move(mine);
}

void FightPreviewTrickResultMod::Start() {
    TezModExtend::Start();
    startCor_ = StartRoutine(StartIE());
}

platform::Routine FightPreviewTrickResultMod::StartIE() {
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    co_await platform::NextFrame();
    // The window can go during the awaited frame. The weak handle was taken before the wait, so
    // this check touches no member of a window that is gone.
    if (const auto obj = life.lock(); obj == nullptr || obj->IsDestroyed()) co_return;
    RefreshUi();
}

void FightPreviewTrickResultMod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    startCor_.Stop();
    if (curPar && curPar->completeFunc) {
        // Moved out and cleared before the call, so that a call leading back into Dispose or
        // Complete finds no completion and can't answer twice.
        auto done = std::move(curPar->completeFunc);
        curPar->completeFunc = nullptr;
        done(-1);
    }
    TezModExtend::Dispose();
    curPar.reset();
}

void FightPreviewTrickResultMod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    SceneObject* image = GetObjByName("ImG_Result");
    ImG_Result = image != nullptr ? image->GetComponent<RawImageGroupControl>() : nullptr;
    Text_ResultINFO = GetObjByName("Text_ResultINFO");
    Text_ResultINFOFail = GetObjByName("Text_ResultINFOFail");
}

void FightPreviewTrickResultMod::DisUiFunc() {
    TezModExtend::DisUiFunc();
    ImG_Result = nullptr;
    Text_ResultINFO = Text_ResultINFOFail = nullptr;
}

// Compares val0 to val5 before and after. With val0 going from 2 to 3 and val1 from 5 to 7.5, the
// result is an "up" line for val0 and a line with the difference 2.5 and "%" for val1.
std::string FightPreviewTrickResultMod::ResultInfo(const JsonData& resultJs) {
    const bool isObj = !resultJs.IsNull() && resultJs.IsObject();
    auto part = [&](const char* key) {
        if (!isObj || !resultJs.ContainsKey(key)) return JsonData(nullptr);
        const JsonData v = resultJs[key];
        return !v.IsNull() && v.IsObject() ? v : JsonData(nullptr);
    };
    const JsonData before = part("eff_value_old");
    const JsonData after = part("eff_value");
    std::string out;
    auto add = [&out](const std::string& line) { out += (out.empty() ? "" : "\n") + line; };
    for (int i = 0; i <= 5; ++i) {
        const std::string key = "val" + std::to_string(i);
        const double o = RTrick::NumberOf(before, key);
        const double n = RTrick::NumberOf(after, key);
        if (o == n) continue;
        if (i == 0) {
            add(LanguageCFG::GetText(n > o ? "trick_result_valUp" : "trick_result_valDown",
                                     Rep::GetRep("valName", FightPreviewTrickMod::ValName(0))));
        } else if (n - o > 0) {
            add(LanguageCFG::GetText("trick_result_valDownPercent",
                                     Rep::GetRep("valName", FightPreviewTrickMod::ValName(i), "pct",
                                                 FightPreviewTrickMod::NumText(n - o) + "%")));
        }
    }
    return out;
}

void FightPreviewTrickResultMod::RefreshUi() {
    TezModExtend::RefreshUi();
    if (!curPar) return;
    const bool success = curPar->success == 1;
    if (ImG_Result != nullptr) ImG_Result->SetImageIndex(success ? 1 : 0, false, false);
    // Both texts are hidden first, so a repeated refresh never leaves the success and failure
    // texts on together.
    if (Text_ResultINFO != nullptr) Text_ResultINFO->SetActive(false);
    if (Text_ResultINFOFail != nullptr) Text_ResultINFOFail->SetActive(false);
    if (!success) {
        if (Text_ResultINFOFail != nullptr) {
            Text_ResultINFOFail->SetActive(true);
            SetText(Text_ResultINFOFail, LanguageCFG::GetText("trick_result_fail_msg_def"));
        }
        return;
    }
    if (Text_ResultINFO != nullptr) {
        Text_ResultINFO->SetActive(true);
        SetText(Text_ResultINFO, ResultInfo(curPar->resultJs));
    }
}

void FightPreviewTrickResultMod::Complete(int button) {
    if (!curPar || !curPar->completeFunc) return;
    // Kept when it answers false, dropped once it answered true.
    if (!curPar->completeFunc(button)) return;
    // Cleared before the release, since Dispose would otherwise still find it and send -1 after
    // the accepted answer. curPar is tested again because the completion may have disposed this
    // window.
    if (curPar) curPar->completeFunc = nullptr;
    ReleaseMe(true, false);
}

void FightPreviewTrickResultMod::BtnTrickAgain_ClickFun(const std::any&, const std::string&) {
    Complete(0);
}

void FightPreviewTrickResultMod::BtnToPreview_ClickFun(const std::any&, const std::string&) {
    Complete(1);
}

void FightPreviewTrickResultMod::BindClickFuns(ClickFunBinder<FightPreviewTrickResultMod>& t) {
    t.Class(kModName)
        .Inherit<TezModExtend>()
        .Fun("BtnTrickAgain_ClickFun", &FightPreviewTrickResultMod::BtnTrickAgain_ClickFun)
        .Fun("BtnToPreview_ClickFun", &FightPreviewTrickResultMod::BtnToPreview_ClickFun);
}

}  // namespace tez
