/*
 * Switches between the coloured image and the targeting object, showing one at a time, and
 * remembers the last state passed to Init.
 */
#include "game/ui/hud/interact/Crosshair.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

void Crosshair::Init(HighlightInteract highlightType, bool isTargeting) {
    _highlightType = highlightType;
    _isTargeting = isTargeting;
    if (image) {
        image->gameObject()->SetActive(!isTargeting);
        // Looked up with find, since indexing would add an entry to the authored map for an
        // unmapped highlight.
        auto colour = colorMap.find(highlightType);
        if (colour != colorMap.end()) image->SetColor(colour->second);
    }
    if (targeting) targeting->SetActive(isTargeting);
}

void Crosshair::Reflect(engine::Fields& f) {
    f("colorMap", colorMap)("image", image)("targeting", targeting);
}

LUMORA_REGISTER_COMPONENT(Crosshair);

}  // namespace game
