// The seed shelf. It restocks every configured interval of UTC time, also across restarts: the
// last restock and the shelf's contents are saved. Bought bags are saved beside them, so a bag
// paid for survives a restart as the payment does; restored ones wait by the shelf.
#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Ref.h"
#include "game/data/PlantSeedStockData.h"
#include "game/data/SerializedDictionary.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Text;
}

namespace game {

class PlantSeedBag;
class PlantSeedConfig;
class PlantStockSlot;
struct PlantStockData;

class PlantStockController : public LMBehaviour {
public:
    std::vector<engine::Ref<PlantStockSlot>> slots;
    engine::Ref<engine::Text> textRestockTime;
    // Where bags bought in an earlier run are put down.
    engine::Ref<engine::Transform> boughtBagPoint;

    void Restock();
    SerializedDictionary<int, PlantSeedStockData> RestockSeeds();
    void FillSlots(const SerializedDictionary<int, PlantSeedStockData>& saved);
    PlantSeedBag* CreateAndInitSeedBag(engine::GameObject* bagTemplate, int seedCount);
    void ClearAllSlots();
    // Seconds until the next restock, as last shown.
    int RemainingSeconds() const { return _remaining; }
    const std::vector<engine::Ref<PlantSeedBag>>& BoughtBags() const { return _bought; }

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void HandleUnlockSlot(PlantStockSlot* slot);
    void RestoreBoughtBags();
    void TrackBought(PlantSeedBag* bag);
    // Writes the bought bags that still hold seeds into the saved record.
    void SaveBought();
    void RestockStep();
    float Interval() const;
    PlantStockData* Saved() const;

    engine::DateTime _lastRestockTime = engine::DateTime::MinValue();
    std::vector<engine::Ref<PlantSeedBag>> _bought;
    int _remaining = 0;
    bool _started = false;
};

}  // namespace game
