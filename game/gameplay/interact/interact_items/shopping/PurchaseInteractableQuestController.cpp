/*
 * Runs a purchase quest from drawing the items to returning the box. HandleQuestStart fills
 * _itemsToPurchase, the full list, and _remainingItems, which shrinks as items are bought. Cart
 * changes move the focus and complete or reset the cart step; purchases empty the remaining list
 * and complete the purchase step. HandleStepPurchaseComplete then makes the placeholders wait, and
 * each one reports back through HandleLoadItem until the place step is done. Handlers that change
 * progress do nothing while the quest is inactive, so HandleQuestStart must come first.
 */
#include "game/gameplay/interact/interact_items/shopping/PurchaseInteractableQuestController.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/config/shop/ShopConfigGroup.h"
#include "game/config/shop/ShopInteractableItemConfig.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingEnvironmentSetup.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

namespace {

// The shop's household items in shelf order, skipping entries without an item.
std::vector<engine::AssetRef<InteractableItemConfig>> ShopItems() {
    std::vector<engine::AssetRef<InteractableItemConfig>> items;
    // A missing manager, game config or shop group gives an empty list, and the quest then starts
    // with nothing to buy.
    if (!ConfigManager::HasInstance()) return items;
    GameConfig* game = ConfigManager::Instance()->gameCfg.get();
    ShopConfigGroup* shop = game ? game->shopConfigGroup.get() : nullptr;
    if (!shop) return items;
    for (const auto& entry : shop->InteractableGroupConfig().Items())
        if (entry && entry->ItemConfig()) items.push_back(entry->ItemConfig());
    return items;
}

bool InCart(InteractableItemConfig* item, const std::vector<ShopCartInteractableItem>& cart) {
    // Items are matched by config pointer, so two configs with equal contents still count as
    // different items.
    return std::any_of(cart.begin(), cart.end(), [item](const ShopCartInteractableItem& entry) {
        return entry.itemConfig.get() == item;
    });
}

}  // namespace

bool PurchaseInteractableQuestController::IsRemaining(InteractableItemConfig* item) const {
    return std::any_of(_remainingItems.begin(), _remainingItems.end(),
                       [item](const auto& remaining) { return remaining.get() == item; });
}

void PurchaseInteractableQuestController::HandleQuestStart() {
    if (_isActive) return;
    const std::vector<engine::AssetRef<InteractableItemConfig>> candidates = ShopItems();
    // The upper bound is exclusive, hence the + 1: a maximum of 3 calls Range(1, 4) and gives 1 to
    // 3. A maximum of 0 or less is raised to 1.
    const int count = engine::Random::Range(1, std::max(1, maxPurchaseItemCount) + 1);
    std::vector<int> order(candidates.size());
    std::iota(order.begin(), order.end(), 0);
    // Uniform draw without replacement: the first `count` of a random order.
    engine::Random::Shuffle(order);
    // The smaller size wins, so a draw of 3 from 2 candidates keeps both and resize never adds
    // false indices.
    order.resize(std::min<std::size_t>(order.size(), static_cast<std::size_t>(count)));
    // Sorting the drawn indices restores shelf order: a shuffled 3, 0, 4, 1, 2 cut to two gives 3,
    // 0 and then 0, 3.
    std::sort(order.begin(), order.end());

    _itemsToPurchase.clear();
    _remainingItems.clear();
    _remainingLoadables.clear();
    for (int index : order) {
        const auto& item = candidates[static_cast<std::size_t>(index)];
        _itemsToPurchase.push_back(item);
        // An item that the shop lists twice may be drawn twice, but it is asked for only once
        // here.
        if (!IsRemaining(item.get())) _remainingItems.push_back(item);
    }
    _isActive = true;
    _currentFocusItem =
        _itemsToPurchase.empty() ? engine::AssetRef<InteractableItemConfig>() : _itemsToPurchase[0];
    _isFinishPurchase = false;
}

void PurchaseInteractableQuestController::HandleItemAddToCart(
    InteractableItemConfig* item, const std::vector<ShopCartInteractableItem>& cart) {
    if (!_isActive) return;
    // The focus moves only when the focused item itself was added. With A, B, C remaining and A in
    // focus, adding B leaves A marked; adding A then skips B and marks C.
    if (item && item == _currentFocusItem.get()) {
        for (const auto& remaining : _remainingItems) {
            if (InCart(remaining.get(), cart)) continue;
            _currentFocusItem = remaining;
            break;
        }
    }
    // This tests every remaining item, whatever was just added, so items may go into the cart in
    // any order. It is also true when nothing remains.
    const bool allInCart =
        std::all_of(_remainingItems.begin(), _remainingItems.end(),
                    [&cart](const auto& remaining) { return InCart(remaining.get(), cart); });
    if (!allInCart) return;
    // With everything in the cart the loop above finds no next item, so the focus is cleared here.
    _currentFocusItem = nullptr;
    if (addToCartStep) addToCartStep->Done();
    _isFinishPurchase = true;
}

void PurchaseInteractableQuestController::HandleItemPurchased(
    const ShopCartInteractableItem& cartItem) {
    // The empty check keeps later purchases from completing the step a second time.
    if (!_isActive || _remainingItems.empty()) return;
    // Removes the item whatever its quantity; a purchase the quest did not ask for removes
    // nothing.
    std::erase_if(_remainingItems,
                  [&cartItem](const auto& item) { return item == cartItem.itemConfig; });
    if (_remainingItems.empty() && purchaseStep) purchaseStep->Done();
}

void PurchaseInteractableQuestController::HandleCartCleared() {
    // Once everything is bought nothing remains, so emptying the cart then leaves the completed
    // step alone.
    if (!_isActive || _remainingItems.empty()) return;
    _currentFocusItem = _remainingItems.front();
    _isFinishPurchase = false;
    if (addToCartStep) addToCartStep->ResetStep();
}

void PurchaseInteractableQuestController::HandleStepPurchaseComplete() {
    if (!_isActive) return;
    ShoppingController* shop = ShoppingController::Instance();
    ShoppingEnvironmentSetup* env = shop ? shop->EnvSetup() : nullptr;
    if (!env) return;
    // A placeholder can keep the callback longer than this controller lives, so it captures a Ref
    // and tests it instead of a bare this.
    engine::Ref<PurchaseInteractableQuestController> self(this);
    // Goes through the full list, because HandleItemPurchased has been emptying _remainingItems.
    for (const auto& item : _itemsToPurchase) {
        IInteractableLoadable* loadable = env->GetInteractableLoadable(item.get());
        // An item without a placeholder is left out, so the place step does not wait for it.
        if (!loadable) continue;
        loadable->GetUnload([self](IInteractableLoadable* filled) {
            if (self) self->HandleLoadItem(filled);
        });
        _remainingLoadables.push_back(loadable);
    }
}

void PurchaseInteractableQuestController::HandleStepPlaceStart() {
    // The entries are Refs, so a placeholder destroyed in the meantime is skipped.
    for (const auto& loadable : _remainingLoadables)
        if (loadable) loadable->GetFocus(placeStep.get());
}

void PurchaseInteractableQuestController::HandleStepPlaceReset() {
    for (const auto& loadable : _remainingLoadables)
        if (loadable) loadable->GetUnfocus();
}

void PurchaseInteractableQuestController::HandleLoadItem(IInteractableLoadable* loadable) {
    if (!_isActive || !loadable) return;
    auto it = std::find_if(_remainingLoadables.begin(), _remainingLoadables.end(),
                           [loadable](const auto& entry) { return entry.get() == loadable; });
    // A placeholder not being waited for is ignored, so a repeated report cannot complete the step
    // again.
    if (it == _remainingLoadables.end()) return;
    // Drops the placeholder's stored callback while that callback is running, which is why the
    // placeholders call a copy of it.
    loadable->GetLoad();
    loadable->GetUnfocus();
    _remainingLoadables.erase(it);
    // Reached only after an erase, so the step completes with the last placeholder filled and not
    // on an empty list from the start.
    if (_remainingLoadables.empty() && placeStep) placeStep->Done();
}

bool PurchaseInteractableQuestController::CheckIsItemToPurchase(
    InteractableItemConfig* itemConfig) const {
    return _isActive && IsRemaining(itemConfig);
}

bool PurchaseInteractableQuestController::CheckCurrentFocusItem(
    InteractableItemConfig*& item) const {
    // Written even when there is no focus, so the caller's pointer becomes null along with the
    // false result.
    item = _currentFocusItem.get();
    return item != nullptr;
}

void PurchaseInteractableQuestController::HandleQuestComplete() {
    _isActive = false;
    _itemsToPurchase.clear();
    _remainingItems.clear();
    // Forgets the placeholders without calling GetLoad, so one still unfilled keeps its callback;
    // HandleLoadItem ignores that call while the quest is inactive.
    _remainingLoadables.clear();
    _currentFocusItem = nullptr;
    _isFinishPurchase = true;
    // The routine reads none of the state cleared above, so clearing first does not affect the
    // return of the box.
    StartRoutine(ReturnPackageAtEndOfFrame());
}

engine::Routine PurchaseInteractableQuestController::ReturnPackageAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    // The box leaves the hands through the player's own release (out of the hand container,
    // the record emptied) before it is put away, so it is never left hanging in the hand.
    if (Player::HasInstance())
        if (PlayerInteract* interact = Player::Instance()->Interact())
            interact->ForceReleaseOnHandItem(false);
    // Independent of the release above: the box is returned even when there is no player to
    // release it.
    if (ShoppingController* shop = ShoppingController::Instance())
        if (ShoppingEnvironmentSetup* env = shop->EnvSetup()) env->ReturnInteractablePackage();
}

void PurchaseInteractableQuestController::Reflect(engine::Fields& f) {
    f("maxPurchaseItemCount", maxPurchaseItemCount)("addToCartStep", addToCartStep)(
        "purchaseStep", purchaseStep)("placeStep", placeStep);
}

LUMORA_REGISTER_COMPONENT(game::PurchaseInteractableQuestController);
LUMORA_REGISTER_OPERATION(game::PurchaseInteractableQuestController, HandleQuestStart);
LUMORA_REGISTER_OPERATION(game::PurchaseInteractableQuestController, HandleStepPurchaseComplete);
LUMORA_REGISTER_OPERATION(game::PurchaseInteractableQuestController, HandleStepPlaceStart);
LUMORA_REGISTER_OPERATION(game::PurchaseInteractableQuestController, HandleStepPlaceReset);
LUMORA_REGISTER_OPERATION(game::PurchaseInteractableQuestController, HandleQuestComplete);

}  // namespace game
