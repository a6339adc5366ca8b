#include "platform/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/media/AlphaTarget.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform {

void Animator::Awake() {
    if (controller_ != nullptr || controllerKey_.empty()) return;
    if (!controllerOfKey) {
        EngineLog::LogError("Animator " + Object()->Name() + ": no reader for the controller \"" + controllerKey_ + "\"");
        return;
    }
    SetRuntimeAnimatorController(controllerOfKey(controllerKey_));
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = from_ = nullptr;
    time_ = fromTime_ = 0;
}

void Animator::SetSpeed(float speed) {
    if (std::isfinite(speed)) speed_ = speed;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    StartState(stateName, layer, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTime) {
    const float length = state_ != nullptr ? std::max(state_->length, 0.0f) : 0.0f;
    CrossFadeInFixedTime(stateName, normalizedTransitionDuration * length, layer, normalizedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedTime) {
    StartState(stateName, layer, normalizedTime, std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f);
}

bool Animator::StartState(std::string_view stateName, int layer, float normalizedTime, float fadeSeconds) {
    const AnimatorState* state = layer == 0 && controller_ != nullptr ? controller_->FindState(stateName) : nullptr;
    if (state == nullptr) {
        EngineLog::LogWarning("Animator: no state \"" + std::string(stateName) + "\" on layer " +
                              std::to_string(layer));
        return false;
    }
    from_ = fadeSeconds > 0 ? state_ : nullptr;
    fromTime_ = time_;
    fadeSeconds_ = from_ != nullptr ? fadeSeconds : 0;
    fadeElapsed_ = 0;
    state_ = state;
    const float start = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    time_ = std::max(0.0f, start * std::max(state->length, 0.0f));
    plays_.push_back({state->name, start, fadeSeconds_});
    return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0 || state_ == nullptr) return {};
    const float length = state_->length;
    return {state_->name, std::max(length, 0.0f), state_->loop, length > 0 ? time_ / length : 1.0f};
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && from_ != nullptr; }

bool Animator::HasState(int layer, std::string_view stateName) const {
    return layer == 0 && controller_ != nullptr && controller_->FindState(stateName) != nullptr;
}

float Animator::CurveTime(const AnimatorState& state, float time) {
    // A state without length shows its end at once.
    if (state.length <= 0) return INFINITY;
    return state.loop ? std::fmod(time, state.length) : std::min(time, state.length);
}

float Animator::Value(const AnimatorState& state, float time, AnimatedProperty property, bool& found) const {
    for (const AnimationCurve& curve : state.curves) {
        if (curve.property != property) continue;
        found = true;
        return curve.Evaluate(CurveTime(state, time));
    }
    found = false;
    return 0;
}

void Animator::AdvanceTime(float seconds) {
    if (state_ == nullptr || !std::isfinite(seconds)) return;
    const float step = seconds * speed_;
    time_ = std::max(0.0f, time_ + step);
    if (from_ != nullptr) {
        fromTime_ = std::max(0.0f, fromTime_ + step);
        fadeElapsed_ += std::fabs(step);
    }
    const float weight = from_ != nullptr ? std::min(1.0f, fadeElapsed_ / fadeSeconds_) : 1.0f;
    for (const AnimationCurve& curve : state_->curves) {
        float value = curve.Evaluate(CurveTime(*state_, time_));
        bool inFrom = false;
        const float before = from_ != nullptr ? Value(*from_, fromTime_, curve.property, inFrom) : 0.0f;
        if (inFrom) value = before + (value - before) * weight;
        Write(curve.property, value);
    }
    if (from_ != nullptr && weight >= 1) from_ = nullptr;
}

void Animator::Update() { AdvanceTime(static_cast<float>(Engine::DeltaTime())); }

void Animator::Write(AnimatedProperty property, float value) {
    SceneObject* object = Object();
    if (object == nullptr) return;
    if (property == AnimatedProperty::Alpha) {
        for (const auto& component : object->Components())
            if (auto* target = dynamic_cast<AlphaTarget*>(component.get())) target->SetAnimatedAlpha(value);
        return;
    }
    RectTransform* rect = RectTransform::Find(object);
    if (rect == nullptr) return;
    Vector2 position = rect->AnchoredPosition(), size = rect->SizeDelta();
    switch (property) {
        case AnimatedProperty::AnchoredPositionX: position.x = value; break;
        case AnimatedProperty::AnchoredPositionY: position.y = value; break;
        case AnimatedProperty::SizeDeltaX: size.x = value; break;
        case AnimatedProperty::SizeDeltaY: size.y = value; break;
        case AnimatedProperty::Alpha: break;
    }
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

}  // namespace tez::platform
