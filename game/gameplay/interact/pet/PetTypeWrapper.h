// A pet kind on an object, so that an authored event can pass it (the purchase quest's target).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/config/pet/PetType.h"

namespace game {

class PetTypeWrapper : public engine::Behaviour {
public:
    game::PetType petType = game::PetType::None;

    game::PetType PetType() const { return petType; }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
