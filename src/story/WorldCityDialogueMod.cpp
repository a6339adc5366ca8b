/*
 * Runs one of three actions chosen by the parameter's actionType and turns its end into one
 * callback followed by the window's release. SetPar has to come before Start, because Start leads
 * straight into RefreshUi, which reads curPar. The end may come from a timed routine, a click, the
 * camera's callback or a skip flag. All of these meet in DoCallBackAndRelease, where reported_
 * lets only the first one through.
 */
#include "story/WorldCityDialogueMod.h"

#include <utility>

#include "battle/engine/WarBasicCfg.h"
#include "battle/ui/VSGenSignUIControl.h"
#include "battle/ui/VSTeamInfoUIControl.h"
#include "battle/ui/WarChessMod.h"
#include "core/Logger.h"
#include "platform/scene/SceneObject.h"

namespace tez {

using TezJson::JsonData;

void WorldCityDialogueMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    // A parameter of another type casts to null. RefreshUi then takes its default branch and the
    // window closes with no callback to run.
    curPar = std::dynamic_pointer_cast<ModPar_WorldCityDialogueMod>(par);
}

void WorldCityDialogueMod::Start() {
    TezModExtend::Start();
    RefreshUi();
}

void WorldCityDialogueMod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    // The waiting routine holds a raw pointer to this window, so it is stopped before the base
    // tears the window down.
    waitCor_.Stop();
    TezModExtend::Dispose();
    curPar.reset();
}

void WorldCityDialogueMod::RefreshUi() {
    TezModExtend::RefreshUi();
    const int action = curPar ? curPar->actionType : -1;
    switch (action) {
        case ModPar_WorldCityDialogueMod::ACTION_WORLD_CITY_GEN_DIALOGUE:
            RefreshCityGenDialogue();
            return;
        case ModPar_WorldCityDialogueMod::ACTION_WORLD_CAMERA_MOVE_TO_CITY:
            RefreshCameraMoveToCity();
            return;
        case ModPar_WorldCityDialogueMod::ACTION_WAR_DIALOGUE_KING_OR_DOCTOR:
            RefreshBattleDialogueKingOrDoctor();
            return;
        default:
            // An action that matches no case counts as success, so a caller waiting on
            // callBackFunc still goes on.
            DoCallBackAndRelease(true);
            return;
    }
}

void WorldCityDialogueMod::MainClickBack_ClickFun(const std::any&, const std::string&) {
    if (!curPar) return;
    // A camera move matches neither branch, so a click does not cut it short.
    if (curPar->actionType == ModPar_WorldCityDialogueMod::ACTION_WAR_DIALOGUE_KING_OR_DOCTOR) {
        DoCallBackAndRelease(true);
    } else if (curPar->actionType == ModPar_WorldCityDialogueMod::ACTION_WORLD_CITY_GEN_DIALOGUE) {
        // Hidden before the report: a callback that shows the next bubble would otherwise have it
        // hidden here.
        hideCityDialogue(1);
        DoCallBackAndRelease(true);
    }
}

void WorldCityDialogueMod::DoCallBackAndRelease(bool success) {
    // One report per window: a wait that ends after a tap reported calls nothing.
    if (reported_) return;
    // Set before any callback runs, so a callback that leads back here returns at once.
    reported_ = true;
    waitCor_.Stop();
    if (success)
        DoCallFun();
    else
        DoFailCallFun();
    // The callback may have released the window itself.
    if (!IsRelease()) ReleaseMeDelay(true);
}

void WorldCityDialogueMod::DoCallFun() {
    if (!curPar || !curPar->callBackFunc) return;
    // Taken out and cleared before the call. The local copy keeps the function alive even if it
    // disposes the window and drops curPar, and a second call finds nothing to run.
    std::function<void()> call = std::move(curPar->callBackFunc);
    curPar->callBackFunc = nullptr;
    call();
}

void WorldCityDialogueMod::DoFailCallFun() {
    if (!curPar || !curPar->callBackFailFunc) return;
    std::function<void()> call = std::move(curPar->callBackFailFunc);
    curPar->callBackFailFunc = nullptr;
    call();
}

void WorldCityDialogueMod::RefreshCityGenDialogue() {
    JsonData dia = JsonData::NewObject();
    dia.SetString("msg", curPar->msg);
    dia.SetString("genID", curPar->genID);
    dia.SetString("genName", curPar->genName);
    dia.SetString("city", curPar->city);
    dia.SetDouble("dialogue_waitingSec", curPar->dialogue_waitingSec);
    // A bubble that could not be shown still reports success, unlike a camera move that could not
    // start.
    if (!showCityBubbleDia(dia)) {
        DoCallBackAndRelease(true);
        return;
    }
    if (curPar->toNextRightNow == 1) {
        DoCallBackAndRelease(true);
        return;
    }
    float wait = curPar->dialogue_waitingSec;
    // Zero asks for the configured time, while 2.5 waits 2.5 seconds. The hook above still
    // receives the raw zero.
    if (wait == 0) wait = WarBasicCfg::map_city_dialogue_show_time;
    waitCor_ = StartRoutine(IEWaitForDispose(wait));
}

void WorldCityDialogueMod::RefreshCameraMoveToCity() {
    // The callback may arrive after the window is gone, so it tests this token before touching the
    // window. Capturing the shared pointer instead would keep the token alive and the test would
    // always pass.
    std::weak_ptr<int> life = cityLife_;
    const bool moving = cameraMoveToCity(curPar->city, curPar->fast == 1, [this, life] {
        if (!life.expired()) DoCallBackAndRelease(true);
    });
    if (!moving) {
        DoCallBackAndRelease(false);
        return;
    }
    // The hook may already have run the callback, so curPar is tested again; reported_ stops a
    // second report.
    if (curPar && curPar->fast == 1) DoCallBackAndRelease(true);
}

void WorldCityDialogueMod::RefreshBattleDialogueKingOrDoctor() {
    Logger::Error("battle_dialogue_kingOrDoctor_msg = " + curPar->battle_dialogue_kingOrDoctor_msg);
    WarChessMod* battle = WarChessMod::warChessMod;
    if (battle == nullptr) {
        DoCallBackAndRelease(false);
        return;
    }
    const int tIndex = curPar->battle_dialogue_kingOrDoctor_tIndex;
    const int genType = curPar->battle_dialogue_kingOrDoctor_genType;
    platform::SceneObject* teamInfo = battle->GetObjByName("TeamInfo" + std::to_string(tIndex));
    // The sign is the team panel control's, which may stand deeper than a direct child.
    const auto* panel = teamInfo != nullptr ? teamInfo->GetComponent<VSTeamInfoUIControl>() : nullptr;
    // A genType of 1 picks the king's sign and any other value the doctor's.
    const VSGenSignUIControl* signControl =
        panel != nullptr ? (genType == 1 ? panel->KingSign : panel->DoctorSign) : nullptr;
    platform::SceneObject* sign = signControl != nullptr ? signControl->Object() : nullptr;
    Logger::Error(std::string("temSignObj = ") + (sign != nullptr ? sign->Name() : std::string("null")));
    // A board without that team's sign has nowhere to speak from.
    if (sign == nullptr) {
        DoCallBackAndRelease(false);
        return;
    }
    showKingDoctorDialogue(sign, tIndex, genType, curPar->battle_dialogue_kingOrDoctor_msg,
                           curPar->battle_dialogue_kingOrDoctor_showTime);
    if (curPar->battle_dialogue_kingOrDoctor_toNextRightNow == 1) {
        DoCallBackAndRelease(true);
        return;
    }
    // The show time is used as given; zero has no default here, unlike in the city dialogue.
    waitCor_ = StartRoutine(IEWaitForDispose(curPar->battle_dialogue_kingOrDoctor_showTime));
}

platform::Routine WorldCityDialogueMod::IEWaitForDispose(float waitForSec) {
    return WaitIE(this, waitForSec);
}

platform::Routine WorldCityDialogueMod::WaitIE(WorldCityDialogueMod* self, float waitForSec) {
    co_await platform::WaitSeconds(waitForSec);
    // The routine runs on the window and ends with it.
    self->DoCallBackAndRelease(true);
}

}  // namespace tez
