// Draws the world's canvases through Dear ImGui's draw lists: images (whole, sliced, tiled,
// filled), raw images, plain graphics and text, each in its canvas group's alpha and clipped by
// the masks above it.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "frontend/ui/ImageGeometry.h"
#include "frontend/ui/UiDrawList.h"

struct ImDrawList;

namespace engine {
class Image;
class RawImage;
class Text;
class UISystem;
}  // namespace engine

namespace frontend {

class FontSet;
class TextureCache;

// Engine screen pixels (origin bottom-left) to the toolkit's window points (origin top-left).
struct ScreenMapping {
    float screenHeight = 1;                  // pixels
    engine::Vector2 framebufferScale{1, 1};  // pixels per point
    engine::Vector2 ToPoints(engine::Vector2 screen) const {
        return {screen.x / framebufferScale.x, (screenHeight - screen.y) / framebufferScale.y};
    }
};

class UiPainter {
public:
    UiPainter(TextureCache& textures, const FontSet& fonts) : textures_(textures), fonts_(fonts) {}

    void Draw(engine::UISystem& ui, ImDrawList& list, const ScreenMapping& mapping);
    int lastItemCount() const { return lastItemCount_; }

private:
    void DrawItem(const UiDrawItem& item, ImDrawList& list, const ScreenMapping& mapping);
    void DrawImage(const UiDrawItem& item, const engine::Image& image, ImDrawList& list,
                   const ScreenMapping& mapping);
    void DrawText(const UiDrawItem& item, const engine::Text& text, ImDrawList& list,
                  const ScreenMapping& mapping);
    // Local-space triangles of an element onto the list; false when a corner is behind the
    // camera.
    bool Emit(const UiDrawItem& item, const UiMesh& mesh, unsigned textureId, engine::Color color,
              ImDrawList& list, const ScreenMapping& mapping);

    TextureCache& textures_;
    const FontSet& fonts_;
    std::vector<engine::Vector2> projected_;
    int lastItemCount_ = 0;
};

}  // namespace frontend
