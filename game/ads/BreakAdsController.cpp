#include "game/ads/BreakAdsController.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/config/skin/SkinConfig.h"

namespace game {

SkinConfig* BreakAdsController::ShowBreakAdsPopup() {
    std::vector<SkinConfig*> candidates;
    GameManager* gm = Gm();
    for (const auto& offer : skinOffers) {
        if (!offer) continue;
        if (gm && gm->data.user.inventoryData.IsSkinUnlocked(offer->skinId)) continue;
        candidates.push_back(offer.get());
    }
    SkinConfig* chosen = nullptr;
    if (!candidates.empty()) {
        auto offered = [this](const SkinConfig* skin) {
            return std::any_of(_showedSkinOffers.begin(), _showedSkinOffers.end(),
                               [skin](const auto& shown) { return shown.get() == skin; });
        };
        auto fresh = std::find_if(candidates.begin(), candidates.end(),
                                  [&offered](const SkinConfig* s) { return !offered(s); });
        if (fresh != candidates.end()) {
            chosen = *fresh;
        } else {
            _showedSkinOffers.clear();
            chosen = candidates[std::size_t(engine::Random::Range(0, int(candidates.size())))];
        }
        _showedSkinOffers.emplace_back(chosen);
    }
    // The break-ads and tea-break popups come with the ad panels; until then the break is told.
    engine::Log::Info(chosen ? "Break ads: PopupBreakAds offers '" + chosen->skinId + "'"
                             : std::string("Break ads: PopupTeaBreak"));
    _isCountingDown = false;
    return chosen;
}

void BreakAdsController::Reflect(engine::Fields& f) {
    f("skinOffers", skinOffers);
}

LUMORA_REGISTER_COMPONENT(BreakAdsController);

}  // namespace game
