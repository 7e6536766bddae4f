/*
 * Shows an object in the house according to the saved list of collected toys. The state is read on
 * enable and then follows the collected event while the component stays enabled. The indicator is
 * worked out separately, from a second saved list of ids whose marker has already been shown.
 */
#include "game/gameplay/interact/interact_items/sand_digging/UnlockableAfterDig.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/interact_items/BasicPickableItem.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"

namespace game {

namespace {

SandDiggingData* Digging() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.sandDiggingData : nullptr;
}

}  // namespace

void UnlockableAfterDig::OnEnable() {
    // Collections made while this was disabled sent no call here, so the saved data is read before
    // listening starts.
    UpdateState();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->onDiggableObjectCollected.Add(
            this, &UnlockableAfterDig::HandleCollected);
}

void UnlockableAfterDig::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->onDiggableObjectCollected.Remove(
            this, &UnlockableAfterDig::HandleCollected);
}

void UnlockableAfterDig::UpdateState() {
    SandDiggingData* digging = Digging();
    // Without a GameManager there is no saved data, and the object stays hidden.
    if (targetObj) targetObj->SetActive(digging && digging->IsCollected(Id()));
    UpdateIndicator();
}

void UnlockableAfterDig::UpdateIndicator() {
    SandDiggingData* digging = Digging();
    const std::string id = Id();
    if (!digging || !digging->IsCollected(id)) {
        if (indicatorTarget) indicatorTarget->SetIndicator(false);
        return;
    }
    const bool fresh = !digging->IsShowedNewIndicator(id);
    if (indicatorTarget) indicatorTarget->SetIndicator(fresh);
    // The id is saved as soon as the marker is switched on, so the next update finds it there and
    // switches the marker off.
    if (fresh) digging->showedNewIndicatorObjects.push_back(id);
}

void UnlockableAfterDig::HandleCollected(const std::string& id) {
    // The event is raised for every toy, so other ids are ignored.
    if (id != Id()) return;
    if (targetObj) targetObj->SetActive(true);
    // This asks IsCollected again, which works because DiggableToy::Collect stores the id before
    // raising the event.
    UpdateIndicator();
}

void UnlockableAfterDig::Reflect(engine::Fields& f) {
    f("targetObj", targetObj)("indicatorTarget", indicatorTarget);
}

std::string UnlockableToy::Id() const {
    PickableItemConfig* config = toy ? toy->ItemConfig() : nullptr;
    return config ? config->itemId : std::string();
}

void UnlockableToy::Reflect(engine::Fields& f) {
    UnlockableAfterDig::Reflect(f);
    f("toy", toy);
}

LUMORA_REGISTER_COMPONENT(UnlockableToy);

}  // namespace game
