// The flame under a cooker.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class CookPoint : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> fireEffect;

    void StartFire();
    void EndFire();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
