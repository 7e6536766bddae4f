/*
 * Registers the wheel slot component; its Claim is inline in the header.
 */
#include "game/ui/popups/lucky_wheel/WheelItem.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(game::WheelItem);

}  // namespace game
