// What reaching the next leaderboard tier pays: coins or a gift.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/config/reward/RewardType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TierReward : public engine::Behaviour {
public:
    static constexpr const char* kMoneyPlacement = "Claim Tier Reward";

    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::Text> valueText;

    void InitCoin(int coinValue);
    void InitGift();
    // Coins are credited; the gift credits nothing.
    void ClaimReward();

    RewardType type() const { return _type; }
    int Value() const { return _value; }

    void Reflect(engine::Fields& f) override;

private:
    RewardType _type = RewardType::Coin;
    int _value = 0;
};

}  // namespace game
