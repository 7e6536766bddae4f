/*
 * Hands a carried cup of coffee to the father. One full-cup test decides both whether the
 * interaction is offered and whether the handover goes ahead. The cup then leaves the player's
 * hand, is sent home and emptied, and the coffee controller is told to start him drinking.
 */
#include "game/gameplay/interact/human/father/FatherCoffeeInteractable.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/coffee/CoffeeCup.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

namespace {

// Gives null for missing data, for an item that is not a CoffeeCup and for a cup without coffee,
// so callers need a single check.
CoffeeCup* FullCup(InteractData* data) {
    if (!data) return nullptr;
    auto* cup = dynamic_cast<CoffeeCup*>(data->CarryingItem());
    return cup && cup->HasCoffee() ? cup : nullptr;
}

}  // namespace

void FatherCoffeeInteractable::Reflect(engine::Fields& f) {
    BasicInteractable::Reflect(f);
    f("coffeeController", coffeeController);
}

bool FatherCoffeeInteractable::CanInteract(InteractData* interactData) {
    return FullCup(interactData) != nullptr;
}

void FatherCoffeeInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    // The cup is looked up before the release, because afterwards the hand may no longer lead to
    // it.
    CoffeeCup* cup = FullCup(interactData);
    if (!cup) return;
    if (PlayerInteract* hands = interactData->PlayerInteraction())
        hands->ForceReleaseOnHandItem(false);
    if (AutoComeBackRoot* home = cup->AutoComeBackRoot()) home->ComeBackRoot();
    cup->RemoveCoffeeInside();
    if (FatherCoffeeController* coffee = coffeeController.get()) coffee->StartDrinkingCoffee();
}

LUMORA_REGISTER_COMPONENT(FatherCoffeeInteractable);

}  // namespace game
