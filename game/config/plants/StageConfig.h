// One growth stage of a plant: the model shown and the seconds spent in it.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Fields;
class GameObject;
}  // namespace engine

namespace game {

struct StageConfig {
    engine::Ref<engine::GameObject> model;
    float growTime = 0;

    void Reflect(engine::Fields& f);
};

}  // namespace game
