// The shared interaction record: what the player carries, what she looks at and how it is
// highlighted. One asset, referenced by the player's interaction and every object that asks;
// its changes go out on its event channel.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/data/IInteractRecord.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class InteractUpdateEvent;
class Player;
class PlayerInteract;

class InteractData : public engine::Asset, public IInteractRecord {
public:
    engine::AssetRef<InteractUpdateEvent> interactUpdateEvent;

    IPickable* CarryingItem() const { return _carryingItem.get(); }
    IInteractable* FocusingItem() const { return _focusingItem.get(); }
    IGameObject* ViewingItem() const { return _viewingItem.get(); }
    HighlightInteract HighlightType() const { return _highlightType; }
    bool IsNotCarryingItem() const { return CarryingItem() == nullptr; }

    game::Player* Player() const { return _player.get(); }
    void SetPlayer(game::Player* player);
    // The player's interaction component, null without a player.
    PlayerInteract* PlayerInteraction() const;
    // The player of `data`; without data or player (an item handled by code), the scene's.
    static game::Player* PlayerOrScenePlayer(const InteractData* data);
    // Empty hands, putting down what is held when it can be: false when something stays.
    bool TryFreeHands();

    // Releases what is carried now (an active toggleable is switched off), stores the new item,
    // plays the pick (or, for none, the release) hand animation unless `instant`, then raises
    // the update event.
    void SetCarryingItem(IPickable* pickedItem, bool instant);
    void OnReleaseCarryingItem();
    void SetFocusItem(IInteractable* focusItem, HighlightInteract highlightType);
    // Stores the viewed item; raises nothing.
    void SetViewingItem(IGameObject* item);
    // The player's hand container for the carry type, null when none is authored.
    engine::Transform* GetCarryItemContainer(game::CarryType carryType) const;
    // Releases the carried item, empties the record (Player stays); raises nothing.
    void Clear() override;

    void Reflect(engine::Fields& f) override;

private:
    void RaiseUpdate();

    engine::Ref<IPickable> _carryingItem;
    engine::Ref<IInteractable> _focusingItem;
    engine::Ref<IGameObject> _viewingItem;
    HighlightInteract _highlightType = HighlightInteract::None;
    engine::Ref<game::Player> _player;
};

}  // namespace game
