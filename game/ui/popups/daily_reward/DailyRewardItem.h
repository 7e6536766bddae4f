// One cell of the daily-reward row: coins or the closing gift, with its claimed and claimable
// marks. Only the claimable cell's button can be pressed.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/config/reward/RewardType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class LMButton;

class DailyRewardItem : public engine::Behaviour {
public:
    enum class Status : int { NotClaimable = 0, Claimable = 1, Claimed = 2 };

    static constexpr const char* kMoneyPlacement = "Claim Daily Reward";

    engine::Ref<LMButton> button;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::GameObject> claimed;
    engine::Ref<engine::GameObject> claimable;
    engine::Ref<engine::Text> coinVal;

    void InitCoin(int value, std::function<void()> onClaim);
    void InitGift(std::function<void()> onClaim);
    void SetStatus(Status status);
    // The cell's button: pays a coin cell, counts the claim, then runs the popup's callback.
    void Claim();

    RewardType type() const { return _type; }
    int CoinValue() const { return _coinValue; }
    Status status() const { return _status; }

    void Reflect(engine::Fields& f) override;

private:
    void Init(RewardType type, std::function<void()> onClaim);

    RewardType _type = RewardType::Coin;
    std::function<void()> _onClaim;
    int _coinValue = 0;
    Status _status = Status::NotClaimable;
};

}  // namespace game
