/*
 * Keeps a table of loading keys apart from the window, so reports are checked against the table
 * first and reach the window, if open, through its record. Without a window they go to a routine
 * that polls for it. The record holds the progress of the keys; each fixed step reads its value,
 * moves the bar towards it and counts the steps at 100 until the window releases itself. Tips run
 * in a separate routine that ends with the window's object. A key has to be shown before its
 * progress or completion is accepted.
 */
#include "login/GameLoadingMod.h"

#include <functional>

#include "app/LaunchManager.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/TextFormat.h"
#include "platform/frame/Engine.h"
#include "platform/ui/Canvas.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ProgressBarControl.h"
#include "ui/controls/RawImageControl.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

using platform::SceneObject;

namespace {

constexpr const char* kTopCanvasLayer = "TopCanvasLayer";
// The tips are counted up to this number.
constexpr int kMaxTips = 999;

GameLoadingMod* OpenWindow() {
    return dynamic_cast<GameLoadingMod*>(ModManage::GetModBaseByName(GameLoadingMod::kModName));
}

// A report made before the window is open: one frame, then a check every 0.1 s, given up after
// the last check. Runs on the manager's host, so it outlives a window that has not opened yet.
platform::Routine DeferredIE(std::function<void(GameLoadingMod&)> apply, std::function<void()> givenUp) {
    // Both callbacks are taken by value, so the coroutine's frame keeps them across the waits.
    // There are 31 checks with 30 waits of 0.1 s between them, so a report is given up about 3 s
    // after the first frame.
    co_await platform::NextFrame();
    for (int check = 1;; ++check) {
        if (GameLoadingMod* mod = OpenWindow()) {
            apply(*mod);
            co_return;
        }
        if (check >= GameLoadingMod::kDeferredChecks) {
            givenUp();
            co_return;
        }
        co_await platform::WaitSeconds(GameLoadingMod::waitf05f);
    }
}

}  // namespace

// ---- the static registry

bool GameLoadingMod::CaseLoading(const std::string& key) {
    const auto it = runningDic.find(key);
    return it != runningDic.end() && it->second;
}

void GameLoadingMod::ShowLoadingMod(const std::shared_ptr<ModPar_GameLoadingMod>& modPar,
                                    const std::string& opener) {
    const std::shared_ptr<ModPar_GameLoadingMod> par =
        modPar != nullptr ? modPar : std::make_shared<ModPar_GameLoadingMod>();
    // Marked before the window is open, so that reports made while it is still opening pass the
    // key test.
    SetLoading(par->globalKey, true);
    if (GameLoadingMod* mod = OpenWindow()) {
        mod->SetNextLoading(par);
        return;
    }
    UIClass::OpenUIMod(kModName, par, opener, true, false, -1);
}

void GameLoadingMod::SetProgress(float _progressVal, const std::string& _globalKey) {
    if (!CaseLoading(_globalKey)) return;
    if (GameLoadingMod* mod = OpenWindow()) {
        mod->SetKeyPrc(_progressVal, _globalKey);
        return;
    }
    // The first report waiting for the window wins; later ones are dropped.
    if (corSetProgress.IsRunning()) return;
    // One slot serves all keys: while a report of 30 waits, a following 50 is dropped, even for
    // another key. The values are copied into the callbacks because the routine runs on after this
    // call has returned; each callback frees the slot at its end.
    corSetProgress = UIClass::StartRoutine(DeferredIE(
        [_progressVal, _globalKey](GameLoadingMod& mod) {
            mod.SetKeyPrc(_progressVal, _globalKey);
            corSetProgress.Detach();
        },
        [_globalKey] {
            if (!WorldMapPVESceneBase::isTestDemo)
                Logger::Error(" SetKeyPrc 模块找不到，加载进度挂掉了，肯定不对头啊：" + _globalKey);
            corSetProgress.Detach();
        }));
}

void GameLoadingMod::SetComplete(const std::string& _globalKey) {
    // A progress report still waiting runs on, but no longer holds back new ones.
    corSetProgress.Detach();
    if (!CaseLoading(_globalKey)) {
        Logger::Error("没有Loading模块为何设置complete " + _globalKey);
        return;
    }
    SetLoading(_globalKey, false);
    if (GameLoadingMod* mod = OpenWindow()) {
        mod->SetKeyComplete(_globalKey);
        return;
    }
    // Completions have no shared slot: each waits in a routine of its own, so none is dropped for
    // another key's sake.
    UIClass::StartRoutine(DeferredIE([_globalKey](GameLoadingMod& mod) { mod.SetKeyComplete(_globalKey); },
                                     [_globalKey] {
                                         if (!WorldMapPVESceneBase::isTestDemo)
                                             Logger::Warning(
                                                 "SetKeyComplete 模块找不到，加载进度挂掉了，肯定不对头啊：" +
                                                 _globalKey);
                                     }))
        .Detach();
}

// ---- the window

void GameLoadingMod::SetNextLoading(const std::shared_ptr<ModPar_GameLoadingMod>& modPar) {
    if (loadPar != nullptr) loadPar->SetNextLoading(modPar);
}

void GameLoadingMod::SetKeyPrc(float progressVal, const std::string& key) {
    if (loadPar != nullptr) loadPar->SetKeyPrc(progressVal, key);
}

void GameLoadingMod::SetKeyComplete(const std::string& key) {
    if (loadPar != nullptr) loadPar->SetKeyComplete(key);
}

void GameLoadingMod::RefreshDownText(const std::string& txt) {
    if (Text_LoadingTip != nullptr) SetText(Text_LoadingTip, txt);
}

int GameLoadingMod::CanOpenOther(const std::string& _modName, const std::string& _opener) {
    if (_opener == "Launch") return 2;
    return _modName == "WorldMapPVEMod" || _modName == "WarChessMod" ? 1 : 2;
}

void GameLoadingMod::SetPar(std::shared_ptr<ModPar> _par) {
    // Cast before the move empties _par. A record of another type leaves loadPar null, which Start
    // replaces with a default one.
    loadPar = std::dynamic_pointer_cast<ModPar_GameLoadingMod>(_par);
    TezModBase::SetPar(std::move(_par));
}

void GameLoadingMod::Start() {
    TezModBase::Start();
    // Opened without a record of its own (by name from data): the screen still needs one to
    // count its keys and close.
    if (loadPar == nullptr) loadPar = std::make_shared<ModPar_GameLoadingMod>();
    TezSceneBase::SetLHTopColor(0);
    TezSceneBase::SetLHBottomColor(0);
    progressCtrl = GetComponentByObjName<ProgressBarControl>("ProgressBar");
    Text_LoadingTip = GetObjByName("Text_LoadingTip");
    RawImage_BackGround = GetComponentByObjName<RawImageControl>("RawImage_BackGround");
    // A second Start launches no second tip routine, as the flag stays set until Dispose. With
    // tipIndex at -1 the first tip appears without the 3.6 s delay.
    if (!evtExist) {
        evtExist = true;
        tipIndex = -1;
        StartRoutine(TipIE(Handle())).Detach();
    }
    if (progressCtrl != nullptr) progressCtrl->SetMaxValue(100);
    if (RawImage_BackGround != nullptr) RawImage_BackGround->SetImageName(loadPar->GetBackImageUrl());
    if (!loadPar->CaseTextAutoChg()) RefreshDownText(loadPar->downText);
    // Without a launch config, or with a type below 1, the template's logo is left as it is; type
    // 2 asks for Image/UI/Other/Login[logo2].
    const int logoType = LaunchManager::config != nullptr ? LaunchManager::config->logoType : 0;
    if (logoType >= 1) {
        if (SceneObject* logo = GetObjByName("LogoImg")) LogoImg = logo->GetComponent<ImageControl>();
        if (LogoImg != nullptr) {
            LogoImg->SetImageName(TextFormat::Format(kLogoPattern, logoType));
            // The template's stand-in for the logo is clear.
            if (platform::Image* image = LogoImg->image()) image->SetColor({1, 1, 1, 1});
        }
    }
}

void GameLoadingMod::Refresh() {
    TezModBase::Refresh();
    auto* canvas = Object()->GetComponent<platform::Canvas>();
    if (canvas == nullptr) canvas = Object()->AddComponent<platform::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(kTopCanvasLayer);
}

platform::Routine GameLoadingMod::TipIE(std::weak_ptr<SceneObject> life) {
    const auto gone = [&life] {
        const auto object = life.lock();
        return object == nullptr || object->IsDestroyed();
    };
    if (loadPar == nullptr || !loadPar->CaseTextAutoChg()) co_return;
    int maxTipNum = 0;
    // Counting stops at the first missing number, so a gap hides all later tips. Keys 0 to 5 give
    // 5 here and four candidates below; no key at all and key 0 alone both give 0 and no
    // candidate.
    for (int i = 0; i <= kMaxTips; ++i) {
        if (!LanguageCFG::CaseKeyExist(TextFormat::Format(loadPar->downTextAutoChgMode, i))) break;
        maxTipNum = i;
    }
    co_await platform::NextFrame();
    // The draw is over [0, maxTipNum - 1): the two highest-numbered tips are never shown.
    const int candidates = maxTipNum - 1;
    // Tested after each wait and before any member is read, since the window can be gone when the
    // routine resumes.
    while (!gone()) {
        const float now = static_cast<float>(platform::Engine::RealtimeSinceStartup());
        const bool waiting = tipIndex != -1 && now - tipSettingTimestamp <= CHANGE_TIP_DELAY;
        // Without a second candidate there is nothing to change to: the tip shown stays.
        if (!waiting && candidates >= 1 && !(candidates == 1 && tipIndex == 0)) {
            // The redraw ends: with one candidate tipIndex is still -1 here, and with more there
            // is a different number to draw.
            int next = MathUtils::Range(0, candidates);
            while (next == tipIndex) next = MathUtils::Range(0, candidates);
            ShowTip(next);
        }
        co_await platform::NextFrame();
    }
}

void GameLoadingMod::ShowTip(int index) {
    RefreshDownText(LanguageCFG::GetText(TextFormat::Format(loadPar->downTextAutoChgMode, index)));
    if (Text_LoadingTip != nullptr)
        if (auto* element = Text_LoadingTip->GetComponent<TezUIBase>()) element->AdjustInfo(true);
    tipIndex = index;
    tipSettingTimestamp = static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

void GameLoadingMod::FixedUpdate() {
    TezModBase::FixedUpdate();
    if (loadPar == nullptr || IsRelease()) return;
    StepBar();
}

void GameLoadingMod::StepBar() {
    const int p = loadPar->GetProcessVal();
    // Twice the mean: the bar is full once the mean reaches 50.
    const float a = 2.0f * static_cast<float>(p);
    if (progressCtrl != nullptr) {
        const float v = progressCtrl->value();
        // With the bar at 10 and a target of 80 the step is 1.5; within about 10 of the target it
        // is 0.5. From 79.5 the bar lands on 80 exactly, as a result within 0.1 of the target is
        // set to it.
        if (a >= v) {
            float next = v + 0.5f;
            if (next >= a - 0.1f && next <= a + 0.1f) next = a;
            if (a > next + 10) next += 1;
            progressCtrl->SetValue(next);
        } else if (a < v - 10) {
            progressCtrl->SetValue(a);
        }
    }
    // One value below 100 restarts the count, so a key added during the last steps keeps the
    // window open.
    if (p < 100) {
        releasingFrame = -1;
        return;
    }
    if (progressCtrl != nullptr) progressCtrl->SetValue(progressCtrl->maxValue());
    // The count runs 1, 2, 3 over consecutive steps and the third releases. The release stays the
    // last statement because it can free the window.
    releasingFrame = releasingFrame == -1 ? 1 : releasingFrame + 1;
    if (releasingFrame >= 3) ReleaseMe(true, false);
}

void GameLoadingMod::Dispose() {
    EndRoutines();
    evtExist = false;
    // Held here: releasing the window's template can free this window.
    const std::shared_ptr<ModPar_GameLoadingMod> par = loadPar;
    TezModBase::Dispose();
    UIClass::ReleaseUIMod(kModName);
    if (par != nullptr) par->Dispose();
}

void GameLoadingMod::ResetForTests() {
    runningDic.clear();
    // Stop ends the waiting report, while Detach only lets go of it. Deferred completions have no
    // handle and are not reached here.
    corSetProgress.Stop();
}

}  // namespace tez
