// A texture a camera draws into. The front-end fills its pixels when it renders a camera that
// targets it; without a front-end (headless) it stays empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rendering/RenderStatus.h"
#include "engine/rendering/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, RGB24, Depth };

class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width_, int height_, int depth_ = 24,
                  RenderTextureFormat format_ = RenderTextureFormat::ARGB32)
        : Texture("RenderTexture", width_, height_), depth(depth_), format(format_) {}

    int depth = 24;  // depth buffer bits
    RenderTextureFormat format = RenderTextureFormat::ARGB32;

    // RGBA, 8 bits a channel, rows from the bottom up (as drawn), width * height * 4 bytes.
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // For the front-end. Refused (false) when the size does not match width x height.
    bool SetPixels(std::vector<std::uint8_t> rgba);
    void ClearPixels() { pixels_.clear(); }

    // Encodes the drawn image as a PNG (top row first, with alpha) and writes it to `path`.
    // Fails, writing nothing, when nothing has been drawn into the texture (no renderer is
    // present headless) or the file cannot be written.
    RenderStatus ReadPixelsToPng(const std::string& path) const;
    // The PNG bytes, or empty when nothing has been drawn.
    std::vector<std::uint8_t> EncodePng() const;

private:
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
