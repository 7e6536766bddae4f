// Decides the break ads: which outfit a break offers for watching a rewarded ad, and whether a
// countdown to one is running. Reached through AdManager::BreakAdsController().
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class SkinConfig;

class BreakAdsController : public LMBehaviour {
public:
    // The outfits a break may offer, in the order they are offered.
    std::vector<engine::AssetRef<SkinConfig>> skinOffers;

    bool IsCountingDown() const { return _isCountingDown; }
    void EnableCountingDown() { _isCountingDown = true; }
    void ResetShowCountDownFlag() { _isCountingDown = false; }
    void SetBreakAdsAvailability(bool isAvailable) { _isBreakAdAvailable = isAvailable; }
    bool IsBreakAdAvailable() const { return _isBreakAdAvailable; }

    // Picks the break's offer: the first outfit not owned and not offered in this rotation;
    // once every one was offered the rotation starts again with a random one. Returns it, or
    // null when the player owns them all (a tea break instead). Ends the countdown either way.
    SkinConfig* ShowBreakAdsPopup();

    void Reflect(engine::Fields& f) override;

private:
    bool _isBreakAdAvailable = true;
    bool _isCountingDown = false;
    std::vector<engine::AssetRef<SkinConfig>> _showedSkinOffers;
};

}  // namespace game
