// A pet's actions: one of its authored clips at random, held.
#pragma once

#include <vector>

#include "engine/animation/ClipCue.h"
#include "game/gameplay/animation/CharacterAnimationBase.h"

namespace game {

class PetAnimation : public CharacterAnimationBase {
public:
    std::vector<engine::ClipCue> actionsAnims;

    void PlayRandomAction();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
