// Tweens of UI values: canvas-group and graphic alpha, graphic colour, image fill, rectangle
// size and anchored position, slider value and scroll position. Each targets the component it
// changes (Tweens::KillTweensOf(component) finds it) and ends with it.
#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

struct UITweens {
    static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
    // The graphic's own colour alpha.
    static Tween Fade(Graphic* graphic, float endAlpha, float duration);
    static Tween ToColor(Graphic* graphic, const Color& end, float duration);
    static Tween FillAmount(Image* image, float end, float duration);
    // The size delta.
    static Tween SizeDelta(RectTransform* rect, const Vector2& end, float duration);
    // The size along one axis, keeping the anchors.
    static Tween Width(RectTransform* rect, float end, float duration);
    static Tween Height(RectTransform* rect, float end, float duration);
    static Tween AnchoredPosition(RectTransform* rect, const Vector2& end, float duration);
    static Tween AnchoredPositionX(RectTransform* rect, float end, float duration);
    static Tween AnchoredPositionY(RectTransform* rect, float end, float duration);
    static Tween Value(Slider* slider, float end, float duration);
    static Tween NormalizedPosition(ScrollRect* scroll, const Vector2& end, float duration);
    static Tween VerticalNormalizedPosition(ScrollRect* scroll, float end, float duration);
    static Tween HorizontalNormalizedPosition(ScrollRect* scroll, float end, float duration);
};

}  // namespace engine
