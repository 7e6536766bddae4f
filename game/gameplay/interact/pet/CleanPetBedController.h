// The clean-the-pet-bed quest's start and end: the chosen pet's bed soils itself and its graph
// waits by the bed until it is clean.
#pragma once

#include "game/gameplay/interact/pet/PetQuestController.h"

namespace game {

class CleanPetBedController : public PetQuestController {
public:
    engine::Event<> onStartCleanQuest;

    CleanPetBedController() : PetQuestController(PetQuestType::Clean) {}

    // Bound to the clean quest's start.
    void HandleCleanPetBedQuestStart() { StartQuest(onStartCleanQuest); }
    // Bound to the clean quest's completion.
    void HandleCleanPetBedQuestCompleted() { CompleteQuest(); }
};

}  // namespace game
