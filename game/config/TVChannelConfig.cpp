/*
 * Ties a channel's id, sprite, name and run time to their stored keys and registers the asset
 * type.
 */
#include "game/config/TVChannelConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void TVChannelConfig::Reflect(engine::Fields& f) {
    f("channelId", channelId)("channelSprite", channelSprite)("channelName", channelName);
    f("runTime", runTime);
}

LUMORA_REGISTER_ASSET(TVChannelConfig);

}  // namespace game
