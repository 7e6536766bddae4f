/*
 * Scrolls by changing the content's anchored position, judging edges in the viewport's local
 * space. UpdateBounds caches both rectangles, and CalculateOffset uses them to say how far a
 * proposed move must be corrected to leave no gap, so the cache has to be fresh before that call.
 * Drag and wheel handlers move the content directly; LateUpdate then springs it back or lets it
 * coast, and samples velocity during a drag. NotifyIfMoved comes last, because it overwrites the
 * previous position that the velocity sample needs.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::viewBounds() const {
    RectTransform* view = viewport();
    return view ? view->rect() : Rect();
}

// Converts the four corners through world space and takes their extremes, so rotated or scaled
// content is measured by the upright box around it. Without a viewport or content the result is a
// default Rect.
Rect ScrollRect::contentBounds() const {
    RectTransform* view = viewport();
    RectTransform* content = content_.get();
    if (!view || !content) return Rect();
    auto corners = content->GetWorldCorners();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& c : corners) {
        Vector3 p = view->transform()->InverseTransformPoint(c);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

void ScrollRect::UpdateBounds() {
    viewBounds_ = viewBounds();
    contentBounds_ = contentBounds();
    RectTransform* content = content_.get();
    if (!content) return;
    // Content smaller than the view counts as the view's size, grown around its pivot, so it
    // rests where the pivot puts it instead of sliding to an edge.
    Vector2 size = contentBounds_.size(), pos = contentBounds_.position();
    Vector2 excess = viewBounds_.size() - size;
    Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        // With a view 100 high, content 40 high and pivot y 1, the minimum drops by 60 and the top
        // edge stays put; with pivot 0.5 both edges move out by 30.
        if (excess[a] > 0) {
            pos[a] -= excess[a] * pivot[a];
            size[a] = viewBounds_.size()[a];
        }
    }
    contentBounds_ = Rect(pos, size);
}

// Returns the correction to add after moving by `delta`, zero on disabled axes or where the
// content still covers the view. With a view of 0..100 and content of 0..300, a delta of +20 would
// open a gap at the low edge, so the result is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min() + delta, max = contentBounds_.max() + delta;
    bool enabled[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        if (min[a] > viewBounds_.min()[a])
            offset[a] = viewBounds_.min()[a] - min[a];
        else if (max[a] < viewBounds_.max()[a])
            offset[a] = viewBounds_.max()[a] - max[a];
    }
    return offset;
}

// Turns an overshoot into a damped one with the same sign that approaches, but never reaches, the
// view's size. For an overshoot of 100 in a view of 100 it is (1 - 1/1.55) * 100, about 35.5. An
// empty view gives 0, avoiding the division.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

// Does not raise onValueChanged itself; a later NotifyIfMoved picks up the change.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view = viewBounds();
    // Reading the position refreshes the cached bounds, hence the cast away from const.
    ScrollRect* self = const_cast<ScrollRect*>(this);
    self->UpdateBounds();
    Vector2 out{0, 0};
    for (int a = 0; a < 2; ++a) {
        float hidden = contentBounds_.size()[a] - view.size()[a];
        // Content that fits has no range to divide by, so the answer is just one end or the other.
        if (hidden <= 0) {
            out[a] = view.min()[a] > contentBounds_.min()[a] ? 1.0f : 0.0f;
            continue;
        }
        // With content 300 long, a view of 100 and the content starting 50 before the view, this
        // is 50 / 200 = 0.25.
        out[a] = (view.min()[a] - contentBounds_.min()[a]) / hidden;
    }
    return out;
}

// The axes are set one after the other, so listeners may be called twice and see the first axis
// moved before the second.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's minimum 50 before
    // the view's. The value is not clamped, so one outside 0..1 goes past the edge.
    float boundsMin = viewBounds_.min()[axis] - value * hidden;
    float shift = boundsMin - contentBounds_.min()[axis];
    if (std::fabs(shift) < 0.001f) return;
    Vector2 pos = content->anchoredPosition();
    // Content and viewport may be scaled against each other: move in content-parent units.
    float scale = 1;
    if (RectTransform* parent = content->parentRectTransform()) {
        // Measures how many viewport units one unit of the content's parent spans. If that is 2, a
        // shift of 50 in the viewport needs only 25 in the anchored position.
        Vector3 a = viewport()->transform()->InverseTransformVector(
            parent->transform()->TransformVector(Vector3(1, 1, 0)));
        scale = axis == 0 ? a.x : a.y;
    }
    pos[axis] += scale != 0 ? shift / scale : shift;
    content->SetAnchoredPosition(pos);
    velocity_[axis] = 0;
    UpdateBounds();
    // Tells listeners at once and renews the snapshot, so LateUpdate does not report the same jump
    // again.
    NotifyIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    pointerStartLocal_ = {0, 0};
    // From where the pointer went down, so the content stays under the finger.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *viewport(), e.pressPosition, e.pressEventCamera(), pointerStartLocal_);
    // This and the pointer's start stay fixed for the whole drag. OnDrag works from their total
    // difference, so small errors do not add up from event to event.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), e.position,
                                                                  e.pressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The cached bounds belong to the present position, so the offset is asked for the step from
    // there, not from the drag's start.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // The offset has already put the content back on the edge; elastic movement then lets a damped
    // part out again. An overshoot of 100 in a view of 100 ends about 35.5 past the edge.
    if (movementType_ == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // The velocity is left alone, so LateUpdate can carry on with the flick.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // The wheel scrolls down the page: content moves up.
    delta.y *= -1;
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel still
    // scrolls a vertical list. The disabled axis is zeroed.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may be wheeled past the edge; LateUpdate pulls it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    // Unscaled time keeps scrolling independent of the game's time scale.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0)) && dt > 0) {
        Vector2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Chosen per axis: one can spring back while the other coasts. The spring takes over
            // the current velocity, so a flick into the edge slows down smoothly.
            if (movementType_ == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                float smooth = elasticity_;
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smooth,
                                                Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia_) {
                // Raising the rate to the power of dt makes coasting independent of frame rate: at
                // 0.135, a speed of 1000 is 135 after one second however many frames that took.
                // Speeds below 1 are cut to 0 so the movement ends.
                velocity_[a] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            offset = CalculateOffset(position - content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // prevPosition_ still holds the last snapshot here. Blending evens out jerky pointer
        // movement: a frame of 0.02 s counts for 20%, and one of 0.1 s or longer replaces the old
        // velocity.
        Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = glm::mix(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    Vector2 pos = content->anchoredPosition();
    // A resized viewport or content counts as a change too, even if the anchored position is the
    // same.
    if (havePrev_ && viewBounds_ == prevViewBounds_ && contentBounds_ == prevContentBounds_ &&
        pos == prevPosition_)
        return;
    bool first = !havePrev_;
    prevPosition_ = pos;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    havePrev_ = true;
    // The first snapshot after enabling is silent. The snapshot is stored before the call, so a
    // listener that scrolls again is compared with the new state.
    if (!first) onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::OnEnable() {
    havePrev_ = false;
    NotifyIfMoved();
}

void ScrollRect::OnDisable() {
    // Clears the movement state, so enabling the component again neither resumes a drag nor
    // coasts.
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::Reflect(Fields& f) {
    f("content", content_)("viewport", viewport_)("horizontal", horizontal_)("vertical", vertical_)(
        "movementType", movementType_)("elasticity", elasticity_)("inertia", inertia_)(
        "decelerationRate", decelerationRate_)("scrollSensitivity", scrollSensitivity_)(
        "onValueChanged", onValueChanged_);
}

LUMORA_REGISTER_COMPONENT(engine::ScrollRect);

}  // namespace engine
