/*
 * Registers two enumerations and six object types with the engine's blackboard by name, as a side
 * effect of static initialization, so no other code has to call it.
 */
#include "game/behaviors/BlackboardTypes.h"

#include "game/behaviors/action/pet/PetGraphSeams.h"
#include "game/gameplay/animation/CharacterAnimationBase.h"
#include "game/gameplay/interact/human/BaseNPC.h"

namespace game {

namespace {

bool RegisterTypes() {
    engine::Blackboard::RegisterEnumType(engine::BlackboardEnumName<PetType>::value);
    engine::Blackboard::RegisterEnumType(engine::BlackboardEnumName<PetQuestType>::value);
    engine::Blackboard::RegisterObjectType<BaseNPC>("BaseNPC");
    engine::Blackboard::RegisterObjectType<CharacterAnimationBase>("CharacterAnimationBase");
    engine::Blackboard::RegisterObjectType<IGraphPet>("Pet");
    engine::Blackboard::RegisterObjectType<IGraphHousePet>("BasicPet");
    engine::Blackboard::RegisterObjectType<IGraphPetBed>("PetBed");
    engine::Blackboard::RegisterObjectType<IGraphPetBowl>("PetBowl");
    return true;
}

// Initializing this constant is what runs RegisterTypes, once at program start-up; the attribute
// only silences the warning about a value nobody reads.
[[maybe_unused]] const bool registered = RegisterTypes();

}  // namespace

}  // namespace game
