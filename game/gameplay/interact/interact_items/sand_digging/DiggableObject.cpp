/*
 * Collects what lies buried in the sand. Each kind hands out its reward and popup first, then
 * calls the base Collect, which drops the saved map entry, marks the object as taken and shrinks
 * it until it is destroyed.
 */
#include "game/gameplay/interact/interact_items/sand_digging/DiggableObject.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/GameManager.h"
#include "game/config/interactable_items/PickableItemConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/PopupNotification.h"

namespace game {

namespace {

SandDiggingData* Digging() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.sandDiggingData : nullptr;
}

}  // namespace

void DiggableObject::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void DiggableObject::Collect() {
    // The saved entry goes before the shrink starts, so a later SpawnDiggableObjects does not
    // bring this object back.
    if (SandDiggingData* digging = Digging()) digging->indexDiggableObjectMap.Remove(_index);
    // The object stays in the scene for the 0.25 s shrink; with this flag CanInteract refuses a
    // second collection in that time.
    _isCollected = true;
    engine::Ref<engine::GameObject> self(gameObject());
    engine::TransformTweens::Scale(transform(), 0.0f, kVanishTime).OnCompleted([self] {
        if (self) engine::Object::Destroy(self.get());
    });
}

void DiggableObject::Reflect(engine::Fields& f) {
    f("highlight", highlight);
}

void DiggableMoney::Collect() {
    // The upper bound is exclusive, so the find is worth 1 to 10.
    const int amount = engine::Random::Range(1, 11);
    if (GameManager::HasInstance()) GameManager::Instance()->AddMoney(amount, kPlacement, true);
    PopupNotification::Show("You found " + std::to_string(amount) + "$!", 2);
    DiggableObject::Collect();
}

void DiggableEnergy::Collect() {
    if (SandDiggingData* digging = Digging()) digging->AddEnergy(kEnergy);
    PopupNotification::Show("You found " + std::to_string(kEnergy) + " energies!", 2);
    DiggableObject::Collect();
}

std::string DiggableToy::Id() const {
    return itemConfig ? itemConfig->itemId : std::string();
}

void DiggableToy::Collect() {
    const std::string id = Id();
    // The id is stored before the event goes out, because UnlockableAfterDig asks IsCollected
    // about it while handling the event.
    if (SandDiggingData* digging = Digging()) digging->collectedObjects.push_back(id);
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->onDiggableObjectCollected.Invoke(id);
    PopupNotification::Show("New Toy Collected!", 2);
    DiggableObject::Collect();
}

void DiggableToy::Reflect(engine::Fields& f) {
    DiggableObject::Reflect(f);
    f("itemConfig", itemConfig);
}

LUMORA_REGISTER_COMPONENT(DiggableMoney);
LUMORA_REGISTER_COMPONENT(DiggableEnergy);
LUMORA_REGISTER_COMPONENT(DiggableToy);

}  // namespace game
