// A water receiver: turns a hit into its event (wired to the plant model's or tree's GetWater).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"

namespace game {

class WateringHandler : public engine::Behaviour {
public:
    engine::Slot<float> onGetWatered;

    void GetWatered(float point) { onGetWatered.Invoke(point); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
