// A picture of the window as drawn: RGBA rows from the bottom up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/RenderStatus.h"

namespace frontend {

struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y) from the bottom-left corner; clear black outside the picture.
    engine::Color At(int x, int y) const;
    // Reads the current framebuffer's colour (the back buffer before it is shown).
    static FrameImage ReadFramebuffer(int width, int height);
    // As a PNG file (top row first).
    engine::RenderStatus SavePng(const std::filesystem::path& path) const;
};

}  // namespace frontend
