// Draws one item's model, made from its template in the current world, from a three-quarter view
// on a see-through background, framed so the whole item fills the icon.
#pragma once

#include <string>

#include "tools/icon-render/IconImage.h"
#include "tools/icon-render/IconManifest.h"

namespace icon_render {

struct ModelIconResult {
    IconImage image;
    std::string error;  // empty when drawn
};

// The world must have a renderer (a window front-end) attached.
ModelIconResult DrawModelIcon(const ModelEntry& model, int size, int supersample);

}  // namespace icon_render
