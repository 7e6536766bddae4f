#include "game/ui/popups/lucky_wheel/WheelItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/utils/Utils.h"

namespace game {

void WheelItem::InitCoin(int val) {
    _type = RewardType::Coin;
    _value = val;
    if (coin) coin->SetActive(true);
    if (gift) gift->SetActive(false);
    if (valueText) {
        valueText->gameObject()->SetActive(true);
        valueText->SetText(Utils::ToFormatString(val));
    }
}

void WheelItem::InitGift() {
    _type = RewardType::Gift;
    _value = 0;
    if (coin) coin->SetActive(false);
    if (gift) gift->SetActive(true);
    if (valueText) valueText->gameObject()->SetActive(false);
}

void WheelItem::Claim() {
    if (_type != RewardType::Coin || !GameManager::HasInstance()) return;
    GameManager::Instance()->AddMoney(_value, kMoneyPlacement, false);
}

void WheelItem::Reflect(engine::Fields& f) {
    f("coin", coin)("gift", gift)("valueText", valueText);
}

LUMORA_REGISTER_COMPONENT(game::WheelItem);

}  // namespace game
