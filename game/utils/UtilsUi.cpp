/*
 * Drives UI elements: counting texts, image fills and widths, scrolling to an item, fading groups
 * and moving rectangle edges, with a scale query and a pointer hit test beside them. The animated
 * helpers build an engine tween targeted at and linked to its element. Their callbacks hold an
 * engine Ref and test it before use, because the element may be gone while the tween still runs.
 * The text counters share CountInText, which turns tween progress into a number and hands it to a
 * formatter.
 */
#include "game/utils/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Platform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/utilities/LMInput.h"

namespace game {

// UI ------------------------------------------------------------------------------------------
namespace {

// A whole number in a number format: "N<k>" with digit groups, "D<k>" padded, "F<k>" fixed.
std::string FormatNumber(std::int64_t value, std::string_view spec) {
    if (spec.empty()) return std::to_string(value);
    // Stays -1 when there is no usable number after the letter, so "F" and "Fx" both get the
    // default of 2 decimals.
    int precision = -1;
    if (spec.size() > 1) {
        auto [end, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
        if (ec != std::errc() || end != spec.data() + spec.size()) precision = -1;
    }
    switch (spec[0]) {
        case 'N':
        case 'n': {
            const int decimals = precision < 0 ? 2 : precision;
            return Utils::ToFormatString(value) +
                   (decimals > 0 ? "." + std::string(static_cast<std::size_t>(decimals), '0') : "");
        }
        case 'F':
        case 'f': {
            // The value is whole, so the decimals are just zeros: 1234 with "F1" gives "1234.0".
            const int decimals = precision < 0 ? 2 : precision;
            return std::to_string(value) +
                   (decimals > 0 ? "." + std::string(static_cast<std::size_t>(decimals), '0') : "");
        }
        case 'D':
        case 'd': {
            // Padding is applied to the magnitude so that the zeros follow the sign: -5 with "D3"
            // gives "-005".
            const std::string digits =
                Utils::ToCountFormat(value < 0 ? -value : value, std::max(precision, 0));
            return value < 0 ? "-" + digits : digits;
        }
        default:
            return std::to_string(value);
    }
}

// A composite format with "{0}" or "{0:<number format>}" holes, or a bare number format.
std::string FormatWhole(std::int64_t value, std::string_view format) {
    // Without a brace the whole text is one number format, so "N0" formats the value while "{0:N0}
    // left" puts it into a sentence.
    if (format.find('{') == std::string_view::npos) return FormatNumber(value, format);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // An opening brace that is never closed is copied as ordinary text.
        const std::size_t close = format[i] == '{' ? format.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out.push_back(format[i]);
            continue;
        }
        const std::string_view hole = format.substr(i + 1, close - i - 1);
        const std::size_t colon = hole.find(':');
        // The part before the colon is not looked at, so each hole receives the same value: 7 in
        // "{0} of {0:D3}" gives "7 of 007".
        out += FormatNumber(value, colon == std::string_view::npos ? "" : hole.substr(colon + 1));
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

engine::Tween CountInText(engine::Text* text, double start, double end, float duration,
                          std::function<std::string(double)> show) {
    // New tweens from here on count real time, as the counters always have.
    engine::Tweens::SetDefaultUnscaled(true);
    // A missing text gives an empty tween, but the default set above has changed by then and stays
    // changed.
    if (!text) return {};
    engine::Ref<engine::Text> label = text;
    // The tween runs 0..1 and the number is worked out in double, so large sums count exactly.
    return engine::Tweens::FromTo<float>(
               [label, show, start, end](const float& t) {
                   // From 100 to 300, progress 0.25 shows 100 + 200 * 0.25 = 150. The last step
                   // shows `end` itself, since a computed value could land just under it and lose
                   // a whole unit when truncated.
                   if (label) label->SetText(show(t >= 1.0f ? end : start + (end - start) * t));
               },
               0.0f, 1.0f, duration)
        .Target(text)
        .LinkTo(text);
}

}  // namespace

engine::Tween Utils::ChangeText(engine::Text* text, int start, int end, float duration,
                                std::string_view format) {
    return ChangeText(text, static_cast<std::int64_t>(start), static_cast<std::int64_t>(end),
                      duration, format);
}

engine::Tween Utils::ChangeText(engine::Text* text, std::int64_t start, std::int64_t end,
                                float duration, std::string_view format) {
    // The format is copied because the tween calls the formatter after this method has returned,
    // when the caller's view may no longer be valid.
    std::string fmt(format);
    // Both ends pass through double, which holds whole numbers exactly up to 2^53.
    return CountInText(text, static_cast<double>(start), static_cast<double>(end), duration,
                       [fmt](double value) {
                           // Truncating means a number appears only once it is reached: halfway
                           // from 0 to 5 the value is 2.5 and the text shows 2.
                           return FormatWhole(static_cast<std::int64_t>(std::trunc(value)), fmt);
                       });
}

engine::Tween Utils::ChangeText(engine::Text* text, float start, float end, float duration,
                                std::string_view format) {
    std::string fmt(format);
    return CountInText(text, start, end, duration, [fmt](double value) {
        return ToFormatString(static_cast<float>(value), fmt);
    });
}

engine::Tween Utils::ChangeImageFill(engine::Image* image, float start, float end, float duration) {
    if (!image) return {};
    engine::Ref<engine::Image> target = image;
    return engine::Tweens::FromTo<float>(
               [target](const float& value) {
                   if (target) target->SetFillAmount(value);
               },
               start, end, duration)
        .Target(image)
        .LinkTo(image);
}

engine::Tween Utils::ChangeImageWidth(engine::RectTransform* rect, float end, float duration) {
    if (!rect) return {};
    engine::Ref<engine::RectTransform> target = rect;
    return engine::Tweens::To<float>([target] { return target ? target->sizeDelta().x : 0.0f; },
                                     [target](const float& width) {
                                         if (target)
                                             target->SetSizeDelta({width, target->sizeDelta().y});
                                     },
                                     end, duration)
        .Target(rect)
        .LinkTo(rect);
}

void Utils::SnapTo(engine::ScrollRect* scroller, engine::RectTransform* child, float duration,
                   float delay, std::function<void()> onComplete) {
    if (!scroller || !child || !scroller->content()) return;
    engine::RectTransform* content = scroller->content();
    // Brings pending layout up to date first; the positions read below could otherwise be from
    // before the latest change.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Transform* view = scroller->transform();
    const engine::Vector3 contentPoint =
        view->InverseTransformPoint(content->transform()->position());
    const engine::Vector3 childPoint = view->InverseTransformPoint(child->transform()->position());
    // Both points are in the scroller's local space, and their difference stays the same while the
    // content scrolls, as the child moves along with it. With the content at y 50 and the child at
    // y -250, the target y is 50 + 250 = 300.
    engine::Vector2 target(contentPoint.x - childPoint.x, contentPoint.y - childPoint.y);
    const engine::Vector2 now = content->anchoredPosition();
    // An axis that does not scroll keeps its present position.
    if (!scroller->horizontal()) target.x = now.x;
    if (!scroller->vertical()) target.y = now.y;

    if (duration > 0) {
        engine::Ref<engine::RectTransform> moved = content;
        engine::Tweens::To<engine::Vector2>(
            [moved] { return moved ? moved->anchoredPosition() : engine::Vector2(0, 0); },
            [moved](const engine::Vector2& p) {
                if (moved) moved->SetAnchoredPosition(p);
            },
            target, duration)
            .Delay(delay)
            .Target(content)
            .LinkTo(content)
            .OnCompleted([onComplete] {
                if (onComplete) onComplete();
            });
        return;
    }
    // Without a positive duration the move is immediate, and the delay is not used.
    content->SetAnchoredPosition(target);
    if (onComplete) onComplete();
}

void Utils::SnapToItemAtIndex(engine::RectTransform* content, int index, float itemHeight,
                              float paddingTop, float spacing, float viewportHeight, float time,
                              float delay, bool instant) {
    if (!content) return;
    const float contentHeight = content->rect().height;
    // Content that fits into the viewport has nowhere to scroll.
    if (contentHeight <= viewportHeight) return;
    // For item height 100, spacing 10 and top padding 20, index 2 gives 110 * 2 + 20 - 10 = 230.
    // The item itself starts at 240, so the gap above it stays in view; index 0 has no gap and
    // gives just the padding.
    float y = (itemHeight + spacing) * static_cast<float>(index) + paddingTop -
              (index > 0 ? spacing : 0.0f);
    // Stops at the end of the content, so the last items do not scroll up past the bottom of the
    // viewport.
    y = std::min(y, contentHeight - viewportHeight);
    if (instant) {
        const engine::Vector2 p = content->anchoredPosition();
        content->SetAnchoredPosition({p.x, y});
        return;
    }
    engine::Ref<engine::RectTransform> moved = content;
    engine::Tweens::To<float>([moved] { return moved ? moved->anchoredPosition().y : 0.0f; },
                              [moved](const float& value) {
                                  if (!moved) return;
                                  // Only y is animated; x is taken fresh at each step, so
                                  // horizontal movement in the meantime survives.
                                  moved->SetAnchoredPosition({moved->anchoredPosition().x, value});
                              },
                              y, time)
        .Delay(delay)
        .Target(content)
        .LinkTo(content);
}

void Utils::ToggleDisplay(engine::CanvasGroup* group, bool display, bool hard, bool anim,
                          float duration, float delay, std::function<void()> onComplete) {
    if (!group) return;
    const float alpha = display ? 1.0f : 0.0f;
    // Raycast blocking switches at once, before any delay or fade, and only for a hard toggle;
    // otherwise the group keeps its present setting.
    if (hard) group->SetBlocksRaycasts(display);
    // The duration, the delay and onComplete belong to the fade; without it the alpha is simply
    // set.
    if (!anim) {
        group->SetAlpha(alpha);
        return;
    }
    engine::Ref<engine::CanvasGroup> faded = group;
    engine::Tweens::To<float>([faded] { return faded ? faded->alpha() : 0.0f; },
                              [faded](const float& value) {
                                  if (faded) faded->SetAlpha(value);
                              },
                              alpha, duration)
        .Delay(delay)
        .Target(group)
        .LinkTo(group)
        .OnCompleted([onComplete] {
            if (onComplete) onComplete();
        });
}

// Gives reference units per screen pixel: a reference 1920 wide on a screen 960 wide has a width
// ratio of 2. Without a scaler or a usable screen size the factor is 1.
float Utils::GetCanvasScaleFactor(const engine::CanvasScaler* scaler) {
    if (!scaler) return 1.0f;
    const engine::Vector2 reference = scaler->referenceResolution();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (width <= 0 || height <= 0) return 1.0f;
    const float ratioWidth = reference.x / width;
    const float ratioHeight = reference.y / height;
    switch (scaler->screenMatchMode()) {
        case engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight: {
            // Match 0 uses the width ratio alone and 1 the height ratio alone. In between they
            // blend linearly: ratios 2 and 1 with match 0.5 give 1.5.
            const float match = std::clamp(scaler->matchWidthOrHeight(), 0.0f, 1.0f);
            return ratioWidth + (ratioHeight - ratioWidth) * match;
        }
        case engine::CanvasScaler::ScreenMatchMode::Expand:
            // The larger ratio makes the canvas at least as big as the reference on both axes.
            return std::max(ratioWidth, ratioHeight);
        case engine::CanvasScaler::ScreenMatchMode::Shrink:
            // The smaller ratio makes the canvas at most as big as the reference on both axes.
            return std::min(ratioWidth, ratioHeight);
    }
    return 1.0f;
}

// The four edge setters take an inset from the anchors, where a positive value moves the edge
// inwards. Left and bottom are stored as they are in offsetMin, right and top negated in
// offsetMax, so SetRight with 20 stores x = -20. Each setter writes the other axis back unchanged.
void Utils::SetLeft(engine::RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMin({value, rect->offsetMin().y});
}

void Utils::SetRight(engine::RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMax({-value, rect->offsetMax().y});
}

void Utils::SetTop(engine::RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMax({rect->offsetMax().x, -value});
}

void Utils::SetBottom(engine::RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMin({rect->offsetMin().x, value});
}

bool Utils::HasElementAtMousePos() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    std::vector<engine::RaycastResult> results;
    events->RaycastAll(LMInput::GetMousePosition(), results);
    const int ignored = engine::LayerMask::NameToLayer("Ignore Raycast");
    return std::any_of(results.begin(), results.end(), [ignored](const engine::RaycastResult& r) {
        // Hits on the ignored layer do not count, even when the event system reports them.
        return r.isValid() && r.layer != ignored;
    });
}

void Utils::KillTween(engine::TweenHandle& tween) {
    // A tween that is gone or already complete is left alone, so calling this again on the same
    // handle does no harm.
    if (tween.alive() && !tween.isComplete()) tween.Kill();
}

}  // namespace game
