// Spawns the father and the sister for the first level loaded in the scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class LevelConfig;

class LevelNpcManager : public engine::Behaviour {
public:
    // Character templates.
    engine::Ref<engine::GameObject> fatherPrefab;
    engine::Ref<engine::GameObject> sisterPrefab;
    engine::Ref<engine::Transform> fatherSpawn;
    engine::Ref<engine::Transform> sisterSpawn;

    void Init(LevelConfig* config);

    void Reflect(engine::Fields& f) override;
    void Start() override;
};

}  // namespace game
