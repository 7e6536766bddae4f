/*
 * Switches a cell between a coin amount and a gift, and credits the coins. InitCoin and InitGift
 * record the type and value that Pay reads later, so one of them has to run before a payment.
 */
#include "game/ui/rewards/CoinOrGiftSlot.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/utils/Utils.h"

namespace game {

void CoinOrGiftSlot::InitCoin(int value) {
    _type = RewardType::Coin;
    _value = value;
    if (coin) coin->SetActive(true);
    if (gift) gift->SetActive(false);
    if (valueText) {
        // InitGift hides this text, so a reused cell must turn it back on.
        valueText->gameObject()->SetActive(true);
        valueText->SetText(Utils::ToFormatString(value));
    }
}

void CoinOrGiftSlot::InitGift() {
    _type = RewardType::Gift;
    // Keeps Value() from reporting an earlier coin amount.
    _value = 0;
    if (coin) coin->SetActive(false);
    if (gift) gift->SetActive(true);
    if (valueText) valueText->gameObject()->SetActive(false);
}

void CoinOrGiftSlot::Pay(const char* placement) const {
    if (_type != RewardType::Coin || !GameManager::HasInstance()) return;
    GameManager::Instance()->AddMoney(_value, placement, false);
}

void CoinOrGiftSlot::Reflect(engine::Fields& f) {
    f("coin", coin)("gift", gift)("valueText", valueText);
}

}  // namespace game
