/*
 * Shows either the real item or its preview, and fills itself from a carried box. The item is
 * shown from the start; GetUnload switches to the preview and stores a callback, and Interact
 * switches back, has the box fly the item in or sets it in place, and then runs the callback. The
 * callback stays stored until GetLoad clears it, so Waiting remains true if the listener does not
 * call that.
 */
#include "game/gameplay/interact/interact_items/shopping/InteractablePlaceholder.h"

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

void InteractablePlaceholder::Start() {
    EnableItem();
}

void InteractablePlaceholder::EnableItem() {
    // The target is held as an interface, so its object is reached through Context.
    if (target) placeholder::ShowObject(target->Context(), true);
    if (preview) placeholder::ShowObject(preview->gameObject(), false);
}

void InteractablePlaceholder::ShowPreview() {
    if (target) placeholder::ShowObject(target->Context(), false);
    if (preview) placeholder::ShowObject(preview->gameObject(), true);
}

void InteractablePlaceholder::GetUnload(std::function<void(IInteractableLoadable*)> onGetLoad) {
    ShowPreview();
    // There is one slot: a later call replaces the earlier listener.
    _onGetLoad = std::move(onGetLoad);
}

void InteractablePlaceholder::GetFocus(QuestStepConfig* questStepConfig) {
    if (!indicator) return;
    indicator->SetStepConfig(questStepConfig);
    indicator->SetIndicator(true);
}

void InteractablePlaceholder::GetUnfocus() {
    if (indicator) indicator->SetIndicator(false);
}

bool InteractablePlaceholder::CanInteract(InteractData* interactData) {
    return placeholder::CarriedContainerWith(interactData, itemConfig.get()) != nullptr;
}

void InteractablePlaceholder::Interact(InteractData* interactData) {
    IInteractableContainer* box = placeholder::CarriedContainerWith(interactData, itemConfig.get());
    // Without a matching box nothing changes: the preview stays and the listener is not told.
    if (!box) return;
    // The item is made active before the box starts to move it, and the preview goes at the same
    // moment.
    EnableItem();
    AudioAssistant::Shot(TypeSound::PlaceItem);
    if (IInteractable* item = target.get()) {
        // Only items with the loadable interface can take part in the box's flight; others go
        // straight to zero local position and rotation under this placeholder.
        if (auto* loadable = dynamic_cast<IInteractableLoadableItem*>(item))
            box->Unload(loadable);
        else
            placeholder::SetInPlace(item->Context(), transform());
    }
    // A copy: the callback may forget itself through GetLoad.
    if (auto onGetLoad = _onGetLoad) onGetLoad(this);
}

void InteractablePlaceholder::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void InteractablePlaceholder::Reflect(engine::Fields& f) {
    f("itemConfig", itemConfig)("target", target)("preview", preview)("highlight", highlight)(
        "indicator", indicator);
}

LUMORA_REGISTER_COMPONENT(game::InteractablePlaceholder);
LUMORA_REGISTER_OPERATION(game::InteractablePlaceholder, EnableItem);
LUMORA_REGISTER_OPERATION(game::InteractablePlaceholder, ShowPreview);
LUMORA_REGISTER_OPERATION(game::InteractablePlaceholder, GetUnfocus);

}  // namespace game
