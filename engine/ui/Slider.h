// A value between a minimum and a maximum, shown by a fill and a handle and set by pressing or
// dragging along the slider.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    // The fill stretches from the start to the value inside its parent; the handle sits at the
    // value inside its parent.
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); raises onValueChanged on a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 along the range.
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Slot<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    void OnEnable() override;
    void Reflect(Fields& f) override;

private:
    int axis() const;
    bool reversed() const;
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool MayDrag(const PointerEventData& e) const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vector2 dragOffset_{0, 0};
    Slot<float> onValueChanged_;
};

}  // namespace engine
