// The only way the game starts clips on a model: switches the animator's controller by name
// (loaded once from the built-in resources "anim/" + name, a failed load kept as none), plays a
// clip once, endlessly, or a given number of times and then freezes on its last frame or goes
// back to what played before, arms one-shot cross-fades, sets the speed, sums clip lengths and
// bends human bones in the animator's inverse-kinematics pass. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/scene3d/LiveComponent.h"
#include "platform/frame/HookList.h"
#include "platform/frame/Routine.h"
#include "platform/media/Animator.h"
#include "platform/media/AnimatorController.h"
#include "platform/media/HumanBone.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class TezAnimatorControlBase : public platform::Component {
  public:
    LiveComponent<platform::Animator> animator;
    std::map<std::string, std::shared_ptr<const platform::AnimatorController>> aniConBuff;
    std::string backupActName;
    std::string backupClipName;
    float backupSpeed = 1;
    bool isLocking = false;
    platform::RoutineHandle caseFinishCor;
    bool isWaitFinish = false;
    int waitTimes = 0;
    std::string waitClipName;
    bool waitFinishStop = false;
    bool needCrossFade = false;
    float crossFadeTime = 0;
    bool canAni = true;
    std::map<platform::HumanBone, platform::Vector3> animatorBonesRotDic;
    bool boneLocalRotationSwitch = false;

    // Plays `clipName` (none when empty) after switching to the controller `actName` (the
    // present one when empty); `playTimes` above 0 is a counted play that ends frozen
    // (`finishStop`) or restored.
    void SetAnimator(const std::string& actName, float speed, int playTimes, const std::string& clipName,
                     bool finishStop, float startPercent, bool canSkip);
    void StopPlayTimeRecovery(bool finishStop);
    // Drops a counted play without restoring anything.
    void StopLocking();
    void SetSpeed(float speed);
    void SetCrossFade(float time);
    void DisCrossFade();
    // Seconds of the clips named `clipName` (every clip when empty) at `speed`; null takes the
    // animator's own controller. 0 without animator or controller, or for a speed of 0.
    float GetAniAllClipTime(const platform::AnimatorController* controller, float speed,
                            const std::string& clipName) const;
    void SetCanAni(bool val) { canAni = val; }
    bool GetCanAni() const { return canAni; }

    // Null (and zero positions) without animator or bone.
    platform::Transform* GetBone(platform::HumanBone bone) const;
    platform::Vector3 GetBonePosition(platform::HumanBone bone) const;
    platform::Vector3 GetBoneLocalPosition(platform::HumanBone bone) const;
    // The head bone moved by `offset` in this object's local space, as a world point.
    platform::Vector3 GetBonePositionByLocalOffset(platform::Vector3 offset);
    void AddBoneLocalRotation(platform::HumanBone bone, platform::Vector3 euler) {
        animatorBonesRotDic[bone] = euler;
    }
    void ClearBoneLocalRotation() { animatorBonesRotDic.clear(); }
    void BoneLocalRotationSwitch(bool val) { boneLocalRotationSwitch = val; }

    void Update() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("canAni", &TezAnimatorControlBase::canAni)
            .Field("boneLocalRotationSwitch", &TezAnimatorControlBase::boneLocalRotationSwitch);
    }

  protected:
    void Awake() override;

  private:
    static platform::Routine CaseFinishIE(LiveComponent<TezAnimatorControlBase> self, int playTimes,
                                          std::string clipName, bool finishStop);
    void Bind(platform::Animator* found);
    // The cached controller of a name, loaded on first use; null for one that failed.
    const std::shared_ptr<const platform::AnimatorController>& Controller(const std::string& actName);
    void ApplyBoneRotations();

    platform::Hook ikHook_;
};

// The concrete component on general models, horses and the board's general object.
class TezAnimatorControl : public TezAnimatorControlBase {};

}  // namespace tez
