/*
 * Opens a chest against the saved treasure data, which is the only place its opened state is kept.
 * OnEnable reads that record to hide a chest opened earlier, and Interact writes it after taking a
 * key.
 */
#include "game/gameplay/interact/interact_items/treasure/TreasureChest.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/ui/popups/PopupNotification.h"

namespace game {

namespace {

TreasureData* Treasure() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.treasureData : nullptr;
}

}  // namespace

bool TreasureChest::IsOpened() const {
    // Without a game manager there is no record, and the chest counts as not opened.
    const TreasureData* treasure = Treasure();
    return treasure && treasure->IsChestOpened(chestId);
}

void TreasureChest::OnEnable() {
    if (IsOpened()) gameObject()->SetActive(false);
}

void TreasureChest::Interact(InteractData*) {
    TreasureData* treasure = Treasure();
    if (!treasure || IsOpened()) return;
    if (treasure->GetKeyQuantity(chestType) <= 0) {
        PopupNotification::Show(kNeedKeyMessage, 2);
        return;
    }
    // The key is spent and the chest recorded before onOpened, so listeners already find both
    // changes made. Hiding comes last.
    treasure->RemoveKey(chestType, 1);
    treasure->OnChestOpened(chestId);
    onOpened.Invoke();
    gameObject()->SetActive(false);
}

void TreasureChest::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void TreasureChest::Reflect(engine::Fields& f) {
    f("chestId", chestId)("chestType", chestType)("highlight", highlight)("onOpened", onOpened);
}

LUMORA_REGISTER_COMPONENT(TreasureChest);

}  // namespace game
