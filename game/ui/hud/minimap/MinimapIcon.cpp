/*
 * Exposes the icon's rectangle as a field; MinimapController does the moving and turning.
 */
#include "game/ui/hud/minimap/MinimapIcon.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {

void MinimapIcon::Reflect(engine::Fields& f) {
    f("RectTrans", RectTrans);
}

LUMORA_REGISTER_COMPONENT(game::MinimapIcon);

}  // namespace game
