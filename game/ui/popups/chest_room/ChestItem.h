// One chest of the chest room: closed, it is a button; opened, it shows its coins or the gift.
// Once the keys run out, the chests still closed peek at what they hold.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/config/reward/RewardType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LMButton;

class ChestItem : public engine::Behaviour {
public:
    static constexpr float kRevealTime = 0.3f;

    engine::Ref<LMButton> chestButton;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::Text> coinValue;
    engine::Ref<engine::Image> giftIcon;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // A closed chest holding `value` coins; `onClaim` runs when it is opened.
    void InitCoin(int value, std::function<void()> onClaim);
    void InitGift(std::function<void()> onClaim);
    // The chest's button: it opens, shows what it holds and runs its callback, once.
    void Claim();
    // Closed again: the button can be pressed, full opacity, nothing of the reward shows.
    void HideReward();
    // A look inside: the button cannot be pressed, half opacity, the reward shows.
    void PeekReward();

    bool Claimed() const { return _claimed; }
    RewardType rewardType() const { return _rewardType; }
    int Value() const { return _value; }

    void Reflect(engine::Fields& f) override;

private:
    void Init(RewardType type, std::function<void()> onClaim);
    void ShowReward(bool shown);
    engine::GameObject* RewardArt() const;

    bool _claimed = false;
    std::function<void()> _onClaim;
    RewardType _rewardType = RewardType::Coin;
    int _value = 0;
};

}  // namespace game
