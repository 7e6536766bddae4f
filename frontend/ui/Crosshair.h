// The aiming mark at the middle of the screen: a small light dot in a thin dark ring, so it
// reads on bright walls and in dark corners alike. The front-end draws it over the scene and
// under the UI while a camera shows the scene on the screen.
#pragma once

#include "engine/base/Math.h"
#include "frontend/ui/UiPainter.h"

struct ImDrawList;

namespace frontend {

struct CrosshairStyle {
    float radius = 2.5f;  // of the dot, in pixels
    float ring = 1.5f;    // the dark ring's width around it, in pixels
    engine::Color dot{1, 1, 1, 0.9f};
    engine::Color edge{0, 0, 0, 0.5f};
};

// `screen` is the drawn screen's size in pixels; the mark sits at its middle.
void DrawCrosshair(ImDrawList& list, engine::Vector2 screen, const ScreenMapping& mapping,
                   const CrosshairStyle& style = {});

}  // namespace frontend
