// The stand-in icon of an item with no model to draw: a rounded tile of a colour picked from its
// name, with its initial in white.
#pragma once

#include <string>

#include "tools/icon-render/IconImage.h"

namespace icon_render {

IconImage LetterTile(const std::string& name, int size);

}  // namespace icon_render
