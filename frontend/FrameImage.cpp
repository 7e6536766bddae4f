/*
 * Copies the window's drawn pixels into memory, looks single ones up as colours and saves the
 * whole picture as a PNG through the engine's render texture.
 */
#include "frontend/FrameImage.h"

#include "engine/rendering/RenderTexture.h"
#include "frontend/gl/Gl.h"

namespace frontend {

engine::Color FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes a pixel and no gaps between rows: with width 4, pixel (1, 2) starts at byte (2 *
    // 4 + 1) * 4 = 36.
    const std::uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

FrameImage FrameImage::ReadFramebuffer(int width, int height) {
    FrameImage image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Rows must arrive without padding, since At computes offsets from the width alone.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // The window's own alpha says nothing; the picture is opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

engine::RenderStatus FrameImage::SavePng(const std::filesystem::path& path) const {
    // Reading a framebuffer of zero size ends here too, because ReadFramebuffer then returns an
    // empty picture.
    if (empty()) return engine::RenderStatus::Error("no frame was drawn to save");
    // The engine's render texture already knows how to write its pixels as a PNG.
    engine::RenderTexture texture(width, height);
    if (!texture.SetPixels(rgba))
        return engine::RenderStatus::Error("the picture has the wrong size");
    return texture.ReadPixelsToPng(path.string());
}

}  // namespace frontend
