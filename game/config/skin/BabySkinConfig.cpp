/*
 * Lists the common outfit fields, then the two baby model switches, and registers the type as an
 * asset.
 */
#include "game/config/skin/BabySkinConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void BabySkinConfig::Reflect(engine::Fields& f) {
    SkinConfig::Reflect(f);
    f("bigDiaper", bigDiaper)("turnOffHair", turnOffHair);
}

LUMORA_REGISTER_ASSET(BabySkinConfig);

}  // namespace game
