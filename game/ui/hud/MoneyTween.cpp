/*
 * Keeps the money label in step with the saved balance. Enabling shows the balance at once; a
 * successful change event then runs a 0.2 s tween from the number on display to the new balance.
 * UpdateMoneyText records each number it shows, which gives the next count its starting point.
 */
#include "game/ui/hud/MoneyTween.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

int SavedMoney() {
    return GameManager::HasInstance() ? GameManager::Instance()->data.user.money : 0;
}

}  // namespace

void MoneyTween::OnEnable() {
    UpdateMoneyText(SavedMoney());
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnMoneyChange.Add(this, &MoneyTween::UpdateMoney);
}

void MoneyTween::OnDisable() {
    // The tween's callbacks write through this object, so the count ends before the object goes
    // idle.
    _tween.Kill();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnMoneyChange.Remove(this, &MoneyTween::UpdateMoney);
}

void MoneyTween::UpdateMoney(bool success) {
    _tween.Kill();
    if (!success) return;
    // If a count from 100 to 200 is interrupted at 150 and the balance is now 300, the next one
    // runs from 150 to 300 without a jump.
    const int from = _currentMoney;
    const int to = SavedMoney();
    _tween = engine::Tweens::To<float>(
                 [from] { return static_cast<float>(from); },
                 [this](const float& v) { UpdateMoneyText(static_cast<int>(std::lround(v))); },
                 static_cast<float>(to), 0.2f)
                 .Easing(engine::Ease::Linear)
                 // A large balance is not exact in a float: the count ends on the balance itself.
                 .OnCompleted([this, to] { UpdateMoneyText(to); })
                 .LinkTo(this);
}

void MoneyTween::UpdateMoneyText(int money) {
    _currentMoney = money;
    if (moneyText) moneyText->SetText(Utils::ToFormatString(money));
}

void MoneyTween::Reflect(engine::Fields& f) {
    f("moneyText", moneyText);
}

LUMORA_REGISTER_COMPONENT(game::MoneyTween);

}  // namespace game
