/*
 * Decodes the role's stored fight, opens the window on it, runs the evaluation behind the loading
 * screen and passes the outcome to the result window. Control runs from StartWarChess through
 * StartIE and IEFightAuto to the evaluation's callback, then EndIE; a fight without a battle
 * leaves through NoBattle instead. IEFightAuto and EndIE run on the window manager and hold only a
 * weak handle, so they look the window up again after waiting. The outcome is read from static
 * fields of WarChessCombatEvaluation and ServerLogic, not from the callback's argument. Meanwhile
 * FixedUpdate animates the screen by counting its own calls.
 */
#include "battle/ui/WarChessFullyAutomaticMod.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "battle/ui/GameOverMod.h"
#include "battle/ui/StoredFight.h"
#include "config/LanguageCFG.h"
#include "core/GZlib.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "teams/base/RFightTeams.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/MotionBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

float Now() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

// Null when the window's object is gone, is marked destroyed or lacks the component. The raw
// pointer holds only until the caller next suspends, so it must be fetched again after a co_await.
WarChessFullyAutomaticMod* Alive(const std::weak_ptr<SceneObject>& window) {
    const std::shared_ptr<SceneObject> obj = window.lock();
    return obj != nullptr && !obj->IsDestroyed() ? obj->GetComponent<WarChessFullyAutomaticMod>() : nullptr;
}

void Show(SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

}  // namespace

// The window opens whatever the decoding gives. A refused text leaves both stageID and stageData
// empty, a demo stage sets only stageID, and IEFightAuto later reports either one as a fight
// without a battle.
void WarChessFullyAutomaticMod::StartWarChess(const std::string& opener) {
    auto par = std::make_shared<ModPar_WarChessFullyAutomaticMod>();
    const std::string data = RFightTeams::GetFightDataString();
    std::string why;
    JsonData json = StoredFight::Decode(data, why);
    if (json.IsNull()) {
        // Refused for its length: an excerpt, the whole text would flood the log.
        const bool overLimit = data.size() > GZlib::InflateLimit();
        Logger::Error(std::string(kDecodeError) + (overLimit ? Logger::Excerpt(data) : data));
        Logger::Error(why);
    } else if (json.ContainsKey("demoStageID")) {
        par->stageID = TezJson::JsonReads::TextForm(json, "demoStageID");
    } else {
        par->stageData = std::move(json);
    }
    UIClass::OpenUIMod(kModName, par, opener, true, false, -1, true, false);
}

// A parameter of another type casts to null, which IEFightAuto treats like a fight without a
// battle.
void WarChessFullyAutomaticMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModBase::SetPar(par);
    modPar_WarChessFullyAutomaticMod = std::dynamic_pointer_cast<ModPar_WarChessFullyAutomaticMod>(par);
    if (modPar_WarChessFullyAutomaticMod != nullptr && !modPar_WarChessFullyAutomaticMod->stageData.IsNull())
        WarData::CaseTeamDataTmp(modPar_WarChessFullyAutomaticMod->stageData);
}

void WarChessFullyAutomaticMod::Start() {
    TezModBase::Start();
    startCor_ = StartRoutine(StartIE());
}

platform::Routine WarChessFullyAutomaticMod::StartIE() {
    // Taken before the first wait, so the minimum time of the loading screen includes the set-up
    // and the 0.3 s before the evaluation.
    startTs = Now();
    co_await platform::NextFrame();
    LockLoading(0, "加载中...");
    PreText_Loading = GetObjByName("PreText_Loading");
    lockLoadingGameObject = GetObjByName("fightingLoading");
    RawImage0 = GetObjByName("RawImage0");
    RawImage1 = GetObjByName("RawImage1");
    FightingAutoLoading(1);
    // Starts the dots again at ".", dropping any counts FixedUpdate made before the text element
    // was found.
    RefreshLoadingText(0);
    SetRawImage_Logo();
    // On the manager's host: a fight without a battle closes the window from inside it.
    UIClass::StartRoutine(IEFightAuto(Handle())).Detach();
}

void WarChessFullyAutomaticMod::FightingAutoLoading(float alpha) {
    SceneObject* screen = lockLoadingGameObject;
    if (screen == nullptr) return;
    if (auto* ui = screen->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
    auto* group = screen->GetComponent<platform::CanvasGroup>();
    // Reuses the group of an earlier call, so repeated calls do not stack components.
    if (group == nullptr) group = screen->AddComponent<platform::CanvasGroup>();
    group->SetAlpha(alpha);
    if (auto* motion = screen->GetComponent<MotionBase>()) {
        // Its entrance plays only at full opacity.
        motion->InitStop = alpha != 1;
        motion->ResetMotion();
    }
    SortModUI();
    screen->SetAsLastSibling();
}

// Static and given a weak handle, because the window may close during the wait; a member routine
// would then resume on a dead object.
platform::Routine WarChessFullyAutomaticMod::IEFightAuto(std::weak_ptr<SceneObject> window) {
    co_await platform::WaitSeconds(0.3);
    WarChessFullyAutomaticMod* mod = Alive(window);
    if (mod == nullptr) co_return;
    const auto& par = mod->modPar_WarChessFullyAutomaticMod;
    const JsonData stageData = par != nullptr ? par->stageData : JsonData(nullptr);
    if (stageData.IsNull()) {
        const std::string stageID = par != nullptr ? par->stageID : std::string();
        mod->NoBattle(stageID.empty()
                          ? "the stored fight gives no battle"
                          : "the stored fight names the demo stage " + stageID + ", no battle of its own");
        co_return;
    }
    try {
        const WarDataPtr battle = WarData::GetWarData(stageData, false);
        // Thrown to the catch below, so a missing record and an exception from the engine leave by
        // the same path.
        if (battle == nullptr) throw std::runtime_error("no battle record from the stored fight");
        // Must be on before the evaluation starts, since EndIE hands the recorded replay to the
        // result window.
        WarChessCombatEvaluation::creatReviewData = true;
        WarChessCombatEvaluation::CombatEvaluation_Start(battle, [window](int result) {
            if (WarChessFullyAutomaticMod* done = Alive(window)) {
                done->CombatEvaluationDone(result);
            } else {
                // Closed meanwhile: no later battle copy may keep recording a replay.
                WarChessCombatEvaluation::creatReviewData = false;
            }
        });
    } catch (const std::exception& e) {
        WarChessCombatEvaluation::creatReviewData = false;
        mod->NoBattle(e.what());
    }
}

// The window is released before the message box opens, so the box's action captures nothing of it
// and still works once the window is gone.
void WarChessFullyAutomaticMod::NoBattle(const std::string& why) {
    Logger::Error(std::string("[") + kModName + "] " + why + ": nothing to settle, back to the map");
    UnLockLoading();
    ReleaseMe(true, false);
    MessageManager::ShowMsg(
        kModName, kNoBattleMsg, [] { RFightTeams::BackToMainMapMod(false); }, {}, {},
        ModPar_CommonWindow::WindowType::Strong);
}

// With delayZone 20 and imageCirle 30, call 20 moves the dots, call 30 switches the logos and call
// 60 does both. A delayZone of 0 or less stops the dots and avoids a division by zero.
void WarChessFullyAutomaticMod::FixedUpdate() {
    ++gameZone;
    if (delayZone > 0 && gameZone % delayZone == 0) RefreshLoadingText(-1);
    if (gameZone % imageCirle == 0) SetRawImage_Logo();
}

void WarChessFullyAutomaticMod::RefreshLoadingText(int forceSetPotNum) {
    if (forceSetPotNum != -1) potNum = forceSetPotNum;
    static constexpr const char* kDots[] = {".", "..", "..."};
    // Adding 3 keeps the index in 0..2 for a negative counter too: -2 gives 1, which is "..".
    const int dots = ((potNum % 3) + 3) % 3;
    ++potNum;
    if (PreText_Loading != nullptr)
        SetText(PreText_Loading, LanguageCFG::GetText(kLoadingText) + kDots[dots]);
}

// Index 0 shows RawImage1, index 1 shows RawImage0, and so on in turn. Either image may still be
// null here, as FixedUpdate can run before StartIE has found them.
void WarChessFullyAutomaticMod::SetRawImage_Logo() {
    const bool odd = imageIndex % 2 != 0;
    ++imageIndex;
    Show(RawImage0, odd);
    Show(RawImage1, !odd);
}

void WarChessFullyAutomaticMod::CombatEvaluationDone(int) {
    // On the manager's host: the window's own routines end with the release that ends this one.
    UIClass::StartRoutine(EndIE(Handle(), startTs)).Detach();
}

// The start time comes as a copy, so the wait needs no window. With a start at 10.0 s, an
// evaluation that ends at 12.0 s waits until just after 13.0 s, and one that ends at 14.5 s does
// not wait.
platform::Routine WarChessFullyAutomaticMod::EndIE(std::weak_ptr<SceneObject> window, float startTs) {
    while (Now() - startTs <= DELAY_SEC) co_await platform::NextFrame();
    WarChessFullyAutomaticMod* mod = Alive(window);
    if (mod == nullptr) co_return;
    WarChessCombatEvaluation::creatReviewData = false;
    // The result window opens while this one is still there, and only then is the loading lock
    // lifted and this window released.
    GameOverMod::OpenUI(WarChessCombatEvaluation::endIndex, WarChessCombatEvaluation::endType,
                        ServerLogic::warData, false, false, kModName,
                        WarChessCombatEvaluation::reviewJsonData);
    mod->UnLockLoading();
    mod->ReleaseMe(true, false);
}

}  // namespace tez
