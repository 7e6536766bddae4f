/*
 * Hands the measured banner height to the indicator manager as its padding, and 0 when the banner
 * is hidden.
 */
#include "game/ads/IndicatorBannerAdapter.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void IndicatorBannerAdapter::OnShowBannerInternal() {
    if (adaptableComponent) adaptableComponent->SetPadding(bannerHeight);
}

void IndicatorBannerAdapter::OnHideBannerInternal() {
    if (adaptableComponent) adaptableComponent->SetPadding(0);
}

LUMORA_REGISTER_COMPONENT(IndicatorBannerAdapter);

}  // namespace game
