// Steers a character of a free 3D scene with an on-screen stick (touch) or a mouse drag: turns and
// walks it through its character controller, animates it through its animator wrapper, lets it
// dash on a quick flick, keeps the camera rig's follow point on it, and can instead be driven as a
// remote copy from a stream of stick events (NetControl). Screen positions are (x, 0, y) in pixels.
// Sits on the character's root object, usually beside a VirtualCameraControl, which touch input
// needs to tell the stick's half of the screen from the camera's. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/LiveComponent.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/input/Input.h"
#include "platform/scene/CharacterController.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class VirtualCameraControl;

class VirtualJoystickMove : public platform::Component {
  public:
    using Vector3 = platform::Vector3;

    static inline ProgramState<std::string> vcShowPath{"VirtualJoystickMove.vcShowPath",
                                                       "Prefab/Control/CommonComp/vcShow.prefab"};
    static constexpr float slitherTime = 0.25f;
    static constexpr float slitherMinDis = 0.2f;
    static constexpr float slitherMaxDis = 1.5f;
    // How often the fall watch looks (real seconds) and the drop it calls a fall.
    static constexpr float kFallCheckInterval = 0.1f;
    static constexpr float kFallDrop = 0.5f;

    // --- the scene's values (objects default to this object and what it carries)
    std::weak_ptr<platform::SceneObject> manTr;
    LiveComponent<TezAnimatorControlBase> manAnimatorCon;
    LiveComponent<platform::Rigidbody> manRig;
    LiveComponent<CameraFollow> cameraFollow;
    float moveSpeed = 1;
    float maxSpeedScale = 2;
    float speedScaleAdj = 1;
    float maxMoveDis = 1.5f;
    float minFpsIntervalTime = 0.1f;
    float walkControllerScale = 0.75f;
    std::string walkControllerName = "male_strafing_run_front";
    std::string runControllerName = "female_dance";
    std::string waitControllerName = "male_chair";
    std::string fallingControllerName = "falling";
    std::string slitherControllerName = "male_chair";
    bool slither = false;
    bool singleController = true;
    float camFollowAdjDis = 0;
    float camFollowAdjAngle = 30;
    bool isDragMode = false;
    float posYCorrVal = 1;
    std::weak_ptr<platform::SceneObject> camFollowObj;
    bool UIBlocks = true;
    bool JoyEnable = true;
    bool JoyEnableTmp = true;
    float camRotYAdj = 0;
    bool dynamicFps = false;
    int defFps = 60;
    int stayFps = 30;
    float maxMoveStartAndNowDisCM = 1.5f;
    Vector3 movingEndPos{0, 0.5f, 0};
    // Where a snapped remote position may lie; the scene sets its own box.
    Vector3 netPosLimitMin{-10000, -10000, -10000};
    Vector3 netPosLimitMax{10000, 10000, 10000};

    // --- working state
    bool canUpdate = false;
    int isTouch = -1;
    float mouseWheel = 0;
    int controlType = 0;
    int keyIndex = 0;
    int nearTouchCount = 0;
    float nearClickTime = 0;
    int fingerID = -1;
    bool isMoving = false;
    bool isRotCamera = false;
    Vector3 startPos;
    Vector3 nowPos;
    Vector3 nowPosCase;
    Vector3 startManPos;
    bool waitMoving = false;
    float movingStartTime = 0;
    float movingEndTime = 0;
    bool isRun = false;
    bool isSlither = false;
    float nearBodyY = 0;
    float caseFallingTime = 0;
    float nearTimeFps = 0;
    float nowTimeFps = 0;
    float correctSpeed = 0;
    bool correctSpeedSet = false;
    // The last move's velocity, speed scale and step, for ShowInfo.
    Vector3 backupMove;
    float backupSpeedScale = 0;
    float backupSpeed = 0;
    bool isNetInfoRequest = false;
    bool isNetControl = false;
    float rotAngleNet = 0;
    Vector3 manPos;
    bool manPosGet = false;
    float dpc = 0;
    float maxMoveStartAndNowDis = 0;
    std::function<void(Vector3)> movingStartCall;
    std::function<void(Vector3)> movingSetCall;
    std::function<void(Vector3, bool)> movingEnd;
    std::weak_ptr<platform::SceneObject> vcShowObj;
    std::weak_ptr<platform::SceneObject> vcPointTr;
    std::weak_ptr<platform::SceneObject> vcBorderTr;
    platform::RoutineHandle SetCanControlCor;
    std::string nearConName;
    float nearSpeed = 0;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("moveSpeed", &VirtualJoystickMove::moveSpeed)
            .Field("maxSpeedScale", &VirtualJoystickMove::maxSpeedScale)
            .Field("speedScaleAdj", &VirtualJoystickMove::speedScaleAdj)
            .Field("maxMoveDis", &VirtualJoystickMove::maxMoveDis)
            .Field("minFpsIntervalTime", &VirtualJoystickMove::minFpsIntervalTime)
            .Field("walkControllerScale", &VirtualJoystickMove::walkControllerScale)
            .Field("walkControllerName", &VirtualJoystickMove::walkControllerName)
            .Field("runControllerName", &VirtualJoystickMove::runControllerName)
            .Field("waitControllerName", &VirtualJoystickMove::waitControllerName)
            .Field("fallingControllerName", &VirtualJoystickMove::fallingControllerName)
            .Field("slitherControllerName", &VirtualJoystickMove::slitherControllerName)
            .Field("slither", &VirtualJoystickMove::slither)
            .Field("singleController", &VirtualJoystickMove::singleController)
            .Field("camFollowAdjDis", &VirtualJoystickMove::camFollowAdjDis)
            .Field("camFollowAdjAngle", &VirtualJoystickMove::camFollowAdjAngle)
            .Field("isDragMode", &VirtualJoystickMove::isDragMode)
            .Field("posYCorrVal", &VirtualJoystickMove::posYCorrVal)
            .Field("UIBlocks", &VirtualJoystickMove::UIBlocks)
            .Field("JoyEnable", &VirtualJoystickMove::JoyEnable)
            .Field("JoyEnableTmp", &VirtualJoystickMove::JoyEnableTmp)
            .Field("camRotYAdj", &VirtualJoystickMove::camRotYAdj)
            .Field("dynamicFps", &VirtualJoystickMove::dynamicFps)
            .Field("defFps", &VirtualJoystickMove::defFps)
            .Field("stayFps", &VirtualJoystickMove::stayFps)
            .Field("maxMoveStartAndNowDisCM", &VirtualJoystickMove::maxMoveStartAndNowDisCM)
            .Field("movingEndPos", &VirtualJoystickMove::movingEndPos)
            .Field("netPosLimitMin", &VirtualJoystickMove::netPosLimitMin)
            .Field("netPosLimitMax", &VirtualJoystickMove::netPosLimitMax);
    }

    void SetDoubleClickCallFun(std::function<void()> action) { doubleClickCall_ = std::move(action); }
    // Listeners of the local stick, for walking presses only: the press position, each pointer
    // position, and at release the dash vector with whether it dashed.
    void SetNetInfoRequest(std::function<void(Vector3)> _movingStartCall,
                           std::function<void(Vector3)> _movingSetCall,
                           std::function<void(Vector3, bool)> _movingEnd);
    // A remote-controlled copy: no camera rig, the sender's dots per centimetre and stick radius.
    void SetNetControl(float _dpc, float _maxMoveStartAndNowDis);
    // One remote stick event: type 0 press, 1 pointer, 2 release. Events with numbers that are
    // not finite are refused; the transport that calls this must authenticate its peer.
    void NetControl(int _type, Vector3 _pos, Vector3 _manPos, int _p, float _rotAngle);
    void MovingEndCall() { MovingEnd(0); }
    void ShowInfo() const;
    void PlayAnimator(const std::string& name, float speed);

    void MovingStart(Vector3 pos);
    void MovingSet(Vector3 pos);
    // p = 1 is a remote release that dashes with movingEndPos.
    void MovingEnd(int p);
    // The stick's move with speed scale s.
    void Move(float s);
    int GetFingerID() const { return fingerID; }
    platform::SceneObject* Man() const;

    // --- virtual operations, in slot order
    virtual void OnStart();
    virtual void OnDoubleClick();
    virtual void OnUpdate();
    virtual void OnClick() {}
    virtual void OnPress(Vector3 pos) { MovingStart(pos); }
    virtual void OnRelease(int p) { MovingEnd(p); }
    // Runs at the first move step of each press.
    virtual void MovingRun() {}

    void Update() final { OnUpdate(); }

  protected:
    void Awake() override;
    void Start() final { OnStart(); }
    void OnDestroy() override;

    VirtualCameraControl* CameraControl() const;

  private:
    static platform::Routine StartIE(LiveComponent<VirtualJoystickMove> self);
    static platform::Routine SetCanControlIE(LiveComponent<VirtualJoystickMove> self);
    void FallWatch();
    void MouseStep();
    void TouchStep();
    void StickStep();
    void FollowStep();
    // The touch outside the camera's part of the screen, claimed; (0, 0, 0) for none.
    Vector3 ClaimTouch();
    const platform::Touch* ClaimedTouch() const;
    // A release by the pointer: a double click when it follows the last one within 0.2 s.
    void PointerRelease(bool touch);
    void ShowIndicator();
    void HideIndicator();
    void Dash(Vector3 vector);

    std::function<void()> doubleClickCall_;
    LiveComponent<platform::CharacterController> controller_;
    bool timeStarted_ = false;
    platform::RoutineHandle startCor_;
};

}  // namespace tez
