#include "game/AnalyticManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/utils/Utils.h"

namespace game {

void AnalyticManager::Init(std::function<void()> /*onCloudInitialized*/) {
    // No analytics package is wired yet.
}

void AnalyticManager::LogEarnCurrency(Currency, double, const std::string&) {}

void AnalyticManager::LogSpendCurrency(Currency, double, const std::string&) {}

void AnalyticManager::TrackTutFunnel(const std::string& id) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // The once-only record belongs to the save; the report itself comes with the package.
    Utils::TryAdd(gm->data.user.trackedTutFunnelIds, id);
}

LUMORA_REGISTER_COMPONENT(AnalyticManager);

}  // namespace game
