/*
 * OnEnable subscribes to the configuration's two events, the private handlers pass them to the
 * slots, and OnDisable unsubscribes. Without a configuration at enable time nothing is heard until
 * the next enable.
 */
#include "game/gameplay/misc/PickItemListener.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/interactable_items/PickableItemConfig.h"

namespace game {

void PickItemListener::OnEnable() {
    PickableItemConfig* config = pickableItemConfig.get();
    if (!config) return;
    config->onItemPicked.Add(this, &PickItemListener::HandlePicked);
    config->onItemUnpicked.Add(this, &PickItemListener::HandleUnpicked);
    // Set only once both handlers are added, so an empty _listened tells OnDisable that there is
    // nothing to remove.
    _listened = pickableItemConfig;
}

void PickItemListener::OnDisable() {
    if (PickableItemConfig* config = _listened.get()) {
        config->onItemPicked.Remove(this, &PickItemListener::HandlePicked);
        config->onItemUnpicked.Remove(this, &PickItemListener::HandleUnpicked);
    }
    _listened = {};
}

void PickItemListener::HandlePicked() {
    onPicked.Invoke();
}

void PickItemListener::HandleUnpicked() {
    unUnpicked.Invoke();
}

void PickItemListener::Reflect(engine::Fields& f) {
    f("pickableItemConfig", pickableItemConfig)("onPicked", onPicked)("unUnpicked", unUnpicked);
}

LUMORA_REGISTER_COMPONENT(game::PickItemListener);

}  // namespace game
