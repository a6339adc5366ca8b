// The camera rig of the 3D scenes (battle stage, world map, the story's general views): places its
// camera every frame in the late pass, after everything else has moved. It follows one point or the
// middle of two (positions, or objects tracked each frame), keeps a distance from that target,
// raised by a height or an elevation angle and turned around it by an azimuth, moves there at a
// chosen speed and looks at the target. It can shake the target vertically (lens jitter), shift the
// picture sideways in the main camera's projection (focus move), clamp the followed points to a box
// and its distance and angle to the limits of a CameraFollowLimit beside it. Angles in degrees;
// times on real time. Main thread only.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "battle/scene3d/LiveComponent.h"
#include "core/CameraUtils.h"
#include "core/Notice.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace tez {

enum class CameraFollowMode : int32_t { ByHeight = 0, ByAngle = 1 };

class CameraFollow;

// Clamps the rig's distance and angle, from beside it on the same object.
class CameraFollowLimit : public platform::Component {
  public:
    float camDisMin = 0;
    float camDisMax = 100;
    float camAngleMin = 0;
    float camAngleMax = 100;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("camDisMin", &CameraFollowLimit::camDisMin)
            .Field("camDisMax", &CameraFollowLimit::camDisMax)
            .Field("camAngleMin", &CameraFollowLimit::camAngleMin)
            .Field("camAngleMax", &CameraFollowLimit::camAngleMax);
    }
};

// The follow values that can be saved and given back.
struct CameraFollowPar {
    CameraFollowType followType = CameraFollowType::Distance3D;
    float camDis = 0;
    CameraFollowMode followMode = CameraFollowMode::ByHeight;
    float camHeight = 0;
    float camAngle = 0;
    float rotAngle = 0;
    float followSpeedVal = 0.03f;

    static CameraFollowPar GetVal(const CameraFollow& rig);
    static void SetVal(CameraFollow& rig, const CameraFollowPar& par);
    // The types from `par`, the numbers added to the rig's.
    static void AdjVal(CameraFollow& rig, const CameraFollowPar& par);
};

// Values scenes store beside their rig; nothing reads them.
class CameraFollowInfo : public platform::Component {
  public:
    float camDis = 30;
    float camHeight = 6;
    float camAngle = 20;
    float rotAngle = 20;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("camDis", &CameraFollowInfo::camDis)
            .Field("camHeight", &CameraFollowInfo::camHeight)
            .Field("camAngle", &CameraFollowInfo::camAngle)
            .Field("rotAngle", &CameraFollowInfo::rotAngle);
    }
};

class DirLightInfo : public platform::Component {
  public:
    platform::Vector3 rotation;
    platform::Color color;
    float intensity = 0;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("rotation", &DirLightInfo::rotation)
            .Field("color", &DirLightInfo::color)
            .Field("intensity", &DirLightInfo::intensity);
    }
};

class CameraFollow : public platform::Component {
  public:
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;

    static constexpr const char* kResolutionChangeEvent = "ResolutionChangeEvent";

    CameraFollow() { rotAngleBackup = rotAngle; }

    Vector3 posA;
    Vector3 posB;
    // Where the camera should be; recomputed by every placement.
    Vector3 camPos;
    Vector3 dragOffsetV3d;
    CameraFollowType followType = CameraFollowType::Distance3D;
    float camDis = 35;
    float min_camDis = 20;
    float max_camDis = 360;
    CameraFollowMode followMode = CameraFollowMode::ByHeight;
    float camHeight = 12;
    float camAngle = 45;
    float rotAngle = 90;
    // 1 jumps; below 1 the fraction of the way per placement; above 1 units per second.
    float followSpeedVal = 0.03f;
    // Stored for the scenes that set it; the rig does not read it.
    bool forbidWheelAngle = false;
    // The camera moved: the scene's; without one, the camera on the rig's own object, else the
    // main camera.
    LiveComponent<platform::Camera> gameCamera;
    // When set, posA (and with B also posB, else posA) track these objects' world positions.
    std::weak_ptr<platform::SceneObject> followTransformA;
    std::weak_ptr<platform::SceneObject> followTransformB;
    // The camera's transform, taken at start.
    std::weak_ptr<platform::SceneObject> camTr;
    bool posLimit = false;
    Vector3 posLimitMin;
    Vector3 posLimitMax;
    // Sideways shift of the picture; (0, 0) leaves the projection alone.
    Vector2 focusMove;
    LiveComponent<CameraFollowLimit> cameraFollowLimit;
    // The base azimuth the pan-and-zoom controller adds its turn to.
    float rotAngleBackup;
    bool isTmpVal = false;
    std::optional<CameraFollowPar> cameraFollowPar_BK;
    platform::RoutineHandle lensJitterCor;
    float lensJitterRate = 0.32f;
    // Only its y is ever non-zero.
    Vector3 lensJitterPos;
    // Real time of the previous placement; 0 before the first.
    double nearTime = 0;
    bool isLockPosY = false;
    float lockPosYVal = 0;
    float nearCamDis = 0;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("posA", &CameraFollow::posA)
            .Field("posB", &CameraFollow::posB)
            .Field("dragOffsetV3d", &CameraFollow::dragOffsetV3d)
            .Field("followType", &CameraFollow::followType)
            .Field("camDis", &CameraFollow::camDis)
            .Field("min_camDis", &CameraFollow::min_camDis)
            .Field("max_camDis", &CameraFollow::max_camDis)
            .Field("followMode", &CameraFollow::followMode)
            .Field("camHeight", &CameraFollow::camHeight)
            .Field("camAngle", &CameraFollow::camAngle)
            .Field("rotAngle", &CameraFollow::rotAngle)
            .Field("followSpeedVal", &CameraFollow::followSpeedVal)
            .Field("forbidWheelAngle", &CameraFollow::forbidWheelAngle)
            .Field("posLimit", &CameraFollow::posLimit)
            .Field("posLimitMin", &CameraFollow::posLimitMin)
            .Field("posLimitMax", &CameraFollow::posLimitMax)
            .Field("focusMove", &CameraFollow::focusMove)
            .Field("rotAngleBackup", &CameraFollow::rotAngleBackup)
            .Field("lensJitterRate", &CameraFollow::lensJitterRate)
            .Field("isLockPosY", &CameraFollow::isLockPosY)
            .Field("lockPosYVal", &CameraFollow::lockPosYVal);
    }

    // Ignored while followTransformA is set; clamped to the box with posLimit.
    void SetPosAB(Vector3 a, Vector3 b);
    Vector3 GetPosA() const { return posA; }
    Vector3 GetPosB() const { return posB; }
    Vector3 GetPosCenter() const { return (posA + posB) / 2.0f; }
    void SetDragOffsetV3d(Vector3 offset) { dragOffsetV3d = offset; }
    // Holds both points at their present mean height / lets them go.
    void LockPosY();
    void UnLockPosY() { isLockPosY = false; }
    // One placement at speed 1 now, then the old speed.
    void ForceRefresh();
    // The same one frame later.
    void ForceRefreshDelay();
    // Shakes the target vertically for keepTime seconds, fading; ignored while one runs.
    void LensJitter(float keepTime, float amplitude);
    // Re-applies the lens shift of focusMove on the main camera; the event's name and payload
    // are not read.
    void ResetProjectionMatrix(const std::string& eventName = {}, const std::any& payload = {});
    void SetCameraFollowLimit(CameraFollowLimit* limit);
    // type 1 replaces the follow values with par, 0 adds par, others leave them; a second call
    // while temporary values are active restores the saved ones, saves them again and adds par.
    void SetTmpFollowVal(const CameraFollowPar& par, int type);
    void RecoveryTmpFollowVal();

    // The camera moved, resolved as gameCamera says; null for none.
    platform::Camera* GameCamera();

    // The placement.
    void LateUpdate() override;

  protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Place();
    // Once per cause, until the cause goes.
    void WarnOnce(bool& warned, const std::string& message);

    bool listening_ = false;
    NoticeSubscription resolutionSub_;
    bool cameraWarned_ = false;
    bool followWarned_ = false;
};

}  // namespace tez
