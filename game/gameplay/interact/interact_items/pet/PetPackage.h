// The delivery box of a bought pet, open with the pet's model inside: carried in both hands (it
// cannot be thrown) to the bed of the same kind, which unboxes it.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/config/pet/PetType.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class IndicatorTarget;
class PetModel;
class ShopPackageModel;

class PetPackage : public BasePickableItem {
public:
    engine::AssetRef<QuestStepConfig> pickupStep;
    engine::Ref<IndicatorTarget> indicator;
    engine::Ref<ShopPackageModel> packageModel;
    engine::Ref<engine::Transform> modelContainer;

    PetType CurrentPetType() const { return _currentPetType; }
    // The copy of the pet's model in the box, else null.
    engine::GameObject* CurrentModel() const { return _currentModel.get(); }
    PetModel* CurrentPetModel() const { return _currentPetModel.get(); }

    // The kind's model (when the pet configuration has one) into the box; the covers open.
    void LoadPet(PetType petType);
    // A real kind, and the box's.
    bool CheckMatchValidPetType(PetType petType) const;
    void TryShowIndicatorForPurchasePetQuest();
    void ShowIndicator(QuestStepConfig* step);
    void HideIndicator();

    game::CarryType CarryType() override { return game::CarryType::TwoHand; }
    bool IsCanThrow() override { return false; }
    // The base pick, then the pick step done when the box holds the purchase quest's pet.
    void Pick(engine::Transform* parent) override;
    // The base unpick, then the pick step reset.
    void Unpick() override;

    void Reflect(engine::Fields& f) override;

private:
    PetType _currentPetType = PetType::None;
    engine::Ref<engine::GameObject> _currentModel;
    engine::Ref<PetModel> _currentPetModel;
};

}  // namespace game
