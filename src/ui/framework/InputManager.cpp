/*
 * Turns touches into window gestures and shows the long-press effect. FixedUpdate gathers finger
 * positions, and Update uses them to report swipes to UIClass and, on vertical screens, to run the
 * drag from the left edge that closes the top window. `leftBorderBackStart_` carries the state of
 * that drag: -1 idle, 0 following the finger, 1 sliding back. BaseInit has to run first, as it
 * sets the half-screen width and the number of samples kept.
 */
#include "ui/framework/InputManager.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::Input;
using platform::SceneObject;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;
using platform::Vector3;

namespace {

// Centimetres in whole screen pixels, truncated.
int CmPixels(float cm) {
    return static_cast<int>(cm * UiConfig::dpc());
}

const Touch* FirstTouch() {
    return Input::TouchCount() > 0 ? &Input::GetTouch(0) : nullptr;
}

bool Ended(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

}  // namespace

void InputManager::BaseInit() {
    halfScreen_ = UiConfig::ScreenWidth() / 2;
    // The number of fixed steps in 0.2 s: a step of 0.02 s gives 10 samples. At least one is kept
    // even when a step is longer than that.
    casePointArrLen_ = std::max(1, static_cast<int>(0.2 / platform::Engine::FixedDeltaTime()));
}

void InputManager::Update() {
    CheckSwipe();
    if (UiConfig::isScreenVertical()) CheckBackGesture();
}

void InputManager::FixedUpdate() {
    if (Input::TouchCount() != 1) return;
    casePointArr_.push_back(Input::GetTouch(0).position);
    // Dropping the oldest sample keeps the front about 0.2 s old. A slow drag that ends at rest
    // therefore does not count as a swipe, however far it went.
    if (static_cast<int>(casePointArr_.size()) > casePointArrLen_) casePointArr_.erase(casePointArr_.begin());
}

// One swipe per single-finger touch: when it ends, its end against the oldest sample of the last
// 0.2 s, raised in the dominant direction when more than 0.5 cm apart.
void InputManager::CheckSwipe() {
    // A second finger discards the samples, so no swipe is measured from a point touched before it
    // came down.
    if (Input::TouchCount() != 1) {
        casePointArr_.clear();
        return;
    }
    const Touch& t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) casePointArr_.clear();
    if (!Ended(t)) return;
    if (!casePointArr_.empty()) {
        const Vector3 start{casePointArr_.front().x, casePointArr_.front().y, 0};
        const Vector3 end{t.position.x, t.position.y, 0};
        const float dx = end.x - start.x, dy = end.y - start.y;
        if (std::sqrt(dx * dx + dy * dy) > UiConfig::TranslateCmToPx(0.5f)) {
            if (std::fabs(dx) >= std::fabs(dy)) {
                dx > 0 ? UIClass::HorizontalL2R(start, end) : UIClass::HorizontalR2L(start, end);
            } else {
                // Screen Y grows upwards.
                dy > 0 ? UIClass::VerticalD2U(start, end) : UIClass::VerticalU2D(start, end);
            }
        }
    }
    casePointArr_.clear();
}

// `topModBase_` is a raw pointer and may outlive its window. The weak handle tells whether the
// object still exists, so go through this method before using the pointer.
TezModBase* InputManager::TrackedMod() const {
    const auto object = tmpTopMod_.lock();
    if (object == nullptr || object->IsDestroyed()) return nullptr;
    return topModBase_;
}

void InputManager::CheckBackGesture() {
    // A negative distance means not yet computed; the conversion from centimetres happens once, at
    // the first check.
    if (leftBorderBackDistance_ < 0) {
        leftBorderBackDistance_ = CmPixels(0.5f);
        leftBorderMoveDistance_ = CmPixels(0.3f);
        leftBorderBackUpBackDistance_ = CmPixels(1.0f);
    }
    if (topModBase_ != nullptr) {
        TezModBase* mod = TrackedMod();
        if (mod == nullptr || UIClass::GetTopUIMod() != mod->Object()) {
            ForgetTracked();
            return;
        }
    }
    const Touch* touch = FirstTouch();
    if (touch != nullptr && touch->phase == TouchPhase::Began && leftBorderBackStart_ == -1) {
        leftBorderBackDownX_ = touch->position.x;
        leftBorderBackDownY_ = touch->position.y;
        // The drag must begin within 0.5 cm of the left edge and at least 1 cm above the bottom,
        // as screen y grows upwards.
        if (leftBorderBackDownX_ > static_cast<float>(leftBorderBackDistance_) ||
            leftBorderBackDownY_ < static_cast<float>(leftBorderBackUpBackDistance_))
            return;
        TezModBase* mod = UIClass::GetTopUIModBase();
        if (mod == nullptr || mod->Object() == nullptr) return;
        if (!mod->CanClose(0) || !mod->canMoveClose) return;
        SceneObject& object = *mod->Object();
        topModCanvasGroup_ = object.GetComponent<platform::CanvasGroup>();
        if (topModCanvasGroup_ == nullptr) topModCanvasGroup_ = object.AddComponent<platform::CanvasGroup>();
        // Alpha and position at rest are stored before the drag changes them. SetTopModXY computes
        // each later value from these, so errors do not add up.
        topModDefAlpha_ = topModCanvasGroup_->Alpha();
        topModRt_ = &platform::RectTransform::Of(object);
        topModDefXY_ = topModRt_->AnchoredPosition();
        topModNowXY_ = topModDefXY_;
        tmpTopMod_ = object.Handle();
        topModBase_ = mod;
        leftBorderBackStart_ = 0;
        return;
    }
    if (leftBorderBackStart_ == 0 && touch != nullptr) SetTopModXY(touch->position.x);
    if (touch == nullptr || !Ended(*touch) || leftBorderBackStart_ != 0) return;
    TezModBase* mod = TrackedMod();
    // Closing needs the release to be past the middle of the screen. CanClose is asked again
    // because the answer may have changed during the drag.
    if (mod != nullptr && touch->position.x > static_cast<float>(halfScreen_) && mod->CanClose(0)) {
        ResumeTopModMove(true);
        return;
    }
    if (mod == nullptr) {
        ResumeTopModMove(false);
        return;
    }
    // State 1 stops the window from following touches and keeps a new drag from starting until the
    // slide has finished.
    leftBorderBackStart_ = 1;
    slideCor_ = platform::RoutineHost::OnObject(mod->Object()).Start(SlideBackIE(Object()->Handle(), this));
}

void InputManager::SetTopModXY(float x) {
    if (topModRt_ == nullptr || TrackedMod() == nullptr) {
        leftBorderBackStart_ = -1;
        return;
    }
    // Moving left of the starting point counts as no movement, so the window never goes beyond its
    // resting place.
    const float offset = std::max(x - leftBorderBackDownX_, 0.0f);
    topModNowXY_ = {topModDefXY_.x + offset, topModDefXY_.y};
    topModRt_->SetAnchoredPosition(topModNowXY_);
    const float half = static_cast<float>(halfScreen_);
    // The fade runs from 1 at rest to 0 at half a screen. With half at 540 and an offset of 270 it
    // is 0.5, giving 0.5 * 0.85 + 0.15 = 0.575 of the resting alpha; from 540 on it stays at 0.15.
    const float fade = half > 0 ? std::max((half - offset) / half, 0.0f) : 0.0f;
    if (topModCanvasGroup_ != nullptr) topModCanvasGroup_->SetAlpha((fade * 0.85f + 0.15f) * topModDefAlpha_);
    // Clicks are blocked once, at the first real movement. The flag pairs this +1 with a single -1
    // in ResumeTopModMove.
    if (offset != 0 && !disModClick) {
        disModClick = true;
        topModBase_->SetDisableMouseEventVal(1);
    }
}

void InputManager::ResumeTopModMove(bool close) {
    // Fetched before the handle is reset below, since TrackedMod returns null afterwards. The
    // window is not moved here: a caller that wants it at rest calls SetTopModXY with the starting
    // X first.
    TezModBase* mod = TrackedMod();
    if (disModClick) {
        disModClick = false;
        if (mod != nullptr) mod->SetDisableMouseEventVal(-1);
    }
    topModRt_ = nullptr;
    topModCanvasGroup_ = nullptr;
    leftBorderBackStart_ = -1;
    tmpTopMod_.reset();
    topModBase_ = nullptr;
    // The release comes last, when the tracking fields are already cleared.
    if (close && mod != nullptr) {
        mod->specialCloseType = 0;
        mod->ReleaseMe(true, false);
    }
}

// Another window came to the top meanwhile: the dragged one goes back to rest and clicks again,
// so that it is neither left aside nor blocked when it is the top window again.
void InputManager::ForgetTracked() {
    // The slide is stopped first, so it cannot move the window again after it is put back to rest.
    slideCor_.Stop();
    if (TrackedMod() != nullptr && topModRt_ != nullptr) SetTopModXY(leftBorderBackDownX_);
    ResumeTopModMove(false);
}

platform::Routine InputManager::SlideBackIE(std::weak_ptr<SceneObject> manager, InputManager* self) {
    for (;;) {
        // The routine ends with the window's object; the manager's is checked at every step.
        const auto alive = manager.lock();
        if (alive == nullptr || alive->IsDestroyed()) co_return;
        if (self->topModRt_ == nullptr || self->TrackedMod() == nullptr) co_return;
        const float x = self->topModRt_->AnchoredPosition().x;
        if (x - self->leftBorderBackDownX_ < static_cast<float>(CmPixels(0.2f))) {
            self->SetTopModXY(self->leftBorderBackDownX_);
            self->ResumeTopModMove(false);
            co_return;
        }
        // SetTopModXY subtracts the starting X, so it is added here. With a resting X of 0, a
        // window at 200 and a step of 30 pixels, the new offset is 170.
        self->SetTopModXY(x + self->leftBorderBackDownX_ - static_cast<float>(self->leftBorderMoveDistance_));
        // Waiting for the fixed step keeps the speed of the slide independent of the frame rate.
        co_await platform::NextFixedStep();
    }
}

SceneObject* InputManager::LongPressEffect() const {
    const auto effect = longPressEffect_.lock();
    return effect != nullptr && !effect->IsDestroyed() ? effect.get() : nullptr;
}

void InputManager::InitLongPressEffect() {
    SceneObject* top = UIClass::topCanvas();
    if (top == nullptr) {
        Logger::Error("InitLongPressEffect: Cant' found topCanvas");
        return;
    }
    SceneObject* effect = UIClass::GetUIComp_Buff(kLongPressEffect, top);
    // When nothing is found the handle stays as it was, and the next ShowLongPressEffect tries
    // again.
    if (effect == nullptr) return;
    longPressEffect_ = effect->Handle();
    // The scale is relative to a height of 1920: a screen height of 960 gives 0.5.
    const float scale = static_cast<float>(TezSceneBase::screenHeight) / 1920.0f;
    effect->GetTransform().SetLocalScale({scale, scale, 0});
}

void InputManager::ShowLongPressEffect(float duration) {
    // The effect is fetched on first use, and again if the earlier object has been destroyed.
    if (LongPressEffect() == nullptr) InitLongPressEffect();
    SceneObject* effect = LongPressEffect();
    if (effect == nullptr) return;
    const Touch* touch = FirstTouch();
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&effect->GetTransform()))
        rect->SetAnchoredPosition(touch != nullptr ? touch->position : Vector2{});
    effect->SetAsLastSibling();
    effect->SetActive(true);
    // Stopped before playing, so that a repeated press starts the effect from the beginning.
    stopParticles(*effect);
    // The speed falls as the press gets longer: a duration of 1.8 gives 0.5. The duration must not
    // be zero.
    playParticles(*effect, 0.9f / duration);
}

void InputManager::HideLongPoressEffect() {
    SceneObject* effect = LongPressEffect();
    if (effect == nullptr) return;
    stopParticles(*effect);
    effect->SetActive(false);
}

InputManager* InputManager::Existing() {
    return SceneObject::FindObjectOfType<InputManager>();
}

void InputManager::ResetForTests() {
    disModClick = false;
}

}  // namespace tez
