/*
 * Carries a seed bag from shelf to hand to removal. InitStock locks it and stores two callbacks; a
 * use then goes to UnlockStock, which asks the first whether the sale goes through, frees the bag
 * and reports the sale through the second. Once unlocked, a use falls through to the ordinary
 * pickable behaviour, and each finished planting counts down until the empty bag removes itself.
 */
#include "game/gameplay/interact/interact_items/plant/stock/PlantSeedBag.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/utils/PhysicAgent.h"

namespace game {

void PlantSeedBag::SetSeedCount(int count) {
    _seedCount = count;
    if (textSeedCount) textSeedCount->SetText(std::to_string(count));
}

void PlantSeedBag::Interact(InteractData* interactData) {
    if (_isStockLock) {
        UnlockStock();
        return;
    }
    BasePickableItem::Interact(interactData);
}

void PlantSeedBag::InitStock(std::function<bool()> tryUnlock, Callback handleUnlock) {
    _tryUnlockStock = std::move(tryUnlock);
    _onUnlockStock = std::move(handleUnlock);
    _isStockLock = true;
    // Reads the count, so SetSeedCount has to run before InitStock; a bag with 0 seeds gets no
    // tag.
    if (seedCountTagObj) seedCountTagObj->SetActive(_seedCount > 0);
    if (PhysicAgent()) PhysicAgent()->SetKinematic(true);
}

void PlantSeedBag::UnlockStock() {
    if (!_tryUnlockStock || !_tryUnlockStock()) return;
    MakeBought();
    // Moved out of the member before the call, so one InitStock reports at most one sale, and the
    // listener finds the bag already unlocked.
    if (Callback unlocked = std::exchange(_onUnlockStock, nullptr)) unlocked();
}

void PlantSeedBag::MakeBought() {
    _isStockLock = false;
    _tryUnlockStock = nullptr;
    if (seedCountTagObj) seedCountTagObj->SetActive(false);
    if (PhysicAgent()) PhysicAgent()->SetKinematic(false);
}

void PlantSeedBag::HandleCompletePlanting() {
    _seedCount -= 1;
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnUpdatePlantSeedCount.Invoke(_seedCount);
    if (_onSeedUsed) _onSeedUsed(this);
    if (_seedCount > 0) return;
    Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    InteractData* data = interact ? interact->InteractData() : nullptr;
    if (data && dynamic_cast<PlantSeedBag*>(data->CarryingItem()))
        interact->ForceReleaseOnHandItem(false);
    // Comes after the hand has let go, because the remove hook may put this object back into its
    // pool.
    Remove();
}

void PlantSeedBag::Remove() {
    // The hook is cleared before it runs, so a second Remove does nothing until a new one is
    // registered.
    if (auto remove = std::exchange(_onRemove, nullptr)) remove(this);
}

void PlantSeedBag::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("seedCountTagObj", seedCountTagObj)("textSeedCount", textSeedCount);
}

LUMORA_REGISTER_COMPONENT(PlantSeedBag);
LUMORA_REGISTER_OPERATION(PlantSeedBag, HandleCompletePlanting);

}  // namespace game
