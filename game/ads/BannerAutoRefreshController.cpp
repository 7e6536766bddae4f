#include "game/ads/BannerAutoRefreshController.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/LMGameSetting.h"
#include "game/ads/AdManager.h"
#include "game/utilities/LMInput.h"
#include "services/ads/AdMediation.h"
#include "services/core/ServiceHub.h"

namespace game {

void BannerAutoRefreshController::Awake() {
    // Being made counts as a touch: the first check stops the refresh.
    _lastTimeInteract = engine::Time::time();
}

void BannerAutoRefreshController::Update() {
    if (LMInput::IsMouseDown() || LMInput::IsMouseHeld()) _lastTimeInteract = engine::Time::time();
    _checkCooldown -= engine::Time::deltaTime();
    if (_checkCooldown > 0) return;
    _checkCooldown = CheckInterval;
    Check();
}

void BannerAutoRefreshController::Check() {
    // Nothing to decide before the banner exists (it is made refreshing) or with ads off: a
    // decision told to no banner would leave the one made later refreshing under a finger.
    if (!GameManager::EnableAds() || !AdManager::HasInstance() ||
        !AdManager::Instance()->IsBannerAdReady())
        return;
    const GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!gm || !gm->gameSetting || !hub) return;
    const bool idle = engine::Time::time() - _lastTimeInteract >= IdleSeconds;
    if (_isAutoRefresh == idle) return;
    _isAutoRefresh = idle;
    const std::string& bannerId = gm->gameSetting->bannerId;
    if (idle)
        hub->ads().StartBannerAutoRefresh(bannerId);
    else if (canStopAutoRefresh)
        hub->ads().StopBannerAutoRefresh(bannerId);
}

LUMORA_REGISTER_COMPONENT(BannerAutoRefreshController);

}  // namespace game
