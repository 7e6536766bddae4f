/*
 * Turns a chosen shelf item into a moving icon. The cart creates the icon and gives its slot
 * number, this code sets the sprite and tweens the icon from the shelf to that slot, and the
 * landing shakes the cart. Both forms of PlayAddItemToCart end in the same flight.
 */
#include "game/ui/popups/online_shop/UIShopAnimController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/ui/popups/online_shop/UIShopCart.h"
#include "game/ui/popups/online_shop/UIShopSelectItem.h"

namespace game {

void UIShopAnimController::PlayAddItemToCart(const engine::Vector3& shelfPosition,
                                             const engine::AssetRef<engine::SpriteAsset>& icon) {
    UIShopCart* drawn = cart.get();
    if (!drawn) return;
    int index = 0;
    UIShopSelectItem* item = drawn->AddSelectItem(index);
    if (!item) return;
    if (item->imageIcon) item->imageIcon->SetSpriteAsset(icon);
    engine::RectTransform* rect = item->RectTransform();
    if (!rect) return;
    // Icons and slots are siblings under the container: the flight runs in its rectangle.
    const engine::Vector3 start = drawn->Container()->InverseTransformPoint(shelfPosition);
    // Without a usable slot the icon flies to anchored position (0, 0). With three place points,
    // the fourth icon has index 3, fails the size test and keeps this default.
    engine::Vector2 end{0, 0};
    if (index < static_cast<int>(drawn->placePoints.size()) && drawn->placePoints[index])
        if (auto* slot = drawn->placePoints[index]->GetComponent<engine::RectTransform>())
            end = slot->anchoredPosition();
    // The tween is given only its end point, so the icon has to stand at the shelf before the
    // flight is built.
    rect->SetAnchoredPosition({start.x, start.y});
    // The landing callback keeps a Ref and tests it, not the raw pointer, because it runs after
    // this method has returned.
    engine::Ref<UIShopCart> target(drawn);
    engine::Tween flight = engine::UITweens::AnchoredPosition(rect, end, selectItemFlyDuration);
    ApplyEasing(flight, selectItemFlyEase, selectItemFlyCurve, false);
    // Disabling the cart's object kills the flight, so no tween goes on moving an icon in a closed
    // popup.
    flight.LinkTo(drawn->gameObject(), engine::LinkBehaviour::KillOnDisable).OnCompleted([target] {
        if (target) target->PlayShake();
    });
}

void UIShopAnimController::PlayAddItemToCart(const ShopItemFlight& flight) {
    PlayAddItemToCart(flight.origin, flight.icon);
}

void UIShopAnimController::Reflect(engine::Fields& f) {
    f("cart", cart)("selectItemFlyDuration", selectItemFlyDuration)(
        "selectItemFlyEase", selectItemFlyEase)("selectItemFlyCurve", selectItemFlyCurve);
}

LUMORA_REGISTER_COMPONENT(game::UIShopAnimController);
LUMORA_REGISTER_OPERATION_OF(game::UIShopAnimController, PlayAddItemToCart,
                             void(const ShopItemFlight&));

}  // namespace game
