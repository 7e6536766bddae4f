/*
 * Builds one cell per configured role each time the popup appears and answers a choice with a
 * notice. Each cell is made from the prefab, filled from its RoleConfig and given a callback that
 * leads back to OnSelectRole. Choosing and refusing both end in Close; a refusal is reported to
 * analytics here, while a choice is reported by the cell.
 */
#include "game/ui/popups/choose_role/PopupChooseRole.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnalyticManager.h"
#include "game/config/RoleConfig.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/popups/PopupNotification.h"
#include "game/ui/popups/choose_role/RoleItemUI.h"
#include "game/utils/Utils.h"

namespace game {

PopupChooseRole* PopupChooseRole::Instance() {
    return PanelInstance<PopupChooseRole>::Get();
}

void PopupChooseRole::Show() {
    if (auto* panel = PanelInstance<PopupChooseRole>::New(UiPanelType::PopupChooseRole))
        panel->OnAppear();
}

void PopupChooseRole::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupChooseRole>::Set(this);
    // Cells from an earlier appearance go first, or each role would be listed twice.
    if (roleContainer) Utils::DestroyChildrenImmediate(roleContainer.get());
    if (roleItemPrefab && roleContainer) {
        for (const auto& role : roles) {
            // Empty entries in the role list get no cell.
            if (!role) continue;
            RoleItemUI* item = engine::Instantiate(roleItemPrefab.get(), roleContainer.get());
            if (!item) continue;
            item->Init(*role);
            // A press that arrives once the popup is gone finds the Ref empty and does nothing.
            engine::Ref<PopupChooseRole> self(this);
            item->onSelect = [self] {
                if (self) self->OnSelectRole();
            };
        }
    }
    AnalyticManager::TrackSwitchRoleShow();
}

void PopupChooseRole::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupChooseRole>::Clear(this);
}

// Reads the container's children afresh on each call instead of keeping a list; children without a
// RoleItemUI are left out.
std::vector<RoleItemUI*> PopupChooseRole::Items() const {
    std::vector<RoleItemUI*> items;
    if (!roleContainer) return items;
    for (engine::Transform* child : roleContainer->children())
        if (RoleItemUI* item = child->gameObject()->GetComponent<RoleItemUI>())
            items.push_back(item);
    return items;
}

void PopupChooseRole::OnSelectRole() {
    Close();
    PopupNotification::Show(kComingSoon, kNoticeSeconds);
}

void PopupChooseRole::Refuse() {
    AnalyticManager::TrackSwitchRoleNoThanks();
    Close();
}

void PopupChooseRole::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("roles", roles)("roleItemPrefab", roleItemPrefab)("roleContainer", roleContainer);
}

LUMORA_REGISTER_COMPONENT(game::PopupChooseRole);
LUMORA_REGISTER_OPERATION(game::PopupChooseRole, Refuse);

}  // namespace game
