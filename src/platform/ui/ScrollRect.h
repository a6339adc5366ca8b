// A scroll view: dragging or the wheel moves its content inside its viewport (its own rectangle
// when it has none), on the axes that are on. Movement is unrestricted, clamped to the content's
// edges, or elastic (the content can be pulled past an edge, with growing resistance, and springs
// back after the release). Once released it coasts with inertia and slows down each frame (late
// pass, unscaled time). The activity test and the drag and scroll handlers are virtual, so a scroll
// view of the game can add its own rules around them. Main thread only.
#pragma once

#include <string>

#include <functional>

#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Templates give the content and viewport as paths of child names below this object
    // ("Viewport/Content").
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("content", &ScrollRect::contentPath_)
            .Field("viewport", &ScrollRect::viewportPath_)
            .Field("horizontal", &ScrollRect::horizontal_)
            .Field("vertical", &ScrollRect::vertical_)
            .Field("movementType", &ScrollRect::movementType_)
            .Field("elasticity", &ScrollRect::elasticity_)
            .Field("inertia", &ScrollRect::inertia_)
            .Field("decelerationRate", &ScrollRect::decelerationRate_)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity_);
    }

    RectTransform* Content() const;
    void SetContent(RectTransform* content) { content_ = content != nullptr ? content->Object() : nullptr; }
    // The viewport, else the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) {
        viewport_ = viewport != nullptr ? viewport->Object() : nullptr;
    }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    // Seconds the elastic spring takes to bring the content back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The share of the speed left after one second of coasting.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Pixels per wheel step.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float pixels) { scrollSensitivity_ = pixels; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool Dragging() const { return dragging_; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge; content no larger than the
    // viewport reads 0 or 1. Setting moves the content and stops its movement on that axis.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(0, value); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(1, value); }

    // Called with the normalised position whenever the content moves.
    std::function<void(Vector2)> onValueChanged;

    // Active and enabled, with content.
    virtual bool IsActive() const;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;

  private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    void UpdateBounds();
    // How far the content must move so that it covers the viewport after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOn(int axis, float value);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

    // Resolved from the template's child paths on first use.
    mutable ObjectRef content_;
    mutable ObjectRef viewport_;
    std::string contentPath_;
    std::string viewportPath_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Bounds viewBounds_;
    Bounds contentBounds_;
};

}  // namespace tez::platform
