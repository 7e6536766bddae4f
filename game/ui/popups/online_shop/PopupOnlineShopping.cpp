/*
 * Runs the shop popup from opening to closing. Appearing selects the first tab, fills the shelves
 * and marks the open-shop step done; disappearing empties the shelves and the drawn cart, then
 * runs the close action. The _filled flag ties these together: it pairs each fill of the shelves
 * with one CleanUp, even when the popup is shown again while up.
 */
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/popups/online_shop/UIShopCart.h"
#include "game/ui/popups/online_shop/UIShopShelves.h"
#include "game/ui/widgets/Tabs.h"

namespace game {

PopupOnlineShopping* PopupOnlineShopping::Instance() {
    return PanelInstance<PopupOnlineShopping>::Get();
}

PopupOnlineShopping* PopupOnlineShopping::Show(std::function<void()> onClose) {
    auto* panel = PanelInstance<PopupOnlineShopping>::New(UiPanelType::PopupOnlineShopping);
    if (!panel) {
        // No shop to show: whoever waits for it closing is not left waiting.
        if (onClose) onClose();
        return nullptr;
    }
    // Opened again while up without a close action (the phone button): the phone's stays.
    if (onClose) panel->_onClose = std::move(onClose);
    // Runs on each successful Show, also for a panel that is already up, so OnAppear has to bear
    // being repeated without a disappearance in between.
    panel->OnAppear();
    return panel;
}

void PopupOnlineShopping::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupOnlineShopping>::Set(this);
    if (tabs) {
        tabs->Init();
        tabs->SetTab(0, true);
    }
    if (shelves) {
        // Shown again while up: the shelves are filled afresh, not twice.
        if (_filled) shelves->CleanUp();
        shelves->Init();
        // The groups' Init puts items on the shelves and their UpdateData marks those items, so
        // the fill has to come first.
        shelves->UpdateData();
        _filled = true;
    }
    if (openShopStep) openShopStep->Done();
}

void PopupOnlineShopping::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupOnlineShopping>::Clear(this);
    if (shelves && _filled) shelves->CleanUp();
    _filled = false;
    if (cart) cart->Clear();
    // The action is moved out and the member emptied before the call. An action that opens the
    // shop again can then store a new one without it being wiped here.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
}

void PopupOnlineShopping::Close() {
    UIPanel::Close();
    if (AdManager::HasInstance())
        AdManager::Instance()->TryShowInterstitialAdRegardingCountDown(AdPlacement::ShoppingOnline,
                                                                       false);
}

void PopupOnlineShopping::HandleConfirmClicked() {
    // Checkout comes before closing, and nothing is read back from it: the popup closes whatever
    // the outcome, also in a scene without a shopping controller.
    if (ShoppingController* shop = ShoppingController::Instance()) shop->TryCheckoutCart();
    Close();
}

void PopupOnlineShopping::Order() {
    if (orderStepConfig) orderStepConfig->Done();
    Close();
}

void PopupOnlineShopping::UpdateData() {
    if (shelves) shelves->UpdateData();
}

void PopupOnlineShopping::HandleCartEmptied() {
    // This removes only the drawn icons; the shelves are then told to offer their items again.
    if (cart) cart->Clear();
    if (shelves) shelves->RestoreItems();
}

void PopupOnlineShopping::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("orderStepConfig", orderStepConfig)("openShopStep", openShopStep)("tabs", tabs)(
        "shelves", shelves)("cart", cart);
}

LUMORA_REGISTER_COMPONENT(game::PopupOnlineShopping);
LUMORA_REGISTER_OPERATION(game::PopupOnlineShopping, HandleConfirmClicked);
LUMORA_REGISTER_OPERATION(game::PopupOnlineShopping, Order);
LUMORA_REGISTER_OPERATION(game::PopupOnlineShopping, UpdateData);
LUMORA_REGISTER_OPERATION(game::PopupOnlineShopping, Close);

}  // namespace game
