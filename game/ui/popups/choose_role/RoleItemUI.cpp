/*
 * Shows one role's icon and ad mark and, when pressed, runs the owner's callback before reporting
 * the choice to analytics.
 */
#include "game/ui/popups/choose_role/RoleItemUI.h"

#include "engine/base/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/ui/Image.h"
#include "game/AnalyticManager.h"
#include "game/config/RoleConfig.h"

namespace game {

void RoleItemUI::Init(const RoleConfig& role) {
    if (roleIcon) roleIcon->SetSpriteAsset(role.roleIcon);
    if (adsButton) adsButton->SetActive(role.isAds);
    // The role's name is copied out here, so the press does not need the config again.
    _character = std::string(engine::NameOf(role.roleId));
}

void RoleItemUI::OnSelect() {
    // The character is read first: the callback closes the popup that owns this cell.
    const std::string character = _character;
    // The callback is optional; without one the choice is still reported.
    if (onSelect) onSelect();
    AnalyticManager::TrackSwitchRoleSwitched(character);
}

void RoleItemUI::Reflect(engine::Fields& f) {
    f("roleIcon", roleIcon)("adsButton", adsButton);
}

LUMORA_REGISTER_COMPONENT(game::RoleItemUI);
LUMORA_REGISTER_OPERATION(game::RoleItemUI, OnSelect);

}  // namespace game
