// The phone's online shop: a pet tab and a household tab of shelves filled from the shop
// configuration. Choosing a shelf puts its item into the scene's cart and flies its icon into
// the drawn cart; confirming checks the cart out. Closing without confirming keeps the cart.
#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"
#include "game/ui/popups/online_shop/ShopShelfInterfaces.h"

namespace game {

class QuestStepConfig;
class Tabs;
class UIShopCart;
class UIShopShelves;

class PopupOnlineShopping : public UIPanel {
public:
    using ICanContainShelves = shop_detail::ICanContainShelves;
    using ICanGroupShelf = shop_detail::ICanGroupShelf;

    engine::AssetRef<QuestStepConfig> orderStepConfig;
    engine::AssetRef<QuestStepConfig> openShopStep;
    engine::Ref<game::Tabs> tabs;
    engine::Ref<UIShopShelves> shelves;
    engine::Ref<UIShopCart> cart;

    // The shop while it shows, else null.
    static PopupOnlineShopping* Instance();
    // `onClose` runs once when the shop disappears.
    static PopupOnlineShopping* Show(std::function<void()> onClose = {});

    UiPanelType GetId() const override { return UiPanelType::PopupOnlineShopping; }
    // First tab, shelves filled and brought up to date, the open-shop step done.
    void OnAppear() override;
    // Shelves emptied, the drawn cart cleared, then the close action.
    void OnDisappear() override;
    // Then the "ShoppingOnline" interstitial, within its cooldown and without a notice.
    void Close() override;

    // The confirm button: checkout, then close.
    void HandleConfirmClicked();
    // The order step done, then close.
    void Order();
    void UpdateData();
    // The scene's cart was emptied: the drawn cart too, and every shelf refilled.
    void HandleCartEmptied();

    void Reflect(engine::Fields& f) override;

private:
    std::function<void()> _onClose;
    bool _filled = false;
};

}  // namespace game
