/*
 * Passes each chew on to its slot, handing over a function rather than a point, so a listener can
 * ask for the position when it needs it.
 */
#include "game/gameplay/misc/EatingEventHandler.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void EatingEventHandler::HandleChew(std::function<engine::Vector3()> getPosition) {
    onChew.Invoke(std::move(getPosition));
}

void EatingEventHandler::Reflect(engine::Fields& f) {
    f("onChew", onChew);
}

LUMORA_REGISTER_COMPONENT(game::EatingEventHandler);
LUMORA_REGISTER_OPERATION(game::EatingEventHandler, HandleChew);

}  // namespace game
