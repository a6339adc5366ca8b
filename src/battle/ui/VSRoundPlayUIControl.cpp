/*
 * Shows whose turn it is and runs a callback once after a delay. SetRound stores the values, drops
 * the running timer and redraws, in the course of which IntEvtFunc starts RoundPlayIE anew. The
 * base class owns the timer, the callback and the round text, while the two styles only look up
 * their scene objects and show the part for the stepping side. Hence a style's RefreshUi has to
 * call the base's.
 */
#include "battle/ui/VSRoundPlayUIControl.h"

#include <string>

#include "battle/board/MapLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/TextDispatch.h"

namespace tez {

namespace {

// Hiding goes by alpha, so the object stays active. A missing object or one without a CanvasGroup
// is left as it is.
void SetAlphaOf(platform::SceneObject* object, float alpha) {
    if (object == nullptr) return;
    if (auto* group = object->GetComponent<platform::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace

void VSRoundPlayUIBaseControl::SetRound(int _type, int _round, int _maxRoundNum,
                                        std::function<void()> _endFunc) {
    type = _type;
    round = _round;
    maxRoundNum = _maxRoundNum;
    endFunc = std::move(_endFunc);
    // The old timer is stopped before RefreshUi leads to a new one. Otherwise the old routine
    // would wake early and take the new callback from endFunc.
    DisEvt();
    RefreshUi();
}

void VSRoundPlayUIBaseControl::EditorRound() {
    // Passing nullptr also drops a callback stored earlier; the timer still runs but ends without
    // a call.
    SetRound(type, round, maxRoundNum, nullptr);
}

void VSRoundPlayUIBaseControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Releases whatever the callback captured; a timer that is still waiting then finds nothing to
    // run.
    endFunc = nullptr;
}

void VSRoundPlayUIBaseControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
}

void VSRoundPlayUIBaseControl::IntEvtFunc() {
    // The routine gets a weak handle beside the raw pointer, so that it can tell after the wait
    // whether the control's object still exists.
    corFrame = platform::RoutineHost::OnObject(Object()).Start(RoundPlayIE(Object()->Handle(), this));
}

void VSRoundPlayUIBaseControl::DisEvtFunc() {
    corFrame.Stop();
}

platform::Routine VSRoundPlayUIBaseControl::RoundPlayIE(std::weak_ptr<platform::SceneObject> life,
                                                        VSRoundPlayUIBaseControl* self) {
    co_await platform::WaitSeconds(WarBasicCfg::fight_roundPlayDelay);
    // This must come before any use of self, which may dangle once the object is gone.
    if (life.expired()) co_return;
    // The callback is moved into a local so that it survives a SetRound made from inside it. The
    // field is set to null explicitly because a moved-from std::function has an unspecified state.
    std::function<void()> func = std::move(self->endFunc);
    self->endFunc = nullptr;
    if (!func) co_return;
    // Torn down before the call, so that a callback that sets the next banner keeps its own timer;
    // the handle lets go of this routine first, which ends by itself.
    self->corFrame.Detach();
    self->DisEvt();
    func();
}

std::string VSRoundPlayUIBaseControl::RoundText() const {
    // Round 4 with a maximum of 20 gives "5/20"; with a maximum of 0 or -1 it gives "5".
    return maxRoundNum >= 1 ? std::to_string(round + 1) + "/" + std::to_string(maxRoundNum)
                            : std::to_string(round + 1);
}

void VSRoundPlayUIStyle0Control::IntUiFunc() {
    PreText_MyTitle = GetObjByName("PreText_MyTitle");
    PreText_EnemyTitle = GetObjByName("PreText_EnemyTitle");
    PreText_Round = GetObjByName("PreText_Round");
}

void VSRoundPlayUIStyle0Control::DisUiFunc() {
    PreText_MyTitle = PreText_EnemyTitle = PreText_Round = nullptr;
}

void VSRoundPlayUIStyle0Control::RefreshUi() {
    VSRoundPlayUIBaseControl::RefreshUi();
    platform::SceneObject* backMy = GetObjByName("Back_My");
    platform::SceneObject* backEnemy = GetObjByName("Back_Enemy");
    // A type other than 0 or 1 makes both flags false and leaves every part of the banner
    // transparent.
    const bool mine = type == 0;
    const bool theirs = type == 1;
    SetAlphaOf(backEnemy, theirs ? 1.0f : 0.0f);
    SetAlphaOf(backMy, mine ? 1.0f : 0.0f);
    SetAlphaOf(PreText_Round, mine ? 1.0f : 0.0f);
    SetAlphaOf(PreText_EnemyTitle, theirs ? 1.0f : 0.0f);
    SetAlphaOf(PreText_MyTitle, mine ? 1.0f : 0.0f);
    if (theirs && PreText_EnemyTitle != nullptr)
        TextDispatch::SetTextOnTarget(PreText_EnemyTitle, "敌方回合");
    if (mine) {
        if (PreText_MyTitle != nullptr) TextDispatch::SetTextOnTarget(PreText_MyTitle, "我方回合");
        if (PreText_Round != nullptr) TextDispatch::SetTextOnTarget(PreText_Round, RoundText());
    }
}

void VSRoundPlayUIStyle1Control::IntUiFunc() {
    PreText_MyRound = GetObjByName("PreText_MyRound");
    my = Object()->FindChild("my");
    enemy = Object()->FindChild("enemy");
    // Both sides start hidden, so the template's own state does not show before the first redraw.
    if (my != nullptr) my->SetActive(false);
    if (enemy != nullptr) enemy->SetActive(false);
    roundImg0 = GetComponentByObjName<ImageGroupControl>("roundImg0");
    roundImg1 = GetComponentByObjName<ImageGroupControl>("roundImg1");
}

void VSRoundPlayUIStyle1Control::DisUiFunc() {
    PreText_MyRound = my = enemy = nullptr;
    roundImg0 = roundImg1 = nullptr;
}

void VSRoundPlayUIStyle1Control::RefreshUi() {
    VSRoundPlayUIBaseControl::RefreshUi();
    // Both are switched off first, so a change of side cannot leave the other one visible, and an
    // unknown type shows neither.
    if (my != nullptr) my->SetActive(false);
    if (enemy != nullptr) enemy->SetActive(false);
    // The replay flag is read at each redraw and applies to the images of both sides, whichever is
    // shown.
    const int image = MapLogic::isRePlay ? 1 : 0;
    if (roundImg0 != nullptr) roundImg0->SetImageIndex(image, false, false);
    if (roundImg1 != nullptr) roundImg1->SetImageIndex(image, false, false);
    if (type == 1) {
        if (enemy != nullptr) enemy->SetActive(true);
    } else if (type == 0) {
        if (my != nullptr) my->SetActive(true);
        if (PreText_MyRound != nullptr) TextDispatch::SetTextOnTarget(PreText_MyRound, RoundText());
    }
}

}  // namespace tez
