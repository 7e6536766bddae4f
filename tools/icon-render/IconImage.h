// An icon's pixels: RGBA, 8 bits a channel, rows from the bottom up (as drawn).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace icon_render {

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    IconImage() = default;
    IconImage(int w, int h) : width(w), height(h), rgba(std::size_t(w) * std::size_t(h) * 4, 0) {}
    std::uint8_t* At(int x, int y) { return &rgba[(std::size_t(y) * std::size_t(width) + x) * 4]; }
};

// `factor` times smaller, each pixel the mean of its block weighted by alpha, so the see-through
// background does not darken the edges.
IconImage Shrink(const IconImage& big, int factor);

// Written as a PNG (top row first); the reason when it cannot be.
std::string WritePng(const IconImage& image, const std::filesystem::path& file);

}  // namespace icon_render
