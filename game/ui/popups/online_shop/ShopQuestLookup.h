// The shop's questions to the scene's shopping: the purchase quest's next item and the pet side.
#pragma once

namespace game {

class IPetShopping;
class InteractableItemConfig;
class PurchaseInteractableQuestController;

namespace shop_detail {

PurchaseInteractableQuestController* PurchaseQuest();
IPetShopping* PetShopping();
// The item the purchase quest marks now; null when none.
InteractableItemConfig* CurrentFocusItem();

}  // namespace shop_detail
}  // namespace game
