/*
 * Keeps an element's own colour apart from a tint that fades change, and multiplies the two when
 * drawn. CrossFadeColor starts a fade and hands the element to the UISystem; AdvanceFade then
 * moves the tint step by step until it returns false.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color to = tint_;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    // Written as a negation so NaN lands here too. Ending the fade at once also keeps AdvanceFade
    // from dividing by a zero duration.
    if (!(duration > 0)) {
        tint_ = to;
        fade_.active = false;
        return;
    }
    // Starts from the tint as it stands, so a fade begun halfway through another continues without
    // a jump.
    fade_ = Fade{tint_, to, duration, 0, ignoreTimeScale, true};
    if (auto* ui = UISystem::Of(gameObject()->world())) ui->AddFade(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::AdvanceFade(float dt, float unscaledDt) {
    if (!fade_.active) return false;
    fade_.elapsed += fade_.ignoreTimeScale ? unscaledDt : dt;
    float t = std::min(1.0f, fade_.elapsed / fade_.duration);
    tint_ = Color::Lerp(fade_.from, fade_.to, t);
    if (t >= 1) fade_.active = false;
    return fade_.active;
}

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

void Graphic::Reflect(Fields& f) {
    f("color", color_)("raycastTarget", raycastTarget_);
}

}  // namespace engine
