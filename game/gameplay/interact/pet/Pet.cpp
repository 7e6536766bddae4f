/*
 * Listens on the pet-quest channel while enabled and turns a matching message into a restart of
 * the behaviour graph. OnEnable registers a handler and keeps it, because OnDisable must hand the
 * same one back to unregister it.
 */
#include "game/gameplay/interact/pet/Pet.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/behaviors/event/StartPetQuestEvent.h"

namespace game {

void Pet::Awake() {
    BaseNPC::Awake();
    if (!petAnimation) petAnimation = GetComponent<PetAnimation>();
}

void Pet::OnEnable() {
    if (!startPetQuestEvent) return;
    auto handler = std::make_shared<StartPetQuestEvent::Handler>();
    engine::Ref<Pet> self(this);
    // The handler holds a reference that it tests on each call, so a message that finds the pet
    // gone does nothing.
    handler->call = [self](PetType petType, PetQuestType questType) {
        if (self) self->HandleStartPetQuest(petType, questType);
    };
    startPetQuestEvent->RegisterListener(handler);
    _questHandler = handler;
}

void Pet::OnDisable() {
    if (_questHandler && startPetQuestEvent) startPetQuestEvent->UnregisterListener(_questHandler);
    _questHandler.reset();
}

void Pet::HandleStartPetQuest(PetType petType, PetQuestType questType) {
    if (petType != type || !behaviorAgent) return;
    engine::Blackboard& board = behaviorAgent->blackboard();
    // A graph that lacks the variable, or declares it as something other than an enum, is left
    // unwritten but still restarts.
    if (engine::BlackboardVariable* v = board.Find(kPetTypeVariable);
        v && v->kind == engine::BlackboardKind::Enum)
        v->value = static_cast<int>(petType);
    if (engine::BlackboardVariable* v = board.Find(kQuestVariable);
        v && v->kind == engine::BlackboardKind::Enum)
        v->value = static_cast<int>(questType);
    // Restarting comes last so that the graph begins with the new values.
    behaviorAgent->Restart();
}

void Pet::Reflect(engine::Fields& f) {
    BaseNPC::Reflect(f);
    f("Type", type)("startPetQuestEvent", startPetQuestEvent)("NpcAnimation", petAnimation);
}

LUMORA_REGISTER_COMPONENT(game::Pet);

}  // namespace game
