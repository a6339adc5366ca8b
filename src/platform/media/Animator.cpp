/*
 * Plays one controller state at a time, optionally blended with the state before it, and writes
 * the sampled curves into scene objects. Play and both cross-fades end in StartState, which just
 * sets up the states and clocks; AdvanceTime later moves the clocks, samples and blends the
 * curves, and hands each value to Write. Update follows that with the inverse-kinematics pass and
 * the after-animation hooks. state_ and from_ point into the controller that controller_ keeps
 * alive, so they have to be reset whenever it is replaced.
 */
#include "platform/media/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/media/AlphaTarget.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform {

void Animator::Awake() {
    // A controller set before waking wins over the key.
    if (controller_ != nullptr || controllerKey_.empty()) return;
    if (!controllerOfKey) {
        EngineLog::LogError("Animator " + Object()->Name() + ": no reader for the controller \"" +
                            controllerKey_ + "\"");
        return;
    }
    SetRuntimeAnimatorController(controllerOfKey(controllerKey_));
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Both point into the states of the former controller, which may just have been released.
    // Speed and play records stay.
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
    // Fractions refer to the state playing now: 0.25 of a 2 second state is 0.5 seconds. With
    // nothing playing the length is 0 and the new state starts without a blend.
    const float length = state_ != nullptr ? std::max(state_->length, 0.0f) : 0.0f;
    CrossFadeInFixedTime(stateName, normalizedTransitionDuration * length, layer, normalizedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float normalizedTime) {
    // A negative or non-finite duration becomes 0, an immediate switch.
    StartState(stateName, layer, normalizedTime, std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f);
}

// Checks the state before changing any field, so a refused call leaves the present state and its
// fade running.
bool Animator::StartState(std::string_view stateName, int layer, float normalizedTime, float fadeSeconds) {
    const AnimatorState* state =
        layer == 0 && controller_ != nullptr ? controller_->FindState(stateName) : nullptr;
    if (state == nullptr) {
        EngineLog::LogWarning("Animator: no state \"" + std::string(stateName) + "\" on layer " +
                              std::to_string(layer));
        return false;
    }
    // A fade begun during another one blends from the state that was fading in; the older one is
    // dropped. from_ is set only with fadeSeconds_ above 0, which AdvanceTime relies on when it
    // divides.
    from_ = fadeSeconds > 0 ? state_ : nullptr;
    // Has to be saved before time_ is overwritten for the new state.
    fromTime_ = time_;
    fadeSeconds_ = from_ != nullptr ? fadeSeconds : 0;
    fadeElapsed_ = 0;
    state_ = state;
    const float start = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // Half way into a 2 second state is 1 second. A start beyond 1 is kept, so 1.5 gives 3
    // seconds, which a loop reads at 1 second.
    time_ = std::max(0.0f, start * std::max(state->length, 0.0f));
    plays_.push_back({state->name, start, fadeSeconds_});
    return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0 || state_ == nullptr) return {};
    const float length = state_->length;
    // Time is not wrapped: 3 seconds into a 2 second state gives 1.5.
    return {state_->name, std::max(length, 0.0f), state_->loop, length > 0 ? time_ / length : 1.0f};
}

bool Animator::IsInTransition(int layer) const {
    return layer == 0 && from_ != nullptr;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return layer == 0 && controller_ != nullptr && controller_->FindState(stateName) != nullptr;
}

float Animator::CurveTime(const AnimatorState& state, float time) {
    // A state without length shows its end at once.
    if (state.length <= 0) return INFINITY;
    // At 5 seconds in a 2 second state, a loop is read at 1 and a state without loop at its end,
    // 2.
    return state.loop ? std::fmod(time, state.length) : std::min(time, state.length);
}

// Looks for the curve of this state that drives the same property of the same path as "like".
// found tells a missing curve apart from one whose value is 0.
float Animator::Value(const AnimatorState& state, float time, const AnimationCurve& like, bool& found) const {
    for (const AnimationCurve& curve : state.curves) {
        if (curve.property != like.property || curve.path != like.path) continue;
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
        // The absolute value lets a fade finish at negative speed too; at speed 0 the fade stands
        // still with the animation.
        fadeElapsed_ += std::fabs(step);
    }
    // After 0.125 of a 0.5 second fade the weight is 0.25, so a value going from 4 to 8 is written
    // as 5.
    const float weight = from_ != nullptr ? std::min(1.0f, fadeElapsed_ / fadeSeconds_) : 1.0f;
    // Goes through the curves of the new state alone. One without a counterpart in the old state
    // takes its full value at once, and a property that just the old state drives is no longer
    // written.
    for (const AnimationCurve& curve : state_->curves) {
        float value = curve.Evaluate(CurveTime(*state_, time_));
        bool inFrom = false;
        const float before = from_ != nullptr ? Value(*from_, fromTime_, curve, inFrom) : 0.0f;
        if (inFrom) value = before + (value - before) * weight;
        Write(curve, value);
    }
    // Dropped after the curves were written at full weight, so IsInTransition stays true until the
    // step that completes the blend.
    if (from_ != nullptr && weight >= 1) from_ = nullptr;
}

void Animator::Update() {
    // Calling AdvanceTime directly moves the animation without running the hooks below.
    AdvanceTime(static_cast<float>(Engine::DeltaTime()));
    RunInverseKinematicsPass();
    afterAnimation_.Call();
}

void Animator::Write(const AnimationCurve& curve, float value) {
    if (!std::isfinite(value)) return;
    SceneObject* object = Object();
    if (object == nullptr) return;
    // A path the model lacks animates nothing, as a clip made for another model would.
    if (!curve.path.empty()) object = object->FindChild(curve.path);
    if (object == nullptr) return;
    const AnimatedProperty property = curve.property;
    // The range tests here depend on the enum's order: rect and alpha properties first, then the
    // local positions X to Z, then the angles. A new property must be placed accordingly.
    if (property >= AnimatedProperty::LocalPositionX) {
        Transform& transform = object->GetTransform();
        if (property <= AnimatedProperty::LocalPositionZ) {
            // One curve drives one axis, so the vector is read, changed in that axis and written
            // back to keep the other two.
            Vector3 p = transform.LocalPosition();
            (property == AnimatedProperty::LocalPositionX   ? p.x
             : property == AnimatedProperty::LocalPositionY ? p.y
                                                            : p.z) = value;
            transform.SetLocalPosition(p);
        } else {
            Vector3 e = transform.LocalEulerAngles();
            (property == AnimatedProperty::LocalEulerAnglesX   ? e.x
             : property == AnimatedProperty::LocalEulerAnglesY ? e.y
                                                               : e.z) = value;
            transform.SetLocalEulerAngles(e);
        }
        return;
    }
    if (property == AnimatedProperty::Alpha) {
        for (const auto& component : object->Components())
            if (auto* target = dynamic_cast<AlphaTarget*>(component.get())) target->SetAnimatedAlpha(value);
        return;
    }
    RectTransform* rect = RectTransform::Find(object);
    if (rect == nullptr) return;
    // Both are read first, as both are written back below whichever one the curve changes.
    Vector2 position = rect->AnchoredPosition(), size = rect->SizeDelta();
    switch (property) {
        case AnimatedProperty::AnchoredPositionX:
            position.x = value;
            break;
        case AnimatedProperty::AnchoredPositionY:
            position.y = value;
            break;
        case AnimatedProperty::SizeDeltaX:
            size.x = value;
            break;
        case AnimatedProperty::SizeDeltaY:
            size.y = value;
            break;
        default:
            break;
    }
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

bool Animator::BoneWarned(HumanBone bone) {
    // Ids outside the table share the extra last slot, so they warn once between them.
    const size_t slot = IsHumanBone(bone) ? static_cast<size_t>(bone) : kHumanBoneCount;
    return std::exchange(boneWarned_[slot], true);
}

void Animator::SetBoneName(HumanBone bone, std::string objectName) {
    if (!IsHumanBone(bone)) {
        EngineLog::LogWarning("Animator: no human bone id " + std::to_string(static_cast<int>(bone)));
        return;
    }
    const auto id = static_cast<size_t>(bone);
    if (boneNames_.size() <= id) boneNames_.resize(id + 1);
    boneNames_[id] = std::move(objectName);
    // A new name gets its own warning if it is not found either.
    boneWarned_[id] = false;
}

const std::string& Animator::BoneName(HumanBone bone) const {
    static const std::string kNone;
    const auto id = static_cast<size_t>(bone);
    return IsHumanBone(bone) && id < boneNames_.size() ? boneNames_[id] : kNone;
}

Transform* Animator::GetBoneTransform(HumanBone bone) {
    const std::string who = Object() != nullptr ? Object()->Name() : std::string();
    if (!IsHumanBone(bone)) {
        if (!BoneWarned(bone))
            EngineLog::LogWarning("Animator " + who + ": no human bone id " +
                                  std::to_string(static_cast<int>(bone)));
        return nullptr;
    }
    const std::string& name = BoneName(bone);
    SceneObject* found = nullptr;
    if (Object() != nullptr && !name.empty()) {
        // Bones sit deep in a model: any descendant of that name, inactive ones too.
        std::vector<SceneObject*> stack{Object()};
        while (!stack.empty() && found == nullptr) {
            SceneObject* o = stack.back();
            stack.pop_back();
            // The animator's own object never counts as a bone, even if it has the name.
            if (o != Object() && o->Name() == name && !o->IsDestroyed()) found = o;
            // Pushed in reverse so that the first child is taken from the stack first. With
            // several objects of one name, the first in depth-first order is found.
            for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it)
                stack.push_back(it->get());
        }
    }
    if (found == nullptr) {
        if (!BoneWarned(bone))
            EngineLog::LogWarning("Animator " + who + ": the model has no bone " +
                                  std::string(HumanBoneName(bone)) +
                                  (name.empty() ? std::string() : " (\"" + name + "\")"));
        return nullptr;
    }
    return &found->GetTransform();
}

void Animator::SetBoneLocalRotation(HumanBone bone, Quaternion rotation) {
    if (!inIkPass_) {
        EngineLog::LogWarning("Animator: a bone rotation is set only in the inverse-kinematics pass");
        return;
    }
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w)) {
        EngineLog::LogWarning("Animator: a bone rotation that is no number is ignored");
        return;
    }
    Transform* transform = GetBoneTransform(bone);
    if (transform == nullptr) return;
    // Queued, not applied, so GetBoneTransform still shows the animated pose to later hooks. If a
    // bone is set twice, the later rotation wins, since they are applied in order.
    ikRotations_.emplace_back(transform->Object()->Handle(), rotation);
}

void Animator::RunInverseKinematicsPass() {
    // Without hooks nothing can be queued, so the pass is skipped.
    if (ikPass_.Count() == 0) return;
    inIkPass_ = true;
    ikRotations_.clear();
    ikPass_.Call(0);
    inIkPass_ = false;
    // Kept: a hook may have destroyed a bone, or this animator's object.
    auto rotations = std::move(ikRotations_);
    ikRotations_.clear();
    for (const auto& [handle, rotation] : rotations) {
        // The weak handle is empty when the bone is gone; an object still held elsewhere may be
        // marked destroyed, hence the second test.
        const auto bone = handle.lock();
        if (bone != nullptr && !bone->IsDestroyed()) bone->GetTransform().SetLocalRotation(rotation);
    }
}

}  // namespace tez::platform
