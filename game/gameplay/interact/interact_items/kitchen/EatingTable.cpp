/*
 * Lays dishes on plates looked up by dish or by family member, and takes the dish of a carried
 * container when the player uses the table. CanInteract and Interact both pass the carried item
 * through TableDish, so they agree on which containers belong here. Interact also keeps the
 * interaction data, through which GetOut later finds the player to release.
 */
#include "game/gameplay/interact/interact_items/kitchen/EatingTable.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {
namespace {

void Lay(const DishPlateData& data, const DishConfig* dish) {
    for (const engine::Ref<EatingPlate>& plate : data.plates) {
        if (!plate) continue;
        plate->gameObject()->SetActive(true);
        plate->DisplayDish(dish);
    }
}

// Only the plate objects are hidden; their dish visuals keep their last state until Lay sets them
// again.
void Clear(const DishPlateData& data) {
    for (const engine::Ref<EatingPlate>& plate : data.plates)
        if (plate) plate->gameObject()->SetActive(false);
}

// The carried pot or pan for the table, null otherwise.
IDishContainer* TableDish(InteractData* interactData) {
    // The cast of a null item gives null, so empty hands need no check of their own.
    auto* container =
        interactData ? dynamic_cast<IDishContainer*>(interactData->CarryingItem()) : nullptr;
    return container && container->Target() == DishServeTarget::Table ? container : nullptr;
}

}  // namespace

const DishPlateData* EatingTable::FindPlates(const DishConfig* dish) const {
    // Without this check a null dish would match an entry whose own dish is unset.
    if (!dish) return nullptr;
    for (const DishPlatesEntry& entry : platesByDish)
        if (entry.dish.get() == dish) return &entry.plateData;
    return nullptr;
}

void EatingTable::ServingDish(const DishConfig* dish) {
    if (const DishPlateData* plates = FindPlates(dish)) Lay(*plates, dish);
}

// Unlike in ServingDish, a null dish is not turned away: the member's plates show with nothing on
// them.
void EatingTable::SetUpDishForCharacter(CharacterId character, const DishConfig* dish) {
    if (const DishPlateData* plates = platesByCharacter.Find(character)) Lay(*plates, dish);
}

void EatingTable::ClearDishForCharacter(CharacterId character) {
    if (const DishPlateData* plates = platesByCharacter.Find(character)) Clear(*plates);
}

void EatingTable::GetOut() {
    if (_eatCrt) {
        StopRoutine(_eatCrt);
        _eatCrt = {};
    }
    ResetStep(seatTableStep.get());
    // The player of the last interaction; before any, the scene's player.
    game::Player* player = _interactData ? _interactData->Player() : nullptr;
    if (!player && Player::HasInstance()) player = Player::Instance();
    if (PlayerInteract* interact = player ? player->Interact() : nullptr)
        interact->SetCanInteract(true);
}

bool EatingTable::CanInteract(InteractData* interactData) {
    IDishContainer* dish = TableDish(interactData);
    return dish && dish->CanServe();
}

void EatingTable::Interact(InteractData* interactData) {
    // Stored before the dish check, so even a use that serves nothing updates the player GetOut
    // looks for.
    _interactData = interactData;
    IDishContainer* dish = TableDish(interactData);
    if (!dish) return;
    // The dish is read and laid before OnServed, since a cooker forgets its served dish there and
    // nothing would be left to lay.
    ServingDish(dish->ServedDish());
    dish->OnServed(interactData);
}

void EatingTable::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void EatingTable::Reflect(engine::Fields& f) {
    f("highlight", highlight)("momSeatPoint", momSeatPoint)("seatTableStep", seatTableStep)(
        "platesByDish", platesByDish)("platesByCharacter", platesByCharacter);
}

LUMORA_REGISTER_COMPONENT(game::EatingTable);

}  // namespace game
