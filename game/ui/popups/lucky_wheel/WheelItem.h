// One slot of the lucky wheel: coins or the gift.
#pragma once

#include "game/ui/rewards/CoinOrGiftSlot.h"

namespace game {

class WheelItem : public CoinOrGiftSlot {
public:
    static constexpr const char* kMoneyPlacement = "Lucky Wheel";

    void Claim() const { Pay(kMoneyPlacement); }
};

}  // namespace game
