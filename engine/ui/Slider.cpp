/*
 * Maps a value in a range to the anchors of a fill and a handle, and maps pointer positions back
 * to a value. Value changes pass through Set, which clamps, stores, redraws and then notifies, in
 * that order. A drag is turned into a 0..1 fraction of the parent rectangle, flipped for reversed
 * directions, and sent down the same path. UpdateVisuals applies the same flip the other way, so
 * the handle follows the pointer.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Slider::axis() const {
    // The result indexes Vector2 components: 0 is x, 1 is y.
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    // Set returns early when the value still fits, yet its place along the range has moved, so the
    // redraw is needed as well. With value 5 in 0..10, raising the maximum to 20 keeps the value
    // and moves the handle from 0.5 to 0.25.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in either order, and std::clamp requires lo <= hi. NaN would pass
    // through the clamp unchanged, so it becomes the lower limit first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // A range without length has no meaningful fraction, so it shows as the start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    // The comparison uses the clamped value, so with whole numbers a drag from 3.1 to 3.4 stays at
    // 3 and raises nothing. Listeners run last and see the new value and visuals.
    if (nv == value_) return;
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(nv);
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A filled image shows the amount itself and keeps full anchors. Otherwise the anchors cut
        // the fill: at n = 0.25 it spans 0..0.25, or 0.75..1 when reversed.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reversed()) {
            amin[a] = 1 - n;
        } else {
            amax[a] = n;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Equal anchors pin the handle to one point on the slider's axis, while the other axis
        // still spans the parent.
        amin[a] = amax[a] = reversed() ? 1 - n : n;
        handle->SetAnchors(amin, amax);
    }
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // Anchors are fractions of the parent, so the pointer is measured in the parent too. The
    // handle's parent takes precedence over the fill's.
    RectTransform* ref = handleRect_ ? handleRect_->parentRectTransform()
                                     : (fillRect_ ? fillRect_->parentRectTransform() : nullptr);
    if (!ref) return;
    int a = axis();
    Rect r = ref->rect();
    if (r.size()[a] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ref, e.position,
                                                                  e.pressEventCamera(), local))
        return;
    local -= r.position();
    // For example, 50 units along a parent 200 long, with no offset, gives t = 0.25, or 0.75 once
    // reversed.
    float t = Mathf::Clamp01((local - dragOffset_)[a] / r.size()[a]);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    // Reset on each accepted press, so an earlier handle grab does not shift a press beside the
    // handle, which sets the value at once.
    dragOffset_ = {0, 0};
    RectTransform* handle = handleRect_.get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position,
                                                                     e.enterEventCamera())) {
        // Grabbing the handle moves it from where it was grabbed, without a jump.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position,
                                                                     e.pressEventCamera(), local))
            dragOffset_ = local;
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked again for each event, so a slider made non-interactable during a drag stops
    // following the pointer.
    if (MayDrag(e)) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Reflect binds the fields directly, bypassing the setters, so the value is brought into range
    // here, without notifying. The redraw must follow because Set skips it when nothing changed.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f("fillRect", fillRect_)("handleRect", handleRect_)("direction", direction_)(
        "minValue", minValue_)("maxValue", maxValue_)("wholeNumbers", wholeNumbers_)(
        "value", value_)("onValueChanged", onValueChanged_);
}

LUMORA_REGISTER_COMPONENT(engine::Slider);
LUMORA_REGISTER_OPERATION(engine::Slider, SetValue);

}  // namespace engine
