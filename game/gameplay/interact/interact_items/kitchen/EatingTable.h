// The dining table: a finished pot or pan served onto it fills the plates of its dish, and the
// family's meals lay and clear their own plates through it.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Outline.h"
#include "game/data/CharacterId.h"
#include "game/data/SerializedDictionary.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/kitchen/DishPlateData.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class EatingTable : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Outline> highlight;
    // Where the player sits to eat.
    engine::Ref<engine::Transform> momSeatPoint;
    engine::AssetRef<QuestStepConfig> seatTableStep;
    std::vector<DishPlatesEntry> platesByDish;
    SerializedDictionary<CharacterId, DishPlateData> platesByCharacter;

    // Null without an entry for the dish.
    const DishPlateData* FindPlates(const DishConfig* dish) const;

    // The dish's plates show, holding it; a dish without plates changes nothing.
    void ServingDish(const DishConfig* dish);
    void SetUpDishForCharacter(CharacterId character, const DishConfig* dish);
    void ClearDishForCharacter(CharacterId character);
    // Ends a seat at the table: the meal stops, the seat step is reset and the player can use
    // things again.
    void GetOut();

    // IInteractable: only a finished pot or pan for the table.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    engine::RoutineHandle _eatCrt;
    engine::AssetRef<InteractData> _interactData;
};

}  // namespace game
