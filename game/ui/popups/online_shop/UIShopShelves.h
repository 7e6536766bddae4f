// The holder of the shop's two shelf groups; a chosen item's icon goes out through its event to
// the cart animation.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/ui/popups/online_shop/ShopItemFlight.h"
#include "game/ui/popups/online_shop/ShopShelfInterfaces.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class UIShopInteractableGroup;
class UIShopPetGroup;

class UIShopShelves : public LMBehaviour, public shop_detail::ICanContainShelves {
public:
    engine::Ref<UIShopInteractableGroup> interactableGroup;
    engine::Ref<UIShopPetGroup> petGroup;
    engine::Slot<const ShopItemFlight&> onAddItemToCart;

    // Fills the pet group, then the household group, from the shop configuration.
    void Init();
    void UpdateData();
    void RestoreItems();
    void CleanUp();
    void AddItemToCart(const engine::Vector3& shelfPosition,
                       const engine::AssetRef<engine::SpriteAsset>& icon) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
