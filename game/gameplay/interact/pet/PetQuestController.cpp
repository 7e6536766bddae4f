/*
 * Runs a pet quest around one active kind. StartQuest gathers the owned kinds that have a pet,
 * draws one and announces it; with no candidate, SkipQuest starts a routine on the quest instead.
 * CompleteQuest clears the active kind, which CheckIsTarget compares against.
 */
#include "game/gameplay/interact/pet/PetQuestController.h"

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/gameplay/interact/pet/Pet.h"
#include "game/gameplay/interact/pet/PetEnvironmentSetup.h"
#include "game/gameplay/interact/pet/PetManager.h"
#include "game/gameplay/interact/pet/QuestSkip.h"
#include "game/quests/quests_config/QuestConfig.h"

namespace game {

bool PetQuestController::CheckIsTarget(PetType petType) const {
    // Between quests the active kind is None, so without the first test None would match.
    return petType != PetType::None && petType == _activePetType;
}

void PetQuestController::StartQuest(engine::Event<>& started) {
    _skipped = false;
    // A skip still pending from an earlier start must not act on the quest now starting.
    StopRoutine(_skipRoutine);
    PetManager* manager = PetManager::Instance();
    PetEnvironmentSetup* env = manager ? manager->EnvSetup() : nullptr;
    // Only owned kinds whose pet stands in the scene can answer the quest.
    std::vector<PetType> candidates;
    if (env) {
        for (PetType type : manager->OwnedPetTypes()) {
            Pet* pet = nullptr;
            if (env->TryGetPet(type, pet)) candidates.push_back(type);
        }
    }
    if (candidates.empty()) {
        SkipQuest();
        return;
    }
    const PetType picked =
        candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    // Set before the message and the event go out, so a listener that calls CheckIsTarget at once
    // gets the new answer.
    _activePetType = picked;
    manager->StartPetQuest(picked, _questType);
    started.Invoke();
}

void PetQuestController::CompleteQuest() {
    _activePetType = PetType::None;
}

void PetQuestController::SkipQuest() {
    _activePetType = PetType::None;
    _skipped = true;
    engine::Log::Warning(std::string("PetQuestController '") + name() + "': no owned pet in the " +
                         "scene for the " + std::string(engine::NameOf(_questType)) +
                         " quest; the quest is skipped");
    // The handle is kept so that the next start can stop the routine.
    _skipRoutine = StartRoutine(SkipQuestNextFrame(quest));
}

void PetQuestController::Reflect(engine::Fields& f) {
    f("quest", quest);
}

}  // namespace game
