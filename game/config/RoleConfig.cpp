/*
 * Ties a role's id, icon and ad flag to their stored keys and registers the asset type.
 */
#include "game/config/RoleConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void RoleConfig::Reflect(engine::Fields& f) {
    f("roleId", roleId)("roleIcon", roleIcon)("isAds", isAds);
}

LUMORA_REGISTER_ASSET(RoleConfig);

}  // namespace game
