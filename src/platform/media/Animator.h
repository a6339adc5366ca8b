// The animator of a scene object: plays one state of its controller on layer 0, moves it on by
// the scaled frame time times its speed in its Update, and writes the state's curves to its
// object or the objects below it (the rect transform's anchored position and size delta, the
// alpha of an AlphaTarget component, a transform's local position and angles). A cross-fade
// blends from the state before to the new one over its duration; the new state is the current
// one from the call. Only layer 0 exists. Main thread only.
//
// Each Update, in this order: the animation step writes the curves; the inverse-kinematics pass
// runs its hooks, which may set bones' local rotations (applied when the pass ends, so they win
// over the curves of that frame); then the after-animation hooks run (a component may pin a
// transform the animation moved). A hook that throws is logged and the frame goes on.
//
// Humanoid bones: a model's template names, for each bone id (HumanBone.h), the object that is
// that bone below the animator's object; GetBoneTransform finds it by that name.
//
// Rule: the state's time never goes below 0 and a state of length 0 or less has normalised time
// 1 at once, so no speed or length divides by zero or leaves a state stuck half way.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/media/AnimatorController.h"
#include "platform/media/HumanBone.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    bool loop = false;
    // Time over length: past 1 once a state without loop ended (the curves hold their end), and
    // counting the rounds of a looping one.
    float normalizedTime = 0;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Component {
  public:
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Stops the state that plays.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return speed_; }
    // Negative speeds run the state backwards down to its start; a value that is no finite
    // number is ignored.
    void SetSpeed(float speed);

    // Plays the state from `normalizedTime` (a fraction of its length). A state the controller
    // does not have (or a layer other than 0) is refused with a warning and changes nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    // The same, blending from the present state over a duration in fractions of that state's
    // length (CrossFade) or in seconds (CrossFadeInFixedTime).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = 0,
                   float normalizedTime = 0);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = 0,
                              float normalizedTime = 0);

    // Of layer 0; an empty name while nothing plays.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;

    // Moves the state on by `seconds` times the speed and writes its curves; Update does it with
    // the frame's scaled time.
    void AdvanceTime(float seconds);
    void Update() override;

    // Every accepted Play and cross-fade, oldest first, for tests.
    struct PlayRecord {
        std::string state;
        float normalizedTime = 0;
        float fadeSeconds = 0;
    };
    const std::vector<PlayRecord>& plays() const { return plays_; }

    // ---- humanoid bones and the passes after the animation step
    // The bone's transform; null (and a warning, once per bone) for an id outside the table or a
    // bone the model does not name or have.
    Transform* GetBoneTransform(HumanBone bone);
    // Names the object below the animator's that is the bone (what the template's "bones" says).
    void SetBoneName(HumanBone bone, std::string objectName);
    const std::string& BoneName(HumanBone bone) const;
    // Inside the inverse-kinematics pass: the bone's local rotation once the pass ends. Outside
    // the pass, or for a bone not found, a warning and nothing set.
    void SetBoneLocalRotation(HumanBone bone, Quaternion rotation);
    // Called with the layer (0) once per Update, after the animation step.
    Hook AddInverseKinematicsHook(std::function<void(int layer)> hook) {
        return ikPass_.Add(std::move(hook));
    }
    // Called once per Update, after the inverse-kinematics pass.
    Hook AddAfterAnimationHook(std::function<void()> hook) { return afterAnimation_.Add(std::move(hook)); }

  private:
    bool StartState(std::string_view stateName, int layer, float normalizedTime, float fadeSeconds);
    // The time at which the state's curves are read.
    static float CurveTime(const AnimatorState& state, float time);
    float Value(const AnimatorState& state, float time, const AnimationCurve& like, bool& found) const;
    void Write(const AnimationCurve& curve, float value);
    void RunInverseKinematicsPass();
    bool BoneWarned(HumanBone bone);

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    const AnimatorState* state_ = nullptr;
    float time_ = 0;
    // The state faded from, while a cross-fade runs.
    const AnimatorState* from_ = nullptr;
    float fromTime_ = 0;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    std::vector<PlayRecord> plays_;
    HookList<int> ikPass_{"animator inverse-kinematics hook"};
    HookList<> afterAnimation_{"animator after-animation hook"};
    // The rotations set in the pass under way, in the order set.
    bool inIkPass_ = false;
    std::vector<std::pair<std::weak_ptr<SceneObject>, Quaternion>> ikRotations_;
    std::array<bool, kHumanBoneCount + 1> boneWarned_{};

    // ---- the controller a template names
  public:
    // The controller of a key, or null; installed by the asset catalogue's registration. An
    // animator without a controller takes the one of its key as it wakes, as the engine loads a
    // template's controller with the template.
    static inline ProgramState<
        std::function<std::shared_ptr<const AnimatorController>(const std::string& key)>>
        controllerOfKey{"Animator.controllerOfKey"};
    const std::string& ControllerKey() const { return controllerKey_; }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("controller", &Animator::controllerKey_)
            .Field("speed", &Animator::speed_)
            .Field("bones", &Animator::boneNames_);
    }

  protected:
    void Awake() override;

  private:
    std::string controllerKey_;
    // By bone id: the name of the object that is the bone, empty where the model names none.
    std::vector<std::string> boneNames_;
};

}  // namespace tez::platform
