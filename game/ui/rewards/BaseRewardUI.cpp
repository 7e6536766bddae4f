/*
 * Fills a reward card from a RewardData and claims what the card holds. Init copies the record
 * into _reward, and the later calls work on that copy, so a multiplication counts only if it comes
 * before OnClaim. The break-ads card runs the same setup first and then lights the marker of the
 * skin's character.
 */
#include "game/ui/rewards/BaseRewardUI.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/reward/StarConfig.h"
#include "game/config/skin/SkinConfig.h"

namespace game {

bool BaseRewardUI::IsStarReward() const {
    // False as well for a card that has no reward yet.
    return _reward.reward && dynamic_cast<const StarConfig*>(_reward.reward.get()) != nullptr;
}

void BaseRewardUI::Init(const RewardData& rewardData) {
    _reward = rewardData;
    if (quantityText) {
        quantityText->SetText(std::to_string(_reward.quantity));
        // With the flag on, a quantity of 1 hides the text and 2 shows it; with it off, the
        // object's active state is left alone.
        if (onlyShowQuantityAboveOne) quantityText->gameObject()->SetActive(_reward.quantity > 1);
    }
    if (icon && _reward.reward) icon->SetSpriteAsset(_reward.reward->Icon());
}

void BaseRewardUI::OnClaim() {
    _reward.OnClaimReward();
}

void BaseRewardUI::MultiplyRewardValue(int multiplyIndex) {
    RewardData multiplied;
    multiplied.reward = _reward.reward;
    // Works from the current quantity, so calls compound: 10 multiplied by 2 and then by 3 gives
    // 60.
    multiplied.quantity = _reward.quantity * multiplyIndex;
    _reward = multiplied;
}

void BaseRewardUI::Reflect(engine::Fields& f) {
    f("icon", icon)("quantityText", quantityText)("onlyShowQuantityAboveOne",
                                                  onlyShowQuantityAboveOne);
}

void BreakAdsRewardUI::Init(const RewardData& rewardData) {
    BaseRewardUI::Init(rewardData);
    // Cleared first, so a card set up again does not keep the previous character's marker.
    for (auto& [character, marker] : targets)
        if (marker) marker->SetActive(false);
    const auto* skin = dynamic_cast<const SkinConfig*>(_reward.reward.get());
    if (!skin) return;
    // Find can return null for an unlisted character, and a listed one can hold an empty Ref,
    // hence both tests.
    if (const auto* marker = targets.Find(skin->characterId); marker && *marker)
        (*marker)->SetActive(true);
}

void BreakAdsRewardUI::Reflect(engine::Fields& f) {
    BaseRewardUI::Reflect(f);
    f("targets", targets);
}

LUMORA_REGISTER_COMPONENT(game::BaseRewardUI);
LUMORA_REGISTER_COMPONENT(game::BreakAdsRewardUI);
LUMORA_REGISTER_OPERATION(game::BaseRewardUI, OnClaim);
LUMORA_REGISTER_OPERATION(game::BaseRewardUI, MultiplyRewardValue);

}  // namespace game
