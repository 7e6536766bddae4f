/*
 * Keeps a book's open state, its two visuals and the player's hold pose in step. Open and Close
 * change all three together and return early when the book is already in that state, so repeated
 * calls are harmless to the pose. Unpick receives no interaction, so it closes the book with the
 * one Interact stored.
 */
#include "game/gameplay/interact/interact_items/bedroom/BedtimeBook.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

namespace {

// The player of the interaction; without one (a book put into her hands by code), the scene's.
PlayerAnimation* AnimationOf(InteractData* data) {
    game::Player* player = InteractData::PlayerOrScenePlayer(data);
    return player ? player->Animation() : nullptr;
}

}  // namespace

void BedtimeBook::Interact(InteractData* interactData) {
    BasePickableItem::Interact(interactData);
    _interactData = interactData;
}

void BedtimeBook::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickBookStep) pickBookStep->Done();
}

void BedtimeBook::Unpick() {
    BasePickableItem::Unpick();
    // A book put down unread comes through here too. Close then returns early, so EndAction is not
    // called for a pose the book never started.
    Close(_interactData);
    if (pickBookStep) pickBookStep->ResetStep();
}

// ---- Reading ----

void BedtimeBook::Open(InteractData* interactData) {
    if (_isOpen) return;
    _isOpen = true;
    if (PlayerAnimation* animation = AnimationOf(interactData)) animation->HoldBook();
    ShowOpen(true);
}

void BedtimeBook::Close(InteractData* interactData) {
    if (!_isOpen) return;
    _isOpen = false;
    if (PlayerAnimation* animation = AnimationOf(interactData)) animation->EndAction();
    ShowOpen(false);
}

void BedtimeBook::ShowOpen(bool open) {
    // One visual shows while the other hides, and either may be left unset.
    if (openVisual) openVisual->SetActive(open);
    if (closeVisual) closeVisual->SetActive(!open);
}

void BedtimeBook::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickBookStep", pickBookStep)("openVisual", openVisual)("closeVisual", closeVisual);
}

LUMORA_REGISTER_COMPONENT(BedtimeBook);
// Makes SetCanThrow available to authored events.
LUMORA_REGISTER_OPERATION(BedtimeBook, SetCanThrow);

}  // namespace game
