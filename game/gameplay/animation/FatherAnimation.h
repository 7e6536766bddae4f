// The father's named actions and face triggers.
#pragma once

#include "engine/animation/ClipCue.h"
#include "game/gameplay/animation/CharacterAnimationBase.h"

namespace game {

class FatherAnimation : public CharacterAnimationBase {
public:
    engine::ClipCue sitIdle;
    engine::ClipCue eating;
    engine::ClipCue sleep;
    engine::ClipCue waving;
    engine::ClipCue sitPhoneIdle;
    engine::ClipCue working;
    engine::ClipCue basketballIdle;
    engine::ClipCue basketballThrow;
    engine::ClipCue drinkingCoffee;

    void SitIdle();
    void SitPhoneIdle();
    void Eating();
    void Waving();
    void Working();
    void BasketballIdle();
    void DrinkingCoffee();
    // Ends by itself.
    void BasketballThrow();
    // Held, with the sleeping face.
    void Sleep();
    void EyeAwake();
    void Smile();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
