// A texture as rendering state: a named image of a size. The pixels of authored textures stay
// with the front-end; render textures can hold what the front-end drew into them.
#pragma once

#include <memory>
#include <string>

#include "engine/base/EnumNames.h"

namespace engine {

struct TextureRecipe;

enum class TextureWrapMode { Repeat, Clamp, Mirror };
LUMORA_ENUM(TextureWrapMode, Repeat, Clamp, Mirror)
enum class FilterMode { Point, Bilinear, Trilinear };
LUMORA_ENUM(FilterMode, Point, Bilinear, Trilinear)

class Texture {
public:
    Texture() = default;
    Texture(std::string name_, int width_, int height_)
        : name(std::move(name_)), width(width_), height(height_) {}
    virtual ~Texture() = default;

    std::string name;  // the image the front-end loads (a path under assets/ or a built-in)
    int width = 0;
    int height = 0;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
    // Set for a generated texture: the front-end makes its pixels when it first draws it, so a
    // headless run never pays for them.
    std::shared_ptr<const TextureRecipe> recipe;
};

}  // namespace engine
