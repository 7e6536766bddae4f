/*
 * Swaps a set of real items for one preview and back again. The items are shown from the start;
 * GetUnload hides them behind the preview and stores a callback, and Interact, given a carried box
 * that holds the configured item, starts a routine that shows the points one by one. The callback
 * runs once, after the last point, so the caller hears about the whole set and not about single
 * items. GetLoad, called by the listener, drops the callback and ends the wait.
 */
#include "game/gameplay/interact/interact_items/shopping/InteractableGroupPlaceholder.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/interactable_items/InteractableItemConfig.h"
#include "game/gameplay/interact/interact_items/shopping/ItemPreview.h"
#include "game/gameplay/interact/interact_items/shopping/PlaceholderSupport.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void InteractableGroupPlaceholder::ItemPointData::Reflect(engine::Fields& f) {
    f("target", target)("root", root);
}

void InteractableGroupPlaceholder::Start() {
    EnableItems();
}

void InteractableGroupPlaceholder::EnableItems() {
    for (const ItemPointData& point : itemPointList)
        placeholder::ShowObject(point.target.get(), true);
    if (preview) placeholder::ShowObject(preview->gameObject(), false);
}

void InteractableGroupPlaceholder::ShowPreview() {
    for (const ItemPointData& point : itemPointList)
        placeholder::ShowObject(point.target.get(), false);
    if (preview) placeholder::ShowObject(preview->gameObject(), true);
}

bool InteractableGroupPlaceholder::ValidateTargets() const {
    // The empty check is needed because all_of is true for an empty list. Both references must be
    // set here, although filling the points uses only the target.
    return !itemPointList.empty() &&
           std::all_of(itemPointList.begin(), itemPointList.end(),
                       [](const ItemPointData& point) { return point.target && point.root; });
}

void InteractableGroupPlaceholder::GetUnload(
    std::function<void(IInteractableLoadable*)> onGetLoad) {
    ShowPreview();
    // There is one slot, so a second call replaces the earlier listener.
    _onGetLoad = std::move(onGetLoad);
}

void InteractableGroupPlaceholder::GetFocus(QuestStepConfig* questStepConfig) {
    if (!indicator) return;
    indicator->SetStepConfig(questStepConfig);
    indicator->SetIndicator(true);
}

void InteractableGroupPlaceholder::GetUnfocus() {
    if (indicator) indicator->SetIndicator(false);
}

bool InteractableGroupPlaceholder::CanInteract(InteractData* interactData) {
    return placeholder::CarriedContainerWith(interactData, itemConfig.get()) != nullptr;
}

void InteractableGroupPlaceholder::Interact(InteractData* interactData) {
    // Looked up again rather than taken from CanInteract, which hands no box over.
    IInteractableContainer* box = placeholder::CarriedContainerWith(interactData, itemConfig.get());
    if (!box) return;
    // The routine outlives this call, so it gets a Ref beside the raw pointer. The Ref tells
    // whether the box still exists, and a container that is not a Behaviour gives a null one,
    // which skips its Unload.
    StartRoutine(
        UnloadItems(box, engine::Ref<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(box))));
}

engine::Routine InteractableGroupPlaceholder::UnloadItems(IInteractableContainer* box,
                                                          engine::Ref<engine::Behaviour> boxRef) {
    if (preview) placeholder::ShowObject(preview->gameObject(), false);
    for (std::size_t i = 0; i < itemPointList.size(); ++i) {
        engine::GameObject* go = itemPointList[i].target.get();
        // A missing target costs no delay and does not keep the rest from being filled.
        if (!go) continue;
        placeholder::ShowObject(go, true);
        AudioAssistant::Shot(TypeSound::PlaceItem);
        auto* loadable = go->GetComponent<IInteractableLoadableItem>();
        if (!loadable) {
            // An item that cannot fly is set under this placeholder at once, with no pause before
            // the next point.
            placeholder::SetInPlace(go, transform());
            continue;
        }
        // The box may be gone by now (returned, destroyed); the item then simply stays shown.
        if (boxRef) box->Unload(loadable);
        // The pause also follows the last loadable: three of them start at about 0, 0.2 and 0.4 s,
        // and the callback comes at about 0.6 s.
        co_await engine::WaitForSeconds{kUnloadInterval};
    }
    // Called through a copy, because the listener may clear _onGetLoad through GetLoad while it is
    // still running.
    if (auto onGetLoad = _onGetLoad) onGetLoad(this);
}

void InteractableGroupPlaceholder::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void InteractableGroupPlaceholder::Reflect(engine::Fields& f) {
    f("itemConfig", itemConfig)("itemPointList", itemPointList)("preview", preview)(
        "highlight", highlight)("indicator", indicator);
}

LUMORA_REGISTER_COMPONENT(game::InteractableGroupPlaceholder);
LUMORA_REGISTER_OPERATION(game::InteractableGroupPlaceholder, EnableItems);
LUMORA_REGISTER_OPERATION(game::InteractableGroupPlaceholder, ShowPreview);
LUMORA_REGISTER_OPERATION(game::InteractableGroupPlaceholder, GetUnfocus);

}  // namespace game
