/*
 * Flies UI objects along a curve to a destination, fading them near the end and shrinking them on
 * request, then returns them to the pool or destroys them. Both CreatFlyUp forms meet in the one
 * with coordinates, which paces a group by its last accepted start, fills a FlyItem and gives it
 * to Join. Join lists it at once or after a delay, and one shared routine moves the whole list
 * frame by frame until it is empty. NaN as a time or destination coordinate asks for the default.
 */
#include "ui/controls/FlyUpGameObject.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/UICameraPoints.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

namespace {

using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

float Now() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

// The parent of a flight, the top canvas by default; the object moves under it keeping its place
// on screen.
SceneObject* AdoptedParent(SceneObject* object, SceneObject* parent) {
    if (parent == nullptr) parent = UIClass::topCanvas();
    if (parent != nullptr && object->Parent() != parent) object->SetParent(parent, true);
    return parent;
}

// The arguments of a request held back by pacing, copied because the routine outlives the call.
// NaN values are kept as they are and resolved when the request is repeated.
struct PointFlight {
    bool disToBuff;
    std::string group;
    float startX, startY, destX, destY, flyUpTime;
    float alphaTime;
    bool reduce;
    float defInterval;
};

// Repeats a paced request once its group's gap has passed, with that gap as its delay.
platform::Routine PacedFlyIE(std::weak_ptr<SceneObject> life, std::weak_ptr<SceneObject> parentLife,
                             bool hadParent, PointFlight f, float gap) {
    co_await platform::WaitRealSeconds(gap);
    auto object = life.lock();
    if (!object || object->IsDestroyed()) co_return;
    auto parent = parentLife.lock();
    // A given parent that went away in the wait leaves nothing to fly under.
    if (hadParent && (!parent || parent->IsDestroyed())) co_return;
    // The repeat is paced again, so it may be held back once more if another flight of the group
    // got in first. The gap also replaces the request's own delay: with an interval of 0.5 and a
    // request 0.2 after the last, it waits 0.3, is accepted at 0.5 and joins the list at 0.8.
    FlyUpGameObject::CreatFlyUp(object.get(), f.startX, f.startY, f.disToBuff, f.group, f.destX, f.destY,
                                f.flyUpTime, parent.get(), f.alphaTime, gap, f.reduce, f.defInterval, true);
}

}  // namespace

void FlyUpGameObject::CreatFlyUp(SceneObject* object, SceneObject* destObject, bool disToBuff,
                                 const std::string& group, float flyUpTime, SceneObject* parent,
                                 float alphaTime, float delayTime, bool reduce, float defInterval,
                                 bool delayShow) {
    if (object == nullptr || destObject == nullptr) {
        Logger::Error("飞毛线，有对象是空怎么飞？叫技术查！");
        return;
    }
    // The parent is changed before the start is read, because local positions depend on it and the
    // destination is converted into the same parent's space.
    parent = AdoptedParent(object, parent);
    const Vector3 start = object->GetTransform().LocalPosition();
    // The way through the screen point allows the destination to hang under a different parent.
    const Vector2 screen = UICameraPoints::WorldToScreen(*destObject);
    const Vector2 dest = parent != nullptr ? UICameraPoints::ScreenToLocal(*parent, screen) : screen;
    CreatFlyUp(object, start.x, start.y, disToBuff, group, dest.x, dest.y, flyUpTime, parent, alphaTime,
               delayTime, reduce, defInterval, delayShow);
}

void FlyUpGameObject::CreatFlyUp(SceneObject* object, float startX, float startY, bool disToBuff,
                                 const std::string& group, float destX, float destY, float flyUpTime,
                                 SceneObject* parent, float alphaTime, float delayTime, bool reduce,
                                 float defInterval, bool delayShow) {
    if (object == nullptr) return;
    const float now = Now();
    // A group's first flight is never paced: with a last time of 0 it would be dropped in the
    // first seconds of the run.
    const auto seen = groupLastTime.find(group);
    const float last = seen != groupLastTime.end() ? seen->second : 0.f;
    // A request inside the interval leaves groupLastTime alone. Several held requests thus wake at
    // about the same time; the first is accepted and the others wait again.
    if (seen != groupLastTime.end() && now - last < defInterval) {
        if (delayShow) {
            const PointFlight f{disToBuff, group,     startX,    startY, destX,
                                destY,     flyUpTime, alphaTime, reduce, defInterval};
            // An empty weak pointer could mean no parent or one that has gone, so a flag tells the
            // two apart after the wait.
            UIClass::StartRoutine(
                PacedFlyIE(object->Handle(),
                           parent != nullptr ? parent->Handle() : std::weak_ptr<SceneObject>(),
                           parent != nullptr, f, defInterval - (now - last)))
                .Detach();
        }
        return;
    }
    // Noted on acceptance, before any join delay, so the pacing counts from here and not from the
    // first movement.
    groupLastTime[group] = now;

    FlyItem item;
    item.gameObject = object->Handle();
    item.startTime = now;
    item.endTime = now + (std::isnan(flyUpTime) ? defFlyUpTime : flyUpTime);
    AdoptedParent(object, parent);
    object->GetTransform().SetLocalPosition({startX, startY, object->GetTransform().LocalPosition().z});
    item.startX = startX;
    item.startY = startY;
    // NaN marks a missing coordinate because 0 is an ordinary one. Without a destination x stays
    // the same and y drops by a tenth of the screen height: 100 becomes 40 on a screen 600 high.
    item.destX = std::isnan(destX) ? startX : destX;
    item.destY = std::isnan(destY) ? startY - static_cast<float>(TezSceneBase::screenHeight) * 0.1f : destY;
    item.alphaTime = std::isnan(alphaTime) ? defAlphaTime : alphaTime;
    item.disToBuff = disToBuff;
    item.reduce = reduce;

    UIClass::SortModUI(object);
    // The fade works on a CanvasGroup, so one is added if needed; its alpha is set back to 1
    // because a reused object may still carry its last fade.
    platform::CanvasGroup* canvasGroup = object->GetComponent<platform::CanvasGroup>();
    if (canvasGroup == nullptr) canvasGroup = object->AddComponent<platform::CanvasGroup>();
    canvasGroup->SetAlpha(1);
    Join(item, delayTime);
}

void FlyUpGameObject::Join(FlyItem item, float delay) {
    if (delay <= 0) {
        flyUpList.push_back(std::move(item));
        StartFlying();
        return;
    }
    // Both times move together, so the flight keeps its length; until it joins, the object rests
    // at its start position.
    item.startTime += delay;
    item.endTime += delay;
    UIClass::StartRoutine(DelayedJoinIE(std::move(item), delay)).Detach();
}

platform::Routine FlyUpGameObject::DelayedJoinIE(FlyItem item, float delay) {
    co_await platform::WaitRealSeconds(delay);
    auto object = item.gameObject.lock();
    if (!object || object->IsDestroyed()) co_return;
    // The list may have emptied and its routine ended during the wait, so joining always goes with
    // StartFlying.
    flyUpList.push_back(std::move(item));
    StartFlying();
}

void FlyUpGameObject::StartFlying() {
    // One routine serves the whole list; a second beside it would only repeat the same work.
    if (!flyRoutine_.IsRunning()) flyRoutine_ = UIClass::StartRoutine(FlyRoutineIE());
}

platform::Routine FlyUpGameObject::FlyRoutineIE() {
    while (true) {
        const float now = Now();
        // Goes backwards because an erase shifts only the entries behind it, which have been
        // visited already.
        for (size_t i = flyUpList.size(); i-- > 0;) {
            if (now < flyUpList[i].endTime) continue;
            // The copy survives the erase, so the entry is off the list before its object is
            // handed over; an object destroyed elsewhere just loses its entry.
            const FlyItem done = flyUpList[i];
            flyUpList.erase(flyUpList.begin() + static_cast<std::ptrdiff_t>(i));
            auto object = done.gameObject.lock();
            if (!object || object->IsDestroyed()) continue;
            if (done.disToBuff) {
                TezModBase::disUIComp_Buff(object.get());
            } else {
                SceneObject::Destroy(object.get());
            }
        }
        if (flyUpList.empty()) co_return;
        for (size_t i = flyUpList.size(); i-- > 0;) {
            const FlyItem& item = flyUpList[i];
            auto object = item.gameObject.lock();
            if (!object || object->IsDestroyed()) continue;
            // A start still ahead of now would make t negative and the scale larger than 1; GetPos
            // clamps for itself.
            const float t = std::max(0.f, (now - item.startTime) / (item.endTime - item.startTime));
            const Vector2 pos = GetPos({item.startX, item.startY}, {item.destX, item.destY}, t);
            platform::Transform& tf = object->GetTransform();
            tf.SetLocalPosition({pos.x, pos.y, tf.LocalPosition().z});
            if (item.reduce) {
                // Shrinks evenly from full size to a fifth: 0.6 at half time.
                const float s = (1 - t) * 0.8f + 0.2f;
                tf.SetLocalScale({s, s, 0});
            }
            // With an alphaTime of 0.5 and 0.1 seconds left, alpha is 0.2. Ended flights have left
            // the list, so the time left is above zero and an alphaTime of 0 never reaches the
            // division.
            if (item.endTime - now < item.alphaTime) {
                if (auto* group = object->GetComponent<platform::CanvasGroup>()) {
                    group->SetAlpha((item.endTime - now) / item.alphaTime);
                }
            }
        }
        co_await platform::NextFrame();
    }
}

Vector2 FlyUpGameObject::GetPos(Vector2 start, Vector2 dest, float ratio) {
    const float e = EaseInOutCubic(std::clamp(ratio, 0.f, 1.f));
    const Vector2 d = dest - start;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // The control point lies half the distance above the midpoint in y: from (0, 0) to (100, 0) it
    // is (50, 50), and the curve passes (50, 25) halfway.
    const Vector2 control{(start.x + dest.x) * 0.5f, (start.y + dest.y) * 0.5f + distance * 0.5f};
    return QuadraticBezier(start, control, dest, e);
}

// The two halves meet at 0.5 and mirror each other: 0.25 gives 0.0625 and 0.75 gives 0.9375.
float FlyUpGameObject::EaseInOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    const float u = 2 - 2 * t;
    return 1 - u * u * u / 2;
}

// The three weights add up to 1, so t = 0 gives p0, t = 1 gives p2, and p1 only bends the path.
Vector2 FlyUpGameObject::QuadraticBezier(Vector2 p0, Vector2 p1, Vector2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

}  // namespace tez
