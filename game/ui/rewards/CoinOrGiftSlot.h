// A reward cell that shows either a coin amount or a gift; coins are credited under the
// subclass's placement, the gift credits nothing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/config/reward/RewardType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CoinOrGiftSlot : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::Text> valueText;

    void InitCoin(int value);
    void InitGift();

    RewardType type() const { return _type; }
    int Value() const { return _value; }

    void Reflect(engine::Fields& f) override;

protected:
    void Pay(const char* placement) const;

private:
    RewardType _type = RewardType::Coin;
    int _value = 0;
};

}  // namespace game
