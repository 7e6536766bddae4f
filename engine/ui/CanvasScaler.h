// Chooses a canvas's scale factor from the screen size, so a layout authored at a reference
// resolution fits other screens.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
    // 0 matches the width, 1 the height, between them a blend (on a log scale).
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = m; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // The scale factor on a screen of `screenSize` pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;

    void Reflect(Fields& f) override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
