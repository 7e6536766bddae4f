// The delivery box of household items: carried in both hands to each item's placeholder, which
// takes its item out. Entries stay in the box once unloaded (a placeholder may be filled again)
// until the box is returned.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Asset.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/gameplay/interact/interact_items/shopping/ShopCartItem.h"

namespace game {

class QuestStepConfig;

class InteractableItemPackage : public BasePickableItem, public IInteractableContainer {
public:
    static constexpr float kUnloadTime = 0.5f;
    static constexpr float kUnloadJumpPower = 0.5f;

    struct ItemData {
        int count = 0;
        // The price of the item's first cart entry.
        int price = 0;
    };

    engine::AssetRef<QuestStepConfig> pickupStep;
    engine::AssetRef<QuestStepConfig> deliveredStep;

    game::CarryType CarryType() override { return game::CarryType::TwoHand; }
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;

    void AddItems(const std::vector<ShopCartInteractableItem>& cartItems);
    bool CheckContains(InteractableItemConfig* itemConfig) override;
    void ClearItems() { _itemMap.clear(); }
    void GetDelivered();
    // The item flies out of the box into its load parent.
    void Unload(IInteractableLoadableItem* item) override;
    // Collider off, kinematic: the box waits out of play.
    void Freeze();

    const std::map<InteractableItemConfig*, ItemData>& Items() const { return _itemMap; }

    void Reflect(engine::Fields& f) override;

private:
    std::map<InteractableItemConfig*, ItemData> _itemMap;
};

}  // namespace game
