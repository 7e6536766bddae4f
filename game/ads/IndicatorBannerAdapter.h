// Keeps the world indicators' edge arrows out of the banner's strip at the top of the screen.
#pragma once

#include "game/ads/BannerAdapterBase.h"
#include "game/ui/indicators/TargetIndicatorManager.h"

namespace game {

class IndicatorBannerAdapter : public BannerAdapterBase<TargetIndicatorManager> {
public:
    void OnShowBannerInternal() override;
    void OnHideBannerInternal() override;
};

}  // namespace game
