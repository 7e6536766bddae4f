/*
 * Takes a product off its plant in one of two ways. A pull by hand goes from Interact through the
 * player's hatch action to Pulled, which runs the pick callback and then the hatch callback. A
 * harvest skips the pick callback, runs the hatch callback and reports the price. InitHatchable
 * arms both callbacks and clears the two busy flags, which block a pull while another pull or a
 * suck is under way.
 */
#include "game/gameplay/interact/interact_items/plant/BasicHatchable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/plant/PlantProductPrice.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

namespace {

PlayerInteract* PlayerInteraction() {
    Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    return player ? player->Interact() : nullptr;
}

}  // namespace

void BasicHatchable::InitHatchable(Callback onPick, Callback onHatch) {
    _onPick = std::move(onPick);
    _onHatch = std::move(onHatch);
    _isGettingHatched = false;
    _isGettingSucked = false;
    ToggleHarvestCollider(true);
    onInit.Invoke();
}

void BasicHatchable::SetSize(float sizeModifier) {
    _sizeModifier = sizeModifier;
    if (rootScale) rootScale->SetLocalScale({sizeModifier, sizeModifier, sizeModifier});
}

bool BasicHatchable::CanInteract(InteractData* interactData) {
    return interactData && interactData->IsNotCarryingItem() && !_isGettingHatched &&
           !_isGettingSucked;
}

void BasicHatchable::Interact(InteractData*) {
    _isGettingHatched = true;
    // The hatch action may finish later, so it holds a reference that can be tested: a product
    // destroyed meanwhile is simply skipped.
    engine::Ref<BasicHatchable> self(this);
    auto done = [self] {
        if (self) self->Pulled();
    };
    // Without a player there is no action to wait for, and the pull completes at once.
    if (PlayerInteract* interact = PlayerInteraction())
        interact->Hatch(carryType, done);
    else
        Pulled();
}

void BasicHatchable::Pulled() {
    _isGettingHatched = false;
    // The callback is taken out of its field before it runs, so a second pull cannot repeat it and
    // a callback that arms the product again is not overwritten.
    if (Callback pick = std::exchange(_onPick, nullptr)) pick();
    GetHatched();
}

void BasicHatchable::GetHatched() {
    if (Callback hatch = std::exchange(_onHatch, nullptr)) hatch();
}

void BasicHatchable::GetHarvested(std::function<void(int)> onEarn) {
    // Priced before GetHatched, because the hatch callback may change or remove the product.
    const int price = ProductPrice(plantType, _sizeModifier);
    GetHatched();
    if (onEarn) onEarn(price);
}

// The collider stays off after CompleteGetSucked, which clears only the flag; InitHatchable turns
// it on again.
void BasicHatchable::GetSucked() {
    _isGettingSucked = true;
    ToggleHarvestCollider(false);
}

void BasicHatchable::ToggleHarvestCollider(bool on) {
    if (harvestCollider) harvestCollider->SetEnabled(on);
}

void BasicHatchable::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void BasicHatchable::Reflect(engine::Fields& f) {
    f("plantType", plantType)("carryType", carryType)("rootScale", rootScale);
    f("harvestCollider", harvestCollider)("highlight", highlight)("onInit", onInit);
}

LUMORA_REGISTER_COMPONENT(BasicHatchable);

}  // namespace game
