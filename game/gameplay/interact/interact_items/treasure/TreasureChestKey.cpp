/*
 * Gives out a chest key once and remembers it by keyId in the saved treasure data. Interact adds
 * the key, records the find, tells the listeners and then hides the object. Visibility is always
 * worked out from the record, both on enabling and after a find.
 */
#include "game/gameplay/interact/interact_items/treasure/TreasureChestKey.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/PopupNotification.h"

namespace game {

namespace {

TreasureData* Treasure() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.treasureData : nullptr;
}

}  // namespace

bool TreasureChestKey::IsFound() const {
    const TreasureData* treasure = Treasure();
    return treasure && treasure->IsKeyFound(keyId);
}

void TreasureChestKey::UpdateVisual() {
    // Without a game manager IsFound is false, so the key shows, though Interact then does
    // nothing.
    gameObject()->SetActive(!IsFound());
}

void TreasureChestKey::OnEnable() {
    UpdateVisual();
}

void TreasureChestKey::Interact(InteractData*) {
    TreasureData* treasure = Treasure();
    // One key a find: a key already found adds nothing.
    if (!treasure || IsFound()) return;
    PopupNotification::Show(kFoundMessage, 2);
    treasure->AddKey(chestType);
    treasure->OnKeyFound(keyId);
    onFound.Invoke();
    // Every key found also fills the heads-up key strip, flying in from where it lay.
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnCollectKey.Invoke(transform()->position());
    // This has to follow OnKeyFound, since it reads the record again to decide whether to hide.
    // The position sent above is taken while the key still shows.
    UpdateVisual();
}

void TreasureChestKey::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void TreasureChestKey::Reflect(engine::Fields& f) {
    f("keyId", keyId)("chestType", chestType)("highlight", highlight)("onFound", onFound);
}

LUMORA_REGISTER_COMPONENT(TreasureChestKey);

}  // namespace game
