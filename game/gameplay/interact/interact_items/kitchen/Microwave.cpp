/*
 * Runs the door and a timed cook. Interact toggles the door or starts the Cook routine, which puts
 * the item in, shuts the door, plays the sound and then waits for the item to be taken. The picked
 * event and Update both watch for that, and both end in Forget, which clears the slot's state and
 * turns the main collider on. Being inside means being parented to the slot, so whatever takes the
 * item out has to reparent it.
 */
#include "game/gameplay/interact/interact_items/kitchen/Microwave.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/utilities/Yielders.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void Microwave::Start() {
    ShowSmoke(false);
}

// A gap anywhere from sound to source to clip, or a clip of length 0, gives the fixed 2 seconds
// instead.
float Microwave::CookTime() const {
    engine::AudioSource* source = cookSound ? cookSound->Source() : nullptr;
    engine::AudioClip* clip = source ? source->clip() : nullptr;
    return clip && clip->length() > 0 ? clip->length() : kCookTimeWithoutClip;
}

// ---- Door ----

void Microwave::Toggle() {
    // A door still turning is stopped first, or two tweens would pull it towards different angles.
    if (rot) engine::Tweens::KillTweensOf(rot.get());
    if (_isActive) {
        if (rot) engine::TransformTweens::LocalRotate(rot.get(), CloseLocalRotation(), kDoorTime);
        _isActive = false;
        AudioAssistant::Shot(TypeSound::MicrowaveClose);
        return;
    }
    if (rot) engine::TransformTweens::LocalRotate(rot.get(), OpenLocalRotation(), kDoorTime);
    _isActive = true;
    AudioAssistant::Shot(TypeSound::MicrowaveOpen);
    // Only opening sets the collider; closing has returned above and leaves it as it was.
    if (mainCollider) mainCollider->SetEnabled(!CookableInSlot());
}

// ---- Use ----

void Microwave::Interact(InteractData* interactData) {
    if (_inUse || !interactData) return;
    IPickable* carried = interactData->CarryingItem();
    if (!carried) {
        Toggle();
        return;
    }
    auto* cookable = dynamic_cast<IMicrowaveCookable*>(carried);
    if (!cookable) return;
    // With a cookable in hand the first use only opens the door; it takes a second one to put the
    // item in.
    if (!_isActive) {
        Toggle();
        return;
    }
    // Any child of the slot counts as occupying it, not just an item this microwave cooked.
    if (!place || place->childCount() > 0) return;
    PlayerInteract* interact = interactData->PlayerInteraction();
    if (!interact || !cookable->Context()) return;
    StartRoutine(Cook(cookable, interact));
}

void Microwave::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

// ---- Cooking ----

engine::Routine Microwave::Cook(IMicrowaveCookable* item, PlayerInteract* interact) {
    PutIn(item, interact);
    co_await Yielders::Get(kPutInTime);
    // The door may have been closed during the wait, through Toggle for instance, and toggling it
    // again would open it.
    if (_isActive) Toggle();
    co_await Yielders::Get(kCloseTime);
    if (cookSound) cookSound->Play();
    ShowSmoke(true);
    co_await engine::WaitForSeconds{CookTime()};
    // Freed before the item is taken, because the player needs the door to get at it.
    _inUse = false;
    // Read again after the waits, as the item may have gone away meanwhile.
    if (IMicrowaveCookable* inside = _currentCookable.get()) {
        _waitingForPick = true;
        if (engine::Event<>* picked = inside->PickedEvent())
            picked->Add(this, &Microwave::OnCookablePicked);
    }
    ShowSmoke(false);
}

void Microwave::PutIn(IMicrowaveCookable* item, PlayerInteract* interact) {
    _currentCookable = item;
    _inUse = true;
    // The hand lets go first; the physics and parent set below must come after the release to
    // hold.
    interact->ForceReleaseOnHandItem(false);
    // The release lets it fall; it sits still in the slot instead.
    if (auto* pickable = dynamic_cast<BasePickableItem*>(item); pickable && pickable->PhysicAgent())
        pickable->PhysicAgent()->SetKinematic(true);
    engine::Transform* t = item->Context()->transform();
    // A tween left from carrying would go on moving the item out of the slot.
    engine::Tweens::KillTweensOf(t);
    t->SetParent(place.get(), true);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::QuaternionMath::identity());
}

void Microwave::ShowSmoke(bool show) {
    if (smokeEffect) smokeEffect->SetActive(show);
}

bool Microwave::CookableInSlot() const {
    IMicrowaveCookable* item = _currentCookable.get();
    engine::GameObject* go = item ? item->Context() : nullptr;
    return go && place && go->transform()->parent() == place.get();
}

void Microwave::OnCookablePicked() {
    // Every item of a kind raises the same picked event: only the one inside leaving counts.
    if (!CookableInSlot()) Forget();
}

// The waiting flag is set only at the end of a cook, so an item that leaves earlier is noticed
// once the cook is over.
void Microwave::Update() {
    // Also for an item whose kind raises no picked event, or one that went away.
    if (_waitingForPick && !_inUse && !CookableInSlot()) Forget();
}

void Microwave::Forget() {
    // The handler is removed while the reference is still set; once it is cleared the event can no
    // longer be reached.
    if (IMicrowaveCookable* item = _currentCookable.get()) {
        if (engine::Event<>* picked = item->PickedEvent())
            picked->Remove(this, &Microwave::OnCookablePicked);
    }
    _currentCookable = nullptr;
    _waitingForPick = false;
    if (mainCollider) mainCollider->SetEnabled(true);
}

void Microwave::OnDestroy() {
    // Without this the item's event could still call into a destroyed microwave.
    if (IMicrowaveCookable* item = _currentCookable.get()) {
        if (engine::Event<>* picked = item->PickedEvent())
            picked->Remove(this, &Microwave::OnCookablePicked);
    }
}

void Microwave::Reflect(engine::Fields& f) {
    f("highlight", highlight)("rot", rot)("place", place)("cookSound", cookSound)(
        "mainCollider", mainCollider)("smokeEffect", smokeEffect);
}

LUMORA_REGISTER_COMPONENT(Microwave);
LUMORA_REGISTER_OPERATION(Microwave, Toggle);

}  // namespace game
