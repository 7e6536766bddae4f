// Grows a panel by the banner's height while the banner shows.
#pragma once

#include "engine/ui/RectTransform.h"
#include "game/ads/BannerAdapterBase.h"

namespace game {

class BannerHeightAdapter : public BannerAdapterBase<engine::RectTransform> {
public:
    // The panel's height without a banner, in canvas units.
    float heightWithoutBanner = 0;

    void OnShowBannerInternal() override;
    void OnHideBannerInternal() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
