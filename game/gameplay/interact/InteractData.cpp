/*
 * Holds the carried, focused and viewed items and announces changes of the first two through the
 * update event. Questions about the hands are passed on to the player's PlayerInteract, so they
 * have an answer only after SetPlayer has stored a player.
 */
#include "game/gameplay/interact/InteractData.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractUpdateEvent.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

void InteractData::SetPlayer(game::Player* player) {
    _player = player;
}

void InteractData::SetCarryingItem(IPickable* pickedItem, bool instant) {
    // Has to come before the assignment: it works on CarryingItem(), which afterwards would be the
    // new item.
    OnReleaseCarryingItem();
    _carryingItem = pickedItem;
    if (!instant) {
        PlayerAnimation* animation = Player() ? Player()->Animation() : nullptr;
        if (animation) {
            if (CarryingItem())
                animation->PickItem(CarryingItem()->CarryType());
            else
                animation->ReleaseItem();
        }
    }
    // Raised last, so listeners that read the record find the new item in it.
    RaiseUpdate();
}

void InteractData::OnReleaseCarryingItem() {
    auto* toggleable = dynamic_cast<IToggleable*>(CarryingItem());
    // Toggle flips, so calling it on an inactive item would switch that item on. With empty hands
    // the cast of null gives null and nothing happens.
    if (toggleable && toggleable->IsActive()) toggleable->Toggle();
}

void InteractData::SetFocusItem(IInteractable* focusItem, HighlightInteract highlightType) {
    _focusingItem = focusItem;
    _highlightType = highlightType;
    RaiseUpdate();
}

void InteractData::SetViewingItem(IGameObject* item) {
    _viewingItem = item;
}

PlayerInteract* InteractData::PlayerInteraction() const {
    return Player() ? Player()->Interact() : nullptr;
}

game::Player* InteractData::PlayerOrScenePlayer(const InteractData* data) {
    game::Player* player = data ? data->Player() : nullptr;
    if (!player && game::Player::HasInstance()) player = game::Player::Instance();
    return player;
}

bool InteractData::TryFreeHands() {
    if (IsNotCarryingItem()) return true;
    PlayerInteract* interact = PlayerInteraction();
    // With something in the hands but no player to drop it, the answer is false.
    return interact && interact->TryDropItem(false);
}

engine::Transform* InteractData::GetCarryItemContainer(game::CarryType carryType) const {
    PlayerInteract* interact = PlayerInteraction();
    return interact ? interact->GetCarryItemContainer(carryType) : nullptr;
}

void InteractData::Clear() {
    // Needs the carried item, so it runs before the pointer is emptied.
    OnReleaseCarryingItem();
    _carryingItem = nullptr;
    _focusingItem = nullptr;
    _viewingItem = nullptr;
    _highlightType = HighlightInteract::None;
}

void InteractData::RaiseUpdate() {
    if (interactUpdateEvent) interactUpdateEvent->RaiseEvent(this);
}

void InteractData::Reflect(engine::Fields& f) {
    f("interactUpdateEvent", interactUpdateEvent);
}

LUMORA_REGISTER_ASSET(InteractData);

}  // namespace game
