/*
 * Builds tweens for common UI properties. Each function pairs a getter with a setter for one
 * property and hands them to Make, which checks the object, wraps both around its pointer and sets
 * it as the tween's target. The setters are the objects' public ones, so a step has the same
 * effects as setting the property by hand. Tweens that write the same property at the same time
 * overwrite each other.
 */
#include "engine/ui/UITweens.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// The getter and setter hold a raw pointer: a tween targeting an engine object is never run
// once that object is destroyed.
template <class T, class C, class Get, class Set>
Tween Make(C* c, T end, float duration, Get get, Set set) {
    // A null or destroyed object is logged and answered with a default Tween, so callers still get
    // a value back.
    if (!c || !c->alive()) {
        Log::Error("UITweens: nothing to tween");
        return Tween();
    }
    // T is named by the caller because it cannot be relied on to follow from `end` alone; it fixes
    // the type that getter, setter and end value share.
    return Tweens::To<T>([c, get] { return get(*c); }, [c, set](const T& v) { set(*c, v); }, end,
                         duration)
        .Target(static_cast<const Object*>(c));
}

}  // namespace

Tween UITweens::Fade(CanvasGroup* group, float end, float duration) {
    return Make<float>(
        group, end, duration, [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

Tween UITweens::Fade(Graphic* graphic, float end, float duration) {
    return Make<float>(
        graphic, end, duration, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float v) {
            // The colour is read again on each step and only its alpha replaced, so changes made
            // to red, green and blue while the fade runs are kept.
            Color c = g.color();
            c.a = v;
            g.SetColor(c);
        });
}

// Writes all four channels, alpha included, so it competes with a Fade running on the same
// graphic.
Tween UITweens::ToColor(Graphic* graphic, const Color& end, float duration) {
    return Make<Color>(
        graphic, end, duration, [](Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& v) { g.SetColor(v); });
}

Tween UITweens::FillAmount(Image* image, float end, float duration) {
    return Make<float>(
        image, end, duration, [](Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); });
}

// Works on the raw sizeDelta, both axes at once. Width and Height go by the resulting rectangle
// instead.
Tween UITweens::SizeDelta(RectTransform* rect, const Vector2& end, float duration) {
    return Make<Vector2>(
        rect, end, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); });
}

// Reads the rectangle's actual width and sets it through the current anchors, so `end` is a full
// width: a step value of 200 asks for a rectangle 200 wide, however the anchors are placed.
Tween UITweens::Width(RectTransform* rect, float end, float duration) {
    return Make<float>(
        rect, end, duration, [](RectTransform& r) { return r.rect().width; },
        [](RectTransform& r, float v) {
            r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, v);
        });
}

Tween UITweens::Height(RectTransform* rect, float end, float duration) {
    return Make<float>(
        rect, end, duration, [](RectTransform& r) { return r.rect().height; },
        [](RectTransform& r, float v) {
            r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, v);
        });
}

Tween UITweens::AnchoredPosition(RectTransform* rect, const Vector2& end, float duration) {
    return Make<Vector2>(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

// Only x is driven; y is read afresh on each step. At (10, 40) a step value of 25 writes (25, 40),
// so a tween on y can run alongside.
Tween UITweens::AnchoredPositionX(RectTransform* rect, float end, float duration) {
    return Make<float>(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) {
            r.SetAnchoredPosition({v, r.anchoredPosition().y});
        });
}

Tween UITweens::AnchoredPositionY(RectTransform* rect, float end, float duration) {
    return Make<float>(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float v) {
            r.SetAnchoredPosition({r.anchoredPosition().x, v});
        });
}

// Goes through SetValue on every step, so whatever the slider does when its value is set happens
// throughout the tween, not just at its end.
Tween UITweens::Value(Slider* slider, float end, float duration) {
    return Make<float>(
        slider, end, duration, [](Slider& s) { return s.value(); },
        [](Slider& s, float v) { s.SetValue(v); });
}

// Drives both axes together. Use the vertical or horizontal form to leave the other axis to the
// user or to another tween.
Tween UITweens::NormalizedPosition(ScrollRect* scroll, const Vector2& end, float duration) {
    return Make<Vector2>(
        scroll, end, duration, [](ScrollRect& s) { return s.normalizedPosition(); },
        [](ScrollRect& s, const Vector2& v) { s.SetNormalizedPosition(v); });
}

Tween UITweens::VerticalNormalizedPosition(ScrollRect* scroll, float end, float duration) {
    return Make<float>(
        scroll, end, duration, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}

Tween UITweens::HorizontalNormalizedPosition(ScrollRect* scroll, float end, float duration) {
    return Make<float>(
        scroll, end, duration, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); });
}

}  // namespace engine
