#include "game/ui/popups/leaderboard/TierReward.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/utils/Utils.h"

namespace game {

void TierReward::InitCoin(int coinValue) {
    _type = RewardType::Coin;
    _value = coinValue;
    if (coin) coin->SetActive(true);
    if (gift) gift->SetActive(false);
    if (valueText) {
        valueText->gameObject()->SetActive(true);
        valueText->SetText(Utils::ToFormatString(coinValue));
    }
}

void TierReward::InitGift() {
    _type = RewardType::Gift;
    _value = 0;
    if (coin) coin->SetActive(false);
    if (gift) gift->SetActive(true);
    if (valueText) valueText->gameObject()->SetActive(false);
}

void TierReward::ClaimReward() {
    if (_type != RewardType::Coin || !GameManager::HasInstance()) return;
    GameManager::Instance()->AddMoney(_value, kMoneyPlacement, false);
}

void TierReward::Reflect(engine::Fields& f) {
    f("coin", coin)("gift", gift)("valueText", valueText);
}

LUMORA_REGISTER_COMPONENT(game::TierReward);

}  // namespace game
