// The sister's named actions and face triggers.
#pragma once

#include "engine/animation/ClipCue.h"
#include "game/gameplay/animation/CharacterAnimationBase.h"

namespace game {

class SisterAnimation : public CharacterAnimationBase {
public:
    engine::ClipCue sleep;
    engine::ClipCue wakeUp;
    engine::ClipCue sitIdle;
    engine::ClipCue sitPhoneIdle;
    engine::ClipCue eating;
    engine::ClipCue study;
    engine::ClipCue waving;
    engine::ClipCue bedIdle;

    void SitIdle();
    void SitPhoneIdle();
    void Eating();
    void Study();
    void Waving();
    void BedIdle();
    // Held, with the sleeping face.
    void Sleep();
    void EyeAwake();
    void Smile();
    // Lying in bed with open eyes: the sleeping clip with the awake face.
    void Lying();
    // Opens the eyes, plays the wake-up, ends the action and then calls `onWokeUp`.
    void WakeUp(Callback onWokeUp);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
