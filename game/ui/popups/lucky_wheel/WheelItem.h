// One slot of the lucky wheel: coins or the gift.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/config/reward/RewardType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class WheelItem : public engine::Behaviour {
public:
    static constexpr const char* kMoneyPlacement = "Lucky Wheel";

    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::Text> valueText;

    void InitCoin(int val);
    void InitGift();
    // Pays a coin slot's value; the gift pays nothing.
    void Claim();

    RewardType type() const { return _type; }
    int Value() const { return _value; }

    void Reflect(engine::Fields& f) override;

private:
    RewardType _type = RewardType::Coin;
    int _value = 0;
};

}  // namespace game
