// A bag of seeds. On the shelf it is locked (kinematic, its count tag shown) until bought; then
// it is an ordinary carried item, and each planting with it uses one seed. Empty, it leaves the
// hand and goes back to its pool.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/data/PlantType.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace engine {
class Text;
}

namespace game {

class PlantSeedBag : public BasePickableItem, public IStockable {
public:
    engine::Ref<engine::GameObject> seedCountTagObj;
    engine::Ref<engine::Text> textSeedCount;

    int SeedCount() const { return _seedCount; }
    void SetSeedCount(int count);
    game::PlantType PlantType() const { return _plantType; }
    void SetPlantType(game::PlantType type) { _plantType = type; }

    bool IsCanThrow() override { return true; }
    // Locked on the shelf: tries to buy and does nothing else.
    void Interact(InteractData* interactData) override;
    engine::GameObject* Context() override { return gameObject(); }

    // IStockable
    bool IsStockLock() override { return _isStockLock; }
    void SetIsStockLock(bool value) override { _isStockLock = value; }
    void InitStock(std::function<bool()> tryUnlock, Callback handleUnlock) override;
    void UnlockStock() override;
    void GetStockCleared() override { Remove(); }
    bool CheckHasStock() override { return _seedCount > 0; }

    void RegisterOnRemove(std::function<void(PlantSeedBag*)> onRemove) {
        _onRemove = std::move(onRemove);
    }
    // Told after each seed used, so the owner can keep its record of bought bags.
    void RegisterOnSeedUsed(std::function<void(PlantSeedBag*)> onSeedUsed) {
        _onSeedUsed = std::move(onSeedUsed);
    }
    // Planting-done of the bag's planting helper: one seed used; the last empties the hand.
    void HandleCompletePlanting();
    // A bought bag on its own (a restored one): unlocked, its body free.
    void MakeBought();

    void Reflect(engine::Fields& f) override;

private:
    void Remove();

    int _seedCount = 0;
    game::PlantType _plantType = game::PlantType::None;
    bool _isStockLock = false;
    std::function<bool()> _tryUnlockStock;
    Callback _onUnlockStock;
    std::function<void(PlantSeedBag*)> _onRemove;
    std::function<void(PlantSeedBag*)> _onSeedUsed;
};

}  // namespace game
