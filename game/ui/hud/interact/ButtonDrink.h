// The drink button's pulse, started and stopped by authored events.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class UIAnimationScaleLoop;

class ButtonDrink : public engine::Behaviour {
public:
    engine::Ref<UIAnimationScaleLoop> scaleLoop;

    void StartAnim();
    void StopAnim();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
