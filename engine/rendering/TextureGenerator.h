// Textures made from a few numbers instead of an image file: wood, tiles, wallpaper, cloth,
// grass, water and plaster. Generation is a pure function of the recipe (the same seed gives the
// same pixels) and every pattern wraps, so the result tiles without a seam.
//
//   {"pattern": "WoodPlanks", "size": 512, "colors": [[1, 1, 1], [0.8, 0.76, 0.72]],
//    "seed": 3, "count": 8, "line": 0.05, "contrast": 1}
//
// `colors` run from the pattern's light tone to its dark one; where the pattern draws lines
// (plank seams, grout, a wallpaper pinstripe) and three or more colours are given, the lines take
// the last. The shipped textures are near-white greys that the material's colour tints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"

namespace engine {

class Fields;

enum class TexturePattern { Plaster, WoodPlanks, WoodGrain, Tiles, Stripes, Fabric, Grass, Water };
LUMORA_ENUM(TexturePattern, Plaster, WoodPlanks, WoodGrain, Tiles, Stripes, Fabric, Grass, Water)

struct TextureRecipe {
    TexturePattern pattern = TexturePattern::Plaster;
    int size = 256;             // pixels on a side: a power of two from 8 to 2048
    std::vector<Color> colors;  // none: white to a light grey
    int seed = 1;
    // Repeats across the texture: boards, tiles, stripe pairs, threads, grain rings, or cells of
    // the noise for plaster, grass and water. Empty: the pattern's own.
    std::optional<int> count;
    // Seams, grout or pinstripe as a share of one board, tile or stripe. Empty: the pattern's own.
    std::optional<float> line;
    float contrast = 1;  // scales the pattern's variation (0: flat)

    void Reflect(Fields& f);
};

// Rows from the bottom up (v = 0 first), RGBA.
struct TexturePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// What is wrong with a recipe, empty when nothing is.
std::string CheckRecipe(const TextureRecipe& recipe);

// The recipe's pixels. A recipe CheckRecipe refuses gives a small plain white texture and sets
// `error`.
TexturePixels GenerateTexture(const TextureRecipe& recipe, std::string* error = nullptr);

}  // namespace engine
