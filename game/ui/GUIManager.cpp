#include "game/ui/GUIManager.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void GUIManager::Init() {
    // No camera, pointer or loading screen to bind yet.
}

LUMORA_REGISTER_COMPONENT(GUIManager);

}  // namespace game
