/*
 * Ties a growth stage's model and duration to their stored keys.
 */
#include "game/config/plants/StageConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

void StageConfig::Reflect(engine::Fields& f) {
    f("model", model)("growTime", growTime);
}

}  // namespace game
