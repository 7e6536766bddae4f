/*
 * Runs a dirty frame's wipe from pick to clean: Pick starts it, the player's animation plays it,
 * and FinishCleaning ends it and lets the frame be thrown again. _isCleaning marks the wipe in
 * progress and makes its ending count once. The situation calls switch just the mark and the dirty
 * flag, so they neither start nor stop a wipe.
 */
#include "game/gameplay/interact/interact_items/misc/PictureFrame.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractUpdateEvent.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

// ---- Carry ----

void PictureFrame::Interact(InteractData* interactData) {
    BasePickableItem::Interact(interactData);
    _interactData = interactData;
}

void PictureFrame::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    // A frame picked again while its wipe runs keeps that wipe.
    if (_isDirty && !_isCleaning) StartCleaning();
}

// ---- Cleaning ----

void PictureFrame::StartCleaning() {
    // Set before the animation is asked for: FinishCleaning returns at once unless this is true,
    // and with no animation it is called right below.
    _isCleaning = true;
    _isCanThrow = false;
    if (dirtEffect) dirtEffect->Play();
    if (notif) notif->SetActive(false);
    // One callback serves both of CleanFrame's endings: if both came, the second would find
    // _isCleaning off and do nothing. The Ref covers a frame destroyed during the wipe.
    engine::Ref<PictureFrame> self(this);
    auto finish = [self] {
        if (self) self->FinishCleaning();
    };
    if (PlayerAnimation* animation = Animation())
        animation->CleanFrame(finish, finish);
    else
        FinishCleaning();  // nobody to wipe it: clean at once rather than stuck unthrowable
    onClean.Invoke();
}

void PictureFrame::FinishCleaning() {
    if (!_isCleaning) return;
    _isCleaning = false;
    _isDirty = false;
    _isCanThrow = true;
    if (sparkleEffect) sparkleEffect->Play();
    if (dirtEffect) dirtEffect->Stop();
    // Raised after the flags are set, so listeners already find the frame clean and throwable.
    if (InteractData* data = Data(); data && data->interactUpdateEvent)
        data->interactUpdateEvent->RaiseEvent(data);
}

// ---- Situation ----

void PictureFrame::OnStartSituation() {
    if (notif) notif->SetActive(true);
    _isDirty = true;
}

void PictureFrame::ClearSituation() {
    if (notif) notif->SetActive(false);
    _isDirty = false;
}

// ---- Player ----

// The record the frame was taken with, else the player's own.
InteractData* PictureFrame::Data() const {
    if (_interactData) return _interactData;
    Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    return interact ? interact->InteractData() : nullptr;
}

PlayerAnimation* PictureFrame::Animation() const {
    InteractData* data = Data();
    Player* player = data ? data->Player() : nullptr;
    // A record that names no player still leaves the running one to do the wipe.
    if (!player && Player::HasInstance()) player = Player::Instance();
    return player ? player->Animation() : nullptr;
}

void PictureFrame::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("sparkleEffect", sparkleEffect)("dirtEffect", dirtEffect)("notif", notif);
}

LUMORA_REGISTER_COMPONENT(PictureFrame);
LUMORA_REGISTER_OPERATION(PictureFrame, OnStartSituation);
LUMORA_REGISTER_OPERATION(PictureFrame, ClearSituation);

}  // namespace game
