// The sand pit: digging energy, the dig's size, and what lies buried.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class SandDiggingConfig : public engine::Asset {
public:
    static constexpr std::string_view MoneyId = "Money";
    static constexpr std::string_view EnergyId = "Energy";

    int maxEnergy = 0;
    // Seconds to charge one energy point.
    int energyChargeInterval = 0;
    float digRadius = 0;
    int moneySpawnCount = 0;
    int energySpawnCount = 0;
    int toySpawnCount = 0;
    engine::Ref<engine::GameObject> diggableMoneyPrefab;
    engine::Ref<engine::GameObject> diggableEnergyPrefab;
    std::vector<engine::Ref<engine::GameObject>> diggableObjectPrefabs;

    // The money template for "Money", the energy template for "Energy", otherwise the first toy
    // template whose buried-object component `DiggableT` answers `Id()` with the id; null when
    // none does.
    template <class DiggableT>
    engine::GameObject* GetPrefab(std::string_view id) const;

    void Reflect(engine::Fields& f) override;
};

template <class DiggableT>
engine::GameObject* SandDiggingConfig::GetPrefab(std::string_view id) const {
    if (id == MoneyId) return diggableMoneyPrefab.get();
    if (id == EnergyId) return diggableEnergyPrefab.get();
    for (const auto& prefab : diggableObjectPrefabs) {
        if (!prefab) continue;
        const DiggableT* diggable = prefab->GetComponent<DiggableT>();
        if (diggable && diggable->Id() == id) return prefab.get();
    }
    return nullptr;
}

}  // namespace game
