/*
 * Drives the pet group and the interactable group as one, passing each call to the pet group first
 * and skipping a group that is not assigned. Init hands both groups their configuration and this
 * object as their container. AddItemToCart is the way back out: it packs a position and an icon
 * into one flight and raises the event.
 */
#include "game/ui/popups/online_shop/UIShopShelves.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/config/shop/ShopConfigGroup.h"
#include "game/ui/popups/online_shop/UIShopInteractableGroup.h"
#include "game/ui/popups/online_shop/UIShopPetGroup.h"

namespace game {

namespace {

// Returns null if the manager, the game configuration or the shop group is absent, so callers need
// a single check.
ShopConfigGroup* ShopConfig() {
    if (!ConfigManager::HasInstance()) return nullptr;
    GameConfig* game = ConfigManager::Instance()->gameCfg.get();
    return game ? game->shopConfigGroup.get() : nullptr;
}

}  // namespace

void UIShopShelves::Init() {
    ShopConfigGroup* shop = ShopConfig();
    // Without a shop configuration the groups are still initialised, with default-constructed
    // settings, so they receive their container in either case.
    const ShopPetGroupConfig pets = shop ? shop->PetGroupConfig() : ShopPetGroupConfig{};
    const ShopInteractableGroupConfig items =
        shop ? shop->InteractableGroupConfig() : ShopInteractableGroupConfig{};
    if (petGroup) petGroup->Init(this, pets);
    if (interactableGroup) interactableGroup->Init(this, items);
}

void UIShopShelves::UpdateData() {
    if (petGroup) petGroup->UpdateData();
    if (interactableGroup) interactableGroup->UpdateData();
}

void UIShopShelves::RestoreItems() {
    if (petGroup) petGroup->RestoreItems();
    if (interactableGroup) interactableGroup->RestoreItems();
}

void UIShopShelves::CleanUp() {
    if (petGroup) petGroup->CleanUp();
    if (interactableGroup) interactableGroup->CleanUp();
}

void UIShopShelves::AddItemToCart(const engine::Vector3& shelfPosition,
                                  const engine::AssetRef<engine::SpriteAsset>& icon) {
    // The flight is a local object passed by reference, so a listener that needs it after the
    // event must copy it.
    ShopItemFlight flight;
    flight.origin = shelfPosition;
    flight.icon = icon;
    onAddItemToCart.Invoke(flight);
}

void UIShopShelves::Reflect(engine::Fields& f) {
    f("interactableGroup", interactableGroup)("petGroup", petGroup)("onAddItemToCart",
                                                                    onAddItemToCart);
}

LUMORA_REGISTER_COMPONENT(game::UIShopShelves);

}  // namespace game
