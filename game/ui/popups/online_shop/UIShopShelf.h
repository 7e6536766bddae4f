// One shelf of the shop: the item it holds, its price, whether it is on offer (or coming soon)
// and owned, and the quest's highlight and pointer anchor.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LMButton;
class UIAnimationBase;
class UIIndicatorHelper;
class UIShopItemBase;

namespace shop_detail {
class ICanGroupShelf;
}

class UIShopShelf : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> contentContainer;
    engine::Ref<engine::GameObject> availableObject;
    engine::Ref<engine::GameObject> comingSoonObject;
    engine::Ref<engine::GameObject> purchaseObject;
    engine::Ref<engine::GameObject> ownedObject;
    engine::Ref<LMButton> buttonSelect;
    engine::Ref<engine::Text> textPrice;
    // {0} takes the price.
    std::string priceFormat = "{0}";
    engine::Ref<UIAnimationBase> focusAnimation;
    engine::Ref<UIAnimationBase> highlightAnimation;
    engine::Ref<UIIndicatorHelper> indicator;

    UIShopItemBase* Item() const { return _item.get(); }
    UIIndicatorHelper* Indicator() const { return indicator.get(); }
    bool Available() const { return _available; }

    void Init(shop_detail::ICanGroupShelf* group);
    // Takes the item under its content holder; shows the on-offer or coming-soon art.
    void SetItem(UIShopItemBase* item, bool available);
    void SetPrice(int price);
    // The select button works only when not owned, on offer and still holding its item.
    void ToggleOwned(bool owned);
    void ToggleItem(bool shown);
    void Focus();
    void Unfocus();
    // The shelf's button: the item goes into the cart when it can.
    void HandleSelectClicked();
    // Unfocused, the item destroyed and forgotten; `onClear` runs with the shelf.
    void CleanUp(const std::function<void(UIShopShelf*)>& onClear = {});

    void Reflect(engine::Fields& f) override;

private:
    engine::Ref<UIShopItemBase> _item;
    shop_detail::ICanGroupShelf* _group = nullptr;
    bool _available = false;
};

}  // namespace game
