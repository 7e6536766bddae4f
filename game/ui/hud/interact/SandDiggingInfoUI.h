// The sand-digging energy counter: "energy/max", following every energy change.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Text;
}

namespace game {

class SandDiggingInfoUI : public LMBehaviour {
public:
    engine::Ref<engine::Text> energyText;

    void UpdateEnergy();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
