/*
 * Keeps one chest in one of three looks: closed, opened or peeked at. InitCoin and InitGift both
 * end in Init, which stores the callback and resets the look, so an item can be filled again.
 * Claim and PeekReward share ShowReward, which shows only the art that fits the reward type. The
 * chest pays nothing itself: paying is left to the onClaim callback.
 */
#include "game/ui/popups/chest_room/ChestItem.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/LMButton.h"
#include "game/utils/Utils.h"

namespace game {

void ChestItem::InitCoin(int value, std::function<void()> onClaim) {
    _value = value;
    if (coinValue) coinValue->SetText(Utils::ToFormatString(value));
    Init(RewardType::Coin, std::move(onClaim));
}

void ChestItem::InitGift(std::function<void()> onClaim) {
    _value = 0;
    Init(RewardType::Gift, std::move(onClaim));
}

void ChestItem::Init(RewardType type, std::function<void()> onClaim) {
    _rewardType = type;
    _onClaim = std::move(onClaim);
    _claimed = false;
    if (chestButton) chestButton->Show(true);
    HideReward();
}

engine::GameObject* ChestItem::RewardArt() const {
    if (_rewardType == RewardType::Coin) return coin.get();
    return giftIcon ? giftIcon->gameObject() : nullptr;
}

void ChestItem::ShowReward(bool shown) {
    if (coin) coin->SetActive(shown && _rewardType == RewardType::Coin);
    if (giftIcon) giftIcon->gameObject()->SetActive(shown && _rewardType == RewardType::Gift);
}

void ChestItem::Claim() {
    if (_claimed) return;
    if (chestButton) chestButton->Hide(true);
    ShowReward(true);
    if (engine::GameObject* art = RewardArt()) {
        engine::Transform* t = art->transform();
        // A scale tween still running on the art would fight the reveal, which goes from 0 to 1 in
        // 0.3 seconds.
        engine::Tweens::KillTweensOf(t);
        t->SetLocalScale(engine::Vector3(0.0f));
        engine::TransformTweens::Scale(t, 1.0f, kRevealTime);
    }
    // Set before the callback, because the chest room's callback calls UpdateKey, which peeks at
    // unclaimed chests. Opened with the last key, this chest would otherwise be dimmed along with
    // the closed ones.
    _claimed = true;
    if (_onClaim) _onClaim();
}

void ChestItem::HideReward() {
    if (chestButton) chestButton->SetInteractable(true);
    if (canvasGroup) canvasGroup->SetAlpha(1);
    ShowReward(false);
}

void ChestItem::PeekReward() {
    if (chestButton) chestButton->SetInteractable(false);
    if (canvasGroup) canvasGroup->SetAlpha(0.5f);
    ShowReward(true);
    // A peek shows the art at full size at once, without the reveal tween.
    if (engine::GameObject* art = RewardArt()) art->transform()->SetLocalScale(engine::Vector3(1));
}

void ChestItem::Reflect(engine::Fields& f) {
    f("chestButton", chestButton)("coin", coin)("coinValue", coinValue)("giftIcon", giftIcon)(
        "canvasGroup", canvasGroup);
}

LUMORA_REGISTER_COMPONENT(game::ChestItem);
LUMORA_REGISTER_OPERATION(game::ChestItem, Claim);

}  // namespace game
