// What reaching the next leaderboard tier pays: coins or a gift.
#pragma once

#include "game/ui/rewards/CoinOrGiftSlot.h"

namespace game {

class TierReward : public CoinOrGiftSlot {
public:
    static constexpr const char* kMoneyPlacement = "Claim Tier Reward";

    void ClaimReward() const { Pay(kMoneyPlacement); }
};

}  // namespace game
