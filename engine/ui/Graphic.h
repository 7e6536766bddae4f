// Base of everything a canvas draws: a coloured rectangle that pointer raycasts may hit.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Off: pointers pass through to whatever lies below.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this element; none when it is not under a canvas. (A
    // disabled canvas hides everything below it.)
    Canvas* canvas() const;

    // The tint that selectable transitions and fades lay over `color` (white when untouched).
    Color tintColor() const { return tint_; }
    // Fades the tint to `target` (its colour channels, its alpha or both) over `duration`.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isFading() const { return fade_.active; }
    // Advances a running fade; false once it has ended.
    bool AdvanceFade(float dt, float unscaledDt);

    // What the front-end draws: colour times tint, alpha times the canvas groups above.
    Color drawColor() const;

    void Reflect(Fields& f) override;

private:
    struct Fade {
        Color from, to;
        float duration = 0, elapsed = 0;
        bool ignoreTimeScale = true;
        bool active = false;
    };

    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    Color tint_{1, 1, 1, 1};
    Fade fade_;
};

}  // namespace engine
