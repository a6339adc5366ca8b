/*
 * Turns a burst into independent routines, one for each particle. CreatFlyParticleByNum fixes the
 * end points and draws a time and a delay, ByPathIE waits and takes the object, CreatFlyParticle
 * places it under the top canvas, and FlightIE moves it through MoveIE and hands it back. The
 * routines are detached, so nobody holds them; a flight finds its object again through a weak
 * pointer after each wait and ends quietly once it is destroyed.
 */
#include "ui/controls/FlyParticle.h"

#include <cmath>

#include "platform/frame/Engine.h"
#include "platform/frame/EngineRandom.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/UICameraPoints.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

namespace {

using platform::SceneObject;
using platform::Vector2;

double Now() {
    return platform::Engine::RealtimeSinceStartup();
}

// A shared pointer can still hold an object that the engine has already destroyed, so both are
// checked.
bool Alive(const std::shared_ptr<SceneObject>& o) {
    return o && !o->IsDestroyed();
}

// The centre of the object as a point of the top canvas.
Vector2 CentreOnTopCanvas(SceneObject* object) {
    const Vector2 screen =
        UIClass::GetGameObjectScreenPoint(platform::RectTransform::Of(*object), 0.5f, 0.5f);
    SceneObject* canvas = UIClass::topCanvas();
    return canvas != nullptr ? UICameraPoints::ScreenToLocal(*canvas, screen) : screen;
}

}  // namespace

void FlyParticle::CreatFlyParticleByNum(SceneObject* startObj, SceneObject* destObj,
                                        const std::string& flyObjPath, float flyTime, int num,
                                        float timeRatio, float delayCreatTimeMin, float delayCreatTimeMax,
                                        float offsetXYVal, CreatCallback creatCB, std::any par) {
    if (startObj == nullptr || destObj == nullptr || num < 1) return;
    // Both points are taken once, before the delays, so the two objects may move or go away
    // without affecting the burst.
    const Vector2 start = CentreOnTopCanvas(startObj);
    const Vector2 dest = CentreOnTopCanvas(destObj);
    const Vector2 d = dest - start;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // Without a screen height yet, a flight takes flyTime rather than an infinite time.
    const float screenHeight = static_cast<float>(TezSceneBase::screenHeight);
    // With flyTime 0.6, a distance of 500 on a screen 600 high takes 0.5 seconds; a timeRatio of
    // 0.05 then gives 0.45 to 0.55.
    const float base = screenHeight > 0 ? distance * flyTime / screenHeight : flyTime;
    for (int i = 0; i < num; ++i) {
        // On a very short way base can be smaller than timeRatio and the time negative; MoveIE
        // takes that as a move already over.
        const float time = platform::EngineRandom::Range(base - timeRatio, base + timeRatio);
        const float delay = platform::EngineRandom::Range(delayCreatTimeMin, delayCreatTimeMax);
        CreatFlyParticleByPath(start, dest, flyObjPath, time, delay, offsetXYVal, creatCB, par);
    }
}

void FlyParticle::CreatFlyParticleByPath(Vector2 start, Vector2 dest, const std::string& flyObjPath,
                                         float flyTime, float delayCreatTime, float offsetXYVal,
                                         CreatCallback creatCB, std::any par) {
    UIClass::StartRoutine(ByPathIE(start, dest, flyObjPath, flyTime, delayCreatTime, offsetXYVal,
                                   std::move(creatCB), std::move(par)))
        .Detach();
}

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference to the path would dangle after the wait.
platform::Routine FlyParticle::ByPathIE(Vector2 start, Vector2 dest, std::string flyObjPath, float flyTime,
                                        float delayCreatTime, float offsetXYVal, CreatCallback creatCB,
                                        std::any par) {
    co_await platform::WaitRealSeconds(delayCreatTime);
    SceneObject* object = TezModBase::getUIComp_Buff(flyObjPath, UIClass::topCanvas());
    if (object == nullptr) co_return;
    // The callback runs before the flight is set up, so an anchor or position it sets is
    // overwritten, and an object it destroys is turned away by the next call.
    if (creatCB) creatCB(object, par);
    CreatFlyParticle(start, dest, object, flyTime, offsetXYVal);
}

void FlyParticle::CreatFlyParticle(Vector2 start, Vector2 dest, SceneObject* flyObj, float flyTime,
                                   float offsetXYVal) {
    if (flyObj == nullptr || flyObj->IsDestroyed()) return;
    if (SceneObject* canvas = UIClass::topCanvas(); canvas != nullptr && flyObj->Parent() != canvas) {
        flyObj->SetParent(canvas, true);
    }
    platform::RectTransform& rect = platform::RectTransform::Of(*flyObj);
    // The anchor goes first, since the anchored position is measured from it; start and dest both
    // count from the parent's upper left corner.
    rect.SetAnchors({0, 1});
    rect.SetAnchoredPosition(start);
    UIClass::StartRoutine(FlightIE(flyObj->Handle(), start, dest, flyTime, offsetXYVal)).Detach();
}

platform::Routine FlyParticle::FlightIE(std::weak_ptr<SceneObject> life, Vector2 start, Vector2 dest,
                                        float flyTime, float offsetXYVal) {
    co_await platform::NextFrame();
    if (!Alive(life.lock())) co_return;
    if (offsetXYVal > 0) {
        // Braces evaluate from left to right, so x is drawn before y and a seed repeats the same
        // scatter.
        const Vector2 scatter = start + Vector2{platform::EngineRandom::Range(-offsetXYVal, offsetXYVal),
                                                platform::EngineRandom::Range(-offsetXYVal, offsetXYVal)};
        // The scatter takes a fifth of flyTime on top of the flight: 0.5 seconds become 0.1 and
        // then 0.5.
        co_await MoveIE(life, start, scatter, flyTime * 0.2, false);
        start = scatter;
    }
    co_await MoveIE(life, start, dest, flyTime, true);
    // MoveIE returns without writing its end point, so the exact destination is set here and stays
    // for one frame before the object goes back.
    if (auto object = life.lock(); Alive(object))
        platform::RectTransform::Of(*object).SetAnchoredPosition(dest);
    co_await platform::NextFrame();
    if (auto object = life.lock(); Alive(object)) TezModBase::disUIComp_Buff(object.get());
}

platform::Routine FlyParticle::MoveIE(std::weak_ptr<SceneObject> life, Vector2 from, Vector2 to,
                                      double seconds, bool accelerate) {
    const double t0 = Now();
    while (true) {
        auto object = life.lock();
        if (!Alive(object)) co_return;
        // A time of zero or less counts as finished, which also keeps it out of the division.
        const double t = seconds > 0 ? (Now() - t0) / seconds : 1;
        if (t >= 1) co_return;
        // Squared time starts slowly: half the time covers a quarter of the way.
        const float k = static_cast<float>(accelerate ? t * t : t);
        platform::RectTransform::Of(*object).SetAnchoredPosition(from + (to - from) * k);
        co_await platform::NextFrame();
    }
}

}  // namespace tez
