// A bag of pet food for one kind of pet: carried to that pet's empty bowl, it fills it with a
// copy of its food template. It can be thrown.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/config/pet/PetType.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class PetSupply;

class PetSupplyContainer : public BasePickableItem {
public:
    engine::AssetRef<QuestStepConfig> grabStep;
    engine::Ref<PetSupply> supplyPrefab;
    PetType targetPetType = PetType::None;

    PetSupply* SupplyPrefab() const { return supplyPrefab.get(); }
    // A real kind, and the bag's own.
    bool CheckMatchPetType(PetType petType) const;

    bool IsCanThrow() override { return true; }
    // The base pick, then the grab step done.
    void Pick(engine::Transform* parent) override;
    // The base unpick, then the grab step reset.
    void Unpick() override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
