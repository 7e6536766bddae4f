/*
 * Fills the scene's delivery box, counts down its arrival, and shows, hides or takes it back.
 * SendInteractablePackage runs Deliver as a routine, which waits and then calls
 * ShowInteractableItemPackage; _deliveryCrt holds that routine while a delivery is pending. Adding
 * items does not touch the countdown, so goods added during the wait go into the same box. Awake
 * hides the box, so it starts out of sight.
 */
#include "game/gameplay/interact/interact_items/shopping/ShoppingEnvironmentSetup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ContentNotif.h"
#include "game/gameplay/interact/interact_items/shopping/InteractableItemPackage.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"
#include "game/ui/popups/PopupNotification.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void ShoppingEnvironmentSetup::Awake() {
    HideInteractableItemPackage();
}

void ShoppingEnvironmentSetup::AddItemsToPackage(
    const std::vector<ShopCartInteractableItem>& cartItems) {
    if (interactableItemPackage) interactableItemPackage->AddItems(cartItems);
}

void ShoppingEnvironmentSetup::SendInteractablePackage() {
    // Only one countdown runs at a time: sent at 0 s and again at 6 s, the box arrives at 16 s,
    // not at 10 s.
    if (_deliveryCrt) StopRoutine(_deliveryCrt);
    _deliveryCrt = {};
    _deliveryCrt = StartRoutine(Deliver());
}

engine::Routine ShoppingEnvironmentSetup::Deliver() {
    PopupNotification::Show(ContentNotif::GoodsDelivering, 2);
    if (ShoppingController* shop = ShoppingController::Instance())
        shop->OnGoodsDelivery.Invoke(kDeliveryTime);
    co_await engine::WaitForSeconds{kDeliveryTime};
    // Cleared before the box appears, so Delivering() is already false when the box is shown and a
    // later send has no finished routine to stop.
    _deliveryCrt = {};
    ShowInteractableItemPackage();
    AudioAssistant::Shot(TypeSound::GoodsDelivered);
}

void ShoppingEnvironmentSetup::ShowInteractableItemPackage() {
    InteractableItemPackage* box = interactableItemPackage.get();
    if (!box) return;
    box->gameObject()->SetActive(true);
    box->GetDelivered();
    box->transform()->SetParent(transform());
    // The pose is set after the reparenting, so the box ends up at the point whatever its new
    // parent; without a point only the parent changes.
    if (engine::Transform* point = deliveryPoint.get())
        box->transform()->SetPositionAndRotation(point->position(), point->rotation());
}

void ShoppingEnvironmentSetup::HideInteractableItemPackage() {
    if (interactableItemPackage) interactableItemPackage->gameObject()->SetActive(false);
}

void ShoppingEnvironmentSetup::ReturnInteractablePackage() {
    InteractableItemPackage* box = interactableItemPackage.get();
    if (!box) return;
    box->ClearItems();
    box->transform()->SetParent(transform());
    box->Freeze();
    HideInteractableItemPackage();
}

IInteractableLoadable* ShoppingEnvironmentSetup::GetInteractableLoadable(
    InteractableItemConfig* itemConfig) const {
    // Compares config pointers in list order and skips empty slots, so the first of several
    // matching loadables wins.
    for (const auto& loadable : loadables)
        if (loadable && loadable->TargetItemConfig() == itemConfig) return loadable.get();
    return nullptr;
}

void ShoppingEnvironmentSetup::Reflect(engine::Fields& f) {
    f("deliveryPoint", deliveryPoint)("interactableItemPackage", interactableItemPackage)(
        "loadables", loadables);
}

LUMORA_REGISTER_COMPONENT(game::ShoppingEnvironmentSetup);
LUMORA_REGISTER_OPERATION(game::ShoppingEnvironmentSetup, SendInteractablePackage);
LUMORA_REGISTER_OPERATION(game::ShoppingEnvironmentSetup, ShowInteractableItemPackage);
LUMORA_REGISTER_OPERATION(game::ShoppingEnvironmentSetup, HideInteractableItemPackage);
LUMORA_REGISTER_OPERATION(game::ShoppingEnvironmentSetup, ReturnInteractablePackage);

}  // namespace game
