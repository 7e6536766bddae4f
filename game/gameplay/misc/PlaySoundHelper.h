// Plays one effect id through the sound player (wired to authored event slots).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/config/TypeSound.h"

namespace game {

class PlaySoundHelper : public engine::Behaviour {
public:
    TypeSound sound = TypeSound::None;

    void Play();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
