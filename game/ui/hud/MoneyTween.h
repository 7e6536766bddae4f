// The money counter: shows the saved balance and counts up (or down) to it whenever money
// changes; a failed purchase leaves it as it is.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Text;
}

namespace game {

class MoneyTween : public LMBehaviour {
public:
    engine::Ref<engine::Text> moneyText;

    void UpdateMoney(bool success);
    void UpdateMoneyText(int money);
    int shown() const { return _currentMoney; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    int _currentMoney = 0;
    engine::Tween _tween;
};

}  // namespace game
