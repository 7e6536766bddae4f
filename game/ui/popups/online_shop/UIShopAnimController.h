// Flies a chosen item's icon from its shelf into its slot of the drawn cart, then shakes the
// cart.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "game/ui/anim/TweenEasing.h"
#include "game/ui/popups/online_shop/ShopItemFlight.h"

namespace game {

class UIShopCart;

class UIShopAnimController : public engine::Behaviour {
public:
    engine::Ref<UIShopCart> cart;
    float selectItemFlyDuration = 0.4f;
    EasingType selectItemFlyEase = EasingType::OutQuad;
    engine::AnimationCurve selectItemFlyCurve = DefaultEaseCurve();

    void PlayAddItemToCart(const engine::Vector3& shelfPosition,
                           const engine::AssetRef<engine::SpriteAsset>& icon);
    // The shelves' event form.
    void PlayAddItemToCart(const ShopItemFlight& flight);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
