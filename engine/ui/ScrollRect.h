// A viewport over larger content that the pointer drags and the wheel scrolls, with elastic or
// clamped edges and inertia after a flick. Positions run from 0 (left / bottom) to 1 (right /
// top) over the part of the content that does not fit.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    // The visible area; the scroll view's own rectangle when unset.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    // Seconds the content takes to spring back inside the edges.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // The share of the velocity left after one second of coasting.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

    // Canvas units per second of the content.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void SetNormalizedPosition(float value, int axis);
    // Raised with the normalized position whenever the content moved.
    Slot<Vector2>& onValueChanged() { return onValueChanged_; }

    // Stops a drag or flick where it is.
    void StopMovement() { velocity_ = {0, 0}; }
    // The content's bounds and the viewport's, in the viewport's space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(Fields& f) override;

    // Moves the content to an anchored position, keeping only the enabled axes.
    void SetContentAnchoredPosition(Vector2 position);

private:
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Slot<Vector2> onValueChanged_;

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
    Rect prevContentBounds_, prevViewBounds_;
    Rect contentBounds_, viewBounds_;
    bool havePrev_ = false;
};

}  // namespace engine
