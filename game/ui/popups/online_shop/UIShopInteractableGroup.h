// The household shelves. The shelf of the item the purchase quest asks for next is highlighted
// and pointed at; choosing it moves the pointer on to the next item the quest still needs.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/popups/online_shop/ShopShelfInterfaces.h"

namespace game {

class InteractableItemConfig;
class QuestStepConfig;
struct ShopInteractableGroupConfig;
class UIShopInteractableItem;
class UIShopShelf;

class UIShopInteractableGroup : public engine::Behaviour, public shop_detail::ICanGroupShelf {
public:
    std::vector<engine::Ref<UIShopShelf>> shelves;
    engine::Ref<UIShopInteractableItem> interactableItemPrefab;
    engine::AssetRef<QuestStepConfig> addToCartStep;

    // One item a shelf, in shelf order; shelves beyond the list stay empty.
    void Init(shop_detail::ICanContainShelves* container, const ShopInteractableGroupConfig& group);
    // Nothing owned; the quest's next item focused and pointed at.
    void UpdateData();
    void HandleSelectItem(UIShopShelf* shelf, UIShopItemBase* item) override;
    // Every chosen item back on its shelf (the cart was emptied).
    void RestoreItems();
    void HideCurrentFocusItemIndicatorForQuestPurchase();
    void CleanUp();

    // The shelf holding the item; null when none does.
    UIShopShelf* ShelfOf(InteractableItemConfig* itemConfig) const;

    void Reflect(engine::Fields& f) override;

private:
    shop_detail::ICanContainShelves* _container = nullptr;
};

}  // namespace game
