// Billboards of the 3D scenes: FaceToCamera turns its object towards the rig's camera every frame,
// can hold its on-screen size, pin it to a bone of an animated model, bob it up and down, and fly
// it up and hand it back to the pool (the battle's floating numbers). BubbleTips also fits a
// background quad around a 3D text. Both bind to the camera rig at every enable, so objects taken
// again from the pool re-bind. Main thread only.
#pragma once

#include <string>

#include "battle/scene3d/CameraFollow.h"
#include "platform/media/Animator.h"
#include "platform/media/HumanBone.h"
#include "platform/ui/text/RichText.h"

namespace tez {

class FaceToCamera : public platform::Component {
  public:
    using Vector3 = platform::Vector3;

    // Extra yaw; half of it takes effect.
    float rotAngle = 0;
    // Drops the pitch of the adjusted angles (so halves it).
    bool onlyY = false;
    bool lockSize = true;
    bool clampSize = false;
    float clampMinDis = 20;
    float clampMaxDis = 100;
    float sizeScale = 0.2f;
    std::weak_ptr<platform::SceneObject> tr;
    LiveComponent<platform::Camera> gameCamera;
    LiveComponent<CameraFollow> cameraFollow;
    bool bindingCoordinates = false;
    LiveComponent<platform::Animator> animator;
    platform::HumanBone humanBodyBones = platform::HumanBone::Head;
    Vector3 bindingPos;
    // 0 switches the bobbing off.
    float moveYValue = 5;
    float adjScale = 1;
    bool angleByCameraFollow = false;
    float startY = 0;
    std::weak_ptr<platform::SceneObject> boneTr;
    Vector3 nearBonePos;
    Vector3 eulerAngles;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("rotAngle", &FaceToCamera::rotAngle)
            .Field("onlyY", &FaceToCamera::onlyY)
            .Field("lockSize", &FaceToCamera::lockSize)
            .Field("clampSize", &FaceToCamera::clampSize)
            .Field("clampMinDis", &FaceToCamera::clampMinDis)
            .Field("clampMaxDis", &FaceToCamera::clampMaxDis)
            .Field("sizeScale", &FaceToCamera::sizeScale)
            .Field("bindingCoordinates", &FaceToCamera::bindingCoordinates)
            .Field("humanBodyBones", &FaceToCamera::humanBodyBones)
            .Field("bindingPos", &FaceToCamera::bindingPos)
            .Field("moveYValue", &FaceToCamera::moveYValue)
            .Field("adjScale", &FaceToCamera::adjScale)
            .Field("angleByCameraFollow", &FaceToCamera::angleByCameraFollow);
    }

    // The per-frame step now, so that a freshly placed object is turned and sized before it is drawn.
    void RefNow() { FrameStep(); }
    // Flies the object from local height _startY to _endY in _time seconds of real time, waits
    // _keepTime seconds of game time, then hands it back to the pool.
    void FlyUpDis(float _startY, float _endY, float _time, float _keepTime);
    // Finds the bone followed, when binding is on.
    void RefBoneTransform();

    void Update() override { FrameStep(); }

  protected:
    void OnEnable() override;
    void Start() override { StartStep(); }
    virtual void StartStep() { RefBoneTransform(); }
    virtual void FrameStep();
    // The class name for the error lines.
    virtual const char* TypeName() const { return "FaceToCamera"; }

  private:
    void BindRig();

    platform::RoutineHandle flyUp_;
    bool rigWarned_ = false;
};

class BubbleTips : public FaceToCamera {
  public:
    // The bubble's text and its background quad (set by the builder of the bubble).
    LiveComponent<platform::RichText> txt;
    std::weak_ptr<platform::SceneObject> quadTr;
    float xSpace = 0.2f;
    float ySpace = 0.2f;

    template <class Table>
    static void BindJsonFields(Table& t) {
        FaceToCamera::BindJsonFields(t);
        t.Field("xSpace", &BubbleTips::xSpace).Field("ySpace", &BubbleTips::ySpace);
    }

    // Sets the text; the quad is fitted 1.1 s later, once the text is laid out.
    void SetText(const std::string& _text);
    // Fits the quad around the text and lifts both by half the height.
    void RefSize();
    void Test() { RefSize(); }

  protected:
    void StartStep() override {
        RefBoneTransform();
        RefSize();
    }
    const char* TypeName() const override { return "BubbleTips"; }

  private:
    platform::RoutineHandle refSize_;
};

}  // namespace tez
