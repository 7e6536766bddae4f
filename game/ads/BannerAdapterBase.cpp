/*
 * Gives the banner adapters their view of the ad manager: the height to leave free, whether the
 * banner is up, and a subscription to its events. With no manager the height is 0, the banner
 * counts as not shown, and subscribing or unsubscribing does nothing.
 */
#include "game/ads/BannerAdapterBase.h"

#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ui/GUIManager.h"
#include "game/utilities/LMDebug.h"
#include "game/utils/Utils.h"

namespace game::detail {

namespace {

AdManager* ExistingAds() {
    return AdManager::HasInstance() ? AdManager::Instance() : nullptr;
}

}  // namespace

float BannerHeightInCanvasUnits() {
    const AdManager* ads = ExistingAds();
    if (!ads || !GameManager::EnableAds()) return 0;
    const GUIManager* gui = GUIManager::HasInstance() ? GUIManager::Instance() : nullptr;
    const float scale = Utils::GetCanvasScaleFactor(gui ? gui->rootCanvasScaler.get() : nullptr);
    // The factor turns the manager's height into canvas units: 100 at a factor of 0.5 gives 50.
    const float height = ads->GetBannerHeight() * scale;
    LMDebug::Log("Banner height: " + std::to_string(height));
    return height;
}

bool BannerShown() {
    const AdManager* ads = ExistingAds();
    return ads && GameManager::EnableAds() && ads->IsBannerEnable();
}

bool BannerAdsOn() {
    return GameManager::EnableAds();
}

void ListenToBanner(const engine::Object* key, std::function<void()> shown,
                    std::function<void()> hidden, std::function<void()> loaded) {
    AdManager* ads = ExistingAds();
    if (!ads) return;
    // One key serves all three events, so StopListeningToBanner can remove them with the same
    // object.
    ads->onShowBanner.Add(key, std::move(shown));
    ads->onHideBanner.Add(key, std::move(hidden));
    ads->onBannerLoaded.Add(key, std::move(loaded));
}

void StopListeningToBanner(const engine::Object* key) {
    AdManager* ads = ExistingAds();
    if (!ads) return;
    ads->onShowBanner.Remove(key);
    ads->onHideBanner.Remove(key);
    ads->onBannerLoaded.Remove(key);
}

}  // namespace game::detail
