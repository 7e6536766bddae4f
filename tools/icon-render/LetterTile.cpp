/*
 * Draws a tile in two passes: a rounded square with softened edges in a colour hashed from the
 * name, then the initial painted over it from a small bitmap font. The first pass sets every
 * pixel's alpha, and the second changes colour only.
 */
#include "tools/icon-render/LetterTile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace icon_render {

namespace {

// Capitals A to Z, 5 pixels wide and 7 high, top row first, the leftmost pixel the highest bit.
constexpr std::array<std::array<std::uint8_t, 7>, 26> kLetters{{
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},
}};

// Warm, well-told-apart tile colours.
constexpr std::array<std::array<std::uint8_t, 3>, 6> kColours{{
    {214, 98, 74},
    {74, 140, 196},
    {96, 168, 96},
    {186, 120, 200},
    {222, 160, 52},
    {60, 160, 160},
}};

}  // namespace

IconImage LetterTile(const std::string& name, int size) {
    IconImage tile(size, size);
    // 32-bit FNV-1a, relying on unsigned wraparound. Unlike std::hash, it gives a name the same
    // colour with every standard library.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    const auto& colour = kColours[hash % kColours.size()];
    const float radius = size * 0.16f, inset = size * 0.04f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance outside the rounded square, for a soft one-pixel edge.
            const float cx = std::abs(x + 0.5f - size / 2.0f),
                        cy = std::abs(y + 0.5f - size / 2.0f);
            // Half the side of the inner square whose corners are the centres of the rounding
            // circles. At size 128 it is 64 - 5.12 - 20.48 = 38.4, so the straight edges lie 58.88
            // from the middle.
            const float half = size / 2.0f - inset - radius;
            const float dx = std::max(cx - half, 0.0f), dy = std::max(cy - half, 0.0f);
            const float outside = std::sqrt(dx * dx + dy * dy) - radius;
            // Coverage falls from 1 to 0 across one pixel centred on the edge. At size 128,
            // halfway up the side, column 5 is 0.38 inside and gets alpha 0.88, while column 4 is
            // 0.62 outside and gets 0.
            const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            std::uint8_t* p = tile.At(x, y);
            // The colour is not scaled by alpha, even where the pixel is clear, so smoothing
            // between neighbours brings in no dark fringe.
            p[0] = colour[0];
            p[1] = colour[1];
            p[2] = colour[2];
            p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    // Unsigned, because std::isalpha is undefined for negative values other than EOF. An empty
    // name takes '?', which is no letter and so leaves the tile plain.
    const unsigned char initial = name.empty() ? '?' : static_cast<unsigned char>(name[0]);
    if (!std::isalpha(initial)) return tile;
    const auto& glyph = kLetters[std::toupper(initial) - 'A'];
    // Whole-pixel cells keep the strokes even: at size 128 a cell is 11, the letter 55 by 77, left
    // 36 and top 25. Below size 11 the cell is 0 and no letter appears.
    const int cell = size / 11, left = (size - 5 * cell) / 2, top = (size - 7 * cell) / 2;
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) {
            // Column 0 tests bit 0x10 and column 4 bit 0x01, so A's first row, 0x0E, fills columns
            // 1 to 3.
            if (!(glyph[row] & (0x10 >> column))) continue;
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x) {
                    // Rows are kept from the bottom up; the glyph's first row is its top.
                    std::uint8_t* p =
                        tile.At(left + column * cell + x, size - 1 - (top + row * cell + y));
                    p[0] = p[1] = p[2] = 255;
                }
        }
    return tile;
}

}  // namespace icon_render
