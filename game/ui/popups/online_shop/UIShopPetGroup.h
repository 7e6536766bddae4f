// The pet shelves: owned pets show as owned and cannot be chosen; the pet-purchase quest's pet
// is pointed at and its shop steps follow the player's choices. In a scene without a pet side
// every pet shows as coming soon.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/popups/online_shop/ShopShelfInterfaces.h"

namespace game {

class QuestStepConfig;
struct ShopPetGroupConfig;
class UIShopPetItem;
class UIShopShelf;

class UIShopPetGroup : public engine::Behaviour, public shop_detail::ICanGroupShelf {
public:
    std::vector<engine::Ref<UIShopShelf>> shelves;
    engine::Ref<UIShopPetItem> petItemPrefab;
    engine::AssetRef<QuestStepConfig> openShopStep;
    engine::AssetRef<QuestStepConfig> addToCartStep;
    engine::AssetRef<QuestStepConfig> purchasePetStep;

    void Init(shop_detail::ICanContainShelves* container, const ShopPetGroupConfig& group);
    void UpdateData();
    void HandleSelectItem(UIShopShelf* shelf, UIShopItemBase* item) override;
    // Every chosen pet back on its shelf (the cart was emptied).
    void RestoreItems();
    void TryShowIndicatorForQuestPurchase();
    void TryHideIndicatorForQuestPurchase();
    // The quest's three shop steps are taken back unless its pet was claimed.
    void CleanUp();

    void Reflect(engine::Fields& f) override;

private:
    UIShopShelf* QuestShelf() const;

    shop_detail::ICanContainShelves* _container = nullptr;
};

}  // namespace game
