// The game's enumerations and base types that graph variables may be declared of, beside the
// component types: PetType, PetQuestType, BaseNPC, CharacterAnimationBase.
#pragma once

#include "engine/behavior/BlackboardValue.h"
#include "game/config/pet/PetQuestType.h"
#include "game/config/pet/PetType.h"

template <>
struct engine::BlackboardEnumName<game::PetType> {
    static constexpr const char* value = "PetType";
};

template <>
struct engine::BlackboardEnumName<game::PetQuestType> {
    static constexpr const char* value = "PetQuestType";
};
