// A garden bed: a grid of slots whose plants are kept in the saved tree under the bed's type,
// one record per planted slot, keyed "{row}_{column}", and restored when the bed starts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/PlantAreaData.h"
#include "game/data/PlantAreaType.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class PlantSlot;

class PlantArea : public LMBehaviour {
public:
    struct Dimension {
        int x = 1;  // slots per row
        int y = 1;
        void Reflect(engine::Fields& f);
    };

    PlantAreaType type = PlantAreaType::None;
    Dimension dimension;
    std::vector<engine::Ref<PlantSlot>> slots;

    std::string GetSlotKey(int index) const;
    // Fewer than two parts read as 0 and 0, an unreadable part as 0.
    static std::pair<int, int> GetSlotIndices(const std::string& key);
    int GetSlotIndex(const std::string& key) const;

    // The bed's saved records; null when there are none (or no saved tree).
    PlantAreaData* AreaData() const;

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    // A bed of width 0 or less counts one slot a row rather than dividing by zero.
    int Width() const { return dimension.x > 0 ? dimension.x : 1; }
    int IndexOf(const PlantSlot* slot) const;
    PlantData* RecordOf(const PlantSlot* slot) const;
    void Restore();

    void OnPlant(PlantSlot* slot, engine::DateTime utc, PlantType plantType);
    void OnGrowMax(PlantSlot* slot, const std::vector<PlantHatchableData>& products);
    void OnHatch(PlantSlot* slot, int id);
    PlantData* OnGetWatered(PlantSlot* slot, float minutes);
};

}  // namespace game
