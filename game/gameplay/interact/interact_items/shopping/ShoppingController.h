// The scene's shopping cart: at most one pet and any number of household items (the same item
// may be added again). Checkout hands the pet to the pet shop, the items to the delivery box,
// and empties the cart. Household items are not charged here: only a pet purchase spends money.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/shopping/ShopCartItem.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class IPetShopping;
class PurchaseInteractableQuestController;
class ShoppingEnvironmentSetup;

class ShoppingController : public LMBehaviour {
public:
    static constexpr float kDeliveryTime = 10;

    engine::Ref<ShoppingEnvironmentSetup> envSetup;
    engine::Ref<game::PurchaseInteractableQuestController> purchaseInteractableQuestController;
    // The pet side's purchase; null until the scene has pets for sale.
    engine::Ref<IPetShopping> petShopping;

    // Raised with the delivery wait in seconds when a box is sent.
    engine::Event<float> OnGoodsDelivery;

    // The scene's controller, else null.
    static ShoppingController* Instance();

    ShoppingEnvironmentSetup* EnvSetup() const { return envSetup.get(); }
    game::PurchaseInteractableQuestController* PurchaseInteractableQuestController() const {
        return purchaseInteractableQuestController.get();
    }
    IPetShopping* PetShopping() const { return petShopping.get(); }

    // False, changing nothing, while a pet is in the cart.
    bool TryAddPetToCart(PetType petType, int price);
    bool CheckHasPetInCart() const { return _petCartItem.has_value(); }
    // Appends the item and tells the purchase quest; always true.
    bool AddInteractableToCart(InteractableItemConfig* itemConfig, int price);
    // The pet purchase first, then the items into the box (sent once the purchase quest has all
    // it asks for) and reported to the quest in order; the cart is emptied.
    void TryCheckoutCart();
    void ClearCart();
    // Empties the cart (the shop's answer to a refused pet) and lets the purchase quest ask
    // again for what it still needs.
    void EmptyCart();

    const std::optional<ShopCartPetItem>& PetCartItem() const { return _petCartItem; }
    const std::vector<ShopCartInteractableItem>& CartInteractableItems() const {
        return _cartInteractableItems;
    }

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    std::optional<ShopCartPetItem> _petCartItem;
    std::vector<ShopCartInteractableItem> _cartInteractableItems;
};

}  // namespace game
