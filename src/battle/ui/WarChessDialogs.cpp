/*
 * Fills, closes and disposes the small windows over the battle board. Parameters arrive through
 * SetPar, and the detail dialog's Start or the summary's RefreshUi hands their war data to a list
 * control found by name; a missing list or missing parameters skips that step. In the detail
 * dialog the way out decides which callback runs: closing or an escape answered with 0 runs
 * cancelFunc, retreating runs retreatFunc, and the settings button runs neither.
 */
#include "battle/ui/WarChessDialogs.h"

#include "app/ResManager.h"
#include "battle/ui/WarJudgeInfoUIControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

namespace {

WarJudgeInfoItemListUIControl* FindList(const TezModBase& mod) {
    platform::SceneObject* obj = mod.GetObjByName("WarJudgeInfoItemListUI");
    return obj != nullptr ? obj->GetComponent<WarJudgeInfoItemListUIControl>() : nullptr;
}

void Relayout(const TezModBase& mod, const char* name) {
    platform::SceneObject* obj = mod.GetObjByName(name);
    if (auto* ui = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr) ui->AdjustInfo(true);
}

}  // namespace

// ---- the detail dialog

void WarChessDetailMod::SetPar(std::shared_ptr<ModPar> par) {
    // The cast gives null for parameters of another type, so the methods below check curModPar
    // before they use it. The base still receives what was passed.
    curModPar = std::dynamic_pointer_cast<ModPar_WarChessDetailMod>(par);
    TezModBase::SetPar(par);
}

void WarChessDetailMod::Start() {
    TezModBase::Start();
    if (uiExist) return;
    uiExist = true;
    WarJudgeInfoItemListUI = FindList(*this);
    if (WarJudgeInfoItemListUI != nullptr && curModPar != nullptr)
        WarJudgeInfoItemListUI->SetWarData(curModPar->warData);
    Relayout(*this, "CanvasContainerBack");
    // What its buttons open next; a window this build does not ship is not asked for.
    for (const char* name : {kSettingMod, "CommonWindow"}) {
        if (WindowClasses::Find(name) == nullptr) continue;
        const std::string path = BridgingClass::Current().GetModPrefabPath(name);
        if (!path.empty() && ResManager::ResExists(path, platform::AssetType::Template))
            UIClass::LoadModAsync(name);
    }
}

void WarChessDetailMod::RunCancel() {
    if (curModPar != nullptr && curModPar->cancelFunc) curModPar->cancelFunc();
}

void WarChessDetailMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    // cancelFunc lives in curModPar, which Dispose drops, so it runs before the release.
    RunCancel();
    ReleaseMe(true, false);
}

void WarChessDetailMod::SettingBut_ClickFun(const std::any&, const std::string&) {
    UIClass::OpenUIMod(kSettingMod, nullptr, kModName);
    ReleaseMeDelay(true);
}

void WarChessDetailMod::RetreatBut_ClickFun(const std::any&, const std::string&) {
    std::function<void()> retreat;
    // exchange empties the stored callback, so a second click during the delayed release finds
    // nothing to run. The local also stays usable if the release drops curModPar first. In the
    // test demo it is taken but not called.
    if (curModPar != nullptr) retreat = std::exchange(curModPar->retreatFunc, nullptr);
    ReleaseMeDelay(true);
    if (WorldMapPVESceneBase::isTestDemo) {
        UIClass::CloseAllUIMod(2);
        UIClass::OpenUIMod(kTestLoginMod, nullptr, kModName);
        return;
    }
    if (retreat) retreat();
}

int WarChessDetailMod::TryEscapeAndStop(bool doCustAction) {
    // The base decides and its answer is passed on unchanged. Cancel runs only for answer 0 with
    // doCustAction true, so a call with false leaves the callback alone.
    const int answer = TezModBase::TryEscapeAndStop(doCustAction);
    if (answer == 0 && doCustAction) RunCancel();
    return answer;
}

void WarChessDetailMod::Dispose() {
    if (uiExist) {
        uiExist = false;
        if (WarJudgeInfoItemListUI != nullptr) WarJudgeInfoItemListUI->DoClearUICtrl();
        WarJudgeInfoItemListUI = nullptr;
    }
    // The base frees the window: nothing of it is touched after.
    curModPar = nullptr;
    TezModBase::Dispose();
}

void WarChessDetailMod::BindClickFuns(ClickFunBinder<WarChessDetailMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("Btn_Close_ClickFun", &WarChessDetailMod::Btn_Close_ClickFun)
        .Fun("SettingBut_ClickFun", &WarChessDetailMod::SettingBut_ClickFun)
        .Fun("RetreatBut_ClickFun", &WarChessDetailMod::RetreatBut_ClickFun);
}

// ---- the end-rule summary

void WarJudgeInfoSimpleMod::SetPar(std::shared_ptr<ModPar> par) {
    curModPar = std::dynamic_pointer_cast<ModPar_WarJudgeInfoSimpleMod>(par);
    TezModExtend::SetPar(par);
}

void WarJudgeInfoSimpleMod::Start() {
    TezModExtend::Start();
    // The fill waits one frame after Start. The window goes in as a parameter, not a capture:
    // parameters are kept in the coroutine's frame, while captures would live in the lambda, a
    // temporary gone once this statement ends.
    refreshCor_ = StartRoutine([](WarJudgeInfoSimpleMod* self) -> platform::Routine {
        co_await platform::NextFrame();
        self->RefreshUi();
    }(this));
}

void WarJudgeInfoSimpleMod::IntUiFunc() {
    WarJudgeInfoItemListUI = FindList(*this);
}

void WarJudgeInfoSimpleMod::DisUiFunc() {
    if (WarJudgeInfoItemListUI != nullptr) WarJudgeInfoItemListUI->DoClearUICtrl();
    WarJudgeInfoItemListUI = nullptr;
}

void WarJudgeInfoSimpleMod::RefreshUi() {
    TezModExtend::RefreshUi();
    if (WarJudgeInfoItemListUI != nullptr && curModPar != nullptr)
        WarJudgeInfoItemListUI->SetWarData(curModPar->warData);
    Relayout(*this, "CanvasContainerBack");
}

void WarJudgeInfoSimpleMod::Dispose() {
    // The routine holds a raw pointer to this window, so it is stopped before the base tears the
    // window down.
    refreshCor_.Stop();
    TezModExtend::Dispose();
    curModPar = nullptr;
}

void WarJudgeInfoSimpleMod::BindClickFuns(ClickFunBinder<WarJudgeInfoSimpleMod>& t) {
    t.Class(kModName).Inherit<TezModExtend>();
}

// ---- the restraint page

void WarChessRestraintMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe(true, false);
}

void WarChessRestraintMod::BindClickFuns(ClickFunBinder<WarChessRestraintMod>& t) {
    t.Class(kModName).Inherit<TezModBase>().Fun("Btn_Close_ClickFun",
                                                &WarChessRestraintMod::Btn_Close_ClickFun);
}

}  // namespace tez
