/*
 * Turns the visible UI elements into Dear ImGui draw commands, in the order CollectUiDrawItems
 * returns them. Draw sets each element's clip and passes it to DrawItem, which picks a path by
 * dynamic type: text goes glyph by glyph through a font, while the rest becomes a local-space mesh
 * that Emit projects and writes out. Positions pass through the element's world matrix, then its
 * camera to bottom-left screen pixels, then ScreenMapping to top-left points. projected_ is
 * scratch space that Emit refills for each mesh.
 */
#include "frontend/ui/UiPainter.h"

#include <imgui.h>

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "frontend/gl/TextureCache.h"
#include "frontend/ui/FontSet.h"

namespace frontend {

namespace {

ImU32 ToImColor(const engine::Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Widens the integer to pointer size before the cast, so that the two types match in width.
ImTextureID TextureId(unsigned id) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id));
}

// The engine texture's own size wins over the cached one, because sprite rectangles and borders
// are divided by the result.
engine::Vector2 TextureSize(const engine::Texture* texture, const TextureInfo& info) {
    if (texture && texture->width > 0 && texture->height > 0)
        return {float(texture->width), float(texture->height)};
    return {float(info.width), float(info.height)};
}

}  // namespace

void UiPainter::Draw(engine::UISystem& ui, ImDrawList& list, const ScreenMapping& mapping) {
    const std::vector<UiDrawItem> items = CollectUiDrawItems(ui);
    // Counts what was collected, including items skipped below for an empty clip.
    lastItemCount_ = static_cast<int>(items.size());
    for (const UiDrawItem& item : items) {
        if (item.clip) {
            // An empty clip hides the element entirely. Leaving before the push keeps pushes and
            // pops balanced.
            if (item.clip->width <= 0 || item.clip->height <= 0) continue;
            // The y axis flips here, so the top-left corner comes from yMax. With a screen 1080
            // pixels high and 2 pixels per point, yMax 1000 becomes 40 and yMin 200 becomes 440.
            const engine::Vector2 a = mapping.ToPoints({item.clip->xMin(), item.clip->yMax()});
            const engine::Vector2 b = mapping.ToPoints({item.clip->xMax(), item.clip->yMin()});
            list.PushClipRect(ImVec2(a.x, a.y), ImVec2(b.x, b.y), true);
        }
        DrawItem(item, list, mapping);
        if (item.clip) list.PopClipRect();
    }
}

void UiPainter::DrawItem(const UiDrawItem& item, ImDrawList& list, const ScreenMapping& mapping) {
    const engine::Graphic* g = item.graphic;
    // The casts choose the path; a graphic that is neither text, image nor raw image falls through
    // to the plain rectangle at the end.
    if (auto* text = dynamic_cast<const engine::Text*>(g))
        return DrawText(item, *text, list, mapping);
    if (auto* image = dynamic_cast<const engine::Image*>(g))
        return DrawImage(item, *image, list, mapping);
    const engine::RectTransform* rt = g->rectTransform();
    if (auto* raw = dynamic_cast<const engine::RawImage*>(g)) {
        const TextureInfo tex = textures_.Get(raw->texture().get());
        const engine::Rect uv = raw->uvRect();
        UiMesh mesh;
        const engine::Rect r = rt->rect();
        mesh.AddQuad(r.min(), r.max(), {uv.x, uv.y}, {uv.x + uv.width, uv.y + uv.height});
        Emit(item, mesh, tex.id, g->drawColor(), list, mapping);
        return;
    }
    // A bare graphic is its coloured rectangle.
    UiMesh mesh;
    const engine::Rect r = rt->rect();
    mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1});
    // The white texture leaves the vertex colour unchanged when the two are multiplied.
    Emit(item, mesh, textures_.white().id, g->drawColor(), list, mapping);
}

// Gathers the image's settings into an ImageShape and leaves the triangles to BuildImageMesh.
// Without a sprite the shape keeps the white texture and is drawn in plain colour.
void UiPainter::DrawImage(const UiDrawItem& item, const engine::Image& image, ImDrawList& list,
                          const ScreenMapping& mapping) {
    ImageShape shape;
    shape.rect = image.drawRect();
    shape.type = image.type();
    shape.fillMethod = image.fillMethod();
    shape.fillAmount = image.fillAmount();
    shape.fillOrigin = image.fillOrigin();
    shape.fillClockwise = image.fillClockwise();
    shape.fillCenter = image.fillCenter();
    TextureInfo tex = textures_.white();
    if (const engine::Sprite* sprite = image.sprite().get()) {
        tex = textures_.Get(sprite->texture.get());
        const engine::Vector2 size = TextureSize(sprite->texture.get(), tex);
        engine::FloatRect sr = sprite->textureRect();
        // A sprite rectangle without area stands for the whole texture.
        if (sr.width <= 0 || sr.height <= 0) sr = {0, 0, size.x, size.y};
        // Texture pixels become fractions of the texture: a 128 by 64 rectangle at (64, 0) in a
        // 256 by 256 texture gives (0.25, 0, 0.5, 0.25).
        shape.uv = {sr.x / size.x, sr.y / size.y, sr.width / size.x, sr.height / size.y};
        const float ppu = image.pixelsPerUnit();
        // The border is needed in two units: local units for placing vertices and texture
        // fractions for sampling. At 2 pixels per unit a 20-pixel border is 10 units wide; in a
        // 200-pixel texture it spans 0.1.
        shape.border = sprite->border / ppu;
        shape.borderUv = {sprite->border.x / size.x, sprite->border.y / size.y,
                          sprite->border.z / size.x, sprite->border.w / size.y};
        shape.tileSize = {sr.width / ppu, sr.height / ppu};
    } else if (shape.type == engine::Image::Type::Sliced ||
               shape.type == engine::Image::Type::Tiled) {
        shape.type = engine::Image::Type::Simple;  // nothing to slice or repeat
    }
    Emit(item, BuildImageMesh(shape), tex.id, image.drawColor(), list, mapping);
}

// Layout works in local units; the transform and camera then decide where each glyph's top-left
// corner lands and how large it is drawn.
void UiPainter::DrawText(const UiDrawItem& item, const engine::Text& text, ImDrawList& list,
                         const ScreenMapping& mapping) {
    if (text.text().empty()) return;
    const engine::TextLayoutResult layout = text.Layout();
    if (layout.glyphs.empty()) return;
    const engine::Matrix4x4 m = text.transform()->localToWorldMatrix();
    auto toScreen = [&](engine::Vector2 local, engine::Vector2& out) {
        const engine::Vector4 w = m * engine::Vector4(local.x, local.y, 0, 1);
        return UiWorldToScreen(item.camera, {w.x, w.y, w.z}, out);
    };
    // Screen pixels per local unit, from the element's own scale and its canvas's.
    engine::Vector2 o, uy;
    // Projecting the origin and the point one unit above it measures the scale. If either is
    // behind the camera, the whole text is left out.
    if (!toScreen({0, 0}, o) || !toScreen({0, 1}, uy)) return;
    const float pixelsPerUnit = glm::length(uy - o);
    // Written as a negated comparison so that NaN is refused along with zero.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return;
    engine::Color tint = text.tintColor();
    tint.a *= engine::CanvasGroup::EffectiveAlpha(text.gameObject());
    const engine::FontMetrics& metrics = text.metrics();
    ImFont* defaultFont = fonts_.face(engine::FontStyle::Normal);
    if (!defaultFont || !defaultFont->ContainerAtlas) return;
    // One texture serves the whole loop, so the faces used by the spans must share the default
    // font's atlas.
    list.PushTextureID(defaultFont->ContainerAtlas->TexID);
    for (const engine::TextGlyph& glyph : layout.glyphs) {
        const char32_t c = glyph.character;
        // Whitespace has nothing to draw, and a character above 0xFFFF would be cut to another one
        // by a 16-bit ImWchar: 0x1F600 would turn into 0xF600.
        if (c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c > 0xFFFF) continue;
        const engine::TextSpan& span = layout.spans[static_cast<size_t>(glyph.span)];
        const engine::TextStyle& style = span.style;
        ImFont* font = fonts_.face(style.fontStyle);
        // Characters of a smaller size stand on the line's bottom.
        const float ownHeight = metrics.LineHeight(style.fontSize);
        engine::Vector2 top;
        // Adding the glyph's own line height to rect.y gives its top edge, the corner RenderChar
        // starts from. A glyph behind the camera is skipped alone.
        if (!toScreen({glyph.rect.x, glyph.rect.y + ownHeight}, top)) continue;
        const engine::Vector2 p = mapping.ToPoints(top);
        // Local units to pixels to points: size 24 at 1.5 pixels per unit and 2 pixels per point
        // is drawn at 18.
        const float sizePoints = style.fontSize * pixelsPerUnit / mapping.framebufferScale.y;
        const engine::Color col = style.color * tint;
        font->RenderChar(&list, sizePoints, ImVec2(p.x, p.y), ToImColor(col),
                         static_cast<ImWchar>(c));
    }
    list.PopTextureID();
}

bool UiPainter::Emit(const UiDrawItem& item, const UiMesh& mesh, unsigned textureId,
                     engine::Color color, ImDrawList& list, const ScreenMapping& mapping) {
    if (mesh.indices.empty() || color.a <= 0) return false;
    const engine::Matrix4x4 m = item.graphic->transform()->localToWorldMatrix();
    // Projection finishes before the list is touched, so a vertex behind the camera drops the
    // whole mesh without leaving a partial primitive.
    projected_.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const engine::Vector2 p = mesh.vertices[i].position;
        const engine::Vector4 w = m * engine::Vector4(p.x, p.y, 0, 1);
        engine::Vector2 s;
        if (!UiWorldToScreen(item.camera, {w.x, w.y, w.z}, s)) return false;
        projected_[i] = mapping.ToPoints(s);
    }
    const ImU32 col = ToImColor(color);
    list.PushTextureID(TextureId(textureId));
    // The toolkit's indices are 16-bit; image meshes stay far below that (tiles are capped).
    if (mesh.vertices.size() >= 65535) {
        list.PopTextureID();
        return false;
    }
    // The reserved counts must equal the indices and vertices written below.
    list.PrimReserve(static_cast<int>(mesh.indices.size()), static_cast<int>(mesh.vertices.size()));
    // Read after PrimReserve, which may start a new vertex offset and reset the counter, and kept
    // in a local because PrimWriteVtx advances it. With a base of 100, mesh index 2 is written as
    // 102.
    const unsigned base = list._VtxCurrentIdx;
    for (std::uint32_t index : mesh.indices)
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + index));
    for (size_t v = 0; v < mesh.vertices.size(); ++v) {
        const engine::Vector2 uv = mesh.vertices[v].uv;
        list.PrimWriteVtx(ImVec2(projected_[v].x, projected_[v].y), ImVec2(uv.x, uv.y), col);
    }
    list.PopTextureID();
    return true;
}

}  // namespace frontend
