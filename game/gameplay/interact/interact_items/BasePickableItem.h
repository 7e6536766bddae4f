// The base of every object the player can carry. The carry protocol runs as a fixed sequence
// of overridable steps, so an item changes only the step it needs:
//
//   Interact  -> the record carries it (the pick animation is started; the item is not held yet)
//   Pick      -> UpdatePhysicDuringPick, UpdateTransformDuringPick, FPV layer, picked event, sound
//   Throw     -> UpdateTransformDuringThrow, UpdatePhysicDuringThrow, then Unpick
//   Drop      -> UpdateTransformDuringDrop, UpdatePhysicDuringDrop, then Unpick
//   Unpick    -> UpdatePhysicDuringUnpick, former layers back, unpicked event
//
// An override of Pick or Unpick calls the base operation within its own, so the layers, the
// events and the sound always happen. The picked and unpicked events belong to the item's
// configuration: every item of one kind raises the same two.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/config/TypeSound.h"
#include "game/config/interactable_items/PickableItemConfig.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utils/PhysicAgent.h"

namespace game {

class BasePickableItem : public engine::Behaviour,
                         public IPickable,
                         public IInteractableLoadableItem {
public:
    static constexpr float kThrowForce = 3;
    static constexpr float kThrowExtraUp = 3;

    PickableItemConfig* ItemConfig() const { return _itemConfig.get(); }
    void SetItemConfig(engine::AssetRef<PickableItemConfig> config) { _itemConfig = config; }
    game::PhysicAgent* PhysicAgent() const { return _physicAgent.get(); }
    void SetPhysicAgent(game::PhysicAgent* agent) { _physicAgent = agent; }

    engine::Ref<engine::Outline> highlight;
    engine::Vector3 offsetPosOnHand{0, 0, 0};
    // Euler degrees.
    engine::Vector3 angleRotOnHand{0, 180, 0};
    TypeSound pickSound = TypeSound::PickItem;
    engine::Ref<engine::Transform> loadParent;

    // IPickable
    game::CarryType CarryType() override { return game::CarryType::RightHandLoose; }
    std::string ItemId() override;
    bool IsInHand() override { return _isInHand; }
    void SetIsInHand(bool value) override { _isInHand = value; }
    bool IsCanThrow() override = 0;
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    void Throw(engine::Transform* forwardTrans) override;
    void Drop() override;
    // Null without a configuration.
    engine::Event<>* PickedEvent() override;
    engine::Event<>* UnpickedEvent() override;

    // IInteractable
    // Picks the item when the hands are empty or what they hold could be dropped.
    void Interact(InteractData* interactData) override;
    // Refused while a non-throwable item is held, or while the item is loading.
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // IInteractableLoadableItem
    void HandleStartLoad() override;
    void HandleEndLoad() override;
    engine::Transform* GetLoadParent() override { return loadParent.get(); }
    bool IsLoading() const { return isLoading; }

    void Reflect(engine::Fields& f) override;

protected:
    // Collider on; the kinematic switch and the parent are left as they are.
    virtual void UpdatePhysicDuringUnpick();
    // Collider off, kinematic.
    virtual void UpdatePhysicDuringPick();
    // Into `parent` at the hand offset and angle (the scene root when there is none).
    virtual void UpdateTransformDuringPick(engine::Transform* parent);
    // Out to the scene root where it is.
    virtual void UpdateTransformDuringThrow();
    // Mass-independent push along the throw point's forward and up.
    virtual void UpdatePhysicDuringThrow(engine::Transform* forwardTrans);
    virtual void UpdateTransformDuringDrop();
    // Falls from where it is.
    virtual void UpdatePhysicDuringDrop();

    bool isLoading = false;

private:
    engine::AssetRef<PickableItemConfig> _itemConfig;
    engine::Ref<game::PhysicAgent> _physicAgent;
    bool _isInHand = false;
};

}  // namespace game
