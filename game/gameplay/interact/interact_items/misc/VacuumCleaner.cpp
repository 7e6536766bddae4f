/*
 * Keeps a pushed tool lined up with the hand that holds it and runs its switch. Picking parents it
 * to the hand container, and while it is held each LateUpdate places it again from the hand and
 * the player's movement. Switching on enables the scan box and starts a routine that waits out the
 * begin clip before the loop sound; switching off, which Start and Unpick also do, cancels that
 * wait and stops both sounds. Targets handed to Clean are ignored unless _isActive is set.
 */
#include "game/gameplay/interact/interact_items/misc/VacuumCleaner.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/VectorMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

namespace {

// Never makes one: without a player nobody pushes it.
Player* ThePlayer() {
    return Player::HasInstance() ? Player::Instance() : nullptr;
}

// Gives 0 when the sound, its source or its clip is missing, so WaitForBegin then goes on to the
// loop after a zero-second wait.
float ClipLength(InteractSoundBase* sound) {
    engine::AudioSource* source = sound ? sound->Source() : nullptr;
    engine::AudioClip* clip = source ? source->clip() : nullptr;
    return clip ? clip->length() : 0;
}

}  // namespace

void VacuumCleaner::Start() {
    TurnOff();
}

// ---- Carrying ----

void VacuumCleaner::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickupStep) pickupStep->Done();
    if (pickUpForBabyStep) pickUpForBabyStep->Done();
}

void VacuumCleaner::Unpick() {
    BasePickableItem::Unpick();
    TurnOff();
    if (pickupStep) pickupStep->ResetStep();
    if (pickUpForBabyStep) pickUpForBabyStep->ResetStep();
}

void VacuumCleaner::UpdateTransformDuringPick(engine::Transform* parent) {
    engine::Transform* t = transform();
    // A tween still running on the transform would go on moving it against PlaceInHand, so it is
    // killed before the new parent is set.
    engine::Tweens::KillTweensOf(t);
    t->SetParent(parent, true);
    PlaceInHand();
}

// Being a child of the hand is not enough: the floor height and the facing come from the player's
// movement, so they are read afresh each frame.
void VacuumCleaner::LateUpdate() {
    if (IsInHand()) PlaceInHand();
}

// The handle under the hand in the floor plan, the head on the floor under the player's feet,
// facing her way.
void VacuumCleaner::PlaceInHand() {
    // The hand is whatever the transform is parented to, so this has to run after SetParent.
    engine::Transform* hand = transform()->parent();
    if (!hand || !transformHelper) return;
    engine::Vector3 contact = hand->position();
    contact.y = transform()->position().y;
    engine::Vector3 forward = hand->forward();
    Player* player = ThePlayer();
    if (PlayerMovement* movement = player ? player->Movement() : nullptr) {
        // Only the height is replaced: with the hand at (2, 1.1, 3) and the player standing at
        // height 0, the contact is (2, 0, 3). Without a movement the cleaner keeps its own height
        // and takes the hand's forward.
        contact.y = movement->Position().y;
        if (engine::Transform* facing = movement->ForwardPoint()) forward = facing->forward();
    }
    // The head stays level when the facing tilts.
    forward.y = 0;
    transformHelper->MatchContact(contact, forward);
}

void VacuumCleaner::TryRelease() {
    if (!IsInHand()) return;
    Player* player = ThePlayer();
    if (PlayerInteract* interact = player ? player->Interact() : nullptr) interact->TryThrowItem();
}

// ---- Switching ----

void VacuumCleaner::Toggle() {
    if (_isActive)
        TurnOff();
    else
        TurnOn();
}

void VacuumCleaner::TurnOn() {
    _isActive = true;
    if (cleaner) cleaner->SetEnabled(true);
    if (beginSound) beginSound->TryPlay();
    // Turning on twice must not leave two waits running, as the handle remembers only the last one
    // and TurnOff could not stop the other.
    StopWaitForBegin();
    if (gameObject()->activeInHierarchy()) _waitForBegin = StartRoutine(WaitForBegin());
    onTurnOn.Invoke();
}

// There is no check for being on, so onTurnOff is also raised at Start and on putting down a
// cleaner that was already off. Its listeners must bear repeats.
void VacuumCleaner::TurnOff() {
    _isActive = false;
    if (cleaner) cleaner->SetEnabled(false);
    if (beginSound) beginSound->Stop();
    if (loopSound) loopSound->Stop();
    StopWaitForBegin();
    onTurnOff.Invoke();
}

engine::Routine VacuumCleaner::WaitForBegin() {
    co_await engine::WaitForSeconds{ClipLength(beginSound.get())};
    // The routine is past its wait and ends by itself, so its handle is dropped before the loop
    // starts and a later StopWaitForBegin finds nothing to stop.
    _waitForBegin = {};
    if (loopSound) loopSound->Play();
}

void VacuumCleaner::StopWaitForBegin() {
    if (_waitForBegin) StopRoutine(_waitForBegin);
    _waitForBegin = {};
}

// ---- Cleaning ----

// A clean target is left alone: the scanner reports it every frame it stays in the box.
void VacuumCleaner::Clean(engine::GameObject* target) {
    if (!_isActive || !target) return;
    auto* cleanable = target->GetComponent<ICleanable>();
    if (!cleanable || cleanable->IsClean()) return;
    cleanable->GetCleaned();
    if (suctionSound) suctionSound->Play();
}

void VacuumCleaner::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickupStep", pickupStep)("pickUpForBabyStep", pickUpForBabyStep)("beginSound", beginSound)(
        "loopSound", loopSound)("suctionSound", suctionSound)("transformHelper", transformHelper)(
        "cleaner", cleaner)("onTurnOn", onTurnOn)("onTurnOff", onTurnOff);
}

LUMORA_REGISTER_COMPONENT(VacuumCleaner);
LUMORA_REGISTER_OPERATION(VacuumCleaner, Toggle);
LUMORA_REGISTER_OPERATION(VacuumCleaner, TurnOn);
LUMORA_REGISTER_OPERATION(VacuumCleaner, TurnOff);
LUMORA_REGISTER_OPERATION(VacuumCleaner, Clean);
LUMORA_REGISTER_OPERATION(VacuumCleaner, TryRelease);

}  // namespace game
