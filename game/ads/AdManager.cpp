#include "game/ads/AdManager.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/BreakAdsController.h"

namespace game {

void AdManager::Init() {
    // No mediation SDK is wired yet.
}

void AdManager::InitInterRewardBanner() {
    // No ad units yet.
}

void AdManager::Reflect(engine::Fields& f) {
    f("breakAdsController", _breakAdsController);
}

LUMORA_REGISTER_COMPONENT(AdManager);

}  // namespace game
