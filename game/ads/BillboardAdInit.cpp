/*
 * Registers the component; both of its methods have empty bodies.
 */
#include "game/ads/BillboardAdInit.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void BillboardAdInit::Init() {}

void BillboardAdInit::SetCamera() {}

LUMORA_REGISTER_COMPONENT(BillboardAdInit);

}  // namespace game
