/*
 * Exposes the pet kind to reflection under the key "PetType" and registers the component.
 */
#include "game/gameplay/interact/pet/PetTypeWrapper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PetTypeWrapper::Reflect(engine::Fields& f) {
    f("PetType", petType);
}

LUMORA_REGISTER_COMPONENT(game::PetTypeWrapper);

}  // namespace game
