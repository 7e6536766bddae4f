/*
 * Exposes the icon's looker field by name and registers the component type.
 */
#include "game/gameplay/interact/interact_items/plant/PlantingIndicator.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PlantingIndicator::Reflect(engine::Fields& f) {
    f("looker", looker);
}

LUMORA_REGISTER_COMPONENT(PlantingIndicator);

}  // namespace game
