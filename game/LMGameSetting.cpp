/*
 * Binds the app's identity, version numbers and ad-unit ids to their serialized names and
 * registers the asset type.
 */
#include "game/LMGameSetting.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// These names must match the keys in the authored asset; a member left out here would keep its
// default.
void LMGameSetting::Reflect(engine::Fields& f) {
    f("gameName", gameName)("packageName", packageName)("gameIcon", gameIcon);
    f("majorVersion", majorVersion)("minorVersion", minorVersion)("patchVersion", patchVersion);
    f("testVersion", testVersion)("appstoreId", appstoreId);
    f("secondNetworkAndroidId", secondNetworkAndroidId)("aoaId", aoaId)("interId", interId);
    f("rewardId", rewardId)("bannerId", bannerId)("secondNetworkBannerId", secondNetworkBannerId);
}

LUMORA_REGISTER_ASSET(LMGameSetting);

}  // namespace game
