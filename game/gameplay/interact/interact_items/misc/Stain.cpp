/*
 * Keeps one stain's dirt and brings its ways of being cleaned to a single end. The mop holds the
 * stain through _isBeingCleaned until its callback comes, while spraying lowers _dirtValue
 * directly; both then call GetCleaned, where _cleaned lets the event through once until Soil
 * resets it.
 */
#include "game/gameplay/interact/interact_items/misc/Stain.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/misc/WashingMop.h"

namespace game {

namespace {

WashingMop* CarriedMop(InteractData* interactData) {
    return interactData ? dynamic_cast<WashingMop*>(interactData->CarryingItem()) : nullptr;
}

}  // namespace

bool Stain::CanInteract(InteractData* interactData) {
    return CarriedMop(interactData) && canCleanByBroom && !IsClean() && !_isBeingCleaned;
}

void Stain::Interact(InteractData* interactData) {
    if (!CanInteract(interactData)) return;
    _isBeingCleaned = true;
    engine::Ref<Stain> self(this);
    CarriedMop(interactData)->Clean(this, [self] {
        Stain* stain = self.get();
        if (!stain) return;
        // Reset here as well, since GetCleaned returns early when a spray finished the stain
        // during the wipe.
        stain->_isBeingCleaned = false;
        stain->GetCleaned();
    });
}

void Stain::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void Stain::GetCleaned() {
    if (_cleaned) return;
    // The state is settled before the event, so a listener that calls back in finds the stain
    // clean.
    _cleaned = true;
    _dirtValue = 0;
    _isBeingCleaned = false;
    onGetCleaned.Invoke(this);
    if (autoDestroy) engine::Object::Destroy(gameObject());
}

// All three go back together: with _cleaned left on, the next GetCleaned would do nothing.
void Stain::Soil() {
    _cleaned = false;
    _isBeingCleaned = false;
    _dirtValue = kStartDirt;
}

void Stain::GetSprayCleaned(float value) {
    if (_dirtValue <= 0) return;
    // From 60, sprays of 25 leave 35, 10 and then -15; GetCleaned brings that back to 0.
    _dirtValue -= value;
    if (_dirtValue <= 0) GetCleaned();
}

void Stain::GetContact(engine::GameObject* source) {
    onGetContact.Invoke(source);
}

void Stain::Reflect(engine::Fields& f) {
    f("highlight", highlight)("autoDestroy", autoDestroy)("canCleanByBroom", canCleanByBroom)(
        "onGetCleaned", onGetCleaned)("onGetContact", onGetContact);
}

LUMORA_REGISTER_COMPONENT(Stain);
LUMORA_REGISTER_OPERATION(Stain, GetCleaned);

}  // namespace game
