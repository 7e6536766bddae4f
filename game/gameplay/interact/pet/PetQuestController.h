// The shared start of the feed and clean quests: the start picks one owned pet with a pet in the
// scene at random, makes it the quest's pet and tells the pets' graphs; the pet's bowl or bed then
// marks its step only for that pet. A start with no such pet skips the quest (all its steps done
// on the next frame, with a log line), so the level is never left waiting on a pet it lacks.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/config/pet/PetQuestType.h"
#include "game/config/pet/PetType.h"

namespace game {

class QuestConfig;

class PetQuestController : public engine::Behaviour {
public:
    // The quest the controller's start is bound to (what a skip completes).
    engine::AssetRef<QuestConfig> quest;

    // A real kind, and the running quest's pet.
    bool CheckIsTarget(PetType petType) const;
    PetType ActivePetType() const { return _activePetType; }
    // Whether the last start found no pet and the quest is (being) skipped.
    bool SkippedLastStart() const { return _skipped; }

    void Reflect(engine::Fields& f) override;

protected:
    explicit PetQuestController(PetQuestType questType) : _questType(questType) {}

    // The start: the pet picked, the graphs told and `started` raised; or the skip.
    void StartQuest(engine::Event<>& started);
    void CompleteQuest();

private:
    void SkipQuest();

    PetQuestType _questType;
    PetType _activePetType = PetType::None;
    bool _skipped = false;
    engine::RoutineHandle _skipRoutine;
};

}  // namespace game
