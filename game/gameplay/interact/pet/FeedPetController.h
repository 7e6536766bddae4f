// The feed-the-pet quest's start and end: the chosen pet's graph walks it to its bowl, and its
// bowl marks the fill step.
#pragma once

#include "game/gameplay/interact/pet/PetQuestController.h"

namespace game {

class FeedPetController : public PetQuestController {
public:
    engine::Event<> onStartFeedQuest;

    FeedPetController() : PetQuestController(PetQuestType::Feed) {}

    // Bound to the feed quest's start.
    void HandleFeedPetQuestStart() { StartQuest(onStartFeedQuest); }
    // Bound to the feed quest's completion.
    void HandleFeedPetQuestCompleted() { CompleteQuest(); }
};

}  // namespace game
