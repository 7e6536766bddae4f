// The cradle: a sleepy baby put in falls asleep; taken out, it wakes. The first time the baby
// leaves it the cradle's second touch area rests for 10 s.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/interact/interact_items/baby/BabyPlace.h"

namespace game {

class BabyCradle : public BabyPlace {
public:
    static constexpr float kColliderRest = 10;

    engine::Ref<engine::Collider> interactCol;

    void OnBabyGetIn() override;
    void OnBabyGetOut() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
