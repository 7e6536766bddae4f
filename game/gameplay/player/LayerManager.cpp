#include "game/gameplay/player/LayerManager.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void LayerManager::SetLayer(engine::GameObject*, int) {}
void LayerManager::ResetLayer(engine::GameObject*) {}

LUMORA_REGISTER_COMPONENT(LayerManager);

}  // namespace game
