/*
 * Shows one daily reward cell and handles its claim. InitCoin or InitGift sets what the cell
 * holds, and SetStatus separately sets whether it can be pressed and which mark it carries. A cell
 * must be given the Claimable status before Claim does anything.
 */
#include "game/ui/popups/daily_reward/DailyRewardItem.h"

#include <utility>

#include "engine/base/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/ui/widgets/LMButton.h"
#include "game/utils/Utils.h"

namespace game {

void DailyRewardItem::InitCoin(int value, std::function<void()> onClaim) {
    _coinValue = value;
    if (coinVal) coinVal->SetText(Utils::ToFormatString(value));
    Init(RewardType::Coin, std::move(onClaim));
}

void DailyRewardItem::InitGift(std::function<void()> onClaim) {
    _coinValue = 0;
    Init(RewardType::Gift, std::move(onClaim));
}

void DailyRewardItem::Init(RewardType type, std::function<void()> onClaim) {
    _type = type;
    _onClaim = std::move(onClaim);
    // Both kinds of art are set each time, so a cell filled again with the other type keeps
    // nothing of the old one.
    if (coin) coin->SetActive(type == RewardType::Coin);
    if (coinVal) coinVal->gameObject()->SetActive(type == RewardType::Coin);
    if (gift) gift->SetActive(type == RewardType::Gift);
}

void DailyRewardItem::SetStatus(Status status) {
    _status = status;
    // Claimable enables the button and its mark, Claimed shows only the claimed mark, and any
    // other status leaves the button disabled with neither mark.
    if (button) button->SetInteractable(status == Status::Claimable);
    if (claimable) claimable->SetActive(status == Status::Claimable);
    if (claimed) claimed->SetActive(status == Status::Claimed);
}

void DailyRewardItem::Claim() {
    // A cell that is not waiting pays nothing, whatever presses it.
    if (_status != Status::Claimable || !GameManager::HasInstance()) return;
    GameManager* gm = GameManager::Instance();
    if (_type == RewardType::Coin) gm->AddMoney(_coinValue, kMoneyPlacement, false);
    // Changed before the callback runs, so a second press stops at the check above.
    SetStatus(Status::Claimed);
    gm->data.user.dailyRewardClaimedCount += 1;
    gm->data.user.lastDailyRewardClaimTime = engine::DateTime::Now();
    // Runs last, so a callback that reads the claim count or time finds this claim already
    // included.
    if (_onClaim) _onClaim();
}

void DailyRewardItem::Reflect(engine::Fields& f) {
    f("button", button)("coin", coin)("gift", gift)("claimed", claimed)("claimable", claimable)(
        "coinVal", coinVal);
}

LUMORA_REGISTER_COMPONENT(game::DailyRewardItem);
LUMORA_REGISTER_OPERATION(game::DailyRewardItem, Claim);

}  // namespace game
