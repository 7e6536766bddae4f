// The two pet-quest controllers' registrations.
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/pet/CleanPetBedController.h"
#include "game/gameplay/interact/pet/FeedPetController.h"

namespace game {

// Only the two concrete controllers are registered; their base has a protected constructor and
// cannot be created by itself. The operations are the handlers bound to each quest's start and
// completion.
LUMORA_REGISTER_COMPONENT(game::FeedPetController);
LUMORA_REGISTER_OPERATION(game::FeedPetController, HandleFeedPetQuestStart);
LUMORA_REGISTER_OPERATION(game::FeedPetController, HandleFeedPetQuestCompleted);
LUMORA_REGISTER_COMPONENT(game::CleanPetBedController);
LUMORA_REGISTER_OPERATION(game::CleanPetBedController, HandleCleanPetBedQuestStart);
LUMORA_REGISTER_OPERATION(game::CleanPetBedController, HandleCleanPetBedQuestCompleted);

}  // namespace game
