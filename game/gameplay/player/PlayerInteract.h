// The player's hands and gaze: finds the object in the middle of the view, focuses and
// highlights it, uses it on a tap or a button, and owns the hand containers of carried items.
// (Contract for the other player parts; the interaction owner fills in fields and bodies.)
#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class InteractData;

class PlayerInteract : public LMBehaviour, public IWashable {
public:
    // Raised after every button that acted.
    engine::Event<> onControlAction;
    engine::Event<> onCompleteDrink;
    engine::Event<> onReadyGetLiquid;
    engine::Event<> onDoneGetLiquid;
    engine::Event<> onOpenObject;
    engine::Event<> onCloseObject;

    game::InteractData* InteractData() const { return _interactData.get(); }

    void TryInteract();
    void TryThrowItem();
    bool TryDropItem(bool release);
    void TryPickCurrentCarryingItem();
    void ForceHoldItem(IPickable* pickable, bool instant);
    void ForceReleaseOnHandItem(bool destroyItem);
    engine::Transform* GetCarryItemContainer(game::CarryType carryType) const;
    void Hatch(HarvestProductCarryType carryType, Callback onHatch);
    void HandleHarvest();
    void SetCanInteract(bool canInteract);
    void SetInteractRangeMultiplier(float multiplier);
    void ResetInteractRangeMultiplier();
    void ForceUpdateLayerCarryingItem();

    // The player's own hands as a washable thing.
    bool IsClean() override { return _isClean; }
    void SetIsClean(bool value) override { _isClean = value; }
    void GetWashed(Callback onWashComplete) override;

protected:
    engine::AssetRef<game::InteractData> _interactData;
    bool _isClean = false;
};

}  // namespace game
