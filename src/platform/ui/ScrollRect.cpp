/*
 * Turns pointer drags, wheel steps and leftover speed into anchored positions of the content.
 * These paths measure content and viewport in the viewport's own space, then work out how far the
 * content would fall short of an edge and correct or resist by that amount. While the pointer is
 * held, the late pass samples the speed of the drag; after the release it spends that speed or
 * springs the content back. The bounds are cached, so they must be refreshed before a calculation
 * reads them.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/frame/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScreenPoints.h"

namespace tez::platform {

namespace {

float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float On(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The resistance of an elastic pull: the further past the edge, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    // The result has the sign of the overshoot and stays below the view's size however far the
    // pull: in a view of 200, 100 past gives 43.1 and 1000 past gives 146.7. A size of 0 would
    // divide by zero.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards the target (the usual game-maths form).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial: a smooth time of 0.1 and a frame of 0.02 give x =
    // 0.4 and a decay of 0.670.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that went past the target lands on it and loses its speed, so the spring cannot swing
    // to the other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::Content() const {
    if (content_.Get() == nullptr && !contentPath_.empty() && Object() != nullptr) {
        content_ = Object()->FindChild(contentPath_);
    }
    SceneObject* object = content_.Get();
    return object != nullptr ? &RectTransform::Of(*object) : nullptr;
}

RectTransform* ScrollRect::Viewport() const {
    if (viewport_.Get() == nullptr && !viewportPath_.empty() && Object() != nullptr) {
        viewport_ = Object()->FindChild(viewportPath_);
    }
    if (SceneObject* object = viewport_.Get()) return &RectTransform::Of(*object);
    return Object() != nullptr ? &RectTransform::Of(*Object()) : nullptr;
}

bool ScrollRect::IsActive() const {
    // OnBeginDrag, OnDrag and OnScroll use Content() unchecked after this test, so an override has
    // to keep the base condition and may only narrow it.
    return IsActiveAndEnabled() && Content() != nullptr;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = Viewport();
    RectTransform* content = Content();
    if (view == nullptr || content == nullptr) return;
    const Rect viewRect = view->GetRect();
    viewBounds_ = {viewRect.Min(), viewRect.Max()};
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-min.x, -min.y};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 local = view->InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // Content 50 high in a view of 200 has an excess of 150; with a pivot of 1 all of it goes
        // below, so the content stays at the top.
        const float excess = On(viewBounds_.Size(), axis) - (On(max, axis) - On(min, axis));
        if (excess <= 0) continue;
        const float pivot = On(content->Pivot(), axis);
        On(min, axis) -= excess * pivot;
        On(max, axis) += excess * (1 - pivot);
    }
    contentBounds_ = {min, max};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        const float min = On(contentBounds_.min, axis) + On(delta, axis);
        const float max = On(contentBounds_.max, axis) + On(delta, axis);
        const float minOffset = On(viewBounds_.min, axis) - min;
        const float maxOffset = On(viewBounds_.max, axis) - max;
        // At most one edge is corrected on each axis, the left or bottom one first. Content from
        // -600 to 200 in a view from 0 to 200, moved by -100, leaves a gap of 100 at the top and
        // gives +100.
        if (minOffset < -0.001f) {
            On(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            On(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    const Vector2 now = content->AnchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position == now) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* view = Viewport();
    const Camera* camera = EventSystem::EventCamera(*Object());
    return view != nullptr &&
           ScreenPoints::ScreenPointToLocalPointInRectangle(*view, eventData.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive()) return;
    UpdateBounds();
    if (!LocalCursor(eventData, pointerStartLocalCursor_)) return;
    contentStartPosition_ = Content()->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !IsActive()) return;
    Vector2 cursor;
    if (!LocalCursor(eventData, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so the resistance does not
    // build up on itself and moving the pointer back retraces the path.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    // The full correction puts the content on the edge, then the elastic case gives back the
    // resisted part: -100 becomes 0, then -43.1 in a view of 200.
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (On(offset, axis) != 0) {
                On(position, axis) -= RubberDelta(On(offset, axis), On(viewBounds_.Size(), axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // There is no activity test here, so a view switched off during a drag still lets go.
    if (eventData.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel's "away" moves the content down the view.
    delta.y *= -1;
    if (vertical_ && !horizontal_) {
        // A list with one axis takes the stronger wheel direction, so a sideways wheel also
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = Content()->AnchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ == MovementType::Clamped)
        position = position + CalculateOffset(position - Content()->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (content == nullptr) return;
    UpdateBounds();
    const float dt = static_cast<float>(Engine::UnscaledDeltaTime());
    const Vector2 before = content->AnchoredPosition();
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = before;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = On(velocity_, axis);
            // An axis past its edge springs back with or without inertia, and starts from the
            // speed it was coasting at.
            if (movementType_ == MovementType::Elastic && On(offset, axis) != 0) {
                On(position, axis) = SmoothDamp(On(position, axis), On(position, axis) + On(offset, axis),
                                                speed, elasticity_, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia_) {
                // The power of the frame time makes the slowdown independent of the frame rate:
                // 0.135 leaves 37% after half a second. Speeds below 1 are cut to 0, or the
                // coasting would fade on and on.
                speed *= std::pow(decelerationRate_, dt);
                if (std::fabs(speed) < 1) speed = 0;
                On(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // The bounds still describe the position before this step, so the correction is asked for
        // the whole move.
        if (movementType_ == MovementType::Clamped) position = position + CalculateOffset(position - before);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        const Vector2 moved = (content->AnchoredPosition() - prevPosition_) * (1 / dt);
        // Smooths uneven pointer moves: a frame of 0.02 takes over 20% of the new speed, one of
        // 0.1 or longer takes all of it.
        const float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (moved - velocity_) * k;
    }
    if (content->AnchoredPosition() != prevPosition_ && onValueChanged) onValueChanged(NormalizedPosition());
    prevPosition_ = content->AnchoredPosition();
}

Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = On(contentBounds_.Size(), axis) - On(viewBounds_.Size(), axis);
        const float past = On(viewBounds_.min, axis) - On(contentBounds_.min, axis);
        // UpdateBounds pads small content to the view's size, which makes hidden 0 and rules out
        // the division. With 600 hidden, 450 of it below the view gives 0.75.
        On(out, axis) = hidden <= 0 ? (past > 0 ? 1.0f : 0.0f) : past / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPositionOn(0, position.x);
    SetNormalizedPositionOn(1, position.y);
}

void ScrollRect::SetNormalizedPositionOn(int axis, float value) {
    RectTransform* content = Content();
    if (content == nullptr || !std::isfinite(value)) return;
    UpdateBounds();
    const float hidden = On(contentBounds_.Size(), axis) - On(viewBounds_.Size(), axis);
    const float wantedMin = On(viewBounds_.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    // Shifts the content by the gap between its wanted and present lower edge: 0.5 with 600 hidden
    // puts that edge 300 below the view's. Values outside 0 to 1 are not clamped.
    On(position, axis) += wantedMin - On(contentBounds_.min, axis);
    if (std::fabs(On(position, axis) - On(content->AnchoredPosition(), axis)) > 0.01f) {
        content->SetAnchoredPosition(position);
        On(velocity_, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace tez::platform
