// The quest that buys household items and places them: it picks which shop items to buy, steers
// the shop's focus to the next one, and marks its three steps (all in the cart, bought, placed).
// Its handlers are wired to the quest's start and completion and to its steps' events.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/shopping/ShopCartItem.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class QuestStepConfig;

class PurchaseInteractableQuestController : public LMBehaviour {
public:
    int maxPurchaseItemCount = 1;
    engine::AssetRef<QuestStepConfig> addToCartStep;
    engine::AssetRef<QuestStepConfig> purchaseStep;
    engine::AssetRef<QuestStepConfig> placeStep;

    bool IsActive() const { return _isActive; }
    // True except between the quest's start and the moment all it asks for is in the cart.
    bool IsFinishPurchase() const { return _isFinishPurchase; }
    const std::vector<engine::AssetRef<InteractableItemConfig>>& ItemsToPurchase() const {
        return _itemsToPurchase;
    }
    const std::vector<engine::AssetRef<InteractableItemConfig>>& RemainingItems() const {
        return _remainingItems;
    }
    const std::vector<engine::Ref<IInteractableLoadable>>& RemainingLoadables() const {
        return _remainingLoadables;
    }

    // Draws 1 to maxPurchaseItemCount distinct items of the shop's household list (all of them
    // when it holds fewer), kept in shop order; ignored while active.
    void HandleQuestStart();
    // `cart` already holds the new item.
    void HandleItemAddToCart(InteractableItemConfig* item,
                             const std::vector<ShopCartInteractableItem>& cart);
    void HandleItemPurchased(const ShopCartInteractableItem& cartItem);
    // The cart was emptied before checkout: what remains is asked for again from the first.
    void HandleCartCleared();
    // The placeholders of the items to buy show their previews and wait for their items.
    void HandleStepPurchaseComplete();
    void HandleStepPlaceStart();
    void HandleStepPlaceReset();
    void HandleLoadItem(IInteractableLoadable* loadable);
    bool CheckIsItemToPurchase(InteractableItemConfig* itemConfig) const;
    // The item the shop marks; false when there is none.
    bool CheckCurrentFocusItem(InteractableItemConfig*& item) const;
    // Inactive and empty; at the end of the frame the hands are emptied and the box returned.
    void HandleQuestComplete();

    void Reflect(engine::Fields& f) override;

private:
    bool IsRemaining(InteractableItemConfig* item) const;
    engine::Routine ReturnPackageAtEndOfFrame();

    bool _isActive = false;
    std::vector<engine::AssetRef<InteractableItemConfig>> _itemsToPurchase;
    // Distinct, in the order added.
    std::vector<engine::AssetRef<InteractableItemConfig>> _remainingItems;
    std::vector<engine::Ref<IInteractableLoadable>> _remainingLoadables;
    engine::AssetRef<InteractableItemConfig> _currentFocusItem;
    bool _isFinishPurchase = true;
};

}  // namespace game
