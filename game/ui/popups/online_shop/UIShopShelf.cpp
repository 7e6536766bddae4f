/*
 * Runs one shelf's display and turns a tap on it into a cart attempt. SetItem stores the item and
 * its availability, which ToggleOwned later combines with the item's active state to open or close
 * the select button. A tap asks the item first, then tells the group given to Init, and finally
 * hides the item if the item asked for that. CleanUp returns the shelf to an empty state.
 */
#include "game/ui/popups/online_shop/UIShopShelf.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/anim/UIAnimationBase.h"
#include "game/ui/indicators/UIIndicatorHelper.h"
#include "game/ui/popups/online_shop/ShopShelfInterfaces.h"
#include "game/ui/popups/online_shop/UIShopItemBase.h"
#include "game/ui/widgets/LMButton.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

std::string FormatPrice(const std::string& format, int price) {
    std::string text = format;
    const std::string number = std::to_string(price);
    // The search resumes after the inserted number, so each placeholder is replaced once. With
    // "{0}/{0}" and price 5, the text becomes "5/{0}", the search goes on from index 1, and the
    // result is "5/5".
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

}  // namespace

void UIShopShelf::Init(shop_detail::ICanGroupShelf* group) {
    _group = group;
}

void UIShopShelf::SetItem(UIShopItemBase* item, bool available) {
    _item = item;
    _available = available;
    Show(availableObject, available);
    Show(comingSoonObject, !available);
    // A null item still switches the art, but the old price text stays.
    if (!item) return;
    SetPrice(item->Price());
    engine::Transform* t = item->transform();
    t->SetParent(contentContainer ? contentContainer.get() : transform(), false);
    // The local pose is reset so the item sits at its holder's origin whatever pose it had before.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::QuaternionMath::identity());
    t->SetLocalScale({1, 1, 1});
}

void UIShopShelf::SetPrice(int price) {
    if (textPrice) textPrice->SetText(FormatPrice(priceFormat, price));
}

void UIShopShelf::ToggleOwned(bool owned) {
    Show(purchaseObject, !owned);
    Show(ownedObject, owned);
    // A shelf whose item went into the cart stays closed until the item is back.
    const bool holdsItem = _item && _item->gameObject()->activeSelf();
    if (buttonSelect) buttonSelect->SetInteractable(!owned && _available && holdsItem);
}

void UIShopShelf::ToggleItem(bool shown) {
    if (_item) _item->gameObject()->SetActive(shown);
}

void UIShopShelf::Focus() {
    if (focusAnimation) focusAnimation->PlayAnim();
    if (highlightAnimation) {
        // The highlight's object is activated before its animation starts; Unfocus undoes this in
        // reverse.
        highlightAnimation->gameObject()->SetActive(true);
        highlightAnimation->PlayAnim();
    }
}

void UIShopShelf::Unfocus() {
    if (focusAnimation) focusAnimation->Kill();
    if (highlightAnimation) {
        highlightAnimation->Kill();
        highlightAnimation->gameObject()->SetActive(false);
    }
}

void UIShopShelf::HandleSelectClicked() {
    UIShopItemBase* item = _item.get();
    if (!item) return;
    bool shouldClear = false;
    const bool accepted = item->TryGetSelected(shouldClear);
    // The item may have emptied the whole shop (a refused pet): this shelf is then refilled.
    if (accepted && _group && _item) _group->HandleSelectItem(this, item);
    // The item is checked again because the calls above may have cleaned this shelf.
    if (shouldClear && _item) {
        ToggleItem(false);
        if (buttonSelect) buttonSelect->SetInteractable(false);
    }
}

void UIShopShelf::CleanUp(const std::function<void(UIShopShelf*)>& onClear) {
    Unfocus();
    if (UIShopItemBase* item = _item.get()) engine::Object::Destroy(item->gameObject());
    // The item is forgotten before the callback runs, so onClear already sees an empty shelf and
    // may refill it.
    _item = nullptr;
    if (onClear) onClear(this);
}

void UIShopShelf::Reflect(engine::Fields& f) {
    f("contentContainer", contentContainer)("availableObject", availableObject)(
        "comingSoonObject", comingSoonObject)("purchaseObject", purchaseObject)(
        "ownedObject", ownedObject)("buttonSelect", buttonSelect)("textPrice", textPrice)(
        "priceFormat", priceFormat)("focusAnimation", focusAnimation)(
        "highlightAnimation", highlightAnimation)("Indicator", indicator);
}

LUMORA_REGISTER_COMPONENT(game::UIShopShelf);
LUMORA_REGISTER_OPERATION(game::UIShopShelf, HandleSelectClicked);

}  // namespace game
