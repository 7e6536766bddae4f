/*
 * Passes a claim on to the reward asset with the stored quantity, or logs a warning when no asset
 * is set.
 */
#include "game/config/reward/RewardData.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"

namespace game {

void RewardData::OnClaimReward() const {
    if (!reward) {
        engine::Log::Warning("RewardData: no reward asset to claim");
        return;
    }
    // CanClaim is not consulted here, so a caller that depends on it has to ask first.
    reward->OnClaimReward(quantity);
}

void RewardData::Reflect(engine::Fields& f) {
    f("reward", reward)("quantity", quantity);
}

}  // namespace game
