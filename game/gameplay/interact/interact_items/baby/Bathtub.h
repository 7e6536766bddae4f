// The bathtub: fills with water when the baby gets in and drains when it leaves, from wherever
// the water stands, at `waterSpeed` units of height a second.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/baby/BabyPlace.h"

namespace engine {
class GameObject;
}

namespace game {

class BathShower;

class Bathtub : public BabyPlace {
public:
    engine::Ref<engine::Transform> waterLevel;
    engine::Vector3 waterMaxPos{0, 0, 0};
    engine::Vector3 waterMinPos{0, 0, 0};
    engine::Ref<engine::GameObject> waterFlow;
    float waterSpeed = 0.2f;
    float waterLevelMinScale = 0.86f;
    float waterLevelMaxScale = 1;
    engine::Ref<BathShower> bathShower;
    engine::Ref<InteractSoundBase> waterSound;

    // Seconds the water takes to move from `fromY` to `toY`; never negative.
    float WaterTime(float fromY, float toY) const;

    void OnBabyGetIn() override;
    void OnBabyGetOut() override;
    void Reflect(engine::Fields& f) override;

private:
    void KillWaterTweens();
    void ShowFlow(bool show);
};

}  // namespace game
