// Pan and zoom of a 3D map (the battle board, the world map): moves and uniformly scales the
// object "MapParent" under a fixed camera, turns the camera rig's distance and azimuth with the
// zoom, keeps the map root "MapRoot" inside a border rectangle, glides or jumps a map point to
// the centre, and reports every change through one callback. Drags are projected on the
// collider "ClickPlane" (layer 3). Main thread only.
#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/LiveComponent.h"
#include "platform/frame/Routine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/terrain/Terrain.h"

namespace tez {

class MapMoveAndScale : public platform::Component {
  public:
    using Vector3 = platform::Vector3;

    static constexpr const char* MapMoveAndScale_MoveEvent = "MapMoveAndScale_MoveEvent";
    // Layer mask of the click plane's layer 3, and how far its ray reaches.
    static constexpr int32_t kClickPlaneMask = 8;
    static constexpr float kClickRayLength = 2000;
    // What GetRayVec answers without ground; callers test x below -100000.
    static constexpr float kNoGround = -200000;

    std::weak_ptr<platform::SceneObject> mapRootObj;
    std::weak_ptr<platform::SceneObject> mapParentObj;
    LiveComponent<platform::Camera> mainCamera;
    float minScale = 0.5f;
    float maxScale = 3;
    float minCamDis = 30;
    float maxCamDis = 90;
    float maxDisT = 300;
    float maxDisB = -300;
    float maxDisL = -300;
    float maxDisR = 300;
    float scaleSpeed = 5;
    float fingerScaleSpeed = 10;
    float scaleRotRatio = 0;
    Vector3 tmpScale{1, 1, 1};
    Vector3 tmpScaleBack{1, 1, 1};
    Vector3 terrainScale;
    LiveComponent<platform::Terrain> terrain;
    LiveComponent<CameraFollow> cameraFollow;
    bool isMoving = false;
    Vector3 startPos;
    Vector3 nowPos;
    Vector3 startMapPos;
    Vector3 startMapScale;
    Vector3 nowScale;
    float nowCamDis = 0;
    float startCamDis = 0;
    Vector3 nowPosScreen;
    std::function<void(Vector3)> moveAndScaleCallBack;
    Vector3 destPos;
    std::function<void()> callBack;
    platform::RoutineHandle setPosToCenterCor;
    float SetPosToCenterNowTime = 0;
    bool isEnabled = true;
    int isTouch = -1;
    std::function<bool()> canDragFun;
    int nearTouchCount = 0;
    float startFingerDest = 1;
    float nowFingerDest = 1;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("minScale", &MapMoveAndScale::minScale)
            .Field("maxScale", &MapMoveAndScale::maxScale)
            .Field("minCamDis", &MapMoveAndScale::minCamDis)
            .Field("maxCamDis", &MapMoveAndScale::maxCamDis)
            .Field("maxDisT", &MapMoveAndScale::maxDisT)
            .Field("maxDisB", &MapMoveAndScale::maxDisB)
            .Field("maxDisL", &MapMoveAndScale::maxDisL)
            .Field("maxDisR", &MapMoveAndScale::maxDisR)
            .Field("scaleSpeed", &MapMoveAndScale::scaleSpeed)
            .Field("fingerScaleSpeed", &MapMoveAndScale::fingerScaleSpeed)
            .Field("scaleRotRatio", &MapMoveAndScale::scaleRotRatio)
            .Field("terrainScale", &MapMoveAndScale::terrainScale);
    }

    // Binds the main camera now, or as soon as one exists.
    void SetCamera();
    // 1 the nearest view, 0 the farthest.
    void InitCamDis(float _disScale);
    void CallBack();
    // The terrain argument is not read.
    void SetCallBack(std::function<void(Vector3)> _callBack, platform::Terrain* _terrain = nullptr);
    float GetNowScale() const { return nowScale.x; }
    Vector3 GetNowScaleV3() const { return nowScale; }
    void SetScale(Vector3 _scale, bool _needCallBack);
    Vector3 LimitScale(Vector3 _scale);
    float LimitCamDis(float _camDis) const;
    void SetMapParentPos(Vector3 _pos, bool _needCallBack);
    void CrossBorderJudgment(Vector3 setPos, bool _needCallBack);
    // A move time that is not a number takes the configured one.
    void SetPosToCenter(Vector3 _pos, std::function<void()> _callBack, float _moveTime = NAN);
    void SetPosToCenterNow(Vector3 _pos);
    void StopNowMove();
    void MovingStart(Vector3 _pos);
    void MovingSet(Vector3 _pos);
    void MovingEnd();
    void SetSwitch(bool _val) { isEnabled = _val; }
    Vector3 GetRayVec(Vector3 _pos) const;
    Vector3 GetTouchPos(float& _fingerDest) const;

    void Update() override;

  protected:
    // The creation and the start steps; the stage editor's variant replaces both.
    virtual void OnCreate();
    virtual void OnStart();
    void Awake() final { OnCreate(); }
    void Start() final { OnStart(); }
    void OnDestroy() override;

    platform::SceneObject* MapRoot() const { return AliveObject(mapRootObj); }
    platform::SceneObject* MapParent() const { return AliveObject(mapParentObj); }

  private:
    void BindCamera(platform::Camera* camera);
    void ApplyCamDis();
    void MouseStep();
    void TouchStep();
    static platform::Routine WaitCameraIE(LiveComponent<MapMoveAndScale> self);
    static platform::Routine CallBackIE(LiveComponent<MapMoveAndScale> self);
    static platform::Routine MoveToCenterIE(LiveComponent<MapMoveAndScale> self,
                                            std::function<void()> _callBack, float _moveTime);

    platform::RoutineHandle cameraCor_;
    platform::RoutineHandle callBackCor_;
};

}  // namespace tez
