/*
 * Derives a canvas's scale factor from the screen size, either as a fixed number or from the
 * ratios of screen to reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_ > 0 ? scaleFactor_ : 1;
    // A zero-sized screen or reference would give a zero or infinite scale.
    if (!(screen.x > 0 && screen.y > 0 && referenceResolution_.x > 0 && referenceResolution_.y > 0))
        return 1;
    float wr = screen.x / referenceResolution_.x;
    float hr = screen.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float m = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
            // Blending logarithms makes doubling and halving cancel: ratios 2 and 0.5 at m = 0.5
            // give a scale of 1, where a plain average would give 1.25.
            float logScale = std::log2(wr) + (std::log2(hr) - std::log2(wr)) * m;
            return std::exp2(logScale);
        }
        // The smaller ratio keeps the whole reference area on screen. For 1600x600 against 800x600
        // the ratios are 2 and 1: Expand picks 1 for a 1600x600 canvas, Shrink picks 2 for
        // 800x300.
        case ScreenMatchMode::Expand:
            return std::min(wr, hr);
        case ScreenMatchMode::Shrink:
            return std::max(wr, hr);
    }
    return 1;
}

void CanvasScaler::Reflect(Fields& f) {
    f("uiScaleMode", uiScaleMode_)("scaleFactor", scaleFactor_)(
        "referenceResolution", referenceResolution_)("screenMatchMode", screenMatchMode_)(
        "matchWidthOrHeight", matchWidthOrHeight_)("referencePixelsPerUnit",
                                                   referencePixelsPerUnit_);
}

LUMORA_REGISTER_COMPONENT(engine::CanvasScaler);

}  // namespace engine
