/*
 * Forwards a slot's message to the log in the authored colour; Log is registered as an operation
 * so that authored events can call it.
 */
#include "game/gameplay/misc/DebugLogHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/utilities/LMDebug.h"

namespace game {

void DebugLogHelper::Log(const std::string& message) {
    LMDebug::Log(message, color);
}

void DebugLogHelper::Reflect(engine::Fields& f) {
    f("color", color);
}

LUMORA_REGISTER_COMPONENT(game::DebugLogHelper);
LUMORA_REGISTER_OPERATION(game::DebugLogHelper, Log);

}  // namespace game
