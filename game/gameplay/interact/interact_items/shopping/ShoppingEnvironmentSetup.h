// The delivery side of the shop: the one box of the scene, where it is set down when it
// arrives, and every placeholder of the house that a bought item can be placed into.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/shopping/ShopCartItem.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class InteractableItemPackage;

class ShoppingEnvironmentSetup : public LMBehaviour {
public:
    static constexpr float kDeliveryTime = 10;

    engine::Ref<engine::Transform> deliveryPoint;
    engine::Ref<InteractableItemPackage> interactableItemPackage;
    std::vector<engine::Ref<IInteractableLoadable>> loadables;

    void AddItemsToPackage(const std::vector<ShopCartInteractableItem>& cartItems);
    // Announces the delivery and sets the box at the door 10 s (game time) later; a send while
    // one counts down starts the wait again.
    void SendInteractablePackage();
    // Shown, delivered, at the delivery point under this setup.
    void ShowInteractableItemPackage();
    void HideInteractableItemPackage();
    // Emptied, back under this setup, hidden.
    void ReturnInteractablePackage();
    // The first placeholder expecting the item; null when none does.
    IInteractableLoadable* GetInteractableLoadable(InteractableItemConfig* itemConfig) const;
    bool Delivering() const { return static_cast<bool>(_deliveryCrt); }

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Deliver();

    engine::RoutineHandle _deliveryCrt;
};

}  // namespace game
