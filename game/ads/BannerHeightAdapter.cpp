/*
 * Sets the panel's vertical size outright instead of adding to the current one, so repeated banner
 * events do not pile up. With 200 authored and a 50-unit banner the panel is 250 high, and 200
 * again once hidden.
 */
#include "game/ads/BannerHeightAdapter.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void BannerHeightAdapter::OnShowBannerInternal() {
    if (adaptableComponent)
        adaptableComponent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                      heightWithoutBanner + bannerHeight);
}

void BannerHeightAdapter::OnHideBannerInternal() {
    if (adaptableComponent)
        adaptableComponent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                      heightWithoutBanner);
}

void BannerHeightAdapter::Reflect(engine::Fields& f) {
    BannerAdapterBase::Reflect(f);
    f("heightWithoutBanner", heightWithoutBanner);
}

LUMORA_REGISTER_COMPONENT(BannerHeightAdapter);

}  // namespace game
