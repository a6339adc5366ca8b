/*
 * SetAnimator is the entry for every play, and a counted play runs through the other methods:
 * CaseFinishIE arms the watch a frame later, Update compares the play time with the wanted count,
 * and StopPlayTimeRecovery freezes the model or calls SetAnimator again with the backup. isLocking
 * marks the span in which a counted play may not be replaced by an endless one, and the backup
 * fields hold what follows it. Without an animator the methods do nothing or return null or zero.
 */
#include "battle/scene3d/TezAnimatorControl.h"

#include <utility>

#include "platform/assets/AssetObject.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/frame/EngineLog.h"

namespace tez {

using platform::Animator;
using platform::AnimatorController;
using platform::EngineLog;
using platform::HumanBone;
using platform::Vector3;

void TezAnimatorControlBase::Awake() {
    Animator* found = Object()->GetComponent<Animator>();
    if (found == nullptr) found = Object()->GetComponentInChildren<Animator>(true);
    Bind(found);
}

void TezAnimatorControlBase::Bind(Animator* found) {
    animator = found;
    ikHook_ = {};
    if (found == nullptr) return;
    // The hook holds a LiveComponent and not this, since the animator may sit on another object
    // and call the hook after this component is gone.
    LiveComponent<TezAnimatorControlBase> self(this);
    ikHook_ = found->AddInverseKinematicsHook([self](int) {
        if (auto* me = self.Get()) me->ApplyBoneRotations();
    });
}

const std::shared_ptr<const AnimatorController>& TezAnimatorControlBase::Controller(
    const std::string& actName) {
    auto it = aniConBuff.find(actName);
    if (it != aniConBuff.end()) return it->second;
    // The built-in resources refuse ".." and absolute paths and log why; a refused or missing
    // controller stays none, so it is asked for (and logged) once.
    std::shared_ptr<const AnimatorController> loaded =
        platform::BuiltinResources::Load<platform::AnimatorControllerAsset>(
            "anim/" + actName, platform::AssetType::AnimatorController);
    // A null result is stored too. References into a std::map survive later inserts, so the
    // returned one stays valid as the cache grows.
    return aniConBuff.emplace(actName, std::move(loaded)).first->second;
}

void TezAnimatorControlBase::SetAnimator(const std::string& actName, float speed, int playTimes,
                                         const std::string& clipName, bool finishStop, float startPercent,
                                         bool canSkip) {
    if (!canAni) return;
    // Loads into aniConBuff before the lock check, so the direct lookup further down finds the
    // entry and a deferred request has its controller ready.
    if (!actName.empty()) Controller(actName);
    if (isLocking) {
        // An endless request does not interrupt a counted play; it replaces the backup and starts
        // when the count ends. Its startPercent is not kept.
        if (playTimes < 1) {
            backupActName = actName;
            backupClipName = clipName;
            backupSpeed = speed;
            return;
        }
        // Restores first, so the names read below are those of the play to return to, not of the
        // counted one being cut off.
        StopPlayTimeRecovery(false);
    }
    SetSpeed(speed);
    Animator* anim = animator.Get();
    // Read before the controller is switched, because the backup must name the old controller and
    // state.
    std::string nowActName;
    std::string nowClipName;
    if (anim != nullptr && anim->runtimeAnimatorController() != nullptr) {
        nowActName = anim->runtimeAnimatorController()->name;
        nowClipName = anim->GetCurrentAnimatorStateInfo(0).name;
    }
    // The controller is not set again when it is already the present one, and a name that failed
    // to load leaves the present one in place.
    if (anim != nullptr && !actName.empty() && actName != nowActName) {
        const auto& controller = aniConBuff[actName];
        if (controller != nullptr) anim->SetRuntimeAnimatorController(controller);
    }
    if (playTimes > 0) {
        backupActName = nowActName;
        backupClipName = nowClipName;
        backupSpeed = anim != nullptr ? anim->speed() : speed;
        // A skippable play neither locks nor starts the watch, so nothing freezes or restores it
        // at its end.
        if (!canSkip) {
            isLocking = true;
            caseFinishCor = platform::RoutineHost::OnObject(Object()).Start(
                CaseFinishIE(LiveComponent<TezAnimatorControlBase>(this), playTimes, clipName, finishStop));
        }
    }
    if (clipName.empty() || anim == nullptr || anim->runtimeAnimatorController() == nullptr) return;
    const auto clips = anim->runtimeAnimatorController()->animationClips();
    const float a = clips.empty() ? 0.0f : clips.front().length;
    if (needCrossFade) {
        // Cleared on use, so one SetCrossFade affects one play.
        needCrossFade = false;
        anim->CrossFadeInFixedTime(clipName, crossFadeTime, 0, a * startPercent);
    } else {
        anim->Play(clipName, 0, a * startPercent);
    }
}

// clipName is taken by value because the routine outlives the call that passed it; self is looked
// up again after the wait, as the component may be destroyed meanwhile.
platform::Routine TezAnimatorControlBase::CaseFinishIE(LiveComponent<TezAnimatorControlBase> self,
                                                       int playTimes, std::string clipName, bool finishStop) {
    // One frame on, so the watch reads the new state rather than the one it replaced.
    co_await platform::NextFrame();
    auto* me = self.Get();
    if (me == nullptr) co_return;
    me->isWaitFinish = true;
    me->waitTimes = playTimes;
    me->waitClipName = std::move(clipName);
    me->waitFinishStop = finishStop;
}

void TezAnimatorControlBase::Update() {
    if (!isWaitFinish) return;
    Animator* anim = animator.Get();
    if (anim == nullptr) return;
    // The whole part of normalizedTime counts finished rounds: with waitTimes 1, a 1.25 s clip at
    // speed 1 ends the watch just after 1.25 s.
    if (anim->GetCurrentAnimatorStateInfo(0).normalizedTime > static_cast<float>(waitTimes)) {
        isWaitFinish = false;
        StopPlayTimeRecovery(waitFinishStop);
    }
}

void TezAnimatorControlBase::StopPlayTimeRecovery(bool finishStop) {
    caseFinishCor.Stop();
    // Must come before the SetAnimator below; with the lock still on, the restore would only be
    // stored as a backup and never play.
    isLocking = false;
    if (finishStop) {
        // The speed stays 0 until the next SetAnimator or SetSpeed.
        if (Animator* anim = animator.Get()) anim->SetSpeed(0);
        return;
    }
    // A playTimes of 0 keeps SetAnimator from writing the backup fields, which it is reading here
    // by reference.
    SetAnimator(backupActName, backupSpeed, 0, backupClipName, false, 0, false);
}

void TezAnimatorControlBase::StopLocking() {
    isWaitFinish = false;
    isLocking = false;
    caseFinishCor.Stop();
}

void TezAnimatorControlBase::SetSpeed(float speed) {
    Animator* anim = animator.Get();
    if (anim != nullptr && anim->speed() != speed) anim->SetSpeed(speed);
}

void TezAnimatorControlBase::SetCrossFade(float time) {
    needCrossFade = true;
    crossFadeTime = time;
}

void TezAnimatorControlBase::DisCrossFade() {
    needCrossFade = false;
}

float TezAnimatorControlBase::GetAniAllClipTime(const AnimatorController* controller, float speed,
                                                const std::string& clipName) const {
    if (controller == nullptr) {
        Animator* anim = animator.Get();
        if (anim == nullptr) return 0;
        controller = anim->runtimeAnimatorController().get();
        if (controller == nullptr) return 0;
    }
    if (speed == 0) {
        EngineLog::LogWarning("GetAniAllClipTime: a speed of 0 has no clip time");
        return 0;
    }
    float sum = 0;
    for (const auto& clip : controller->animationClips())
        if (clipName.empty() || clip.name == clipName) sum += clip.length;
    return sum / speed;
}

platform::Transform* TezAnimatorControlBase::GetBone(HumanBone bone) const {
    Animator* anim = animator.Get();
    return anim != nullptr ? anim->GetBoneTransform(bone) : nullptr;
}

Vector3 TezAnimatorControlBase::GetBonePosition(HumanBone bone) const {
    const platform::Transform* node = GetBone(bone);
    return node != nullptr ? node->Position() : Vector3{};
}

Vector3 TezAnimatorControlBase::GetBoneLocalPosition(HumanBone bone) const {
    const platform::Transform* node = GetBone(bone);
    return node != nullptr ? node->LocalPosition() : Vector3{};
}

// The offset is added in local space, so it turns and scales with the object. Without a head bone
// the world origin takes the bone's place.
Vector3 TezAnimatorControlBase::GetBonePositionByLocalOffset(Vector3 offset) {
    const platform::Transform& own = Object()->GetTransform();
    return own.TransformPoint(own.InverseTransformPoint(GetBonePosition(HumanBone::Head)) + offset);
}

// Sets each listed bone's whole local rotation, replacing what the clip gave it instead of adding
// to it.
void TezAnimatorControlBase::ApplyBoneRotations() {
    if (!boneLocalRotationSwitch) return;
    Animator* anim = animator.Get();
    if (anim == nullptr) return;
    for (const auto& [bone, euler] : animatorBonesRotDic)
        anim->SetBoneLocalRotation(bone, platform::Quaternion::Euler(euler.x, euler.y, euler.z));
}

}  // namespace tez
