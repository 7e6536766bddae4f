#include "game/ads/AdManager.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void AdManager::Init() {
    // No mediation SDK is wired yet.
}

void AdManager::InitInterRewardBanner() {
    // No ad units yet.
}

LUMORA_REGISTER_COMPONENT(AdManager);

}  // namespace game
