/*
 * Draws the aiming mark as two filled circles around the middle of the screen, converting pixel
 * sizes to window points.
 */
#include "frontend/ui/Crosshair.h"

#include <imgui.h>

namespace frontend {

void DrawCrosshair(ImDrawList& list, engine::Vector2 screen, const ScreenMapping& mapping,
                   const CrosshairStyle& style) {
    const engine::Vector2 centre = mapping.ToPoints(screen * 0.5f);
    // Pixels to points: the toolkit draws in window points.
    const float scale = mapping.framebufferScale.x > 0 ? 1.0f / mapping.framebufferScale.x : 1.0f;
    auto colour = [](const engine::Color& c) {
        return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
    };
    const ImVec2 at(centre.x, centre.y);
    // The larger disc goes first and the dot covers its middle, leaving the ring visible. At a
    // framebuffer scale of 2, the default radii of 4 and 2.5 pixels become 2 and 1.25 points.
    list.AddCircleFilled(at, (style.radius + style.ring) * scale, colour(style.edge), 16);
    list.AddCircleFilled(at, style.radius * scale, colour(style.dot), 16);
}

}  // namespace frontend
