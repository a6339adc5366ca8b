/*
 * Turns mouse, touch and wheel input, and calls from other code, into the position and scale of
 * the map and the distance and tilt of the camera. Two transforms share the work: MapParent
 * carries position and scale, and MapRoot's local offset under it decides which map point the
 * parent stands on. A drag goes through MovingStart, which fixes an anchor, MovingSet, which
 * places everything relative to that anchor, and MovingEnd. Programmed moves run as a routine or
 * jump at once. CallBack passes the resulting scale to the terrain and to the registered listener.
 */
#include "battle/scene3d/MapMoveAndScale.h"

#include <algorithm>
#include <string>

#include "app/BangsInfo.h"
#include "battle/engine/WarBasicCfg.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Screen.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::Camera;
using platform::Input;
using platform::RoutineHost;
using platform::SceneObject;
using platform::Vector3;

namespace {

float RealTime() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

std::string RectText(const platform::Rect& r) {
    return "(x:" + std::to_string(r.x) + ", y:" + std::to_string(r.y) + ", width:" + std::to_string(r.width) +
           ", height:" + std::to_string(r.height) + ")";
}

}  // namespace

void MapMoveAndScale::OnCreate() {
    SetCamera();
}

void MapMoveAndScale::OnStart() {
    if (auto* root = SceneObject::Find("MapRoot")) mapRootObj = root->Handle();
    if (auto* parent = SceneObject::Find("MapParent")) {
        mapParentObj = parent->Handle();
        // Read before CallBack below, which does nothing while the x scale is 0.
        nowScale = parent->GetTransform().LocalScale();
    }
    if (Camera* camera = mainCamera.Get()) {
        // The orthographic size is half the visible height, so one world unit covers one pixel: a
        // screen 1080 high gives 540.
        camera->SetOrthographicSize(static_cast<float>(platform::Screen::height()) / 2.0f);
        Logger::Warning("mainCamera.pixelRect: " + RectText(camera->PixelRect()));
        Logger::Warning("mainCamera.orthographicSize: " + std::to_string(camera->OrthographicSize()));
    }
    CallBack();
}

void MapMoveAndScale::OnDestroy() {
    // CallBack writes scaled sizes into the terrain data, so the unscaled size is put back at the
    // end.
    if (auto* t = terrain.Get(); t != nullptr && t->terrainData() != nullptr)
        t->terrainData()->SetSize(terrainScale);
}

// Needs a camera that is not null. Both distances start from the rig's own, so the first zoom
// continues from where the camera stands.
void MapMoveAndScale::BindCamera(Camera* camera) {
    mainCamera = camera;
    cameraFollow = camera->Object()->GetComponent<CameraFollow>();
    if (CameraFollow* rig = cameraFollow.Get()) {
        nowCamDis = rig->camDis;
        startCamDis = rig->camDis;
    }
}

// Binds the main camera at once if there is one; otherwise a routine looks for it every frame.
void MapMoveAndScale::SetCamera() {
    if (Camera* camera = Camera::main()) {
        BindCamera(camera);
        return;
    }
    cameraCor_ = RoutineHost::OnObject(Object()).Start(WaitCameraIE(this));
}

platform::Routine MapMoveAndScale::WaitCameraIE(LiveComponent<MapMoveAndScale> self) {
    for (;;) {
        co_await platform::NextFrame();
        // Fetched again after each wait, since the component may have gone in the meantime.
        MapMoveAndScale* me = self.Get();
        if (me == nullptr) co_return;
        if (Camera* camera = Camera::main()) {
            me->BindCamera(camera);
            co_return;
        }
    }
}

void MapMoveAndScale::ApplyCamDis() {
    CameraFollow* rig = cameraFollow.Get();
    if (rig == nullptr) return;
    rig->camDis = nowCamDis;
    // The tilt grows linearly with distance: at minCamDis it is rotAngleBackup, and 5 units
    // further with a ratio of 2 it is 10 more.
    rig->rotAngle = rig->rotAngleBackup + (nowCamDis - minCamDis) * scaleRotRatio;
}

void MapMoveAndScale::InitCamDis(float _disScale) {
    // A blend in which 1 gives the nearest distance and 0 the farthest: for limits of 10 and 50,
    // 0.25 gives 2.5 + 37.5 = 40. Values outside 0 to 1 go past the limits, as nothing clamps them
    // here.
    nowCamDis = minCamDis * _disScale + (1 - _disScale) * maxCamDis;
    ApplyCamDis();
}

void MapMoveAndScale::CallBack() {
    if (nowScale.x == 0) return;
    if (auto* t = terrain.Get(); t != nullptr && t->terrainData() != nullptr) {
        tmpScale = Vector3::Scale(terrainScale, nowScale);
        // Moves call this too, without changing the scale; the terrain is resized only when its
        // size differs from the last one written.
        if (!(tmpScale == tmpScaleBack)) {
            tmpScaleBack = tmpScale;
            t->terrainData()->SetSize(tmpScale);
        }
    }
    if (moveAndScaleCallBack) moveAndScaleCallBack(nowScale);
}

// Replaces the listener at once and tells it the current scale later through CallBackIE. The
// terrain argument is ignored.
void MapMoveAndScale::SetCallBack(std::function<void(Vector3)> _callBack, platform::Terrain* /*_terrain*/) {
    moveAndScaleCallBack = std::move(_callBack);
    // The component's own routines only; the centre move runs on the window manager's host.
    cameraCor_.Stop();
    // Keeps a single first notification pending when listeners are set in quick succession.
    callBackCor_.Stop();
    callBackCor_ = RoutineHost::OnObject(Object()).Start(CallBackIE(this));
}

// Waits until the scale is known, then one frame more, before the first notification. The
// component is looked up again after every wait.
platform::Routine MapMoveAndScale::CallBackIE(LiveComponent<MapMoveAndScale> self) {
    for (;;) {
        MapMoveAndScale* me = self.Get();
        if (me == nullptr) co_return;
        if (me->nowScale.x != 0) break;
        co_await platform::NextFrame();
    }
    co_await platform::NextFrame();
    if (MapMoveAndScale* me = self.Get()) me->CallBack();
}

Vector3 MapMoveAndScale::LimitScale(Vector3 _scale) {
    // Raises the field itself, not just this result. It keeps the scale above 0, which the
    // divisions by scale elsewhere rely on.
    if (minScale < 0.1f) minScale = 0.1f;
    auto limit = [this](float v) { return v < minScale ? minScale : (v > maxScale ? maxScale : v); };
    return {limit(_scale.x), limit(_scale.y), limit(_scale.z)};
}

float MapMoveAndScale::LimitCamDis(float _camDis) const {
    return _camDis < minCamDis ? minCamDis : (_camDis > maxCamDis ? maxCamDis : _camDis);
}

void MapMoveAndScale::SetScale(Vector3 _scale, bool _needCallBack) {
    const Vector3 limited = LimitScale(_scale);
    nowCamDis = LimitCamDis(nowCamDis);
    // Comes before the early return because the camera distance can change while the scale stays
    // the same.
    ApplyCamDis();
    const Vector3 d = limited - nowScale;
    // Compares squared lengths: a change shorter than 0.00001 counts as none and notifies nobody.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
    nowScale = limited;
    if (SceneObject* parent = MapParent()) parent->GetTransform().SetLocalScale(nowScale);
    if (_needCallBack) CallBack();
}

void MapMoveAndScale::SetMapParentPos(Vector3 _pos, bool _needCallBack) {
    if (SceneObject* parent = MapParent()) parent->GetTransform().SetPosition(_pos);
    if (_needCallBack) CallBack();
}

// Expects setPos to be the position the parent has just been given, because it measures the root's
// world position that results and takes the overshoot off setPos. With maxDisL at -10 and the root
// at -13, x is raised by 3. The axes are corrected independently, and a map within its limits is
// left alone.
void MapMoveAndScale::CrossBorderJudgment(Vector3 setPos, bool _needCallBack) {
    SceneObject* root = MapRoot();
    if (root == nullptr) return;
    const Vector3 r = root->GetTransform().Position();
    bool corrected = false;
    if (r.x < maxDisL) {
        setPos.x -= r.x - maxDisL;
        corrected = true;
    } else if (r.x > maxDisR) {
        setPos.x -= r.x - maxDisR;
        corrected = true;
    }
    if (r.z > maxDisT) {
        setPos.z -= r.z - maxDisT;
        corrected = true;
    } else if (r.z < maxDisB) {
        setPos.z -= r.z - maxDisB;
        corrected = true;
    }
    if (corrected) SetMapParentPos(setPos, _needCallBack);
}

// Starts a timed move to _pos. If one is already running, only the target changes: the new
// _moveTime is unused, and the new callback runs immediately, before the map arrives.
void MapMoveAndScale::SetPosToCenter(Vector3 _pos, std::function<void()> _callBack, float _moveTime) {
    destPos = _pos;
    if (setPosToCenterCor.IsRunning()) {
        // The running move takes the new target from its next step and keeps its own callback.
        if (_callBack) _callBack();
        return;
    }
    // The handle is kept so that StopNowMove can end the move and Update can tell that one is
    // running.
    setPosToCenterCor = UIClass::StartRoutine(MoveToCenterIE(this, std::move(_callBack), _moveTime));
}

platform::Routine MapMoveAndScale::MoveToCenterIE(LiveComponent<MapMoveAndScale> self,
                                                  std::function<void()> _callBack, float _moveTime) {
    {
        MapMoveAndScale* me = self.Get();
        if (me == nullptr) co_return;
        // Stored in the component so that StopNowMove can also deliver it.
        me->callBack = std::move(_callBack);
    }
    while (self.Get() != nullptr && self->MapRoot() == nullptr) co_await platform::NextFrame();
    // The wait above also ends when the component disappears, so it is checked again.
    MapMoveAndScale* me = self.Get();
    if (me == nullptr) co_return;
    float ax = 0, az = 0;
    {
        const Vector3 parent =
            me->MapParent() != nullptr ? me->MapParent()->GetTransform().Position() : Vector3{};
        const Vector3 root = me->MapRoot()->GetTransform().LocalPosition();
        // The map coordinate now at the world origin. With scale 2, parent x -6 and root offset 1
        // it is 3 - 1 = 2.
        ax = parent.x / -me->nowScale.x - root.x;
        az = parent.z / -me->nowScale.z - root.z;
    }
    const float startTime = RealTime();
    // NaN stands for no time given and selects the configured one.
    const float moveTime = std::isnan(_moveTime) ? WarBasicCfg::moveMapTime : _moveTime;
    for (;;) {
        me = self.Get();
        if (me == nullptr) co_return;
        SceneObject* root = me->MapRoot();
        // Losing the root ends the move early, but the callback below still runs.
        if (root == nullptr) break;
        // Capped at the move time, so the last step lands exactly on the target however long the
        // frame was.
        const float t = std::min(RealTime() - startTime, moveTime);
        // With the root's offset at 0, the parent's position alone places the map. The first step
        // then gives -scale * ax, the place where the map already stood, so nothing jumps.
        root->GetTransform().SetLocalPosition({});
        // A move time of 0 or less stands at the target at once (the linear formula divides 0 by 0).
        const float fx = moveTime > 0 ? t * (ax - me->destPos.x) / moveTime - ax : -me->destPos.x;
        const float fz = moveTime > 0 ? t * (az - me->destPos.z) / moveTime - az : -me->destPos.z;
        // From ax = 2 to a target of 10 at scale 2, x runs from -4 through -12 at half time to
        // -20.
        const Vector3 p{me->nowScale.x * fx, 0, me->nowScale.z * fz};
        me->SetMapParentPos(p, true);
        // Has to follow the placement, since it reads where the root ended up.
        me->CrossBorderJudgment(p, true);
        if (!(t < moveTime)) break;
        co_await platform::NextFrame();
    }
    me = self.Get();
    if (me == nullptr) co_return;
    // Taken out first: the callback may start the next move.
    std::function<void()> done = std::move(me->callBack);
    me->callBack = nullptr;
    me->setPosToCenterCor.Detach();
    // Emptied before the callback, so that a move requested from inside it starts a new routine
    // and does not merely redirect this one.
    me->setPosToCenterCor = {};
    if (done) done();
}

// Jumps to the position a timed move would end at: for scale 2 and x 10 the parent goes to -20.
// The limits are not applied here. A timed move still running heads for the same point, because it
// reads destPos too.
void MapMoveAndScale::SetPosToCenterNow(Vector3 _pos) {
    destPos = _pos;
    SceneObject* root = MapRoot();
    if (root == nullptr) return;
    // Lets Update treat a press shortly after the jump like a press during a timed move.
    SetPosToCenterNowTime = RealTime();
    root->GetTransform().SetLocalPosition({});
    SetMapParentPos({-nowScale.x * _pos.x, 0, -nowScale.z * _pos.z}, true);
}

// Leaves the map where it is and still runs the callback, so code waiting for the move is not left
// hanging. Does nothing when no move is running.
void MapMoveAndScale::StopNowMove() {
    if (!setPosToCenterCor.IsRunning()) return;
    setPosToCenterCor.Stop();
    setPosToCenterCor = {};
    std::function<void()> done = std::move(callBack);
    callBack = nullptr;
    if (done) done();
}

// Finds where a screen position meets the click plane. Without a camera or a hit, all three
// coordinates are kNoGround, which callers recognise by an x below -100000.
Vector3 MapMoveAndScale::GetRayVec(Vector3 _pos) const {
    Camera* camera = mainCamera.Get();
    if (camera == nullptr) return {kNoGround, kNoGround, kNoGround};
    const platform::Ray ray = camera->ScreenPointToRay({_pos.x, _pos.y});
    // Goes through all hits because another collider on the same mask may lie in front of the
    // plane.
    for (const platform::RaycastHit& hit :
         platform::Physics::RaycastAll(ray, kClickRayLength, kClickPlaneMask))
        if (hit.collider != nullptr && hit.collider->Object()->Name() == "ClickPlane") return hit.point;
    return {kNoGround, kNoGround, kNoGround};
}

// Returns the mean position of all fingers and, through the argument, the distance between the
// first two. With fewer than two fingers the distance is 1, so the ratio taken in MovingSet stays
// 1.
Vector3 MapMoveAndScale::GetTouchPos(float& _fingerDest) const {
    const auto& touches = Input::Touches();
    _fingerDest = 1;
    if (touches.empty()) return {};
    platform::Vector2 sum;
    for (const auto& touch : touches) sum = sum + touch.position;
    if (touches.size() >= 2) {
        const platform::Vector2 d = touches[0].position - touches[1].position;
        _fingerDest = std::sqrt(d.x * d.x + d.y * d.y);
    }
    const float n = static_cast<float>(touches.size());
    return {sum.x / n, sum.y / n, 0};
}

// Moves the parent to the grabbed point and shifts the root back by the same amount, so the map
// stays in place but later scaling holds that point still. With scale 2, parent and root at 0 and
// a grab at x 6, the root goes to -3 and the parent to 6: 6 + 2 * -3 is 0 again.
void MapMoveAndScale::MovingStart(Vector3 _pos) {
    SceneObject* parent = MapParent();
    if (parent == nullptr) return;
    startMapScale = parent->GetTransform().LocalScale();
    if (CameraFollow* rig = cameraFollow.Get()) startCamDis = rig->camDis;
    startPos = GetRayVec(_pos);
    // On a miss isMoving is not set, so a touch tries again in the next frame.
    if (startPos.x < -100000) return;
    if (SceneObject* root = MapRoot(); root != nullptr && startMapScale.x != 0) {
        // Divides by the x scale alone, which presumes the same scale on all axes.
        const Vector3 shift = (startPos - parent->GetTransform().Position()) / startMapScale.x;
        root->GetTransform().SetLocalPosition(root->GetTransform().LocalPosition() - shift);
    }
    SetMapParentPos(startPos, true);
    // Read after the parent has moved, as MovingSet measures from this position.
    startMapPos = parent->GetTransform().Position();
    isMoving = true;
    TezModBase::SetFPS(2);
}

void MapMoveAndScale::MovingSet(Vector3 _pos) {
    // A pointer that has not moved needs no new ray and no callback.
    if (_pos.x == nowPosScreen.x && _pos.y == nowPosScreen.y) return;
    nowPosScreen = _pos;
    nowPos = GetRayVec(_pos);
    if (nowPos.x < -100000) return;
    // The relative change of the finger spread: from 200 to 300 pixels it is 0.5, which is added
    // to each axis of the starting scale.
    const float k = nowFingerDest / startFingerDest - 1;
    nowScale = startMapScale + Vector3{k, k, k};
    nowCamDis = startCamDis - UiConfig::TranslatePxToCm(nowFingerDest - startFingerDest) * fingerScaleSpeed;
    SetScale(nowScale, false);
    // Measured from the start of the drag, not from the last frame, so rounding and border
    // corrections do not build up.
    const Vector3 p = startMapPos + (nowPos - startPos);
    SetMapParentPos(p, false);
    CrossBorderJudgment(p, false);
    // The steps above are silent, so listeners hear once per movement, after the border
    // correction.
    CallBack();
}

void MapMoveAndScale::MovingEnd() {
    isMoving = false;
    TezModBase::SetFPS(1);
}

// Programmed moves are checked first, then the drag permission, then mouse or touch, and the wheel
// last. An early return therefore also skips the wheel.
void MapMoveAndScale::Update() {
    if (!isEnabled || TezUIBase::isDown) return;
    const bool recentJump = RealTime() - SetPosToCenterNowTime < WarBasicCfg::mapFollowMoveStopTime;
    // The primary button, or on a phone the first finger, going down.
    const bool pressed = Input::GetMouseButtonDown(0) ||
                         (Input::TouchCount() > 0 && Input::GetTouch(0).phase == platform::TouchPhase::Began);
    if ((setPosToCenterCor.IsRunning() || recentJump) && pressed) {
        // The press is only announced and used up for this frame; the move itself is not stopped
        // here.
        Notice::DispatchEvent(MapMoveAndScale_MoveEvent);
        return;
    }
    if (canDragFun && !canDragFun()) {
        // Losing permission also ends a drag already under way.
        MovingEnd();
        return;
    }
    // -1 means undecided; 0 reads the mouse and 1 the fingers. A first finger switches 0 to 1 for
    // good, as nothing here switches back.
    if (isTouch == -1) isTouch = BangsInfo::caseDesktop ? 0 : 1;
    if (isTouch == 1) {
        TouchStep();
    } else if (Input::TouchCount() > 0) {
        isTouch = 1;
        TouchStep();
    } else {
        MouseStep();
    }
    const float w = Input::MouseScrollDelta().y;
    if (w == 0) return;
    SceneObject* parent = MapParent();
    if (parent == nullptr) return;
    const platform::Vector2 mouse = Input::MousePosition();
    // Anchors the map under the pointer, so the wheel zooms around that point; MovingEnd below
    // closes this one-frame gesture.
    MovingStart({mouse.x, mouse.y, 0});
    nowScale = LimitScale(parent->GetTransform().LocalScale() + Vector3{w, w, w});
    // The rig's distance is preferred because it may have changed since nowCamDis was last set.
    const float rigDis = cameraFollow.Get() != nullptr ? cameraFollow->camDis : nowCamDis;
    nowCamDis = LimitCamDis(rigDis - w * scaleSpeed);
    parent->GetTransform().SetLocalScale(nowScale);
    ApplyCamDis();
    MovingEnd();
    CallBack();
}

void MapMoveAndScale::MouseStep() {
    const platform::Vector2 mouse = Input::MousePosition();
    const Vector3 pos{mouse.x, mouse.y, 0};
    // Either button starts a drag, and releasing either one ends it.
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1)) {
        MovingStart(pos);
    } else if (Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1)) {
        MovingEnd();
    } else if (isMoving) {
        MovingSet(pos);
    }
}

// A new finger takes three frames to move the map: the first notes the count, the second sets the
// anchor, the third begins to follow.
void MapMoveAndScale::TouchStep() {
    const int n = Input::TouchCount();
    if (n != nearTouchCount) {
        // A change of finger count restarts the gesture a frame later, from the new spread.
        MovingEnd();
        nearTouchCount = n;
        return;
    }
    if (n == 0) return;
    if (isMoving) {
        MovingSet(GetTouchPos(nowFingerDest));
    } else {
        // GetTouchPos fills startFingerDest before MovingStart runs, so the spread and the anchor
        // belong to the same frame.
        MovingStart(GetTouchPos(startFingerDest));
    }
}

}  // namespace tez
