/*
 * Writes the panel's top offset outright from the authored padding, so repeated events do not add
 * up: 20 authored plus a 50-unit banner gives 70, and 20 when hidden.
 */
#include "game/ads/BannerPaddingAdapter.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/utils/Utils.h"

namespace game {

void BannerPaddingAdapter::OnShowBannerInternal() {
    Utils::SetTop(adaptableComponent.get(), paddingWithoutBanner + bannerHeight);
}

void BannerPaddingAdapter::OnHideBannerInternal() {
    Utils::SetTop(adaptableComponent.get(), paddingWithoutBanner);
}

void BannerPaddingAdapter::Reflect(engine::Fields& f) {
    BannerAdapterBase::Reflect(f);
    f("paddingWithoutBanner", paddingWithoutBanner);
}

LUMORA_REGISTER_COMPONENT(BannerPaddingAdapter);

}  // namespace game
