// Pushes a panel's top edge down by the banner's height while the banner shows.
#pragma once

#include "engine/ui/RectTransform.h"
#include "game/ads/BannerAdapterBase.h"

namespace game {

class BannerPaddingAdapter : public BannerAdapterBase<engine::RectTransform> {
public:
    // The panel's top offset without a banner, in canvas units.
    float paddingWithoutBanner = 0;

    void OnShowBannerInternal() override;
    void OnHideBannerInternal() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
