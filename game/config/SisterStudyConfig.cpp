/*
 * Ties the exercise list, and the sprite and description inside each exercise, to their stored
 * keys and registers the asset type.
 */
#include "game/config/SisterStudyConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void ExerciseItemData::Reflect(engine::Fields& f) {
    f("sprite", sprite)("description", description);
}

void SisterStudyConfig::Reflect(engine::Fields& f) {
    f("exercises", exercises);
}

LUMORA_REGISTER_ASSET(SisterStudyConfig);

}  // namespace game
