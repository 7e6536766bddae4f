/*
 * Sells one stocked item and shows its price or no-stock sign. Stock hands the item two callbacks,
 * so the sale starts from the item: it calls TryUnlock to pay and, if that succeeds, HandleUnlock
 * to release it from the slot and announce the sale. Clear takes the other way out and sends an
 * unsold item back.
 */
#include "game/gameplay/interact/interact_items/plant/stock/PlantStockSlot.h"

#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/PopupNotification.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// A slot with no entry in the saved shelf gets no ShowPrice or ShowNoStock call, so these are what
// keep its signs hidden.
void PlantStockSlot::Awake() {
    SetShown(labelObj, false);
    SetShown(priceTagObj, false);
    SetShown(noStockObj, false);
}

void PlantStockSlot::Stock(IStockable* stockable) {
    _stockable = stockable;
    if (!stockable) return;
    engine::Ref<PlantStockSlot> self(this);
    // The item may keep these callbacks longer than the slot lives, so they test a Ref; a slot
    // that is gone refuses the sale.
    stockable->InitStock([self] { return self && self->TryUnlock(); },
                         [self, stockable] {
                             if (self) self->HandleUnlock(stockable);
                         });
    engine::Transform* t = stockable->Context()->transform();
    t->SetParent(transform());
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::QuaternionMath::identity());
    SetShown(labelObj, true);
    onStock.Invoke();
}

void PlantStockSlot::ShowPrice(int price) {
    // TryUnlock charges this stored value, so the tag and the payment agree.
    _price = price;
    if (textPrice) textPrice->SetText(std::to_string(price));
    SetShown(priceTagObj, true);
    SetShown(noStockObj, false);
}

void PlantStockSlot::ShowNoStock() {
    SetShown(priceTagObj, false);
    SetShown(noStockObj, true);
}

bool PlantStockSlot::TryUnlock() {
    // Stock is checked before money is spent, so an empty bag is not charged for. A missing
    // GameManager ends in the same refusal as too little money.
    if (_stockable && _stockable->CheckHasStock()) {
        GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
        if (gm && gm->SpendMoney(_price, kPlacement)) {
            onUnlock.Invoke();
            return true;
        }
        PopupNotification::Show("Not enough money!", 2);
        onFailMoney.Invoke();
        return false;
    }
    PopupNotification::Show("No stock available!", 2);
    onFailNoStock.Invoke();
    return false;
}

void PlantStockSlot::HandleUnlock(IStockable* stockable) {
    // Both pointers change before the event, because its listener reads LastSold, and a later
    // Clear must not remove a bag the player has bought.
    _lastSold = stockable;
    _stockable = nullptr;
    SetShown(labelObj, false);
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnUnlockPlantStockSlot.Invoke(this);
}

void PlantStockSlot::Clear() {
    if (!_stockable) return;
    IStockable* bag = std::exchange(_stockable, nullptr);
    bag->GetStockCleared();
}

void PlantStockSlot::Reflect(engine::Fields& f) {
    f("labelObj", labelObj)("priceTagObj", priceTagObj)("noStockObj", noStockObj);
    f("textPrice", textPrice)("onStock", onStock)("onUnlock", onUnlock);
    f("onFailNoStock", onFailNoStock)("onFailMoney", onFailMoney);
}

LUMORA_REGISTER_COMPONENT(PlantStockSlot);

}  // namespace game
